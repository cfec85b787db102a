// A user's work with the running program and the default simulated world, driven only by mouse
// clicks and key presses on the window and its file dialogs: captures in every mode, live capture,
// settings export and import, saving and opening frames, and a firmware update. Screenshots of
// the panel in each mode go to the build folder.
#include "qt/camera/Camera.h"
#include "qt/settings/SettingsModel.h"
#include "tests/support/SanitizerSlowdown.h"
#include "tests/support/StudioChoices.h"
#include "tests/support/StudioInput.h"
#include "tests/support/StudioTestMain.h"
#include "tests/support/StudioWidgetDialogs.h"
#include "tests/support/StudioWindow.h"

#include <YarvoSim/Firmware.h>
#include <YarvoSim/World.h>

#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QFileDialog>
#include <QLineEdit>
#include <QAbstractButton>
#include <QMessageBox>
#include <QPointer>
#include <QQuickItem>
#include <QQuickWindow>
#include <QTemporaryDir>
#include <QTest>

#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <functional>
#include <iostream>
#include <optional>
#include <vector>

namespace
{
    // The machine running the suite may be loaded.
    constexpr int startTimeoutMs = YarvoTest::studioStartTimeoutMs;
    constexpr int captureTimeoutMs = YarvoTest::studioCaptureTimeoutMs;
    // Each UI wait is 20 s multiplied by the slowdown factor. With a factor of 3, a step may wait
    // 60 s before it fails.
    constexpr int uiTimeoutMs = 20000 * YarvoTest::sanitizerSlowdown;


    using YarvoQt::Camera;
    using YarvoQt::SettingsModelBase;
    using YarvoTest::acceptNoticeIfShown;
    using YarvoTest::camera;
    using YarvoTest::captureWithF5;
    using YarvoTest::captureIdle;
    using YarvoTest::chooseInComboBox;
    using YarvoTest::chooseMenuItem;
    using YarvoTest::chooseSectionMenuItem;
    using YarvoTest::click;
    using YarvoTest::clickTab;
    using YarvoTest::collect;
    using YarvoTest::find;
    using YarvoTest::enterInFileDialog;
    using YarvoTest::findIn;
    using YarvoTest::indexOfCamera;
    using YarvoTest::isOpened;
    using YarvoTest::itemAt;
    using YarvoTest::press;
    using YarvoTest::scrollIntoView;
    using YarvoTest::shown;
    using YarvoTest::switchToManual;
    using YarvoTest::waitUntilClickable;
    using YarvoTest::findInStudio;
    using YarvoTest::studioWindow;
    using YarvoTest::visibleTopLevel;
    using YarvoTest::waitForTopLevel;
    using YarvoTest::yarvoObject;

    // Returns the 3D settings model of whatever camera() gives at the moment of the call. The
    // result is not cached here, so later calls follow a changed current camera.
    YarvoQt::SettingsModel3D &settings3D()
    {
        return camera()->settings3D();
    }

    // Grabs the whole window and writes it to the build output folder as workflow-<name>.png. An
    // ASSERT in a void helper only returns from the helper, so callers wrap it in
    // ASSERT_NO_FATAL_FAILURE to end the test as well.
    void saveScreenshot(const char *name)
    {
        const QImage screenshot = YarvoTest::grabStudio();
        ASSERT_FALSE(screenshot.isNull()) << name;
        ASSERT_TRUE(screenshot.save(QStringLiteral(YARVO_TEST_OUTPUT_DIR "/workflow-%1.png").arg(QLatin1String(name))));
    }


    /// Counts the frames shown by a view.
    class FrameCounter
    {
    public:
        // The lambda captures this, so the counter must not outlive its connection. The destructor
        // disconnects it, and copying is deleted so that no copy refers to another object's count.
        explicit FrameCounter(YarvoQt::FrameViewBase *view)
            : m_connection{ QObject::connect(view, &YarvoQt::FrameViewBase::currentFrameChanged, [this] { ++m_count; }) }
        {
        }
        // Without the disconnect, a frame shown after the counter is gone would increment a
        // destroyed object.
        ~FrameCounter()
        {
            QObject::disconnect(m_connection);
        }
        FrameCounter(const FrameCounter &) = delete;
        FrameCounter &operator=(const FrameCounter &) = delete;

        // The number of frame changes since construction. Frames shown before the counter existed
        // are not included.
        int count() const
        {
            return m_count;
        }

        // qWaitFor processes events while polling, so the view's signal can arrive during the
        // wait. Returns true once at least count changes have been seen, and false on timeout. A
        // false result is also how a test checks that no frame came.
        bool waitFor(int count, int timeoutMs = captureTimeoutMs) const
        {
            return QTest::qWaitFor([this, count] { return m_count >= count; }, timeoutMs);
        }

    private:
        int m_count = 0;
        QMetaObject::Connection m_connection;
    };

    // Returns a gtest assertion result rather than a bool, so a failing EXPECT_TRUE prints both
    // settings in full. T must provide operator== and toString().
    template<typename T>
    ::testing::AssertionResult sameSettings(const T &actual, const T &expected)
    {
        if(actual == expected)
        {
            return ::testing::AssertionSuccess();
        }
        return ::testing::AssertionFailure() << "settings\n" << actual.toString() << "differ from\n" << expected.toString();
    }

    /// The share of the central part of the item's area, in the screenshot, that is not the colour
    /// of its corner: how much of a view is drawn content rather than background.
    double drawnShare(const QImage &screenshot, QQuickItem *item)
    {
        // The item's own rectangle is mapped into scene coordinates, the coordinates of the
        // grabbed window image.
        const QRect area = item->mapRectToScene(QRectF{ 0, 0, item->width(), item->height() }).toRect();
        // Removes a quarter from each side, keeping the middle half in both directions. A 400x200
        // item gives a 200x100 centre.
        const QRect centre = area.adjusted(area.width() / 4, area.height() / 4, -area.width() / 4, -area.height() / 4);
        // The reference colour is the pixel 2 px inside the item's left edge, halfway down.
        const QRgb background = screenshot.pixel(area.left() + 2, area.top() + area.height() / 2);
        long drawn = 0;
        long all = 0;
        // Steps of 2 in x and y sample a quarter of the centre's pixels.
        for(int y = centre.top(); y <= centre.bottom(); y += 2)
        {
            for(int x = centre.left(); x <= centre.right(); x += 2)
            {
                const QRgb pixel = screenshot.pixel(x, y);
                // A pixel counts as drawn when its summed absolute RGB difference from the
                // reference exceeds 24. Against (30,30,30), the pixel (40,40,40) differs by 30 and
                // counts, while (35,35,35) differs by 15 and does not. The comparison adds 1 or 0.
                drawn += std::abs(qRed(pixel) - qRed(background)) + std::abs(qGreen(pixel) - qGreen(background))
                             + std::abs(qBlue(pixel) - qBlue(background))
                         > 24;
                ++all;
            }
        }
        // An item with an empty centre gives 0 instead of dividing by zero.
        return all == 0 ? 0.0 : static_cast<double>(drawn) / static_cast<double>(all);
    }

