// The items draw the frame their view holds at the time of drawing, however many frames came and
// went since they last drew: a frame may be given the memory of one that was freed.
#include "qt/views/CameraImageItem.h"
#include "qt/views/FrameView3D.h"
#include "qt/views/NotShownMessage.h"
#include "qt/views/PointCloudRendererItem.h"
#include "qt/views/TextureLimit.h"
#include "tests/qt/frames/FrameFixtures.h"

#include <QGuiApplication>
#include <QQuickWindow>
#include <QSignalSpy>
#include <QTest>

#include <gtest/gtest.h>

#include <array>
#include <climits>
#include <cstdlib>
#include <mutex>
#include <new>

// The memory of a freed frame goes to the next frame made, as the program's allocator did when
// frames came faster than they were drawn: a frame drawn, then two frames set, and the second
// has the address of the one drawn. AddressSanitizer has allocators of its own that must not be
// mixed with these (and holds freed memory back anyway), so there the test only draws.
#if defined(__SANITIZE_ADDRESS__)
#define YARVO_TEST_RECYCLES_FRAME_MEMORY 0
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
#define YARVO_TEST_RECYCLES_FRAME_MEMORY 0
#endif
#endif
#ifndef YARVO_TEST_RECYCLES_FRAME_MEMORY
#define YARVO_TEST_RECYCLES_FRAME_MEMORY 1
#endif

#if YARVO_TEST_RECYCLES_FRAME_MEMORY
namespace
{
    constexpr std::size_t frameSize = sizeof(YarvoQt::Frame3D);
    std::mutex recycledMutex;
    std::array<void *, 8> recycled{};
    std::size_t recycledCount = 0;

    void *allocate(std::size_t size)
    {
        if(size == frameSize)
        {
            const std::lock_guard lock{ recycledMutex };
            if(recycledCount > 0)
            {
                return recycled[--recycledCount];
            }
        }
        if(void *memory = std::malloc(size == 0 ? 1 : size))
        {
            return memory;
        }
        throw std::bad_alloc{};
    }

    void release(void *memory, std::size_t size)
    {
        if(memory != nullptr && size == frameSize)
        {
            const std::lock_guard lock{ recycledMutex };
            if(recycledCount < recycled.size())
            {
                recycled[recycledCount++] = memory;
                return;
            }
        }
        std::free(memory);
    }
} // namespace

void *operator new(std::size_t size)
{
    return allocate(size);
}

void operator delete(void *memory) noexcept
{
    std::free(memory);
}

void operator delete(void *memory, std::size_t size) noexcept
{
    release(memory, size);
}
#endif

namespace
{
    using namespace YarvoQt;

    constexpr std::size_t cloudSize = 16;

    /// A flat square of 300 mm at 1 m, all of one colour.
    Yarvo::PointCloud uniformCloud(QColor colour)
    {
        const std::size_t count = cloudSize * cloudSize;
        std::vector<Yarvo::PointXYZW> points(count);
        for(std::size_t row = 0; row < cloudSize; ++row)
        {
            for(std::size_t col = 0; col < cloudSize; ++col)
            {
                const auto offset = [](std::size_t i) { return (float(i) - float(cloudSize - 1) / 2.F) * 20.F; };
                points[col + row * cloudSize] = { offset(col), offset(row), 1000.F, 1.F };
            }
        }
        const auto r = static_cast<std::uint8_t>(colour.red());
        const auto g = static_cast<std::uint8_t>(colour.green());
        const auto b = static_cast<std::uint8_t>(colour.blue());
        return Yarvo::PointCloud{ Yarvo::PointCloud::Data{
            { cloudSize, cloudSize, std::move(points) },
            { cloudSize, cloudSize, std::vector<Yarvo::NormalXYZ>(count, Yarvo::NormalXYZ{ 0.F, 0.F, -1.F }) },
            { cloudSize, cloudSize, std::vector<Yarvo::SNR>(count, 10.F) },
            { cloudSize, cloudSize, std::vector<Yarvo::ColorRGBA>(count, Yarvo::ColorRGBA{ r, g, b, 255 }) },
            { cloudSize, cloudSize, std::vector<Yarvo::ColorSRGB>(count, Yarvo::ColorSRGB{ r, g, b, 255 }) },
        } };
    }

    /// Which of the colours the pixel is closest to.
    int nearest(QRgb pixel, const std::array<QColor, 3> &colours)
    {
        int best = 0;
        int bestDistance = INT_MAX;
        for(int i = 0; i < int(colours.size()); ++i)
        {
            const int distance = std::abs(qRed(pixel) - colours[i].red()) + std::abs(qGreen(pixel) - colours[i].green())
                                 + std::abs(qBlue(pixel) - colours[i].blue());
            if(distance < bestDistance)
            {
                best = i;
                bestDistance = distance;
            }
        }
        return best;
    }

    class FrameViewItemsDrawing : public ::testing::Test
    {
    protected:
        void SetUp() override
        {
            window.resize(200, 100);
            image.setParentItem(window.contentItem());
            image.setSize({ 100, 100 });
            image.setFrameView(&view);
            cloud.setParentItem(window.contentItem());
            cloud.setPosition({ 100, 0 });
            cloud.setSize({ 100, 100 });
            cloud.setMeshEnabled(true);
            cloud.setFrameView(&view);
            window.show();
            ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
        }

