/*
 * Checks that ColorImageTexture and PointCloudTextures upload to GL only on first use or after
 * being given a new image or cloud. Images or clouds of another size are refused, and the previous
 * contents are kept and still drawn. It also checks that textures of the cloud's size can be
 * created in a given format, and that a GLTexture is the sole owner of its name. An upload is
 * detected by unbinding everything, asking for the texture and seeing whether it ended up bound to
 * unit 0. Drawn results are read back from a small framebuffer.
 */
#include "rendergl/ColorImageTexture.h"
#include "rendergl/Exceptions.h"
#include "rendergl/GLObject.h"
#include "rendergl/ImageRenderer.h"
#include "rendergl/PointCloudTextures.h"
#include "rendergl/Texture.h"
#include "tests/rendergl/GLTest.h"
#include "tests/rendergl/TestPointClouds.h"

#include <QOpenGLExtraFunctions>

namespace
{
    using namespace Yarvo::RenderGL;
    using YarvoTest::Framebuffer;
    using YarvoTest::point;

    // A uniform opaque image whose only colour channel set is red.
    Yarvo::Array2D<Yarvo::ColorSRGB> plainImage(std::size_t width, std::size_t height, std::uint8_t red)
    {
        return { width, height, std::vector<Yarvo::ColorSRGB>(width * height, { red, 0, 0, 255 }) };
    }

    // Returns the text of the Exceptions::Runtime thrown, or "no exception" when the action
    // succeeds.
    std::string mismatchText(const std::function<void()> &action)
    {
        try
        {
            action();
        }
        catch(const Exceptions::Runtime &e)
        {
            return e.what();
        }
        return "no exception";
    }

    class TexturesGL : public YarvoTest::GLTest
    {
    protected:
        void SetUp() override
        {
            GLTest::SetUp();
            // Loads the GL entry points before the textures make GL calls of their own.
            ColorImageTexture none{ {} };
            m_renderer.renderColorImage(none);
        }

        /// Asks for the texture with nothing bound: whatever is bound afterwards was uploaded.
        template<typename Accessor>
        bool uploads(Accessor accessor)
        {
            m_gl.unbindBuffersAndTextures();
            const std::uint32_t name = accessor();
            // A zero name would mean no texture exists, which would make the binding check
            // meaningless.
            EXPECT_NE(name, 0U);
            return m_gl.boundTexture2D(0) == name;
        }

        QColor shownColor(ColorImageTexture &texture)
        {
            // The 2 by 2 framebuffer is created before drawing and read after, so pixel (1, 1)
            // shows what the renderer drew.
            Framebuffer framebuffer{ 2, 2 };
            m_renderer.renderColorImage(texture);
            return framebuffer.read().pixelColor(1, 1);
        }

        ImageRenderer m_renderer;
    };

    TEST_F(TexturesGL, AColourTextureUploadsOnlyAfterItsImageChanged)
    {
        const auto first = plainImage(4, 2, 100);
        ColorImageTexture texture{ first };
        EXPECT_TRUE(uploads([&] { return texture.texture(); })) << "first use";
        EXPECT_FALSE(uploads([&] { return texture.texture(); })) << "unchanged";
        texture.setImage(first);
        EXPECT_FALSE(uploads([&] { return texture.texture(); })) << "the same buffer again";

        texture.setImage(plainImage(4, 2, 200));
        EXPECT_TRUE(uploads([&] { return texture.texture(); })) << "a new image of the same size";
        EXPECT_EQ(shownColor(texture), QColor(200, 0, 0));

        // The message gives the input size and then the expected size, each as (width, height).
        EXPECT_EQ(mismatchText([&] { texture.setImage(plainImage(3, 3, 50)); }),
                  "Input image has mismatching size. Input size is (3, 3), expected size is (4, 2).");
        EXPECT_FALSE(uploads([&] { return texture.texture(); })) << "after a refused image";
        // After the refusal, the red 200 image from before is still what is drawn.
        EXPECT_EQ(shownColor(texture), QColor(200, 0, 0));
        EXPECT_EQ(texture.width(), 4U);
    }