    class StudioWorkflow : public ::testing::Test
    {
    protected:
        // Each case may run alone: each starts from the started program with its first camera
        // connected, in the 3D view, not capturing.
        void SetUp() override
        {
            QQuickWindow *window = studioWindow();
            ASSERT_NE(window, nullptr);
            ASSERT_TRUE(QTest::qWaitForWindowExposed(window, startTimeoutMs));
            ASSERT_TRUE(YarvoTest::growStudioWindowTo(1400, 1000, uiTimeoutMs));
            // Key presses in the tests go to this window, so activation has to succeed before any
            // case presses F5, Shift+3 or Escape.
            window->requestActivate();
            ASSERT_TRUE(QTest::qWaitForWindowActive(window, startTimeoutMs));
            ASSERT_NE(yarvoObject(), nullptr);
            // camera() may still be null at first; the && checks it before reading the status.
            ASSERT_TRUE(QTest::qWaitFor(
                [] { return camera() != nullptr && camera()->cameraStatus() == Camera::Connected; }, startTimeoutMs));
            ASSERT_TRUE(QTest::qWaitFor(captureIdle, captureTimeoutMs));
            // The capture section is looked up by object name, and every case below relies on the
            // panel being built.
            ASSERT_TRUE(QTest::qWaitFor([] { return find("captureSection") != nullptr; }, uiTimeoutMs));
            ASSERT_NO_FATAL_FAILURE(YarvoTest::showThe3DScreen());
        }

        // gtest runs TearDown even when an ASSERT ended the body early, so both calls happen for
        // every case, passed or failed.
        void TearDown() override
        {
            YarvoTest::saveWindowIfFailed(YARVO_TEST_OUTPUT_DIR, "workflow");
            YarvoTest::endWithoutDialogsOrWarnings();
        }

        /// The point cloud in the 3D view is drawn: not just background.
        static void expectPointCloudDrawn(const char *screenshotName)
        {
            QQuickItem *renderer = find("pointCloudRenderer");
            ASSERT_TRUE(shown(renderer));
            // The renderer draws on its own thread; wait for a picture with points.
            double share = 0;
            // share is rewritten in each polling round, so the failure message shows the last
            // measured value. The threshold of 0.1 requires more than one sampled centre pixel in
            // ten to differ from the background.
            const bool drawn = QTest::qWaitFor(
                [&share, renderer] {
                    share = drawnShare(YarvoTest::grabStudio(), renderer);
                    return share > 0.1;
                },
                captureTimeoutMs);
            EXPECT_TRUE(drawn) << "the centre of the 3D view is mostly background: " << share << " drawn";
            ASSERT_NO_FATAL_FAILURE(saveScreenshot(screenshotName));
        }
    };

    TEST_F(StudioWorkflow, AssistedCaptureWithAPresetShowsThePointCloud)
    {
        // Switching the tab is only the first step; the model's capture method is what the wait
        // checks.
        ASSERT_TRUE(clickTab("captureMethodTabBar", "Assisted"));
        ASSERT_TRUE(QTest::qWaitFor([] { return settings3D().captureMethod() == SettingsModelBase::Assisted; },
                                    uiTimeoutMs));
        QQuickItem *presets = find("presetComboBox");
        ASSERT_TRUE(shown(presets));
        // The combo box's model property is read as a string list. The assertion of at least three
        // entries makes index 1 a preset, because the last entry is expected to be the assistant.
        const QStringList entries = presets->property("model").toStringList();
        ASSERT_GE(entries.size(), 3) << "presets and the capture assistant";
        EXPECT_EQ(entries.last(), "Auto (Scene analysis)");
        const QString preset = entries.at(1);
        ASSERT_TRUE(chooseInComboBox(presets, preset));
        // Both conditions are needed: the assisted method must be Preset, and the settings must
        // come from a preset.
        ASSERT_TRUE(QTest::qWaitFor(
            [] {
                return settings3D().assistedCaptureMethod() == SettingsModelBase::Preset
                       && settings3D().currentSettingsSource() == SettingsModelBase::SourcePreset;
            },
            uiTimeoutMs));
        EXPECT_EQ(settings3D().selectedPresetIndex(), 1);
        EXPECT_EQ(presets->property("displayText").toString(), preset);

        // Created before the click so that the frame of this capture is counted.
        FrameCounter frames{ yarvoObject()->frameView3D() };
        ASSERT_TRUE(click("captureButton"));
        ASSERT_TRUE(frames.waitFor(1));
        // A shown frame alone is not the end of the capture; the later reads need the idle state.
        ASSERT_TRUE(QTest::qWaitFor(captureIdle, captureTimeoutMs));
        YarvoQt::Frame3D *frame = yarvoObject()->frameView3D()->currentFrame3D();
        ASSERT_NE(frame, nullptr);
        EXPECT_TRUE(frame->hasValidPoints());
        EXPECT_EQ(yarvoObject()->currentFrameView(), yarvoObject()->frameView3D());
        ASSERT_TRUE(frame->hasSettings());
        // Compares the settings stored with the frame against the panel's current settings
        // converted to API form.
        EXPECT_TRUE(sameSettings(frame->apiSettings(), settings3D().toApiSettings())) << "captured with the preset's settings";
        ASSERT_NO_FATAL_FAILURE(expectPointCloudDrawn("preset"));
    }

    /// The gain field of an acquisition section.
    QQuickItem *gainField(QQuickItem *section)
    {
        // Walks the section for items named textField whose model node has a meta object labelled
        // "Gain". Returns the first match, or null when there is none or the node or meta is
        // missing.
        std::vector<QQuickItem *> fields;
        collect(
            section,
            [](QQuickItem *item) {
                if(item->objectName() != "textField")
                {
                    return false;
                }
                auto *node = item->property("model").value<QObject *>();
                auto *meta = node != nullptr ? node->property("meta").value<QObject *>() : nullptr;
                return meta != nullptr && meta->property("label").toString() == "Gain";
            },
            fields);
        return fields.empty() ? nullptr : fields.front();
    }

