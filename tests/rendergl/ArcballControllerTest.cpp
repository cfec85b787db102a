/*
 * Tests ArcballController against a ViewCamera it is given and changes in place: wheel zoom with
 * its distance limits, rotation from a press on a virtual sphere, and panning. Every drag follows
 * the same order: mousePress, then a first mouseMove that only records the position and returns
 * false, then moves that change the camera and return true. Items are 400 x 200 pixels and the
 * camera starts 1000 from its target, so turns and shifts come out as round numbers.
 */
#include "rendergl/ArcballController.h"
#include "rendergl/ViewCamera.h"

#include <gtest/gtest.h>

namespace
{
    using namespace Yarvo::RenderGL;
    using Button = ArcballController::Button;
    using Eigen::Vector3f;

    // Width differs from height, which the corner-press and pan cases rely on.
    constexpr int width = 400;
    constexpr int height = 200;

    /// A camera aimed from the origin at (0, 0, 1000) in the camera's frame: an identity view rotation.
    ViewCamera aimedCamera()
    {
        ViewCamera camera;
        camera.lookFromOrigin({ 0, 0, 1000 });
        return camera;
    }

    // Eye on the positive z axis looking at the origin with y up, so eye().z() is the distance to
    // the target.
    ViewCamera cameraAtDistance(float distance)
    {
        ViewCamera camera;
        camera.setLookAt({ 0, 0, distance }, Vector3f::Zero(), Vector3f::UnitY());
        return camera;
    }

    bool allFinite(const ViewCamera &camera)
    {
        return camera.eye().allFinite() && camera.target().allFinite() && camera.up().allFinite()
               && camera.view().allFinite();
    }

    TEST(ArcballZoom, StepsOnlyTowardsTheAllowedDistances)
    {
        struct Case
        {
            float distance;
            float delta;
            float expected; // the distance afterwards
        };
        // Each notch of 15 divides the distance by 1.15 when moving in and multiplies it when
        // moving out, so 1000 becomes about 869.6 or 1150. A step is refused when it would leave
        // the allowed range, unless the camera is already outside and the step moves back towards
        // it: 20000 may come in to 17391.3, but 14000 may not go out to 16100.
        const Case cases[] = {
            { 1000, 15, 1000 / 1.15F },  // forward notch
            { 1000, -15, 1000 * 1.15F }, // backward notch
            { 1000, 30, 1000 / (1.15F * 1.15F) },
            { 5, -15, 5.75F },       // too near, but moving out
            { 5, 15, 5 },            // too near and moving in: refused
            { 20000, 15, 17391.3F }, // too far, but moving in
            { 20000, -15, 20000 },   // too far and moving out: refused
            { 14000, -15, 14000 },   // would leave the range
            { 10, 0, 10 },           // no movement at the limit
        };
        for(const auto &c : cases)
        {
            ViewCamera camera = cameraAtDistance(c.distance);
            ArcballController arcball{ camera };
            arcball.wheel(c.delta);
            EXPECT_NEAR(camera.eye().z(), c.expected, c.expected * 1e-5F) << c.distance << " by " << c.delta;
            // Zoom moves only the eye; the target stays at the origin.
            EXPECT_EQ(camera.target(), Vector3f::Zero());
        }
    }

    TEST(ArcballZoom, IsRefusedBeforeTheCameraWasAimedAndWhileRotating)
    {
        ViewCamera unaimed;
        ArcballController unaimedArcball{ unaimed };
        // An unaimed camera has its eye at zero, and the wheel leaves it there.
        unaimedArcball.wheel(-15);
        EXPECT_EQ(unaimed.eye(), Vector3f::Zero());

        ViewCamera camera = cameraAtDistance(1000);
        ArcballController arcball{ camera };
        arcball.mousePress(Button::Rotate, 200, 100, width, height);
        // Refused while the rotate button is held, accepted again after its release.
        arcball.wheel(15);
        EXPECT_FLOAT_EQ(camera.eye().z(), 1000);
        arcball.mouseRelease(Button::Rotate);
        arcball.wheel(15);
        EXPECT_NEAR(camera.eye().z(), 1000 / 1.15F, 1e-2F);
    }

    TEST(ArcballRotate, TheFirstMoveAfterAPressOnlyRecordsThePosition)
    {
        ViewCamera camera = aimedCamera();
        ArcballController arcball{ camera };
        const ViewCamera before = camera;
        arcball.mousePress(Button::Rotate, 200, 100, width, height);
        // The first move records 250,100 and returns false; the second moves the eye and returns
        // true, keeping the distance to the target at 1000.
        EXPECT_FALSE(arcball.mouseMove(Button::Rotate, 250, 100, width, height));
        EXPECT_EQ(camera.eye(), before.eye());
        EXPECT_TRUE(arcball.mouseMove(Button::Rotate, 260, 100, width, height));
        EXPECT_NE(camera.eye(), before.eye());
        EXPECT_EQ(camera.target(), before.target());
        EXPECT_NEAR((camera.eye() - camera.target()).norm(), 1000.F, 1e-2F);
    }

