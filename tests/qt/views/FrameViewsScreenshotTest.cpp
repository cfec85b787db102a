// The running program with an opened frame file: the point cloud and the four images are drawn
// without any input, grabbed to PNG files in the build folder and checked for what they show.
#include "app/Studio.h"
#include "qt/application/Application.h"
#include "qt/settings/BoolValue.h"
#include "qt/settings/DecimalValue.h"
#include "qt/views/DepthViewSettings.h"
#include "qt/views/FrameView3D.h"
#include "qt/views/PointCloudRendererItem.h"
#include "sdk/core/src/files/Ydf.h"
#include "tests/qt/frames/FrameFixtures.h"
#include "tests/support/StudioWindow.h"

#include <Yarvo/Application.h>
#include <Yarvo/Camera.h>
#include <Yarvo/Settings.h>
#include <Yarvo/Version.h>

#include <QQuickItem>
#include <QQuickWindow>
#include <QSignalSpy>
#include <QTest>

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

namespace
{
    // Set by main to the running application before the tests run; the fixture opens files through
    // it.
    Studio *studio = nullptr;
    // Frame files written once by captureSampleFrames before the application starts; each test
    // that opens another file reopens the sample at its end so the next test starts from it.
    const QString sampleFile = QStringLiteral(YARVO_TEST_OUTPUT_DIR "/frame-views-sample.ydf");
    const QString incompleteBoxFile = QStringLiteral(YARVO_TEST_OUTPUT_DIR "/frame-views-incomplete-box.ydf");
    const QString flatBoxFile = QStringLiteral(YARVO_TEST_OUTPUT_DIR "/frame-views-flat-box.ydf");
    // The exact text the error popup must show for flatBoxFile.
    const QString flatBoxText = "The frame is shown without its region of interest box: The points in the region "
                                "of interest settings can not form a parallelogram using a zero-valued normal. "
                                "Ensure that the points A, B, O are non-collinear and non-overlapping.";

    // Frames of the simulated scene with the region-of-interest box around the floor: the sample
    // with the whole box, one whose box leaves its origin to the camera's default, and the sample's
    // points replayed by a file camera with a box whose point A lies on its origin.
    void captureSampleFrames()
    {
        // The world is chosen through the environment before the Application lists its cameras,
        // and set back to "empty" once all files are written.
        qputenv("YARVO_SIM_WORLD", YARVO_TEST_WORLD);
        const Yarvo::Application application{ Yarvo::Version::sdkVersion() };
        auto camera = application.cameras().front();
        camera.connect();
        using Box = Yarvo::Settings::RegionOfInterest::Box;
        Yarvo::Settings settings;
        settings.get<Yarvo::Settings::Acquisitions>().emplaceBack(Yarvo::Settings::Acquisition{});
        settings.get<Box::Enabled>() = Box::Enabled{ true };
        settings.get<Box::PointA>() = Box::PointA{ Yarvo::PointXYZ{ 300.F, -250.F, 1150.F } };
        settings.get<Box::PointB>() = Box::PointB{ Yarvo::PointXYZ{ -300.F, 250.F, 1150.F } };
        settings.get<Box::Extents>() = Box::Extents{ Yarvo::Range<double>{ -500.0, 100.0 } };
        // Saved before PointO is set, so this file's box leaves its origin to the default.
        camera.capture(settings).save(incompleteBoxFile.toStdString());
        settings.get<Box::PointO>() = Box::PointO{ Yarvo::PointXYZ{ -300.F, -250.F, 1150.F } };
        camera.capture(settings).save(sampleFile.toStdString());
        const std::string fileCameraPath = YARVO_TEST_OUTPUT_DIR "/frame-views-sample.yfc";
        // A third capture with the whole box, saved as the source of the file camera made below
        // rather than as a frame file.
        camera.capture(settings).save(fileCameraPath);
        auto fileCamera = application.createFileCamera(fileCameraPath);
        fileCamera.connect();
        // PointA is put on PointO, so O, A and B cannot span a parallelogram; the file camera
        // replays the saved points with these settings.
        settings.get<Box::PointA>() = Box::PointA{ settings.get<Box::PointO>().value() };
        fileCamera.capture(settings).save(flatBoxFile.toStdString());
        qputenv("YARVO_SIM_WORLD", "empty");
    }