    /// Types a value into a number field, then gives the focus back to the window's content.
    void typeInto(QQuickItem *field, const QString &text)
    {
        // The click must give the field active focus before keys are sent, or the keys would go to
        // another item.
        ASSERT_TRUE(click(field));
        ASSERT_TRUE(QTest::qWaitFor([field] { return field->hasActiveFocus(); }, uiTimeoutMs));
        // Ctrl+A selects the field's existing text, so the typed characters replace it instead of
        // joining it.
        QTest::keyClick(studioWindow(), Qt::Key_A, Qt::ControlModifier);
        for(const QChar character : text)
        {
            // Each character is sent as its Latin-1 key. That covers the digits and the decimal
            // point these tests type.
            QTest::keyClick(studioWindow(), character.toLatin1());
        }
        // Focus moves to the container, which takes it away from the field, so the field is no
        // longer being edited when the test reads the settings.
        find("container")->forceActiveFocus();
    }

    // Rows are numbered from 1 in the object name: row 2 is "acquisitionSection2". The result is
    // null when no such section exists.
    QQuickItem *acquisitionSection(int row)
    {
        return find(QStringLiteral("acquisitionSection%1").arg(row).toLatin1().constData());
    }

    // One gain per acquisition, in the order the settings list them. The tests use this order to
    // check row order.
    std::vector<double> gains(const Yarvo::Settings &settings)
    {
        std::vector<double> result;
        for(const auto &acquisition : settings.acquisitions().value())
        {
            result.push_back(acquisition.get<Yarvo::Settings::Acquisition::Gain>().value());
        }
        return result;
    }

    TEST_F(StudioWorkflow, ManualAcquisitionsAreCapturedInRowOrderWithoutTheDisabledOne)
    {
        ASSERT_TRUE(clickTab("captureMethodTabBar", "Manual"));
        ASSERT_TRUE(QTest::qWaitFor([] { return settings3D().captureMethod() == SettingsModelBase::Manual; },
                                    uiTimeoutMs));
        QQuickItem *captureSection = find("captureSection");
        ASSERT_NE(acquisitionSection(1), nullptr) << "the panel shows no acquisition section";
        ASSERT_NE(findIn(captureSection, "resetSettingsMenuItem"), nullptr) << "the panel has no reset item";
        // From the default settings: one acquisition.
        ASSERT_TRUE(chooseSectionMenuItem(captureSection, "resetSettingsMenuItem"));
        ASSERT_TRUE(QTest::qWaitFor([] { return settings3D().numAcquisitions() == 1; }, uiTimeoutMs));
        // New acquisitions start collapsed; the header menu opens them all.
        const auto expandAll = [captureSection] { return chooseSectionMenuItem(captureSection, "expandAllMenuItem"); };
        ASSERT_TRUE(expandAll());
        // Row 1 gets gain 1.5, and row 2, added next, gets 2.5.
        ASSERT_NO_FATAL_FAILURE(typeInto(gainField(acquisitionSection(1)), "1.5"));

        ASSERT_TRUE(click("addAcquisitionButton"));
        ASSERT_TRUE(QTest::qWaitFor([] { return shown(acquisitionSection(2)); }, uiTimeoutMs));
        ASSERT_TRUE(expandAll());
        ASSERT_NO_FATAL_FAILURE(typeInto(gainField(acquisitionSection(2)), "2.5"));

        // Cloning row 1 appends the copy as row 3, so the gains read 1.5, 2.5, 1.5 before row 3 is
        // changed to 4.
        ASSERT_TRUE(chooseSectionMenuItem(acquisitionSection(1), "cloneMenuItem"));
        ASSERT_TRUE(QTest::qWaitFor([] { return shown(acquisitionSection(3)); }, uiTimeoutMs));
        ASSERT_TRUE(expandAll());
        EXPECT_EQ(gains(settings3D().toApiSettings()), (std::vector<double>{ 1.5, 2.5, 1.5 })) << "a copy of the first";
        ASSERT_NO_FATAL_FAILURE(typeInto(gainField(acquisitionSection(3)), "4"));
        EXPECT_EQ(settings3D().numAcquisitions(), 3);

        // Turning off row 2's switch disables the 2.5 acquisition, leaving 2 of 3 enabled.
        ASSERT_TRUE(click(findIn(acquisitionSection(2), "acquisitionSwitch")));
        ASSERT_TRUE(QTest::qWaitFor([] { return settings3D().numEnabledAcquisitions() == 2; }, uiTimeoutMs));

        // Row 3 (gain 4) moves to the top. The API settings hold only the enabled acquisitions, so
        // they read 4.0 and then 1.5 without the disabled 2.5.
        ASSERT_TRUE(chooseSectionMenuItem(acquisitionSection(3), "moveToTopMenuItem"));
        ASSERT_TRUE(QTest::qWaitFor(
            [] { return gains(settings3D().toApiSettings()) == std::vector<double>{ 4.0, 1.5 }; }, uiTimeoutMs));
        // The rows are now 4, 1.5, 2.5, so row 3 is the disabled one and its switch must read
        // unchecked.
        EXPECT_FALSE(findIn(acquisitionSection(3), "acquisitionSwitch")->property("checked").toBool())
            << "the disabled acquisition is now last";
        ASSERT_NO_FATAL_FAILURE(saveScreenshot("manual-acquisitions"));

        ASSERT_NO_FATAL_FAILURE(captureWithF5());
        YarvoQt::Frame3D *frame = yarvoObject()->frameView3D()->currentFrame3D();
        ASSERT_NE(frame, nullptr);
        ASSERT_TRUE(frame->hasSettings());
        // The captured frame must carry exactly the enabled gains, in row order.
        EXPECT_EQ(gains(frame->apiSettings()), (std::vector<double>{ 4.0, 1.5 }));
        EXPECT_TRUE(sameSettings(frame->apiSettings(), settings3D().toApiSettings()));
    }

