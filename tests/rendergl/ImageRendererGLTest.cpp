/*
 * Draws point-cloud textures and colour images through ImageRenderer into offscreen framebuffers,
 * then compares the read-back pixels with expected colours, most of them computed from the
 * reference colour maps. Each test gets a fresh context from GLTest. The helpers create a
 * Framebuffer, render into it while it is bound, and read it back before it is released at the end
 * of the helper's scope.
 */
#include "rendergl/ColorImageTexture.h"
#include "rendergl/ImageRenderer.h"
#include "rendergl/PointCloudTextures.h"
#include "tests/rendergl/ColorMapReference.h"
#include "tests/rendergl/GLTest.h"
#include "tests/rendergl/TestPointClouds.h"

#include <limits>

namespace
{
    using namespace Yarvo::RenderGL;
    using YarvoTest::colorNear;
    using YarvoTest::Framebuffer;
    using YarvoTest::noPoint;
    using YarvoTest::point;
    namespace Reference = YarvoTest::ColorMapReference;

    constexpr float nan = std::numeric_limits<float>::quiet_NaN();
    const QColor black{ Qt::black };

    // Converts a reference colour with channels in [0, 1] into an opaque QColor for comparison.
    QColor toColor(const Eigen::Vector3f &c)
    {
        return QColor::fromRgbF(double(c.x()), double(c.y()), double(c.z()));
    }

    class ImageRendererGL : public YarvoTest::GLTest
    {
    protected:
        /// Draws into a framebuffer of the given size (default: one pixel per texel).
        QImage drawCameraImage(PointCloudTextures &textures, int mode, float zMin, float zMax)
        {
            // Sized one pixel per texel, so column i of row 0 shows the i-th point of a single-row
            // cloud.
            Framebuffer framebuffer{ int(textures.width()), int(textures.height()) };
            m_renderer.renderCameraImage(textures, mode, zMin, zMax);
            return framebuffer.read();
        }

        QImage drawColorImage(ColorImageTexture &texture, int width, int height)
        {
            Framebuffer framebuffer{ width, height };
            m_renderer.renderColorImage(texture);
            return framebuffer.read();
        }

        void expectRow(const QImage &image, const std::vector<QColor> &expected, const char *what)
        {
            // Only row 0 is checked, across as many columns as there are expected colours, each
            // within colorNear's default tolerance of 1.
            for(int col = 0; col < int(expected.size()); ++col)
            {
                EXPECT_TRUE(colorNear(image.pixelColor(col, 0), expected[std::size_t(col)])) << what << " " << col;
            }
        }

        ImageRenderer m_renderer;
    };

    Yarvo::Array2D<Yarvo::ColorSRGB> fourByTwo()
    {
        // Row-major: the first four colours form row 0 and the next four form row 1.
        return { 4, 2, { { 255, 0, 0, 255 }, { 0, 255, 0, 255 }, { 0, 0, 255, 255 }, { 255, 255, 255, 255 },
                         { 10, 20, 30, 255 }, { 40, 50, 60, 255 }, { 70, 80, 90, 255 }, { 1, 2, 3, 255 } } };
    }

    TEST_F(ImageRendererGL, AColourImageFillsTheFramebufferWithRowZeroAtTheTop)
    {
        const auto image = fourByTwo();
        ColorImageTexture texture{ image };
        const QImage drawn = drawColorImage(texture, 4, 2);
        for(int row = 0; row < 2; ++row)
        {
            for(int col = 0; col < 4; ++col)
            {
                // Indexed as (row, col), so row 1, col 2 is (70, 80, 90).
                const auto &c = image(std::size_t(row), std::size_t(col));
                EXPECT_EQ(drawn.pixelColor(col, row), QColor(c.r, c.g, c.b)) << row << ", " << col;
            }
        }
        // Scaled up by nearest sampling: each texel becomes a block.
        const QImage large = drawColorImage(texture, 160, 80);
        // At 160 x 80 each texel becomes a 40 x 40 block. Pixel (100, 60) falls in column 100 / 40
        // = 2 and row 60 / 40 = 1, the texel (70, 80, 90).
        EXPECT_EQ(large.pixelColor(100, 60), QColor(70, 80, 90));
        YarvoTest::saveImage(large, "image-color");
    }