    /// The sample's file with its points replaced by the cloud, without settings: a frame file of a
    /// shape or with points that no camera of the simulated world gives.
    QString writeFrameFile(const QString &name, const Yarvo::PointCloud &cloud)
    {
        // Everything but the point cloud and settings is taken from a real file; resetting
        // settingsYaml writes the file without settings.
        auto contents = Yarvo::Detail::readYdf(sampleFile.toStdString());
        contents.pointCloud = cloud;
        contents.settingsYaml.reset();
        // Each name gives its own file, e.g. "0x5" becomes frame-views-0x5.ydf in the output
        // folder.
        const QString path = QStringLiteral(YARVO_TEST_OUTPUT_DIR "/frame-views-%1.ydf").arg(name);
        Yarvo::Detail::writeYdf(path.toStdString(), contents);
        return path;
    }

    template<typename T = QQuickItem>
    T *item(const char *objectName)
    {
        return YarvoTest::findInStudio<T>(objectName);
    }

    /// The item's part of the window, saved as PNG.
    QImage grab(QQuickItem *shown, const QString &name)
    {
        QWindow *window = YarvoTest::studioWindow();
        const QImage whole = YarvoTest::grabStudio();
        const QRectF rect = shown->mapRectToScene(QRectF{ 0, 0, shown->width(), shown->height() });
        const qreal ratio = window->devicePixelRatio();
        // The window image is in device pixels, so the item's scene rectangle is scaled by the
        // ratio before cutting: at ratio 2 a 100 by 50 item at (10, 20) becomes a 200 by 100 cut
        // at (20, 40).
        QImage part = whole.copy(QRectF{ rect.topLeft() * ratio, rect.size() * ratio }.toRect());
        // Written on each call, so a later grab under the same name replaces the earlier PNG.
        part.save(QStringLiteral(YARVO_TEST_OUTPUT_DIR "/frame-view-%1.png").arg(name));
        return part;
    }

    double fractionOf(const QImage &image, const std::function<bool(QRgb)> &test)
    {
        qint64 count = 0;
        for(int y = 0; y < image.height(); ++y)
        {
            for(int x = 0; x < image.width(); ++x)
            {
                count += test(image.pixel(x, y)) ? 1 : 0;
            }
        }
        // qMax keeps an empty image from dividing by zero: with no pixels the fraction is 0.
        return double(count) / double(qMax(1, image.width() * image.height()));
    }

    bool isBackground(QRgb pixel, int grey)
    {
        // Within 3 of the grey level in every channel; the tests pass 7 for the point cloud's
        // background and 22 for the image views'.
        return std::abs(qRed(pixel) - grey) <= 3 && std::abs(qGreen(pixel) - grey) <= 3 && std::abs(qBlue(pixel) - grey) <= 3;
    }

    /// The colour of the middle of the depth scale, where a flat frame's points lie.
    bool isMiddleDepthColour(QRgb pixel)
    {
        return std::abs(qRed(pixel) - 128) <= 24 && qGreen(pixel) >= 230 && std::abs(qBlue(pixel) - 128) <= 24;
    }

    bool isBoxColour(QRgb pixel)
    {
        // Each channel within 12 of one fixed colour.
        return std::abs(qRed(pixel) - 59) <= 12 && std::abs(qGreen(pixel) - 161) <= 12 && std::abs(qBlue(pixel) - 214) <= 12;
    }