    TEST_F(StudioWorkflow, TheTwoDTabShowsOnlyItsSectionsAndCapturesAnImage)
    {
        ASSERT_TRUE(clickTab("captureModeTabBar", "2D"));
        ASSERT_TRUE(QTest::qWaitFor([] { return yarvoObject()->currentFrameView() == yarvoObject()->frameView2D(); },
                                    uiTimeoutMs));
        // The 2D tab also switches the settings model the camera exposes, not just the visible
        // view.
        ASSERT_EQ(camera()->settingsModel(), camera()->settings2DModel());
        ASSERT_TRUE(QTest::qWaitFor([] { return shown(find("colorSection")); }, uiTimeoutMs));
        // None of these 3D-only sections may be visible in 2D mode.
        for(const char *hidden :
            { "optionsSection", "samplingSection", "filtersSection", "regionOfInterestSection", "diagnosticsSection" })
        {
            EXPECT_FALSE(shown(find(hidden))) << hidden;
        }
        EXPECT_FALSE(shown(find("captureMethodTabBar"))) << "2D captures are manual only";
        EXPECT_FALSE(shown(find("presetComboBox")));

        FrameCounter frames{ yarvoObject()->frameView2D() };
        // F5 alone captures in 2D mode as well.
        ASSERT_NO_FATAL_FAILURE(press(Qt::Key_F5));
        ASSERT_TRUE(frames.waitFor(1));
        ASSERT_TRUE(QTest::qWaitFor(captureIdle, captureTimeoutMs));
        YarvoQt::FrameBase *frame = yarvoObject()->frameView2D()->currentFrame();
        ASSERT_NE(frame, nullptr);
        EXPECT_EQ(frame->type(), YarvoQt::FrameBase::Type2D);
        QQuickItem *view = find("frame2DView");
        ASSERT_TRUE(QTest::qWaitFor([view] { return shown(view); }, uiTimeoutMs));
        EXPECT_FALSE(shown(find("frame3DView")));
        // The same drawn-share measure as the 3D check, applied to the 2D view item, with the last
        // value kept for the message.
        double share = 0;
        const bool drawn = QTest::qWaitFor(
            [&share, view] {
                share = drawnShare(YarvoTest::grabStudio(), view);
                return share > 0.1;
            },
            captureTimeoutMs);
        EXPECT_TRUE(drawn) << "the 2D view shows no image: " << share << " drawn";
        ASSERT_NO_FATAL_FAILURE(saveScreenshot("2d"));

        // Shift+3 returns to the 3D view. With it, the 3D settings model and the capture method
        // tab bar must come back.
        ASSERT_NO_FATAL_FAILURE(press(Qt::Key_3, Qt::ShiftModifier));
        ASSERT_TRUE(QTest::qWaitFor([] { return yarvoObject()->currentFrameView() == yarvoObject()->frameView3D(); },
                                    uiTimeoutMs));
        EXPECT_EQ(camera()->settingsModel(), camera()->settings3DModel());
        EXPECT_TRUE(QTest::qWaitFor([] { return shown(find("captureMethodTabBar")); }, uiTimeoutMs));
    }

    TEST_F(StudioWorkflow, ShiftF5StartsAndStopsLiveCapture)
    {
        ASSERT_NO_FATAL_FAILURE(switchToManual());
        ASSERT_TRUE(QTest::qWaitFor([] { return shown(find("liveButton")) && find("liveButton")->isEnabled(); },
                                    uiTimeoutMs));
        {
            FrameCounter frames{ yarvoObject()->frameView3D() };
            ASSERT_NO_FATAL_FAILURE(press(Qt::Key_F5, Qt::ShiftModifier));
            ASSERT_TRUE(QTest::qWaitFor([] { return camera()->liveModeOn(); }, captureTimeoutMs));
            // Three frames with no further key press show that frames keep coming while live.
            ASSERT_TRUE(frames.waitFor(3)) << "frames keep arriving while live";
            EXPECT_TRUE(shown(find("stopButton")));
            EXPECT_FALSE(shown(find("liveButton")));
            ASSERT_NO_FATAL_FAILURE(saveScreenshot("live"));
            ASSERT_NO_FATAL_FAILURE(press(Qt::Key_F5, Qt::ShiftModifier));
            ASSERT_TRUE(QTest::qWaitFor([] { return !camera()->liveModeOn() && captureIdle(); }, captureTimeoutMs));
            const int stoppedAt = frames.count();
            // Here a false result from waitFor is the pass: no new frame arrived within 1.5 s of
            // the stop.
            EXPECT_FALSE(frames.waitFor(stoppedAt + 1, 1500)) << "no frames after the stop";
        }
        // A click starts it too, and "Escape" stops it.
        ASSERT_TRUE(click("liveButton"));
        ASSERT_TRUE(QTest::qWaitFor([] { return camera()->liveModeOn(); }, captureTimeoutMs));
        ASSERT_NO_FATAL_FAILURE(press(Qt::Key_Escape));
        ASSERT_TRUE(QTest::qWaitFor([] { return !camera()->liveModeOn() && captureIdle(); }, captureTimeoutMs));
        EXPECT_TRUE(shown(find("liveButton")));
    }

    TEST_F(StudioWorkflow, AnalyzeAndCaptureSuggestsSettingsAndCaptures)
    {
        // Shift+M is pressed only when the method is not already Assisted. The wait below must see
        // Assisted either way.
        if(settings3D().captureMethod() != SettingsModelBase::Assisted)
        {
            ASSERT_NO_FATAL_FAILURE(press(Qt::Key_M, Qt::ShiftModifier));
        }
        ASSERT_TRUE(QTest::qWaitFor([] { return settings3D().captureMethod() == SettingsModelBase::Assisted; },
                                    uiTimeoutMs));
        // Choosing the last entry by its text switches the assisted method to the capture
        // assistant.
        ASSERT_TRUE(chooseInComboBox(find("presetComboBox"), "Auto (Scene analysis)"));
        ASSERT_TRUE(QTest::qWaitFor(
            [] { return settings3D().assistedCaptureMethod() == SettingsModelBase::CaptureAssistant; }, uiTimeoutMs));
        // In assistant mode the plain capture button gives way to the assistant's own capture
        // button.
        EXPECT_FALSE(shown(find("captureButton")));
        EXPECT_TRUE(shown(find("assistantCaptureButton")));

        FrameCounter frames{ yarvoObject()->frameView3D() };
        ASSERT_TRUE(click("analyzeAndCaptureButton"));
        ASSERT_TRUE(frames.waitFor(1));
        ASSERT_TRUE(QTest::qWaitFor(captureIdle, captureTimeoutMs));
        // After analyzing, the panel's settings must be reported as coming from the capture
        // assistant.
        EXPECT_EQ(settings3D().currentSettingsSource(), SettingsModelBase::SourceCaptureAssistant);
        YarvoQt::Frame3D *frame = yarvoObject()->frameView3D()->currentFrame3D();
        ASSERT_NE(frame, nullptr);
        ASSERT_TRUE(frame->hasSettings());
        // The frame keeps the assistant's settings as suggested; the panel shows them with the defaults filled in.
        EXPECT_TRUE(frame->apiSettings().acquisitions() == settings3D().toApiSettings().acquisitions())
            << "captured with the suggested acquisitions";
        EXPECT_GE(settings3D().numAcquisitions(), 1);
        // With suggested settings the plain capture is offered as well.
        EXPECT_TRUE(QTest::qWaitFor([] { return find("assistantCaptureButton")->isEnabled(); }, uiTimeoutMs));
        ASSERT_NO_FATAL_FAILURE(expectPointCloudDrawn("analyze"));
    }