    TEST(ArcballRotate, MovingBackOntoThePressPixelRestoresTheCamera)
    {
        ViewCamera camera = aimedCamera();
        ArcballController arcball{ camera };
        const ViewCamera before = camera;
        arcball.mousePress(Button::Rotate, 150, 80, width, height);
        // 151,80 is recorded, then the drag goes away and back onto the press pixel; the eye must
        // return to within 0.01 and the up vector must match.
        arcball.mouseMove(Button::Rotate, 151, 80, width, height);
        arcball.mouseMove(Button::Rotate, 220, 40, width, height);
        arcball.mouseMove(Button::Rotate, 150, 80, width, height);
        EXPECT_LT((camera.eye() - before.eye()).norm(), 1e-2F);
        EXPECT_TRUE(camera.up().isApprox(before.up(), 1e-4F));
        EXPECT_EQ(camera.target(), before.target());
    }

    TEST(ArcballRotate, APressOutsideTheSphereMapsOntoItsRim)
    {
        // A right-edge press is (1, 0, 0) on the rim; dragging it to the centre (0, 0, 1) turns the
        // eye by exactly 90 degrees about the vertical, against the drag.
        ViewCamera camera = aimedCamera();
        ArcballController arcball{ camera };
        arcball.mousePress(Button::Rotate, width, height / 2, width, height);
        // The press point itself is recorded by a move onto it, so the next move rotates.
        arcball.mouseMove(Button::Rotate, width, height / 2, width, height);
        EXPECT_TRUE(arcball.mouseMove(Button::Rotate, width / 2, height / 2, width, height));
        // The eye starts at the origin with the target at (0, 0, -1000); turning the offset (0, 0,
        // 1000) a quarter turn about the vertical gives (1000, 0, 0), so the eye ends at (1000, 0,
        // -1000).
        EXPECT_TRUE(camera.eye().isApprox(Vector3f(1000, 0, -1000), 1e-4F)) << camera.eye().transpose();

        // A corner press of the wide item is on the rim too: still a quarter turn to the centre.
        ViewCamera cornered = aimedCamera();
        ArcballController cornerArcball{ cornered };
        cornerArcball.mousePress(Button::Rotate, 0, 0, width, height);
        cornerArcball.mouseMove(Button::Rotate, 0, 0, width, height);
        cornerArcball.mouseMove(Button::Rotate, width / 2, height / 2, width, height);
        const Vector3f offset = cornered.eye() - cornered.target();
        // The new offset must be perpendicular to the starting offset (0, 0, 1000) within 1, and
        // still 1000 long.
        EXPECT_NEAR(offset.dot(Vector3f(0, 0, 1000)), 0.F, 1.F);
        EXPECT_NEAR(offset.norm(), 1000.F, 1e-2F);
    }

    TEST(ArcballRotate, AMoveWithoutARotationChangesNothingButAsksForARepaint)
    {
        ViewCamera camera = aimedCamera();
        ArcballController arcball{ camera };
        arcball.mousePress(Button::Pan, 10, 10, width, height);
        arcball.mouseMove(Button::Rotate, 20, 20, width, height);
        // Pressed with Pan but moved with Rotate: the move returns true, which asks for a repaint,
        // while the eye stays put; a move with Other returns false.
        EXPECT_TRUE(arcball.mouseMove(Button::Rotate, 40, 40, width, height));
        EXPECT_EQ(camera.eye(), Vector3f::Zero());
        EXPECT_FALSE(arcball.mouseMove(Button::Other, 60, 60, width, height));
    }

    TEST(ArcballRotate, AnUnaimedCameraStaysFinite)
    {
        ViewCamera camera;
        ArcballController arcball{ camera };
        // Rotating and panning a camera whose eye and target are both zero must leave no NaN or
        // infinity in any vector or in the view matrix.
        arcball.mousePress(Button::Rotate, 100, 100, width, height);
        arcball.mouseMove(Button::Rotate, 101, 100, width, height);
        arcball.mouseMove(Button::Rotate, 300, 20, width, height);
        arcball.mouseRelease(Button::Rotate);
        arcball.mousePress(Button::Pan, 100, 100, width, height);
        arcball.mouseMove(Button::Pan, 100, 100, width, height);
        arcball.mouseMove(Button::Pan, 300, 20, width, height);
        EXPECT_TRUE(allFinite(camera));
        // Once aimed, it works as usual.
        camera.lookFromOrigin({ 0, 0, 1000 });
        arcball.wheel(15);
        // After lookFromOrigin the target is 1000 from the eye at the origin; one notch brings the
        // eye 1000 - 1000 / 1.15, about 130.4, along that line.
        EXPECT_NEAR(camera.eye().norm(), 1000.F - 1000.F / 1.15F, 1e-2F);
    }

