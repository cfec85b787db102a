/*
 * Renders small point clouds through PointCloudRenderer into offscreen framebuffers and checks the
 * pixels where pixelOf projects each point. Scene provides a fixed 3 x 2 cloud with per-point
 * colours and a camera. The fixture's render helper binds a framebuffer, renders with depth limits
 * 800 to 1200, resets GL state and reads the image back. Tests cover the colour modes, equal depth
 * limits, meshing around missing points, an empty cloud, the region-of-interest box, and when the
 * renderer refills its vertex buffers.
 */
#include "rendergl/PointCloudRenderer.h"
#include "rendergl/PointCloudTextures.h"
#include "rendergl/Projection.h"
#include "rendergl/RoiBox.h"
#include "rendergl/ViewCamera.h"
#include "tests/rendergl/ColorMapReference.h"
#include "tests/rendergl/GLTest.h"
#include "tests/rendergl/TestPointClouds.h"

#include <cmath>

namespace
{
    using namespace Yarvo::RenderGL;
    using YarvoTest::colorNear;
    using YarvoTest::Framebuffer;
    using YarvoTest::noPoint;
    using YarvoTest::point;

    constexpr int size = 64;
    // 0.2 × 255 = 51, the value that setClearColor(0.2, 0.2, 0.2) is expected to clear to.
    const QColor clearColor{ 51, 51, 51 };
    const QColor green{ 0, 255, 0 };
    const QColor roiBlue{ 59, 161, 214 };

    QColor toColor(const Eigen::Vector3f &c)
    {
        return QColor::fromRgbF(double(c.x()), double(c.y()), double(c.z()));
    }

    QColor jetColor(float t)
    {
        return toColor(YarvoTest::ColorMapReference::jet(t));
    }

    /// The image pixel (x = column, y = row from the top) that a point of the camera's frame lands on.
    QPoint pixelOf(const ViewCamera &camera, const Yarvo::PointXYZW &p, int width = size, int height = size)
    {
        // Multiplies a perspective matrix for the framebuffer size with the camera's view and
        // model matrices, then maps the point's normalised device coordinates to pixels.
        const Eigen::Matrix4f mvp = perspective(std::size_t(width), std::size_t(height), 0.7853982F, 0.1F, 20000.F)
                                    * camera.view() * camera.model();
        const Eigen::Vector4f clip = mvp * Eigen::Vector4f(p.x, p.y, p.z, 1);
        const float x = (clip.x() / clip.w() + 1) / 2 * float(width);
        const float y = (clip.y() / clip.w() + 1) / 2 * float(height);
        // Device y points up, so the row is height − y, floored. At width 64, a device x of 0.5
        // gives (1.5 / 2) × 64 = 48.
        return { int(std::floor(x)), int(std::floor(float(height) - y)) };
    }

    /// A 3 x 2 cloud around the optical axis, one pixel without a point.
    struct Scene
    {
        // Index 4, at row 1 column 1, has no point, so its colour (9, 9, 9) is never expected in
        // the image.
        std::vector<Yarvo::PointXYZW> points{ point(-200, -150, 800), point(0, -150, 1000), point(200, -150, 1200),
                                              point(-200, 150, 1000), noPoint(),            point(200, 150, 1300) };
        std::vector<Yarvo::ColorSRGB> colors{ { 255, 0, 0, 255 },    { 0, 200, 0, 255 }, { 0, 0, 255, 255 },
                                              { 200, 100, 50, 255 }, { 9, 9, 9, 255 },   { 10, 20, 30, 255 } };
        std::shared_ptr<PointCloud> cloud = YarvoTest::makeRenderPointCloud(3, 2, points, std::vector<Yarvo::NormalXYZ>{},
                                                                             std::vector<float>{}, colors);
        ViewCamera camera;

        Scene()
        {
            camera.lookFromOrigin({ 0, 0, 1000 });
        }
    };

    class PointCloudRendererGL : public YarvoTest::GLTest
    {
    protected:
        QImage render(PointCloudTextures &textures, const ViewCamera &camera, int width = size, int height = size)
        {
            Framebuffer framebuffer{ width, height };
            // Every render through this helper uses depth limits 800 to 1200, which the expected
            // jet colours in the mode test assume.
            m_renderer.render({ textures, camera, std::size_t(width), std::size_t(height), 800.F, 1200.F, 3 });
            // State is reset after each render to what Qt Quick's reset leaves, so the next render
            // does not start from the renderer's own settings.
            m_gl.resetState();
            return framebuffer.read();
        }