    TEST_F(StudioWorkflow, ExportedCaptureSettingsAreRestoredByImport)
    {
        ASSERT_NO_FATAL_FAILURE(switchToManual());
        const QTemporaryDir folder;
        ASSERT_TRUE(folder.isValid());
        const QString path = folder.filePath("capture-settings.yml");
        // Settings snapshot taken before the export, used as the reference the import must
        // restore.
        const Yarvo::Settings exported = settings3D().toApiSettings();

        ASSERT_TRUE(chooseMenuItem(0, "menuExport3DCaptureSettings"));
        // With disabled acquisitions the program first says they are left out.
        ASSERT_TRUE(QTest::qWaitFor(
            [] {
                // The notice is accepted in each polling round because it may appear before the
                // file dialog.
                acceptNoticeIfShown();
                return visibleTopLevel<QFileDialog>() != nullptr;
            },
            uiTimeoutMs));
        ASSERT_TRUE(enterInFileDialog(path));
        // Waits for the file on disk, since writing may end after the dialog has closed.
        ASSERT_TRUE(QTest::qWaitFor([&path] { return QFile::exists(path); }, captureTimeoutMs));

        // A filter switched with the mouse.
        QQuickItem *filters = find("filtersSection");
        ASSERT_TRUE(shown(filters));
        // A collapsed section is opened through its header first, so that its switches can be
        // clicked.
        if(filters->property("collapsed").toBool())
        {
            ASSERT_TRUE(click(findIn(filters, "sidePanelSectionHeaderClickArea")));
        }
        std::vector<QQuickItem *> switches;
        collect(filters, [](QQuickItem *item) { return item->objectName() == "enabledSwitch"; }, switches);
        ASSERT_FALSE(switches.empty());
        ASSERT_TRUE(click(switches.front()));
        // Waits until the settings differ from the snapshot. This proves the switch changed
        // something that the import must then undo.
        ASSERT_TRUE(QTest::qWaitFor([&exported] { return !(settings3D().toApiSettings() == exported); }, uiTimeoutMs));

        ASSERT_TRUE(chooseMenuItem(0, "menuImportCaptureSettings"));
        ASSERT_TRUE(enterInFileDialog(path));
        // Polls for equality first. Only on timeout does sameSettings run, to print both settings
        // side by side.
        if(!QTest::qWaitFor([&exported] { return settings3D().toApiSettings() == exported; }, captureTimeoutMs))
        {
            EXPECT_TRUE(sameSettings(settings3D().toApiSettings(), exported));
        }
        // The import leaves the capture method as Manual.
        EXPECT_EQ(settings3D().captureMethod(), SettingsModelBase::Manual);
    }

    /// What a user sees of a point cloud: its size, its valid points and their extent.
    struct PointCloudSummary
    {
        // Frame size in points, read from the frame.
        int width = 0;
        int height = 0;
        // Points whose z is a number; NaN z marks a point without data.
        std::size_t validPoints = 0;
        double zMin = 0;
        double zMax = 0;
        // Sum of all valid z values, a cheap fingerprint of the whole cloud.
        double zSum = 0;

        // Takes size and z range from the frame, then counts the non-NaN points of the render
        // point cloud and sums their z.
        explicit PointCloudSummary(const YarvoQt::Frame3D &frame)
            : width{ frame.width() }
            , height{ frame.height() }
            , zMin{ frame.zRange().min() }
            , zMax{ frame.zRange().max() }
        {
            for(const Yarvo::PointXYZW &point : frame.renderPointCloud()->pointsArray())
            {
                if(!std::isnan(point.z))
                {
                    ++validPoints;
                    zSum += point.z;
                }
            }
        }

        // Doubles are compared exactly. A saved and reopened frame must give the same values, and
        // its sum is taken in the same point order.
        bool operator==(const PointCloudSummary &other) const
        {
            return width == other.width && height == other.height && validPoints == other.validPoints
                   && zMin == other.zMin && zMax == other.zMax && zSum == other.zSum;
        }
    };

    // Lets gtest print a summary when EXPECT_EQ fails, for example "640x480, 1000 points, z
    // 300..900, sum 450000".
    std::ostream &operator<<(std::ostream &out, const PointCloudSummary &summary)
    {
        return out << summary.width << "x" << summary.height << ", " << summary.validPoints << " points, z "
                   << summary.zMin << ".." << summary.zMax << ", sum " << summary.zSum;
    }

    TEST_F(StudioWorkflow, AFrameSavedAndOpenedAgainShowsTheSamePoints)
    {
        ASSERT_NO_FATAL_FAILURE(switchToManual());
        ASSERT_NO_FATAL_FAILURE(captureWithF5());
        YarvoQt::Frame3D *captured = yarvoObject()->frameView3D()->currentFrame3D();
        ASSERT_NE(captured, nullptr);
        const PointCloudSummary before{ *captured };
        ASSERT_TRUE(captured->hasSettings());
        const Yarvo::Settings capturedSettings = captured->apiSettings();
        // At least one valid point is required, so the comparison after reopening proves
        // something.
        ASSERT_GT(before.validPoints, 0U);

        const QTemporaryDir folder;
        ASSERT_TRUE(folder.isValid());
        const QString path = folder.filePath("workflow.ydf");
        ASSERT_TRUE(chooseMenuItem(0, "menuSave"));
        ASSERT_TRUE(enterInFileDialog(path));
        // Once written, the file is the frame's file, and the window title names it.
        ASSERT_TRUE(QTest::qWaitFor([captured] { return captured->fileName() == "workflow.ydf"; }, captureTimeoutMs));
        EXPECT_TRUE(QFile::exists(path));
        // The title must start with the file name followed by " - ".
        EXPECT_TRUE(studioWindow()->title().startsWith("workflow.ydf - "));

        // Counts frames from here on, so the opened frame is the first one seen.
        FrameCounter frames{ yarvoObject()->frameView3D() };
        ASSERT_TRUE(chooseMenuItem(0, "menuOpen"));
        ASSERT_TRUE(enterInFileDialog(path));
        ASSERT_TRUE(frames.waitFor(1));
        YarvoQt::Frame3D *opened = yarvoObject()->frameView3D()->currentFrame3D();
        ASSERT_NE(opened, nullptr);
        // filePath is optional; it must hold the absolute path of the saved file.
        EXPECT_EQ(opened->filePath(), std::optional<QString>{ QDir{ path }.absolutePath() });
        EXPECT_EQ(PointCloudSummary{ *opened }, before);
        ASSERT_TRUE(opened->hasSettings());
        EXPECT_TRUE(sameSettings(opened->apiSettings(), capturedSettings));
        // The reopened cloud must also be drawn, judged by the same share above 0.1.
        EXPECT_GT(drawnShare(YarvoTest::grabStudio(), find("pointCloudRenderer")), 0.1);
    }

