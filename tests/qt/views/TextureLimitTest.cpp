// Frames wider or taller than the graphics driver's largest texture, in the running program: the
// user is told in the error popup, the program runs on and the frame can still be saved and opened
// again; a frame at the limit draws as before.
#include "app/Studio.h"
#include "qt/camera/Camera.h"
#include "qt/frames/Frame3D.h"
#include "qt/settings/SettingsModel.h"
#include "qt/views/FrameView2D.h"
#include "qt/views/FrameView3D.h"
#include "tests/support/StudioErrorPopup.h"
#include "tests/support/StudioTestMain.h"
#include "tests/support/StudioWindow.h"

#include <YarvoSim/World.h>

#include <QFile>
#include <QOffscreenSurface>
#include <QOpenGLContext>
#include <QOpenGLFunctions>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>

#include <gtest/gtest.h>

namespace
{
    constexpr int timeoutMs = 60000; // the machine running the suite may be loaded
    // The first camera of the default world, connected at start.
    const std::string primarySerial = "21ALM0001";

    using YarvoQt::Camera;
    using YarvoTest::findInStudio;
    using YarvoTest::yarvoObject;
    using YarvoTest::closeErrorPopup;
    using YarvoTest::errorPopupOpen;
    using YarvoTest::errorPopupText;
    using YarvoTest::fatalErrorReported;

    // Dereferences without a check, so it needs the connected studio that SetUp waits for.
    Camera &camera()
    {
        return *yarvoObject()->primaryCamera();
    }

    /// The driver's largest texture side, asked of a context of our own.
    int driverTextureLimit()
    {
        QOffscreenSurface surface;
        surface.create();
        QOpenGLContext context;
        // A failure to create the context or make it current yields 0, which SetUp turns into a
        // failed assertion.
        if(!context.create() || !context.makeCurrent(&surface))
        {
            return 0;
        }
        int limit = 0;
        context.functions()->glGetIntegerv(GL_MAX_TEXTURE_SIZE, &limit);
        context.doneCurrent();
        return limit;
    }

    /// Captures with the primary camera at the given sensor size and waits until the frame is shown.
    ::testing::AssertionResult capture(bool is3D, int width, int height)
    {
        // The simulated camera's sensor size decides the frame size; TearDown puts it back.
        YarvoSim::setResolution(primarySerial, static_cast<std::size_t>(width), static_cast<std::size_t>(height));
        const auto shownFrame = [is3D]() -> YarvoQt::FrameBase * {
            return is3D ? yarvoObject()->frameView3D()->currentFrame() : yarvoObject()->frameView2D()->currentFrame();
        };
        // The frame shown before the capture, so the wait below can tell a new frame from the old
        // one by pointer.
        const YarvoQt::FrameBase *before = shownFrame();
        if(is3D)
        {
            camera().capture3D(Camera::OneShot, camera().settings3D().toApiSettings());
        }
        else
        {
            camera().capture2D(Camera::OneShot, camera().settings2D().toApiSettings());
        }
        // Succeeds as soon as a non-null frame other than the earlier one is current.
        const bool shown = QTest::qWaitFor([&] { return shownFrame() != nullptr && shownFrame() != before; }, timeoutMs);
        if(!shown)
        {
            return ::testing::AssertionFailure() << "no frame of " << width << " x " << height << " was shown";
        }
        QTest::qWait(500); // a few rounds of the render thread
        return ::testing::AssertionSuccess();
    }

    class FramesBeyondTheTextureLimit : public ::testing::Test
    {
    protected:
        static void SetUpTestSuite()
        {
            // Queried once for the whole suite and kept in the static member, so every test
            // compares against the same number.
            limit = driverTextureLimit();
        }

        void SetUp() override
        {
            // Zero means no context could be made; every frame size in these tests is derived from
            // the limit.
            ASSERT_GT(limit, 0) << "no OpenGL context";
            ASSERT_TRUE(YarvoTest::waitForConnectedStudio(timeoutMs));
        }

        void TearDown() override
        {
            // Restores the default size so a frame beyond the limit from one test does not reach
            // the next.
            YarvoSim::setResolution(primarySerial, 1944, 1200);
        }

        static int limit;
    };

    int FramesBeyondTheTextureLimit::limit = 0;

    TEST_F(FramesBeyondTheTextureLimit, AreReportedAndTheProgramRunsOn)
    {
        struct Case
        {
            bool is3D;
            int width;
            int height;
        };
        // Each case puts exactly one side one pixel over the limit: both directions for 3D, the
        // width for 2D. With a limit of 16384 the first case is 16385 x 1.
        for(const Case &c : { Case{ true, limit + 1, 1 }, Case{ true, 1, limit + 1 }, Case{ false, limit + 1, 1 } })
        {
            SCOPED_TRACE(testing::Message() << (c.is3D ? "3D " : "2D ") << c.width << " x " << c.height);
            ASSERT_TRUE(capture(c.is3D, c.width, c.height));
            // The popup must open for each case, and its text must name the limit itself.
            ASSERT_TRUE(QTest::qWaitFor(errorPopupOpen, timeoutMs));
            EXPECT_TRUE(errorPopupText().contains("too large to show")) << errorPopupText().toStdString();
            EXPECT_TRUE(errorPopupText().contains(QString::number(limit))) << errorPopupText().toStdString();
            EXPECT_FALSE(fatalErrorReported());
            // A picture of the whole window per case goes to the test output directory, named by
            // mode and size, for example texture-limit-3d-16385x1.png.
            YarvoTest::grabStudio().save(QStringLiteral(YARVO_TEST_OUTPUT_DIR "/texture-limit-%1-%2x%3.png")
                                             .arg(QLatin1String(c.is3D ? "3d" : "2d"))
                                             .arg(c.width)
                                             .arg(c.height));
            // Closed before the next case, since otherwise errorPopupOpen would already be true
            // and the next wait would pass without a new report.
            ASSERT_TRUE(closeErrorPopup(timeoutMs));
        }
        // After all cases the main window still exists and is visible: the program ran on.
        ASSERT_NE(YarvoTest::studioWindow(), nullptr);
        EXPECT_TRUE(YarvoTest::studioWindow()->isVisible());
    }