        PointCloudRenderer m_renderer;
    };

    TEST_F(PointCloudRendererGL, DrawsEachPointInTheColourOfItsMode)
    {
        const Scene scene;
        PointCloudTextures textures{ scene.cloud };
        m_renderer.setClearColor(0.2F, 0.2F, 0.2F);
        struct Case
        {
            int mode;
            std::vector<QColor> expected; // per pixel of the cloud; invalid for the missing point
        };
        // Over [800, 1200], z = 800, 1000 and 1200 give t = 0, 0.5 and 1. Modes 2 and 5 are both
        // expected to draw plain green.
        const Case cases[] = {
            { 0,
              { QColor(255, 0, 0), QColor(0, 200, 0), QColor(0, 0, 255), QColor(200, 100, 50), QColor(),
                QColor(10, 20, 30) } },
            // Depth over [800, 1200]; 1300 is outside and so transparent black.
            { 1, { jetColor(0), jetColor(0.5F), jetColor(1), jetColor(0.5F), QColor(), QColor(0, 0, 0, 0) } },
            { 2, { green, green, green, green, QColor(), green } },
            { 5, { green, green, green, green, QColor(), green } },
        };
        for(const auto &c : cases)
        {
            m_renderer.setColorMode(c.mode);
            const QImage image = render(textures, scene.camera);
            for(std::size_t i = 0; i < scene.points.size(); ++i)
            {
                // The missing point has an invalid QColor and is skipped.
                if(c.expected[i].isValid())
                {
                    EXPECT_TRUE(colorNear(image.pixelColor(pixelOf(scene.camera, scene.points[i])), c.expected[i]))
                        << "mode " << c.mode << ", pixel " << i;
                }
            }
            EXPECT_EQ(image.pixelColor(0, 0), clearColor);
            // The centre pixel is where the test expects the missing point to land, so it must
            // stay at the clear colour.
            EXPECT_EQ(image.pixelColor(size / 2, size / 2), clearColor) << "nothing at the missing point's place";
            if(c.mode == 1)
            {
                YarvoTest::saveImage(image.scaled(4 * size, 4 * size), "pointcloud-points-depth");
            }
        }
    }

    TEST_F(PointCloudRendererGL, EqualDepthLimitsMakeEveryPointTransparentBlack)
    {
        const Scene scene;
        PointCloudTextures textures{ scene.cloud };
        m_renderer.setColorMode(1);
        Framebuffer framebuffer{ size, size };
        // Equal limits leave an empty depth range, and the point at z = 1000 is expected to be
        // transparent black rather than a jet colour.
        m_renderer.render({ textures, scene.camera, size, size, 1000.F, 1000.F, 3 });
        const QImage image = framebuffer.read();
        EXPECT_TRUE(colorNear(image.pixelColor(pixelOf(scene.camera, scene.points[1])), QColor(0, 0, 0, 0)));
    }

    TEST_F(PointCloudRendererGL, AMeshHidesTheTrianglesOfMissingPoints)
    {
        ViewCamera camera;
        camera.lookFromOrigin({ 0, 0, 1000 });
        m_renderer.setColorMode(2);
        m_renderer.setMeshingEnabled(true);
        // Row 0 is the top of the picture; the missing top-right corner takes the upper-right triangle.
        const std::vector<Yarvo::PointXYZW> full{ point(-200, -200, 1000), point(200, -200, 1000),
                                                  point(-200, 200, 1000), point(200, 200, 1000) };
        std::vector<Yarvo::PointXYZW> holed = full;
        holed[1] = noPoint();
        // (100, −100) lies in the upper-right part of the square and (−100, 100) in the
        // lower-left, one probe on each side of the triangle the missing corner removes.
        const QPoint upperRight = pixelOf(camera, point(100, -100, 1000));
        const QPoint lowerLeft = pixelOf(camera, point(-100, 100, 1000));

        PointCloudTextures textures{ YarvoTest::makeRenderPointCloud(2, 2, full) };
        QImage image = render(textures, camera);
        // With all four corners present, both probes are covered.
        EXPECT_EQ(image.pixelColor(upperRight), green);
        EXPECT_EQ(image.pixelColor(lowerLeft), green);

        textures.setPointCloud(YarvoTest::makeRenderPointCloud(2, 2, holed));
        image = render(textures, camera);
        // No clear colour is set in this test, so the uncovered pixel is expected black.
        EXPECT_EQ(image.pixelColor(upperRight), QColor(Qt::black));
        EXPECT_EQ(image.pixelColor(lowerLeft), green);
    }