    /// The file types the shown file dialog offers in its list.
    QStringList offeredFileTypes(QFileDialog &dialog)
    {
        // Reads the entries of the dialog's child combo box named fileTypeCombo. The list is empty
        // when the dialog has no such child.
        QStringList types;
        if(auto *list = dialog.findChild<QComboBox *>("fileTypeCombo"))
        {
            for(int index = 0; index < list->count(); ++index)
            {
                types << list->itemText(index);
            }
        }
        return types;
    }

    TEST_F(StudioWorkflow, TheFirstExportAndColourImageDialogsOfferTheFrameFormats)
    {
        ASSERT_NO_FATAL_FAILURE(switchToManual());
        ASSERT_NO_FATAL_FAILURE(captureWithF5());
        YarvoQt::Frame3D *frame = yarvoObject()->frameView3D()->currentFrame3D();
        ASSERT_NE(frame, nullptr);
        // Pairs a menu item with the frame's filter list for it and the number of filters
        // expected.
        struct Case
        {
            const char *menuItem;
            QStringList formats;
            int count;
        };
        // Export expects 4 formats and the colour image 6. The dialog must list exactly the
        // frame's filters and preselect the first.
        for(const Case &c : { Case{ "menuExport", frame->exportFrameNameFilters(), 4 },
                              Case{ "menuSaveColorImage", frame->saveColorImageNameFilters(), 6 } })
        {
            ASSERT_EQ(c.formats.size(), c.count) << c.menuItem;
            ASSERT_TRUE(chooseMenuItem(0, c.menuItem));
            auto *dialog = waitForTopLevel<QFileDialog>();
            ASSERT_NE(dialog, nullptr) << c.menuItem;
            // The dialog itself is grabbed, not the main window, because it is a separate
            // top-level widget.
            dialog->grab().save(QStringLiteral(YARVO_TEST_OUTPUT_DIR "/workflow-%1-dialog.png").arg(c.menuItem));
            // Both lists are joined with " | " and compared as strings, so a failure shows the
            // full lists in order.
            EXPECT_EQ(offeredFileTypes(*dialog).join(" | ").toStdString(), c.formats.join(" | ").toStdString());
            EXPECT_EQ(dialog->selectedNameFilter().toStdString(), c.formats.front().toStdString()) << c.menuItem;
            // reject() closes the dialog without choosing a file, and the wait makes sure it is
            // gone before the next menu item.
            dialog->reject();
            ASSERT_TRUE(QTest::qWaitFor([] { return visibleTopLevel<QFileDialog>() == nullptr; }, uiTimeoutMs));
        }
    }

    /// Opens the file dialog of the menu item, past the notice about disabled acquisitions.
    QFileDialog *openFileDialog(const char *menuItem)
    {
        // Returns null when the menu item cannot be chosen or no file dialog shows within the UI
        // timeout.
        if(!chooseMenuItem(0, menuItem))
        {
            return nullptr;
        }
        return QTest::qWaitFor(
                   [] {
                       acceptNoticeIfShown();
                       return visibleTopLevel<QFileDialog>() != nullptr;
                   },
                   uiTimeoutMs)
                   ? visibleTopLevel<QFileDialog>()
                   : nullptr;
    }

    ::testing::AssertionResult closeFileDialog(QFileDialog &dialog)
    {
        // Cancels the dialog, then waits until no file dialog is visible. On timeout the failure
        // reports that the dialog stayed open.
        dialog.reject();
        return QTest::qWaitFor([] { return visibleTopLevel<QFileDialog>() == nullptr; }, uiTimeoutMs)
                   ? ::testing::AssertionSuccess()
                   : ::testing::AssertionFailure() << "the file dialog stayed open";
    }

    // The test main gives the program a home folder of its own, apart from the folder it runs in.
    TEST_F(StudioWorkflow, EveryFileDialogOpensInTheHomeFolder)
    {
        // If the home folder and the current folder were the same, a dialog opening in the current
        // folder would pass too.
        ASSERT_NE(QDir::home(), QDir::current());
        ASSERT_NO_FATAL_FAILURE(switchToManual());
        ASSERT_NO_FATAL_FAILURE(captureWithF5());
        // Each menu item that opens a file dialog, including the import and export of capture
        // settings.
        for(const char *menuItem : { "menuOpen", "menuSave", "menuExport", "menuSaveColorImage", "menuImportCaptureSettings",
                                     "menuExport3DCaptureSettings" })
        {
            QFileDialog *dialog = openFileDialog(menuItem);
            ASSERT_NE(dialog, nullptr) << menuItem;
            dialog->grab().save(QStringLiteral(YARVO_TEST_OUTPUT_DIR "/workflow-%1-folder.png").arg(menuItem));
            // Paths are compared as absolute strings, so a failure prints both folders.
            EXPECT_EQ(dialog->directory().absolutePath().toStdString(), QDir::homePath().toStdString()) << menuItem;
            ASSERT_TRUE(closeFileDialog(*dialog)) << menuItem;
        }

        // Opened again after the user went elsewhere, it starts in the home folder as before.
        const QTemporaryDir elsewhere;
        ASSERT_TRUE(elsewhere.isValid());
        QFileDialog *dialog = openFileDialog("menuExport");
        ASSERT_NE(dialog, nullptr);
        // The user moves the dialog to another folder and then cancels. The reopened export dialog
        // must still start at home.
        dialog->setDirectory(elsewhere.path());
        ASSERT_TRUE(closeFileDialog(*dialog));
        dialog = openFileDialog("menuExport");
        ASSERT_NE(dialog, nullptr);
        EXPECT_EQ(dialog->directory().absolutePath().toStdString(), QDir::homePath().toStdString());
        ASSERT_TRUE(closeFileDialog(*dialog));
    }