    TEST_F(TexturesGL, PointCloudTexturesUploadOnlyAfterTheCloudChanged)
    {
        const auto cloud = YarvoTest::makeRenderPointCloud(2, 1, { point(0, 0, 100), point(0, 0, 200) });
        PointCloudTextures textures{ cloud };
        // Each of the three accessors uploads on its first call and not on its second.
        const auto accessors = { &PointCloudTextures::vertexTexture, &PointCloudTextures::snrTexture,
                                 &PointCloudTextures::normalTexture };
        for(auto accessor : accessors)
        {
            EXPECT_TRUE(uploads([&] { return (textures.*accessor)(); }));
            EXPECT_FALSE(uploads([&] { return (textures.*accessor)(); }));
        }
        EXPECT_TRUE(uploads([&] { return textures.colorImageTexture().texture(); }));

        // Handing over the very same cloud triggers no upload.
        textures.setPointCloud(cloud);
        for(auto accessor : accessors)
        {
            EXPECT_FALSE(uploads([&] { return (textures.*accessor)(); })) << "the same cloud again";
        }

        const std::vector<Yarvo::ColorSRGB> colors(2, { 0, 0, 250, 255 });
        // A different cloud of the same size, built with only colours given, makes all three
        // textures upload again, and its blue reaches the colour texture.
        textures.setPointCloud(YarvoTest::makeRenderPointCloud(2, 1, std::vector<Yarvo::PointXYZW>{},
                                                               std::vector<Yarvo::NormalXYZ>{}, std::vector<float>{},
                                                               colors));
        for(auto accessor : accessors)
        {
            EXPECT_TRUE(uploads([&] { return (textures.*accessor)(); })) << "a new cloud of the same size";
        }
        EXPECT_EQ(shownColor(textures.colorImageTexture()), QColor(0, 0, 250));
    }

    TEST_F(TexturesGL, ACloudOfAnotherSizeIsRefusedAndTheOldOneStays)
    {
        PointCloudTextures textures{ YarvoTest::makeRenderPointCloud(2, 1, { point(0, 0, 0), point(0, 0, 1000) }) };
        // 1 by 2 has as many pixels as 2 by 1 but is still refused, so width and height are
        // compared separately.
        EXPECT_EQ(mismatchText([&] { textures.setPointCloud(YarvoTest::makeRenderPointCloud(1, 2)); }),
                  "Input image has mismatching size. Input size is (1, 2), expected size is (2, 1).");
        EXPECT_EQ(textures.width(), 2U);
        Framebuffer framebuffer{ 2, 1 };
        // Drawn with the depth range 0 to 1000, the pixels still show the old cloud's z = 0 and z
        // = 1000, each as a different colour.
        m_renderer.renderCameraImage(textures, ImageRenderer::Depth, 0, 1000);
        const QImage image = framebuffer.read();
        EXPECT_EQ(image.pixelColor(0, 0), QColor(0, 0, 128));
        EXPECT_EQ(image.pixelColor(1, 0), QColor(128, 0, 0));
    }

    TEST_F(TexturesGL, ATextureOfTheCloudsSizeInGivenFormats)
    {
        const PointCloudTextures textures{ YarvoTest::makeRenderPointCloud(3, 2) };
        std::uint32_t name = 0;
        m_gl.unbindBuffersAndTextures();
        // createTexture stores the new name through its first argument and leaves the texture
        // bound to unit 0, sized 3 by 2 like the cloud.
        textures.createTexture(name, GL_R32F, GL_RED, GL_FLOAT);
        ASSERT_NE(name, 0U);
        EXPECT_EQ(m_gl.boundTexture2D(0), name);
        GLint width = 0;
        GLint height = 0;
        m_gl.gl().glGetTexLevelParameteriv(GL_TEXTURE_2D, 0, GL_TEXTURE_WIDTH, &width);
        m_gl.gl().glGetTexLevelParameteriv(GL_TEXTURE_2D, 0, GL_TEXTURE_HEIGHT, &height);
        EXPECT_EQ(width, 3);
        EXPECT_EQ(height, 2);
        deleteTexture(name);
        EXPECT_EQ(m_gl.pendingGLError(), 0U);
    }

    TEST_F(TexturesGL, ATextureHandleIsTheOnlyOwnerOfItsTexture)
    {
        GLTexture first;
        first.create();
        ASSERT_TRUE(first.exists());
        const std::uint32_t name = first;
        // A texture name becomes a texture when it is first bound.
        m_gl.gl().glBindTexture(GL_TEXTURE_2D, name);
        EXPECT_TRUE(m_gl.gl().glIsTexture(name));

        // Moving hands over the name; release then deletes the texture, and a second release does
        // nothing and raises no GL error.
        GLTexture second{ std::move(first) };
        EXPECT_FALSE(first.exists()) << "moving leaves no name behind";
        EXPECT_EQ(std::uint32_t{ second }, name);
        second.release();
        EXPECT_FALSE(second.exists());
        EXPECT_FALSE(m_gl.gl().glIsTexture(name));
        second.release();
        EXPECT_EQ(m_gl.pendingGLError(), 0U);
    }
} // namespace