    /// The mean height, as a fraction of the image's, of the checkerboard: the pixels that begin
    /// at least four strong brightness steps within the next 40 pixels of their row.
    double checkerboardHeight(const QImage &image)
    {
        double sum = 0;
        qint64 count = 0;
        for(int y = 0; y < image.height(); ++y)
        {
            // x + 40 < width keeps x + d + 1 inside the row for d up to 39.
            for(int x = 0; x + 40 < image.width(); ++x)
            {
                int steps = 0;
                for(int d = 0; d < 40; ++d)
                {
                    // A step is a grey difference over 100 between neighbouring pixels, so a
                    // window of 40 pixels across alternating squares 10 pixels wide holds about
                    // four steps.
                    steps += std::abs(qGray(image.pixel(x + d, y)) - qGray(image.pixel(x + d + 1, y))) > 100 ? 1 : 0;
                }
                if(steps >= 4)
                {
                    sum += y;
                    ++count;
                }
            }
        }
        // The mean row of all qualifying start pixels, divided by the height; -1 when none
        // qualify, which fails the callers' greater-than-zero checks.
        return count == 0 ? -1.0 : sum / double(count) / image.height();
    }

    // All tests share one running Studio with the sample opened; each test sets the mode, colours
    // and settings it changes back before it ends, so the next one starts from the same state.
    class FrameViewsScreenshots : public ::testing::Test
    {
    protected:
        static void SetUpTestSuite()
        {
            QQuickWindow *window = YarvoTest::studioWindow();
            ASSERT_NE(window, nullptr);
            ASSERT_TRUE(QTest::qWaitForWindowExposed(window));
            // Opened once for the whole suite; SetUp waits for the frame before each test.
            studio->openFile(QUrl::fromLocalFile(sampleFile));
        }

        void SetUp() override
        {
            // Up to 20 s for the view to hold a frame, which covers the first test right after the
            // suite opens the sample.
            QTRY_VERIFY_WITH_TIMEOUT(view().currentFrame() != nullptr, 20000);
            ASSERT_NE(pointCloud(), nullptr);
            ASSERT_NE(frame3DView(), nullptr);
        }

        static YarvoQt::FrameView3D &view()
        {
            return *YarvoTest::yarvoObject()->frameView3D();
        }

        static YarvoQt::PointCloudRendererItem *pointCloud()
        {
            return item<YarvoQt::PointCloudRendererItem>("pointCloudRenderer");
        }

        static QQuickItem *frame3DView()
        {
            return item("frame3DView");
        }

        static void setState(const char *state)
        {
            // The mode selector's QML state picks which view is shown; tests set it directly
            // rather than clicking a tab.
            item("frameViewModeSelector")->setProperty("state", QString::fromLatin1(state));
        }

        static ::testing::AssertionResult openFrameFile(const QString &path)
        {
            QSignalSpy frames{ &view(), &YarvoQt::FrameViewBase::currentFrameChanged };
            studio->openFile(QUrl::fromLocalFile(path));
            // Succeeds once the view announces a frame change within 20 s; the failure names the
            // file.
            return frames.wait(20000) ? ::testing::AssertionSuccess()
                                      : ::testing::AssertionFailure() << qPrintable(path) << " was not shown";
        }
    };

    TEST_F(FrameViewsScreenshots, PointCloudShowsWithoutInputInEveryMode)
    {
        setState("pointCloud");
        struct Case
        {
            const char *name;
            YarvoQt::PointCloudRendererItem::ColorMode colorMode;
            bool mesh;
        };
        for(const Case &c : { Case{ "points-colors", YarvoQt::PointCloudRendererItem::Colors, false },
                              Case{ "points-depth", YarvoQt::PointCloudRendererItem::DepthJet, false },
                              Case{ "points-green", YarvoQt::PointCloudRendererItem::MonochromeGreen, false },
                              Case{ "mesh-colors", YarvoQt::PointCloudRendererItem::Colors, true } })
        {
            pointCloud()->setColorMode(c.colorMode);
            pointCloud()->setMeshEnabled(c.mesh);
            const QImage image = grab(pointCloud(), QString::fromLatin1(c.name));
            // The cloud's background is grey 7; more than a quarter of the item must differ from
            // it in every colour and mesh mode.
            const double covered = fractionOf(image, [](QRgb p) { return !isBackground(p, 7); });
            EXPECT_GT(covered, 0.25) << c.name;
        }
        // Set back to the defaults, since later tests grab the cloud in its colours and without
        // mesh.
        pointCloud()->setColorMode(YarvoQt::PointCloudRendererItem::Colors);
        pointCloud()->setMeshEnabled(false);
    }