    TEST_F(StudioWorkflow, FirmwareUpdateShowsItsProgressAndEndsConnected)
    {
        // Stages long enough to be seen on a loaded machine.
        YarvoSim::setFirmwareUpdateStageDuration(std::chrono::milliseconds{ 600 });
        const QList<QObject *> cameras = yarvoObject()->cameras();
        const auto needsUpdate = std::find_if(cameras.begin(), cameras.end(), [](QObject *entry) {
            return qobject_cast<Camera *>(entry)->serialNumber() == "23GMM0004";
        });
        ASSERT_NE(needsUpdate, cameras.end());
        // The selector index is taken as the entry's position in the cameras list.
        ASSERT_TRUE(chooseInComboBox(find("cameraSelector"), static_cast<int>(needsUpdate - cameras.begin())));
        ASSERT_TRUE(QTest::qWaitFor([] { return camera()->serialNumber() == "23GMM0004"; }, uiTimeoutMs));
        // The chosen camera must need an update; otherwise the update button and progress would
        // not apply.
        ASSERT_EQ(camera()->cameraStatus(), Camera::FirmwareUpdateRequired);

        ASSERT_TRUE(click("firmwareUpdateButton"));
        std::vector<double> barValues;
        QStringList stages;
        bool screenshotTaken = false;
        const bool connected = QTest::qWaitFor(
            [&] {
                QQuickItem *bar = find("firmwareUpdateProgressBar");
                QQuickItem *stage = find("firmwareUpdateStage");
                if(shown(bar) && shown(stage))
                {
                    const double value = bar->property("value").toDouble();
                    // Only changes are recorded, so the polled values 0, 0, 30, 30, 100 are stored
                    // as 0, 30, 100. The stage texts are recorded the same way.
                    if(barValues.empty() || barValues.back() != value)
                    {
                        barValues.push_back(value);
                    }
                    const QString text = stage->property("text").toString();
                    if(stages.isEmpty() || stages.last() != text)
                    {
                        stages << text;
                    }
                    // One screenshot is taken at the first value strictly between 0 and 100.
                    // Failed asserts inside saveScreenshot only end that call here.
                    if(!screenshotTaken && value > 0 && value < 100)
                    {
                        screenshotTaken = true;
                        saveScreenshot("firmware-progress");
                    }
                }
                // Polling ends when the camera is Connected again, the end of the update.
                return camera()->cameraStatus() == Camera::Connected;
            },
            startTimeoutMs);
        // The 150 ms stage duration is set back as soon as the wait ends, before the checks.
        YarvoSim::setFirmwareUpdateStageDuration(std::chrono::milliseconds{ 150 });
        EXPECT_TRUE(connected) << "status " << camera()->cameraStatusString().toStdString();
        EXPECT_TRUE(screenshotTaken);
        // is_sorted accepts equal neighbours and fails on any drop, so the bar never moved back.
        EXPECT_TRUE(std::is_sorted(barValues.begin(), barValues.end()));
        EXPECT_GE(barValues.size(), 3U) << "the bar moved through the stages";
        EXPECT_TRUE(stages.contains("Uploading firmware")) << stages.join(", ").toStdString();
        EXPECT_TRUE(stages.contains("Installing firmware")) << stages.join(", ").toStdString();
        std::cout << "firmware progress seen: ";
        for(double value : barValues)
        {
            std::cout << value << " ";
        }
        std::cout << "\nstages seen: " << stages.join(" / ").toStdString() << std::endl;
        // After the update the progress display is hidden and the camera selector can be used
        // again.
        EXPECT_FALSE(shown(find("firmwareUpdateProgress")));
        EXPECT_TRUE(find("cameraSelector")->isEnabled());
    }

    // The question asks the user to wait for the update: once the update has ended it goes, and
    // the program stays open.
    TEST_F(StudioWorkflow, TheQuitQuestionOfAFirmwareUpdateGoesWhenTheUpdateEnds)
    {
        // The destructor sets the duration back to 150 ms even when an ASSERT returns early from
        // the test.
        struct StageDuration
        {
            StageDuration()
            {
                YarvoSim::setFirmwareUpdateStageDuration(std::chrono::milliseconds{ 400 });
            }
            ~StageDuration()
            {
                YarvoSim::setFirmwareUpdateStageDuration(std::chrono::milliseconds{ 150 });
            }
        } slowStages;
        // Adds a camera that needs a firmware update, so this case does not depend on the world's
        // default cameras.
        YarvoSim::addCamera(YarvoSim::CameraSpec{
            "yarvoGammaM", "23GMM0104", "2.9.1", "192.168.1.114", YarvoSim::Status::firmwareUpdateRequired, {} });
        int index = -1;
        // index is assigned inside the wait, so it holds the found position once the wait
        // succeeds.
        ASSERT_TRUE(QTest::qWaitFor([&index] { return (index = indexOfCamera("23GMM0104")) >= 0; }, uiTimeoutMs));
        ASSERT_TRUE(chooseInComboBox(find("cameraSelector"), index));
        ASSERT_TRUE(QTest::qWaitFor([] { return camera()->serialNumber() == "23GMM0104"; }, uiTimeoutMs));
        ASSERT_TRUE(click("firmwareUpdateButton"));
        // Checked right after the click with no wait, so the update must already be in progress
        // when the window is closed.
        ASSERT_EQ(camera()->cameraStatus(), Camera::FirmwareUpdateInProgress);

        // Closing the window during the update brings up the quit question instead of quitting.
        studioWindow()->close();
        // QPointer becomes null if the message box is deleted, so the later check covers both a
        // deleted and a hidden question.
        const QPointer<QMessageBox> question = waitForTopLevel<QMessageBox>();
        ASSERT_NE(question, nullptr);
        EXPECT_EQ(question->text(),
                  "A firmware update is in progress. Please wait until the update is completed. "
                  "Do you really want to quit Yarvo Studio?");
        EXPECT_EQ(camera()->cameraStatus(), Camera::FirmwareUpdateInProgress) << "asked while the update ran";
        question->grab().save(QStringLiteral(YARVO_TEST_OUTPUT_DIR "/workflow-quit-question.png"));

        // Waits for the update to end, with the question still open.
        ASSERT_TRUE(QTest::qWaitFor([] { return camera()->cameraStatus() != Camera::FirmwareUpdateInProgress; },
                                    startTimeoutMs));
        EXPECT_TRUE(QTest::qWaitFor([&question] { return question == nullptr || !question->isVisible(); }, uiTimeoutMs))
            << "the question outlived the update";
        // The question went away without quitting, so the window is still shown.
        EXPECT_TRUE(studioWindow()->isVisible());
        ASSERT_TRUE(QTest::qWaitFor([] { return camera()->cameraStatus() == Camera::Connected; }, startTimeoutMs));
    }