    TEST_F(PointCloudRendererGL, ASingleColumnIsNoMeshButStillPoints)
    {
        ViewCamera camera;
        camera.lookFromOrigin({ 0, 0, 1000 });
        const std::vector<Yarvo::PointXYZW> column{ point(0, -200, 1000), point(0, 0, 1000), point(0, 200, 1000) };
        PointCloudTextures textures{ YarvoTest::makeRenderPointCloud(1, 3, column) };
        m_renderer.setColorMode(2);
        m_renderer.setMeshingEnabled(true);
        // A 1 x 3 grid has no cells to triangulate, so with meshing on, the middle point's pixel
        // is expected black; with meshing off, each point is drawn.
        EXPECT_EQ(render(textures, camera).pixelColor(pixelOf(camera, column[1])), QColor(Qt::black));
        m_renderer.setMeshingEnabled(false);
        const QImage image = render(textures, camera);
        for(const auto &p : column)
        {
            EXPECT_EQ(image.pixelColor(pixelOf(camera, p)), green);
        }
    }

    TEST_F(PointCloudRendererGL, AnEmptyCloudIsOnlyCleared)
    {
        PointCloudTextures textures{ YarvoTest::makeRenderPointCloud(0, 0) };
        m_renderer.setClearColor(0.2F, 0.2F, 0.2F);
        // A region-of-interest box is set, yet with an empty cloud even the box is expected not to
        // appear.
        m_renderer.setRoiLineSegments(roiBoxLineVertices({ { -300, -300, 900 }, { 300, -300, 900 }, { -300, 300, 900 }, { 0, 200 } }));
        ViewCamera camera;
        const QImage image = render(textures, camera);
        EXPECT_EQ(image.pixelColor(size / 2, size / 2), clearColor);
        // Row 6 of the middle column lies among the rows where the ROI test finds the box edge.
        EXPECT_EQ(image.pixelColor(size / 2, 6), clearColor);

        Framebuffer framebuffer{ 8, 8 };
        // clear on its own fills the 8 x 8 target with the clear colour.
        m_renderer.clear(8, 8);
        EXPECT_EQ(framebuffer.read().pixelColor(3, 3), clearColor);
    }

    TEST_F(PointCloudRendererGL, TheRegionOfInterestBoxIsDrawnInLightBlueOnlyWhenSet)
    {
        const Scene scene;
        PointCloudTextures textures{ scene.cloud };
        const auto hasRoiBlue = [](const QImage &image) {
            // The near face's upper edge runs across the middle column, a few rows from the top.
            for(int row = 4; row < 9; ++row)
            {
                // Rows 4 to 8 of the middle column are searched for the box edge, allowing 2 per
                // channel.
                if(colorNear(image.pixelColor(size / 2, row), roiBlue, 2))
                {
                    return true;
                }
            }
            return false;
        };
        EXPECT_FALSE(hasRoiBlue(render(textures, scene.camera)));
        m_renderer.setRoiLineSegments(
            roiBoxLineVertices({ { -300, -300, 900 }, { 300, -300, 900 }, { -300, 300, 900 }, { 0, 200 } }));
        const QImage withBox = render(textures, scene.camera);
        EXPECT_TRUE(hasRoiBlue(withBox));
        // The box neither covers nor recolours the red point at index 0.
        EXPECT_TRUE(colorNear(withBox.pixelColor(pixelOf(scene.camera, scene.points[0])), QColor(255, 0, 0)));
        // An empty list of segments removes the box.
        m_renderer.setRoiLineSegments({});
        EXPECT_FALSE(hasRoiBlue(render(textures, scene.camera)));
    }