    TEST_F(FrameViewsScreenshots, PointCloudIsUprightLikeTheColourImage)
    {
        // The tab strip's previews would show the checkerboard too.
        QQuickItem *selector = item("frameViewModeSelector");
        selector->setProperty("collapsed", true);
        setState("pointCloud");
        pointCloud()->resetView();
        const double inCloud = checkerboardHeight(grab(pointCloud(), "upright-cloud"));
        setState("color");
        const double inImage = checkerboardHeight(grab(item("colorImage"), "upright-colour"));
        setState("pointCloud");
        selector->setProperty("collapsed", false);
        // Both are seen from the camera, which has the checkerboard in the upper part of its image.
        EXPECT_GT(inImage, 0.0);
        // Below 0.5 means the checkerboard's rows average in the upper half of the grab; -1 for no
        // checkerboard fails the check above.
        EXPECT_LT(inImage, 0.5);
        EXPECT_GT(inCloud, 0.0);
        EXPECT_LT(inCloud, 0.5);
    }

    TEST_F(FrameViewsScreenshots, PointCloudTurnsWhenDragged)
    {
        setState("pointCloud");
        pointCloud()->resetView();
        const QImage before = grab(pointCloud(), "before-drag");
        QWindow *window = YarvoTest::studioWindow();
        // Scene coordinates of the content item serve as window coordinates for the QTest mouse
        // calls.
        const QPoint centre = pointCloud()->mapToScene(QPointF{ pointCloud()->width() / 2, pointCloud()->height() / 2 }).toPoint();
        QTest::mousePress(window, Qt::LeftButton, {}, centre);
        for(int step = 1; step <= 10; ++step)
        {
            // Ten moves of (15, 5) each end 150 to the right and 50 down, where the button is
            // released.
            QTest::mouseMove(window, centre + QPoint{ step * 15, step * 5 });
        }
        QTest::mouseRelease(window, Qt::LeftButton, {}, centre + QPoint{ 150, 50 });
        const QImage after = grab(pointCloud(), "after-drag");
        EXPECT_NE(before, after);
        pointCloud()->resetView();
    }

    TEST_F(FrameViewsScreenshots, BoxColourOnlyWithTheBoxOn)
    {
        setState("pointCloud");
        pointCloud()->resetView();
        // The sample was saved with all three box points, so its box must be provided.
        ASSERT_TRUE(view().roiProvided());
        view().setShowRoi(true);
        const double withBox = fractionOf(grab(pointCloud(), "roi-on"), isBoxColour);
        view().setShowRoi(false);
        const double withoutBox = fractionOf(grab(pointCloud(), "roi-off"), isBoxColour);
        view().setShowRoi(true);
        EXPECT_GT(withBox, 0.001);
        // With the box on, more than 0.1% of the pixels match its colour; off, fewer than 0.02%.
        EXPECT_LT(withoutBox, 0.0002);
    }