        void show(int colour)
        {
            view.setCurrentFrame(YarvoTest::makeFrame3D(manager, uniformCloud(colours[colour]), std::nullopt));
        }

        /// The colours the two items show at their centres, as indices into `colours`.
        std::pair<int, int> drawn()
        {
            const QImage shot = window.grabWindow();
            return { nearest(shot.pixel(50, 50), colours), nearest(shot.pixel(150, 50), colours) };
        }

        const std::array<QColor, 3> colours{ QColor{ 220, 30, 30 }, QColor{ 30, 220, 30 }, QColor{ 30, 30, 220 } };
        ExecutionContextManager manager;
        FrameView3D view;
        QQuickWindow window;
        CameraImageItem image;
        PointCloudRendererItem cloud;
    };

    TEST_F(FrameViewItemsDrawing, ShowTheLastOfTheFramesSetBetweenTwoDrawings)
    {
        show(0);
        cloud.resetView();
        // The point cloud takes the item's camera once it has its framebuffer.
        ASSERT_TRUE(QTest::qWaitFor([this] { return drawn() == std::make_pair(0, 0); }, 10000));
        for(int round = 0; round < 12; ++round)
        {
            const int first = round % 3;
            show(first);
            ASSERT_EQ(drawn(), std::make_pair(first, first)) << "round " << round;
            show((first + 1) % 3);
            show((first + 2) % 3);
            ASSERT_EQ(drawn(), std::make_pair((first + 2) % 3, (first + 2) % 3)) << "round " << round;
        }
    }

    /// Settings with the region-of-interest box on and its point A on its origin: no parallelogram.
    Yarvo::Settings flatBoxSettings()
    {
        using Box = Yarvo::Settings::RegionOfInterest::Box;
        Yarvo::Settings settings;
        settings.get<Box::Enabled>() = Box::Enabled{ true };
        settings.get<Box::PointO>() = Box::PointO{ Yarvo::PointXYZ{ -100.F, -100.F, 1000.F } };
        settings.get<Box::PointA>() = Box::PointA{ Yarvo::PointXYZ{ -100.F, -100.F, 1000.F } };
        settings.get<Box::PointB>() = Box::PointB{ Yarvo::PointXYZ{ -100.F, 100.F, 1000.F } };
        settings.get<Box::Extents>() = Box::Extents{ Yarvo::Range<double>{ -10.0, 10.0 } };
        return settings;
    }

    // The box of a frame file whose points span no parallelogram: the cloud is drawn without it and
    // the item reports nothing (its errors end the program); the user is told about the box.
    TEST_F(FrameViewItemsDrawing, PointCloudWithABoxThatCannotBeFormedIsDrawnWithoutError)
    {
        QSignalSpy errors{ &cloud, &PointCloudRendererItem::error };
        auto frame = YarvoTest::makeFrame3D(manager, uniformCloud(colours[1]), flatBoxSettings());
        const QString told = notShownMessage(*frame);
        EXPECT_TRUE(told.contains("can not form a parallelogram")) << told.toStdString();
        view.setCurrentFrame(std::move(frame));
        cloud.resetView();
        EXPECT_TRUE(QTest::qWaitFor([this] { return drawn().second == 1; }, 10000));
        // More rounds of synchronisation and drawing.
        for(int round = 0; round < 3; ++round)
        {
            cloud.update();
            EXPECT_EQ(drawn().second, 1);
        }
        QCoreApplication::processEvents();
        EXPECT_TRUE(errors.isEmpty()) << errors.front().front().toString().toStdString();
    }

    // Nothing of a frame too large for the driver's textures is drawn: the user is told only that.
    TEST_F(FrameViewItemsDrawing, AFrameTooLargeToDrawIsToldSoAndNotAboutItsBox)
    {
        QSignalSpy errors{ &cloud, &PointCloudRendererItem::error };
        const auto tooWide = static_cast<std::size_t>(maxTextureSize()) + 1;
        auto frame = YarvoTest::makeFrame3D(manager, YarvoTest::flatPointCloud(tooWide, 1), flatBoxSettings());
        EXPECT_EQ(notShownMessage(*frame).toStdString(), tooLargeToShowMessage(*frame).toStdString());
        view.setCurrentFrame(std::move(frame));
        cloud.resetView();
        for(int round = 0; round < 3; ++round)
        {
            cloud.update();
            drawn();
        }
        QCoreApplication::processEvents();
        EXPECT_TRUE(errors.isEmpty()) << errors.front().front().toString().toStdString();
    }
} // namespace

int main(int argc, char **argv)
{
    testing::InitGoogleTest(&argc, argv);
    if(testing::GTEST_FLAG(list_tests))
    {
        return RUN_ALL_TESTS();
    }
    QCoreApplication::setAttribute(Qt::AA_UseDesktopOpenGL);
    QGuiApplication application{ argc, argv };
    return RUN_ALL_TESTS();
}
