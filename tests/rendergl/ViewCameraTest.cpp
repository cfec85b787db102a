/*
 * Checks the camera's model and view matrices and the two free projection helpers against
 * hand-worked values. A default camera has a fixed model rotation that negates y and z, and its
 * eye equals its target, so its view has a zero rotation block until lookFromOrigin aims it. The
 * aiming test then pushes a point through view times model to show that the target lies on the
 * view's -z axis. lookAt is checked as a rigid motion, and perspective is checked entry by entry
 * against the OpenGL projection.
 */
#include "rendergl/Projection.h"
#include "rendergl/ViewCamera.h"

#include <Eigen/Geometry>
#include <gtest/gtest.h>

namespace
{
    using namespace Yarvo::RenderGL;
    using Eigen::Vector3f;

    TEST(ViewCamera, DefaultFlipsAboutXAndIsDegenerateUntilAimed)
    {
        const ViewCamera camera;
        const Eigen::Matrix4f &m = camera.model();
        EXPECT_EQ(m.col(0), Eigen::Vector4f(1, 0, 0, 0));
        EXPECT_FLOAT_EQ(m(1, 1), -1.F);
        // The off-diagonal y–z terms are tiny but not zero, so they are compared float-equal, not
        // exactly, and the rotation is not a pure sign flip.
        EXPECT_FLOAT_EQ(m(2, 1), -8.742278e-8F);
        EXPECT_FLOAT_EQ(m(1, 2), 8.742278e-8F);
        EXPECT_FLOAT_EQ(m(2, 2), -1.F);
        EXPECT_EQ(m.col(3), Eigen::Vector4f(0, 0, 0, 1));
        EXPECT_EQ(camera.eye(), camera.target());
        EXPECT_EQ(camera.up(), Vector3f::UnitY());
        // With eye equal to target there is no viewing direction, so the view's rotation block is
        // all zero while its (3,3) entry stays 1.
        EXPECT_TRUE((camera.view().block<3, 3>(0, 0).isZero()));
        EXPECT_EQ(camera.view()(3, 3), 1.F);
    }

    TEST(ViewCamera, LookFromOriginAimsAtTheCentreSeenThroughTheModel)
    {
        ViewCamera camera;
        camera.lookFromOrigin({ 10, 20, 1000 });
        EXPECT_EQ(camera.eye(), Vector3f::Zero());
        // The model negates y and z, so the centre (10, 20, 1000) is aimed at as (10, -20, -1000).
        EXPECT_EQ(camera.target(), Vector3f(10, -20, -1000));
        EXPECT_EQ(camera.up(), Vector3f::UnitY());
        // The centre, through model and view, lies straight ahead on the view's -z axis.
        const Eigen::Vector4f seen = camera.view() * camera.model() * Eigen::Vector4f(10, 20, 1000, 1);
        EXPECT_NEAR(seen.x(), 0.F, 1e-3F);
        EXPECT_NEAR(seen.y(), 0.F, 1e-3F);
        // Model and view are rigid and keep distances, so the depth is minus the centre's length,
        // sqrt(1000500), about -1000.25; the looser 1e-2 tolerance absorbs float error at that
        // size.
        EXPECT_NEAR(seen.z(), -Vector3f(10, 20, 1000).norm(), 1e-2F);
    }

    TEST(Projection, LookAtIsARigidMoveOfTheEyeToTheOrigin)
    {
        const Vector3f eye{ 100, 50, -20 };
        const Vector3f target{ -30, 10, -900 };
        // The up vector (0, 3, 0) is not unit length; the orthonormality check below still holds
        // for the rotation lookAt builds from it.
        const Eigen::Matrix4f view = lookAt(eye, target, { 0, 3, 0 });
        const Eigen::Matrix3f r = view.block<3, 3>(0, 0);
        EXPECT_TRUE((r * r.transpose()).isIdentity(1e-5F));
        EXPECT_TRUE((view * eye.homogeneous()).isApprox(Eigen::Vector4f(0, 0, 0, 1), 1e-5F));
        const Eigen::Vector4f ahead = view * target.homogeneous();
        EXPECT_NEAR(ahead.x(), 0.F, 1e-3F);
        EXPECT_NEAR(ahead.y(), 0.F, 1e-3F);
        EXPECT_NEAR(ahead.z(), -(target - eye).norm(), 1e-3F);
        // The bottom row stays (0, 0, 0, 1), so lookAt adds no projective part.
        EXPECT_EQ(view.row(3), Eigen::RowVector4f(0, 0, 0, 1));
    }

    TEST(Projection, PerspectiveIsTheOpenGLProjection)
    {
        const Eigen::Matrix4f p = perspective(800, 400, 0.7853982F, 0.1F, 20000.F);
        const float f = std::tan(0.7853982F * 0.5F);
        // With 800 by 400 the aspect is 2, so the x scale is 1/(2f), where f is the tangent of
        // half the field-of-view angle.
        EXPECT_FLOAT_EQ(p(0, 0), 1.F / (2.F * f));
        EXPECT_FLOAT_EQ(p(1, 1), 1.F / f);
        // This is (far + near)/(near - far) with near 0.1 and far 20000.
        EXPECT_FLOAT_EQ(p(2, 2), 20000.1F / (0.1F - 20000.F));
        // The expected 2·far·near/(near - far) is computed in double from the same float near
        // value and rounded to float once.
        EXPECT_FLOAT_EQ(p(2, 3), static_cast<float>(2.0 * 20000.0 * double(0.1F) / (double(0.1F) - 20000.0)));
        EXPECT_EQ(p(3, 2), -1.F);
        EXPECT_EQ(p(3, 3), 0.F);
        EXPECT_EQ(p(0, 1) + p(0, 2) + p(0, 3) + p(1, 0) + p(1, 2) + p(1, 3) + p(2, 0) + p(2, 1), 0.F);
        // The near and far planes land on the depth range's ends.
        const Eigen::Vector4f nearPoint = p * Eigen::Vector4f(0, 0, -0.1F, 1);
        const Eigen::Vector4f farPoint = p * Eigen::Vector4f(0, 0, -20000.F, 1);
        // Dividing by w maps the near plane to depth -1 and the far plane to +1, the ends of
        // OpenGL's [-1, 1] range.
        EXPECT_NEAR(nearPoint.z() / nearPoint.w(), -1.F, 1e-4F);
        EXPECT_NEAR(farPoint.z() / farPoint.w(), 1.F, 1e-4F);
    }
} // namespace