    TEST_F(FramesBeyondTheTextureLimit, CanBeSavedAndOpenedAgain)
    {
        // One row one point wider than the limit, in 3D, so the frame saved below is one that
        // cannot be shown.
        ASSERT_TRUE(capture(true, limit + 1, 1));
        ASSERT_TRUE(QTest::qWaitFor(errorPopupOpen, timeoutMs));
        ASSERT_TRUE(closeErrorPopup(timeoutMs));
        YarvoQt::Frame3D *frame = yarvoObject()->frameView3D()->currentFrame3D();
        const QTemporaryDir dir;
        const QString path = dir.filePath("wide.ydf");
        QString filter;
        // The last filter naming *.ydf is kept; the file name below has that extension.
        for(const QString &f : frame->saveFrameNameFilters())
        {
            filter = f.contains("*.ydf") ? f : filter;
        }
        ASSERT_FALSE(filter.isEmpty());
        frame->save(QUrl::fromLocalFile(path), filter);
        // The wait allows for the file appearing only after save returns.
        ASSERT_TRUE(QTest::qWaitFor([&] { return QFile::exists(path); }, timeoutMs));

        // The running application is cast to Studio to open the file; loading the saved frame
        // meets the same limit, so the same report must appear.
        static_cast<Studio *>(QCoreApplication::instance())->openFile(QUrl::fromLocalFile(path));
        ASSERT_TRUE(QTest::qWaitFor(errorPopupOpen, timeoutMs));
        EXPECT_TRUE(errorPopupText().contains("too large to show")) << errorPopupText().toStdString();
        EXPECT_FALSE(fatalErrorReported());
        ASSERT_TRUE(closeErrorPopup(timeoutMs));
    }

    TEST_F(FramesBeyondTheTextureLimit, AreReportedOnceInLiveMode)
    {
        // From here on the spies count every error signal of the application and every change of
        // the 3D view's frame.
        QSignalSpy errors{ yarvoObject(), &YarvoQt::Application::error };
        QSignalSpy frames{ yarvoObject()->frameView3D(), &YarvoQt::FrameViewBase::currentFrameChanged };
        // Set directly instead of through capture(), which would take a single shot.
        YarvoSim::setResolution(primarySerial, static_cast<std::size_t>(limit) + 1, 1);
        camera().startLive();
        // At least five frames beyond the limit are shown, so a report per frame would give at
        // least five errors.
        EXPECT_TRUE(QTest::qWaitFor([&] { return frames.count() >= 5; }, timeoutMs));
        camera().stopLive();
        // Waiting until capture stops keeps late frames from arriving after the count is read.
        ASSERT_TRUE(QTest::qWaitFor([] { return !camera().capturing(); }, timeoutMs));
        // One report for the whole run; the frame count is printed on failure.
        EXPECT_EQ(errors.count(), 1) << frames.count() << " frames";
        EXPECT_FALSE(fatalErrorReported());
    }

    TEST_F(FramesBeyondTheTextureLimit, AFrameAtTheLimitDrawsWithoutAReport)
    {
        // The tab strip's previews would count as drawn.
        findInStudio("frameViewModeSelector")->setProperty("collapsed", true);
        // Exactly at the limit, for example 16384 x 1, which must draw without the popup.
        ASSERT_TRUE(capture(true, limit, 1));
        EXPECT_FALSE(errorPopupOpen()) << errorPopupText().toStdString();
        EXPECT_FALSE(fatalErrorReported());
        // The row of points shows as a line across the point-cloud view, below its menu bar.
        QQuickItem *pointCloud = findInStudio("pointCloudRenderer");
        ASSERT_NE(pointCloud, nullptr);
        // Resets the point-cloud view before grabbing, so the picture does not depend on the view
        // left by earlier tests.
        QMetaObject::invokeMethod(pointCloud, "resetView");
        const QImage whole = YarvoTest::grabStudio();
        // The item's bounds in scene coordinates select its part of the window grab.
        const QRect rect = pointCloud->mapRectToScene(QRectF{ 0, 0, pointCloud->width(), pointCloud->height() }).toRect();
        const QImage shown = whole.copy(rect);
        shown.save(QStringLiteral(YARVO_TEST_OUTPUT_DIR "/texture-limit-row.png"));
        int drawnColumns = 0;
        for(int x = 0; x < shown.width(); ++x)
        {
            bool drawn = false;
            // Rows 0 to 39, where the menu bar lies, are skipped; a column counts as drawn if any
            // pixel below is brighter than gray 40.
            for(int y = 40; y < shown.height(); ++y)
            {
                drawn = drawn || qGray(shown.pixel(x, y)) > 40;
            }
            drawnColumns += drawn ? 1 : 0;
        }
        // A line across the view covers most columns: more than half must be drawn, so a view 1000
        // pixels wide needs at least 501.
        EXPECT_GT(drawnColumns, shown.width() / 2);
        // The image tabs draw it too.
        for(const char *state : { "color", "depth", "pointCloud" })
        {
            // Switches to each view mode in turn and gives it half a second to draw the frame,
            // then checks that nothing reported a fatal error.
            findInStudio("frameViewModeSelector")->setProperty("state", QString::fromLatin1(state));
            QTest::qWait(500);
        }
        EXPECT_FALSE(fatalErrorReported());
    }
} // namespace