    TEST_F(FrameViewsScreenshots, FrameWithAnIncompleteBoxIsDrawnWithoutTheBox)
    {
        setState("pointCloud");
        QSignalSpy errors{ pointCloud(), &YarvoQt::PointCloudRendererItem::error };
        ASSERT_TRUE(openFrameFile(incompleteBoxFile));
        EXPECT_TRUE(view().roiProvided());
        pointCloud()->resetView();
        const QImage image = grab(pointCloud(), "incomplete-box");
        // gtest builds the message only when the check fails, so front() is read only on a
        // non-empty spy.
        ASSERT_TRUE(errors.isEmpty()) << errors.front().front().toString().toStdString();
        EXPECT_GT(fractionOf(image, [](QRgb p) { return !isBackground(p, 7); }), 0.25);
        EXPECT_LT(fractionOf(image, isBoxColour), 0.0002);
        ASSERT_TRUE(openFrameFile(sampleFile));
    }

    TEST_F(FrameViewsScreenshots, FrameWithABoxThatCannotBeFormedIsDrawnAndTheBoxToldOnce)
    {
        setState("pointCloud");
        QSignalSpy itemErrors{ pointCloud(), &YarvoQt::PointCloudRendererItem::error };
        // The application's error signal counts how often the user is told; the item's own error
        // signal must stay silent.
        QSignalSpy told{ YarvoTest::yarvoObject(), &YarvoQt::Application::error };
        ASSERT_TRUE(openFrameFile(flatBoxFile));
        EXPECT_TRUE(view().roiProvided());
        pointCloud()->resetView();
        QObject *popup = item<QObject>("errorPopup");
        ASSERT_NE(popup, nullptr);
        // The popup opens from that error; up to 20 s is allowed.
        ASSERT_TRUE(QTest::qWaitFor([popup] { return popup->property("opened").toBool(); }, 20000));
        YarvoTest::grabStudio().save(QStringLiteral(YARVO_TEST_OUTPUT_DIR "/frame-view-flat-box-told.png"));
        const auto *shownText = popup->findChild<QObject *>("errorPopupText");
        ASSERT_NE(shownText, nullptr);
        EXPECT_EQ(shownText->property("text").toString(), flatBoxText);
        // Closed through its QML method, so the later draws happen with no popup open.
        QMetaObject::invokeMethod(popup, "close");
        ASSERT_TRUE(QTest::qWaitFor([popup] { return !popup->property("opened").toBool(); }, 20000));

        // Drawn a few more times: the points without the box, and nothing more to tell.
        pointCloud()->update();
        const QImage image = grab(pointCloud(), "flat-box");
        EXPECT_GT(fractionOf(image, [](QRgb p) { return !isBackground(p, 7); }), 0.25);
        EXPECT_LT(fractionOf(image, isBoxColour), 0.0002);
        // Turning the box off and on again must not tell the user a second time, so told stays at
        // 1.
        view().setShowRoi(false);
        view().setShowRoi(true);
        grab(pointCloud(), "flat-box-again");
        EXPECT_EQ(told.count(), 1);
        EXPECT_FALSE(popup->property("opened").toBool());
        ASSERT_TRUE(itemErrors.isEmpty()) << itemErrors.front().front().toString().toStdString();
        ASSERT_NE(YarvoTest::studioWindow(), nullptr);
        // The item's errors end the program, as the suite's first file notes; a visible window
        // shows it is still running.
        EXPECT_TRUE(YarvoTest::studioWindow()->isVisible());
        ASSERT_TRUE(openFrameFile(sampleFile));
    }