    TEST_F(PointCloudRendererGL, VertexBuffersAreBuiltOncePerCloudSize)
    {
        const Scene scene;
        PointCloudTextures textures{ scene.cloud };
        // The first render builds the buffers for a 3 x 2 cloud, so the checks below see only
        // rebuilds.
        render(textures, scene.camera);

        // The renderer binds GL_ARRAY_BUFFER only to fill a buffer.
        const auto rebuilds = [&](PointCloudTextures &t) {
            Framebuffer framebuffer{ size, size };
            // With GL_ARRAY_BUFFER unbound before the render, a non-zero binding afterwards means
            // the renderer bound a buffer to fill it.
            m_gl.unbindBuffersAndTextures();
            m_renderer.render({ t, scene.camera, size, size, 800.F, 1200.F, 3 });
            const bool bound = m_gl.boundArrayBuffer() != 0;
            // resetState unbinds the array buffer again, so the next call starts unbound.
            m_gl.resetState();
            return bound;
        };
        // A new cloud of the same 3 x 2 size.
        textures.setPointCloud(YarvoTest::makeRenderPointCloud(3, 2, scene.points));
        EXPECT_FALSE(rebuilds(textures)) << "a new frame of the same size";
        m_renderer.setMeshingEnabled(true);
        // Mesh buffers are expected to be built once per size: the first time meshing is on, and
        // kept when it is switched off and on again.
        EXPECT_TRUE(rebuilds(textures)) << "meshing used for the first time";
        m_renderer.setMeshingEnabled(false);
        EXPECT_FALSE(rebuilds(textures));
        m_renderer.setMeshingEnabled(true);
        EXPECT_FALSE(rebuilds(textures)) << "meshing again at the same size";

        PointCloudTextures larger{ YarvoTest::makeRenderPointCloud(4, 2) };
        // A 4 x 2 cloud changes the size, so buffers are refilled once and then reused.
        EXPECT_TRUE(rebuilds(larger)) << "another size";
        EXPECT_FALSE(rebuilds(larger));
    }

    TEST_F(PointCloudRendererGL, ATiltedSurfaceAsMeshWithItsBox)
    {
        // A picture to look at: a 40 x 30 surface sloping away, depth-coloured, inside its box.
        constexpr std::size_t w = 40;
        constexpr std::size_t h = 30;
        std::vector<Yarvo::PointXYZW> points;
        for(std::size_t row = 0; row < h; ++row)
        {
            for(std::size_t col = 0; col < w; ++col)
            {
                const float x = (float(col) - 19.5F) * 12.F;
                const float y = (float(row) - 14.5F) * 12.F;
                const int dc = int(col) - 25;
                const int dr = int(row) - 10;
                // Points within a radius below 4 grid steps of column 25, row 10 are missing,
                // leaving a hole in the mesh.
                const bool hole = dc * dc + dr * dr < 16;
                // x runs from −234 to 234 and y from −174 to 174, in steps of 12; z rises 1.2 per
                // unit of y and 0.4 per unit of x.
                points.push_back(hole ? noPoint() : point(x, y, 1000.F + 1.2F * y + 0.4F * x));
            }
        }
        PointCloudTextures textures{ YarvoTest::makeRenderPointCloud(w, h, points) };
        ViewCamera camera;
        camera.lookFromOrigin({ 0, 0, 1000 });
        m_renderer.setColorMode(1);
        m_renderer.setMeshingEnabled(true);
        m_renderer.setRoiLineSegments(
            roiBoxLineVertices({ { -260, -200, 700 }, { 260, -200, 700 }, { -260, 200, 700 }, { 0, 600 } }));
        const int width = 320;
        const int height = 240;
        Framebuffer framebuffer{ width, height };
        // Depth limits of 700 to 1300 give t = (z − 700) / 600. The probe (6, 6) is the vertex at
        // column 20, row 15, with z = 1000 + 7.2 + 2.4 = 1009.6 and t ≈ 0.516, well clear of the
        // hole.
        m_renderer.render({ textures, camera, width, height, 700.F, 1300.F, 1 });
        const QImage image = framebuffer.read();
        YarvoTest::saveImage(image, "pointcloud-mesh-depth-roi");
        // A vertex near the middle of the surface, z = 1000 + 1.2 y + 0.4 x.
        EXPECT_TRUE(colorNear(image.pixelColor(pixelOf(camera, point(6, 6, 1009.6F), width, height)),
                              jetColor((1009.6F - 700.F) / 600.F), 3));
    }
} // namespace