    TEST_F(ImageRendererGL, AnEmptyImageLeavesTheFramebufferBlack)
    {
        ColorImageTexture texture{ {} };
        EXPECT_EQ(drawColorImage(texture, 4, 4).pixelColor(2, 2), black);
    }

    TEST_F(ImageRendererGL, DepthIsAJetMapOfTheRangeAndBlackOutside)
    {
        PointCloudTextures textures{ YarvoTest::makeRenderPointCloud(
            5, 1, { point(0, 0, 0), point(0, 0, 500), point(0, 0, 1000), point(0, 0, 1000.5F), noPoint() }) };
        const QImage image = drawCameraImage(textures, ImageRenderer::Depth, 0, 1000);
        // Over [0, 1000], z = 0, 500 and 1000 map to t = 0, 0.5 and 1. jet(1) is (0.5, 0, 0),
        // hence (128, 0, 0). z = 1000.5 lies beyond the range and the missing point has no depth,
        // so both are expected black.
        expectRow(image, { toColor(Reference::jet(0)), toColor(Reference::jet(0.5F)), QColor(128, 0, 0), black, black },
                  "depth");
    }

    TEST_F(ImageRendererGL, AnEmptyDepthRangeIsBlackAndTouchesNoTexture)
    {
        PointCloudTextures textures{ YarvoTest::makeRenderPointCloud(2, 1, { point(0, 0, 500), point(0, 0, 500) }) };
        // Clearing the bindings first means any non-zero binding afterwards can only have come
        // from the renderer.
        m_gl.unbindBuffersAndTextures();
        const QImage image = drawCameraImage(textures, ImageRenderer::Depth, 500, 500);
        expectRow(image, { black, black }, "empty range");
        // Units 0 to 3 are exactly the units that unbindBuffersAndTextures cleared.
        for(int unit = 0; unit < 4; ++unit)
        {
            EXPECT_EQ(m_gl.boundTexture2D(unit), 0U) << unit;
        }
    }

    TEST_F(ImageRendererGL, SignalToNoiseRunsFromRedToGreenOnALogScale)
    {
        const std::vector<float> snrs{ 0, 0.5F, 1, 8, 64, 1000 };
        // Only SNR values are given, with empty point and normal vectors; the depth limits passed
        // below are zeros.
        PointCloudTextures textures{ YarvoTest::makeRenderPointCloud(snrs.size(), 1, std::vector<Yarvo::PointXYZW>{},
                                                                     std::vector<Yarvo::NormalXYZ>{}, snrs) };
        std::vector<QColor> expected;
        for(const float snr : snrs)
        {
            // snr = 8 gives t = 4/7, while 1000 clamps to t = 1, the last stop.
            expected.push_back(toColor(Reference::redToGreen(Reference::snrScale(snr))));
        }
        expectRow(drawCameraImage(textures, ImageRenderer::Snr, 0, 0), expected, "snr");
    }

    TEST_F(ImageRendererGL, NormalsAreColouredByDirection)
    {
        PointCloudTextures textures{ YarvoTest::makeRenderPointCloud(
            3, 1, std::vector<Yarvo::PointXYZW>{},
            std::vector<Yarvo::NormalXYZ>{ { 0, 0, -1 }, { 1, 0, 0 }, { nan, nan, nan } }) };
        // Both expected colours fit (1 − n) / 2 per channel: (0, 0, −1) gives (0.5, 0.5, 1) and
        // (1, 0, 0) gives (0, 0.5, 0.5). The NaN normal is expected black.
        expectRow(drawCameraImage(textures, ImageRenderer::Normal, 0, 0),
                  { QColor(128, 128, 255), QColor(0, 128, 128), black }, "normals");
    }
} // namespace