    TEST_F(FrameViewsScreenshots, ImageTabsShowTheirImagesAndColourBars)
    {
        struct Case
        {
            const char *state;
            const char *image;
            const char *colorBar;
        };
        for(const Case &c : { Case{ "color", "colorImage", nullptr },
                              Case{ "depth", "depthImage", "depthColorBar" },
                              Case{ "snr", "snrImage", "snrColorBar" },
                              Case{ "normal", "normalImage", nullptr } })
        {
            setState(c.state);
            QQuickItem *image = item(c.image);
            ASSERT_NE(image, nullptr) << c.image;
            EXPECT_TRUE(image->isVisible()) << c.state;
            grab(frame3DView(), QStringLiteral("tab-%1").arg(QLatin1String(c.state)));
            // The image views' background is grey 22; more than half of each image must differ
            // from it.
            const double covered = fractionOf(grab(image, QLatin1String(c.image)), [](QRgb p) { return !isBackground(p, 22); });
            EXPECT_GT(covered, 0.5) << c.state;
            if(c.colorBar != nullptr)
            {
                QQuickItem *bar = item(c.colorBar);
                ASSERT_NE(bar, nullptr);
                EXPECT_TRUE(bar->isVisible()) << c.colorBar;
                const double coloured = fractionOf(grab(bar, QLatin1String(c.colorBar)), [](QRgb p) {
                    // Coloured when the highest and lowest channels differ by more than 60, so
                    // greys of any brightness are left out: (200, 120, 40) counts, (90, 90, 90)
                    // does not.
                    return qMax(qRed(p), qMax(qGreen(p), qBlue(p))) - qMin(qRed(p), qMin(qGreen(p), qBlue(p))) > 60;
                });
                EXPECT_GT(coloured, 0.05) << c.colorBar;
            }
        }
        setState("pointCloud");
    }

    TEST_F(FrameViewsScreenshots, FixedRangeWithEqualBoundsShowsOnlyTheInvalidRangeMessage)
    {
        YarvoQt::DepthViewSettings &depth = view().depthViewSettingsObject();
        setState("depth");
        depth.fixedZRangeEnabled().setValue(true);
        depth.zMin().setValue(900.0);
        // Equal bounds of 900 make the fixed range invalid while points still lie at 900, so only
        // the range can explain the missing image.
        depth.zMax().setValue(900.0);
        ASSERT_FALSE(view().validZRange());
        ASSERT_TRUE(view().hasPointsInsideZRange()) << "900 lies among the frame's points";
        const QImage image = grab(frame3DView(), "depth-invalid-range");
        EXPECT_FALSE(item("depthImage")->isVisible());
        EXPECT_FALSE(item("depthColorBar")->isVisible());
        EXPECT_EQ(item("centerMessage")->property("text").toString(),
                  "The specified Z-Range is invalid! Maximum must be greater than Minimum.");
        // Under the message only the background: no black rectangle of an empty depth image.
        const QRect centre{ image.width() / 4, image.height() / 2 + 20, image.width() / 2, image.height() / 8 };
        // The strip starts a quarter in and 20 pixels below the middle, half the width wide and an
        // eighth of the height tall: at 800 by 600 it covers x 200 to 600 and y 320 to 395.
        EXPECT_GT(fractionOf(image.copy(centre), [](QRgb p) { return isBackground(p, 22); }), 0.95);
        // Back to the automatic range so later tests draw the depth view normally.
        depth.fixedZRangeEnabled().setValue(false);
        setState("pointCloud");
    }

    // Frames without pixels: the tab strip stays open and every tab takes a click.
    TEST_F(FrameViewsScreenshots, EveryTabOfAFrameWithoutPixelsTakesClicks)
    {
        QWindow *window = YarvoTest::studioWindow();
        QQuickItem *selector = item("frameViewModeSelector");
        // Zero width, zero height, or both, each written to its own file.
        for(const auto &[width, height] : { std::pair<std::size_t, std::size_t>{ 0, 0 }, { 0, 5 }, { 5, 0 } })
        {
            const QString name = QStringLiteral("%1x%2").arg(width).arg(height);
            ASSERT_TRUE(openFrameFile(writeFrameFile(name, YarvoTest::flatPointCloud(width, height))));
            // The shown frame has the written width, so the file was read with its empty shape.
            ASSERT_EQ(view().currentFrame()->width(), int(width));
            // The last tab first, so each click changes the state.
            for(const char *key : { "normal", "snr", "depth", "color", "pointCloud" })
            {
                const QByteArray tabName = QByteArray{ "tab_" } + key;
                QQuickItem *tab = item(tabName.constData());
                ASSERT_NE(tab, nullptr) << key;
                // 20 by 20 is the smallest tab taken as clickable; the message gives the size
                // found.
                ASSERT_TRUE(tab->isVisible() && tab->width() >= 20 && tab->height() >= 20)
                    << qPrintable(name) << " " << key << " " << tab->width() << " x " << tab->height();
                const QPoint centre = tab->mapToScene(QPointF{ tab->width() / 2, tab->height() / 2 }).toPoint();
                QTest::mouseMove(window, centre);
                QTest::mouseClick(window, Qt::LeftButton, Qt::NoModifier, centre);
                // Each click must set the selector's state to the tab's key.
                EXPECT_EQ(selector->property("state").toString().toStdString(), key) << qPrintable(name);
            }
            grab(frame3DView(), QStringLiteral("no-pixels-%1").arg(name));
        }
        setState("pointCloud");
        ASSERT_TRUE(openFrameFile(sampleFile));
    }