    // The cameras share one API thread, so the disconnect of a camera left while it connects waits
    // behind that connect; the list must never show it "Connected" meanwhile.
    TEST_F(StudioWorkflow, ACameraLeftWhileConnectingNeverShowsConnectedAndOnlyTheChosenOneDoes)
    {
        // A camera whose connect takes 1500 ms, long enough to choose another camera while it is
        // still connecting.
        YarvoSim::CameraSpec slow{ "yarvoBeta", "22BTA0106", "2.11.0", "192.168.1.116", YarvoSim::Status::available, {} };
        slow.connectDelay = std::chrono::milliseconds{ 1500 };
        YarvoSim::addCamera(slow);
        ASSERT_TRUE(QTest::qWaitFor([] { return indexOfCamera("22BTA0106") >= 0; }, uiTimeoutMs));
        const int slowIndex = indexOfCamera("22BTA0106");
        // Another camera to choose while the slow one connects.
        const QList<QObject *> cameras = yarvoObject()->cameras();
        // Any other camera that is Available can be the one finally chosen.
        const auto other = std::find_if(cameras.begin(), cameras.end(), [](QObject *entry) {
            auto *candidate = qobject_cast<Camera *>(entry);
            return candidate->cameraStatus() == Camera::Available && candidate->serialNumber() != "22BTA0106";
        });
        ASSERT_NE(other, cameras.end());
        auto *chosen = qobject_cast<Camera *>(*other);
        auto *slowCamera = qobject_cast<Camera *>(cameras[slowIndex]);

        std::vector<Camera::CameraStatus> slowStatuses;
        bool twoConnected = false;
        std::vector<QMetaObject::Connection> connections;
        for(QObject *entry : cameras)
        {
            auto *watched = qobject_cast<Camera *>(entry);
            // The slow camera's statuses are logged in order. After every status change, all
            // cameras are counted, and more than one Connected at the same time sets twoConnected.
            connections.push_back(QObject::connect(watched, &Camera::cameraStatusChanged, [&, watched] {
                if(watched == slowCamera)
                {
                    slowStatuses.push_back(watched->cameraStatus());
                }
                // The || keeps twoConnected true once it has been set.
                twoConnected = twoConnected || std::count_if(cameras.begin(), cameras.end(), [](QObject *camera) {
                    return qobject_cast<Camera *>(camera)->cameraStatus() == Camera::Connected;
                }) > 1;
            }));
        }

        ASSERT_TRUE(chooseInComboBox(find("cameraSelector"), slowIndex));
        // Checked with no wait: choosing the camera must put it into Connecting at once.
        ASSERT_EQ(slowCamera->cameraStatus(), Camera::Connecting);
        // The other camera is chosen while the slow one is still connecting.
        ASSERT_TRUE(chooseInComboBox(find("cameraSelector"), static_cast<int>(other - cameras.begin())));
        const bool settled = QTest::qWaitFor(
            [&] { return chosen->cameraStatus() == Camera::Connected && slowCamera->cameraStatus() == Camera::Available; },
            startTimeoutMs);
        // The lambdas capture locals by reference, so the connections are cut before any ASSERT
        // below can return from the test.
        for(const auto &connection : connections)
        {
            QObject::disconnect(connection);
        }
        ASSERT_TRUE(settled) << "chosen " << chosen->cameraStatusString().toStdString() << ", left "
                             << slowCamera->cameraStatusString().toStdString();
        EXPECT_EQ(camera(), chosen);
        // The slow camera goes from Connecting through Disconnecting to Available, and is never
        // Connected.
        EXPECT_EQ(slowStatuses, (std::vector{ Camera::Connecting, Camera::Disconnecting, Camera::Available }));
        EXPECT_FALSE(twoConnected);

        // The list as the user sees it: one entry reads "Connected".
        QQuickItem *selector = find("cameraSelector");
        ASSERT_TRUE(click(selector));
        // The combo box's popup opens on the click, and its content item is the list of entries.
        auto *popup = selector->property("popup").value<QObject *>();
        ASSERT_TRUE(QTest::qWaitFor([popup] { return isOpened(popup); }, uiTimeoutMs));
        auto *list = popup->property("contentItem").value<QQuickItem *>();
        QStringList connectedEntries;
        for(int index = 0; index < static_cast<int>(cameras.size()); ++index)
        {
            // 2 is ListView.Contain. A ListView only builds delegates for visible rows, so each
            // index is scrolled into view before its entry is read.
            QMetaObject::invokeMethod(list, "positionViewAtIndex", Q_ARG(int, index), Q_ARG(int, 2 /* ListView.Contain */));
            QQuickItem *entry = nullptr;
            // entry is assigned inside the wait, so it holds the delegate once it has been
            // created.
            ASSERT_TRUE(QTest::qWaitFor([&] { return (entry = itemAt(list, index, "itemAtIndex")) != nullptr; }, uiTimeoutMs));
            QQuickItem *status = findIn(entry, "cameraEntryStatus");
            ASSERT_NE(status, nullptr);
            if(status->property("text").toString() == "Connected")
            {
                connectedEntries << qobject_cast<Camera *>(cameras[index])->serialNumber();
            }
        }
        ASSERT_NO_FATAL_FAILURE(saveScreenshot("camera-switch-list"));
        // Exactly one entry, the chosen camera, reads "Connected" in the open list.
        EXPECT_EQ(connectedEntries, QStringList{ chosen->serialNumber() });
        // Escape closes the popup, and the wait checks that it is no longer visible.
        ASSERT_NO_FATAL_FAILURE(press(Qt::Key_Escape));
        EXPECT_TRUE(QTest::qWaitFor([popup] { return !popup->property("visible").toBool(); }, uiTimeoutMs));
    }
} // namespace