    TEST(ArcballParts, RotateToNeedsARotationButNoRecordedPosition)
    {
        ViewCamera camera = aimedCamera();
        ArcballController arcball{ camera };
        // Without a press there is no rotation, so rotateTo leaves the camera as it was.
        arcball.rotateTo(300, 100, width, height);
        EXPECT_EQ(camera.eye(), Vector3f::Zero()) << "no rotation runs";

        // The right-edge press dragged to the centre: the quarter turn, with no move before it.
        arcball.mousePress(Button::Rotate, width, height / 2, width, height);
        // After a press alone, rotateTo makes the same quarter turn as the mouseMove case, from
        // offset (0, 0, 1000) to (1000, 0, 0) around the target.
        arcball.rotateTo(width / 2, height / 2, width, height);
        EXPECT_TRUE(camera.eye().isApprox(Vector3f(1000, 0, -1000), 1e-4F)) << camera.eye().transpose();
        // Since rotateTo recorded nothing, this move is the first recorded one and returns false;
        // it records the centre.
        EXPECT_FALSE(arcball.mouseMove(Button::Rotate, width / 2, height / 2, width, height))
            << "rotateTo recorded no position";

        const Vector3f eye = camera.eye();
        // From the recorded centre to the centre is no turn, so the eye stays where it is.
        arcball.rotateTo(width / 2, height / 2, width, height);
        EXPECT_EQ(camera.eye(), eye) << "the last position";
    }

    TEST(ArcballParts, EndingARotationKeepsTheLastPositionAndForgettingItKeepsTheRotation)
    {
        ViewCamera camera = aimedCamera();
        ArcballController arcball{ camera };
        arcball.mousePress(Button::Rotate, 200, 100, width, height);
        arcball.mouseMove(Button::Rotate, 200, 100, width, height);
        // endRotation ends the rotation but keeps 200,100: the wheel is no longer refused, and a
        // pan move from that position returns true.
        arcball.endRotation();
        arcball.wheel(15);
        EXPECT_NEAR((camera.eye() - camera.target()).norm(), 1000 / 1.15F, 1e-2F) << "no rotation runs";
        EXPECT_TRUE(arcball.mouseMove(Button::Pan, 300, 100, width, height)) << "the position was kept";

        arcball.mousePress(Button::Rotate, 200, 100, width, height);
        arcball.mouseMove(Button::Rotate, 200, 100, width, height);
        // resetLastPosition keeps the rotation but forgets 200,100, so the next move only records
        // again and the one after turns the eye.
        arcball.resetLastPosition();
        const Vector3f eye = camera.eye();
        EXPECT_FALSE(arcball.mouseMove(Button::Rotate, 260, 100, width, height));
        EXPECT_EQ(camera.eye(), eye);
        arcball.mouseMove(Button::Rotate, 280, 100, width, height);
        EXPECT_NE(camera.eye(), eye) << "still rotating";
    }

    TEST(ArcballPan, AFullWidthDragMovesEyeAndTarget400MillimetresAgainstIt)
    {
        ViewCamera camera = aimedCamera();
        ArcballController arcball{ camera };
        // Left edge to right edge along row 100 moves eye and target by -400 in x; the later
        // full-height drag downwards moves them by +400 in y, so a full width and a full height
        // both give 400 at this distance.
        arcball.mousePress(Button::Pan, 0, 100, width, height);
        EXPECT_FALSE(arcball.mouseMove(Button::Pan, 0, 100, width, height));
        EXPECT_TRUE(arcball.mouseMove(Button::Pan, width, 100, width, height));
        EXPECT_TRUE(camera.eye().isApprox(Vector3f(-400, 0, 0)));
        EXPECT_TRUE(camera.target().isApprox(Vector3f(-400, 0, -1000)));
        // Panning shifts without turning, so up stays the unit y.
        EXPECT_EQ(camera.up(), Vector3f::UnitY());

        // A drag down the full height moves up by 400: y grows downwards on screen.
        EXPECT_TRUE(arcball.mouseMove(Button::Pan, width, 100 + height, width, height));
        EXPECT_TRUE(camera.eye().isApprox(Vector3f(-400, 400, 0)));
    }

    TEST(ArcballPan, WithoutPointerMovementNothingChanges)
    {
        ViewCamera camera = aimedCamera();
        ArcballController arcball{ camera };
        arcball.mousePress(Button::Pan, 50, 50, width, height);
        arcball.mouseMove(Button::Pan, 50, 50, width, height);
        // A move onto the same pixel still returns true but shifts nothing.
        EXPECT_TRUE(arcball.mouseMove(Button::Pan, 50, 50, width, height));
        EXPECT_EQ(camera.eye(), Vector3f::Zero());
        EXPECT_EQ(camera.target(), Vector3f(0, 0, -1000));
    }
} // namespace