    // Points all at one depth: the automatic range is widened around them, so the depth image, its
    // colour bar and the point cloud coloured by depth show them in the middle colour of the scale.
    // Equal bounds that the user set are still refused.
    TEST_F(FrameViewsScreenshots, FlatFramesAreDrawnByDepth)
    {
        // One of 48 points has a depth and the rest are NaN, so one point in an 8 by 6 grid is
        // drawn.
        const auto onePoint = YarvoTest::makePointCloud(8, 6, [](std::size_t row, std::size_t col) {
            const float z = row == 2 && col == 3 ? 1000.F : YarvoTest::nan;
            return Yarvo::PointXYZW{ 0.F, 0.F, z, 1.F };
        });
        // A 64 by 40 grid 5 apart, centred on the axis, every point at 1000.
        const auto plane = YarvoTest::makePointCloud(64, 40, [](std::size_t row, std::size_t col) {
            return Yarvo::PointXYZW{ (float(col) - 31.5F) * 5.F, (float(row) - 19.5F) * 5.F, 1000.F, 1.F };
        });
        struct Case
        {
            const char *name;
            const Yarvo::PointCloud &cloud;
            double shownFraction; // of the depth image in the middle colour
        };
        YarvoQt::DepthViewSettings &depth = view().depthViewSettingsObject();
        for(const Case &c : { Case{ "one-point", onePoint, 1.0 / 48 }, Case{ "plane", plane, 1.0 } })
        {
            ASSERT_TRUE(openFrameFile(writeFrameFile(QLatin1String(c.name), c.cloud)));
            setState("depth");
            EXPECT_TRUE(view().validZRange()) << c.name;
            EXPECT_EQ(item("centerMessage")->property("text").toString().toStdString(), "") << c.name;
            EXPECT_TRUE(item("depthImage")->isVisible()) << c.name;
            EXPECT_TRUE(item("depthColorBar")->isVisible()) << c.name;
            grab(frame3DView(), QStringLiteral("flat-%1-depth-view").arg(QLatin1String(c.name)));
            const QImage image = grab(item("depthImage"), QStringLiteral("flat-%1-depth").arg(QLatin1String(c.name)));
            // The image's edges are smoothed into the background.
            const double shown = fractionOf(image, isMiddleDepthColour);
            // Between 80% of the expected fraction and that fraction plus 0.01: for one point 1/48
            // is about 0.0208, giving about 0.0167 to 0.0308.
            EXPECT_GT(shown, 0.8 * c.shownFraction) << c.name;
            EXPECT_LT(shown, c.shownFraction + 0.01) << c.name;

            // Switched to a fixed range, the fields take the widened range: still drawn.
            depth.fixedZRangeEnabled().setValue(true);
            EXPECT_EQ(item("centerMessage")->property("text").toString().toStdString(), "") << c.name;
            EXPECT_TRUE(item("depthImage")->isVisible()) << c.name;
            depth.zMin().setValue(1000.0);
            depth.zMax().setValue(1000.0);
            EXPECT_EQ(item("centerMessage")->property("text").toString().toStdString(),
                      "The specified Z-Range is invalid! Maximum must be greater than Minimum.")
                << c.name;
            EXPECT_FALSE(item("depthImage")->isVisible()) << c.name;
            // Back to the automatic range before the next case opens its file.
            depth.fixedZRangeEnabled().setValue(false);
        }
        setState("pointCloud");
        pointCloud()->setColorMode(YarvoQt::PointCloudRendererItem::DepthJet);
        pointCloud()->resetView();
        const QImage cloud = grab(pointCloud(), "flat-plane-points-depth");
        pointCloud()->setColorMode(YarvoQt::PointCloudRendererItem::Colors);
        // The cloud coloured by depth must also show the middle colour; the colour mode is already
        // set back above.
        EXPECT_GT(fractionOf(cloud, isMiddleDepthColour), 0.01);
        ASSERT_TRUE(openFrameFile(sampleFile));
    }

    /// The text items under root that are shown.
    void collectShownTexts(QQuickItem *root, std::vector<QQuickItem *> &texts)
    {
        for(QQuickItem *child : root->childItems())
        {
            // A hidden item is skipped with its whole subtree, so text under a hidden parent is
            // not counted.
            if(!child->isVisible())
            {
                continue;
            }
            if(child->inherits("QQuickText"))
            {
                texts.push_back(child);
            }
            collectShownTexts(child, texts);
        }
    }

    TEST_F(FrameViewsScreenshots, MenuTitlesReadInFullAsWritten)
    {
        QWindow *window = YarvoTest::studioWindow();
        const QRect geometry = window->geometry();
        // At 1000 by 600 every title must fit; the old geometry is restored at the end.
        window->setGeometry(0, 0, 1000, 600);
        QTRY_COMPARE(window->width(), 1000);
        setState("pointCloud");
        pointCloud()->setColorMode(YarvoQt::PointCloudRendererItem::DepthJet); // shows the z-range button
        grab(item("frame3DMenuBar"), "menu-titles");
        for(const char *name : { "viewMenu", "meshMenu", "colorMenu", "pointSizeMenu", "zRangeButton" })
        {
            QQuickItem *menu = item(name);
            ASSERT_NE(menu, nullptr) << name;
            std::vector<QQuickItem *> texts;
            collectShownTexts(menu, texts);
            // Exactly one shown text per menu, so the title checked is the only one.
            ASSERT_EQ(texts.size(), 1U) << name;
            const QQuickItem &title = *texts.front();
            // Not truncated and with MixedCase capitalization: the title is shown in full and in
            // the case it was written.
            EXPECT_FALSE(title.property("truncated").toBool()) << name;
            EXPECT_EQ(title.property("font").value<QFont>().capitalization(), QFont::MixedCase) << name;
        }
        EXPECT_EQ(item("meshMenu")->property("title").toString(), "Mode: Points");
        EXPECT_EQ(item("zRangeButton")->property("text").toString(), "Z Range: Automatic");
        pointCloud()->setColorMode(YarvoQt::PointCloudRendererItem::Colors);
        window->setGeometry(geometry);
    }
} // namespace

int main(int argc, char **argv)
{
    testing::InitGoogleTest(&argc, argv);
    // Listing tests needs neither the window nor the sample files, so it returns before either is
    // made.
    if(testing::GTEST_FLAG(list_tests))
    {
        return RUN_ALL_TESTS();
    }
    qputenv("YS_SCALE_FACTOR", "1");
    // The frame files are written before the Studio is constructed, so they exist when the suite
    // opens them.
    captureSampleFrames();
    Studio application{ argc, argv, {}, StudioSetup{ QUrl{ "qrc:/UI/Studio.qml" }, QUrl{ "http://127.0.0.1:9/sdk/latest_version" } } };
    // Set before RUN_ALL_TESTS so SetUpTestSuite can open the sample through it.
    studio = &application;
    return RUN_ALL_TESTS();
}
