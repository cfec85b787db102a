// What the started program shows ends with the object it was shown for: point picking ends when
// the control that started it goes, whichever way it goes; a capture-settings dialog acts on the
// camera it was opened for, or on none.
#include "qt/camera/Camera.h"
#include "qt/frames/Frame3D.h"
#include "qt/settings/SettingsModel.h"
#include "tests/support/StudioChoices.h"
#include "tests/support/StudioErrorPopup.h"
#include "tests/support/StudioInput.h"
#include "tests/support/StudioTestMain.h"
#include "tests/support/StudioWidgetDialogs.h"
#include "tests/support/StudioWindow.h"

#include <Yarvo/Settings.h>

#include <QFile>
#include <QQuickItem>
#include <QQuickWindow>
#include <QTemporaryDir>
#include <QTest>
#include <QUrl>

#include <gtest/gtest.h>

#include <chrono>
#include <functional>
#include <ostream>
#include <string>
#include <vector>

namespace
{
    constexpr int startTimeoutMs = YarvoTest::studioStartTimeoutMs;
    constexpr int captureTimeoutMs = YarvoTest::studioCaptureTimeoutMs;
    constexpr int uiTimeoutMs = YarvoTest::studioUiTimeoutMs;

    using YarvoTest::acceptFileDialog;
    using YarvoTest::camera;
    using YarvoTest::captureIdle;
    using YarvoTest::chooseCamera;
    using YarvoTest::chooseInComboBox;
    using YarvoTest::chooseMenuItem;
    using YarvoTest::chooseSectionMenuItem;
    using YarvoTest::click;
    using YarvoTest::clickTab;
    using YarvoTest::collect;
    using YarvoTest::enterInFileDialog;
    using YarvoTest::find;
    using YarvoTest::frame3DViewState;
    using YarvoTest::findIn;
    using YarvoTest::press;
    using YarvoTest::shown;
    using YarvoTest::studioWindow;
    using YarvoTest::typeInFileDialog;
    using YarvoTest::yarvoObject;

    const QString firstCamera = QStringLiteral("21ALM0001");
    const QString secondCamera = QStringLiteral("22BTA0002");

    bool connected()
    {
        return camera() != nullptr && camera()->cameraStatus() == YarvoQt::Camera::Connected;
    }

    bool pickerHintShown()
    {
        return shown(find("pointPickerHint"));
    }

    /// The items named so under root, in the order the user sees them.
    std::vector<QQuickItem *> itemsNamed(QQuickItem *root, const QString &name)
    {
        std::vector<QQuickItem *> found;
        if(root != nullptr)
        {
            collect(root, [&name](QQuickItem *item) { return item->objectName() == name; }, found);
        }
        return found;
    }

    class StudioLifetime : public ::testing::Test
    {
    protected:
        // Each case starts from the started program with its first camera connected, in the
        // 3D screen, with manual capture, not capturing.
        void SetUp() override
        {
            ASSERT_NO_FATAL_FAILURE(YarvoTest::beginInTheManual3DScreen(1400, 1000));
        }

        void TearDown() override
        {
            YarvoTest::saveWindowIfFailed(YARVO_TEST_OUTPUT_DIR, "lifetime");
            YarvoTest::endWithoutDialogsOrWarnings();
        }
    };

    /// The picker of the region-of-interest box's first point, as the user starts picking: the
    /// section opened and the box switched on.
    void startPickingForTheBox()
    {
        QQuickItem *section = find("regionOfInterestSection");
        ASSERT_TRUE(shown(section));
        if(section->property("collapsed").toBool())
        {
            ASSERT_TRUE(click(findIn(section, "sidePanelSectionHeaderClickArea")));
        }
        std::vector<QQuickItem *> pickers;
        ASSERT_TRUE(QTest::qWaitFor([&] { return !(pickers = itemsNamed(section, "picker")).empty(); }, uiTimeoutMs));
        if(!shown(pickers.front()))
        {
            ASSERT_TRUE(click(itemsNamed(section, "enabledSwitch").front())) << "the box's switch";
        }
        ASSERT_TRUE(click(pickers.front()));
        ASSERT_TRUE(QTest::qWaitFor(pickerHintShown, uiTimeoutMs));
        ASSERT_TRUE(QTest::qWaitFor([] { return frame3DViewState() == "depth"; }, uiTimeoutMs)) << "the 3D view goes";
        EXPECT_FALSE(shown(find("tab_pointCloud")));
    }

    /// Picking has ended for the user: no hint, and the 3D view is there again, by its tab and by key.
    void expectPickingEnded()
    {
        EXPECT_TRUE(QTest::qWaitFor([] { return !pickerHintShown(); }, uiTimeoutMs)) << "the footer still says picking is on";
        ASSERT_NO_FATAL_FAILURE(YarvoTest::showThe3DScreen());
        EXPECT_TRUE(QTest::qWaitFor([] { return shown(find("tab_pointCloud")); }, uiTimeoutMs)) << "the 3D tab stays hidden";
        ASSERT_NO_FATAL_FAILURE(press(Qt::Key_1));
        EXPECT_TRUE(QTest::qWaitFor([] { return frame3DViewState() == "pointCloud"; }, uiTimeoutMs))
            << "key 1 does not bring the 3D view back: " << frame3DViewState().toStdString();
    }

    struct PickerEnd
    {
        const char *name;
        std::function<void(const QString &folder)> act;
        // The picker is still there afterwards, shown and picking: Escape ends it.
        bool pickerStays = false;
    };

    void PrintTo(const PickerEnd &end, std::ostream *out)
    {
        *out << end.name;
    }

    void switchCameraAndBack(const QString &)
    {
        ASSERT_TRUE(chooseCamera(secondCamera));
        ASSERT_TRUE(chooseCamera(firstCamera));
        ASSERT_TRUE(QTest::qWaitFor(connected, startTimeoutMs));
    }

    void switchTo2DAndBack(const QString &)
    {
        ASSERT_TRUE(clickTab("captureModeTabBar", "2D"));
        ASSERT_TRUE(QTest::qWaitFor([] { return yarvoObject()->currentFrameView() == yarvoObject()->frameView2D(); },
                                    uiTimeoutMs));
        ASSERT_TRUE(clickTab("captureModeTabBar", "3D"));
    }

    void importSettings(const QString &folder)
    {
        const QString path = folder + "/settings.yml";
        camera()->settings3D().saveSettingsToFile(QUrl::fromLocalFile(path));
        ASSERT_TRUE(QTest::qWaitFor([&path] { return QFile::exists(path); }, captureTimeoutMs));
        ASSERT_TRUE(chooseMenuItem(0, "menuImportCaptureSettings"));
        ASSERT_TRUE(enterInFileDialog(path));
    }

    void resetSettings(const QString &)
    {
        ASSERT_TRUE(chooseSectionMenuItem(find("captureSection"), "resetSettingsMenuItem"));
    }

    void openInfieldCorrection(const QString &)
    {
        ASSERT_TRUE(chooseMenuItem(2, "menuInfieldCorrection"));
        ASSERT_TRUE(QTest::qWaitFor([] { return shown(find("infieldSidePanel")); }, uiTimeoutMs));
        ASSERT_TRUE(chooseMenuItem(2, "menuInfieldCorrection"));
        ASSERT_TRUE(QTest::qWaitFor([] { return shown(find("mainSidePanel")); }, uiTimeoutMs));
    }

    void openAFrameFile(const QString &folder)
    {
        const QString path = folder + "/frame.ydf";
        yarvoObject()->frameView3D()->currentFrame3D()->save(QUrl::fromLocalFile(path), "Yarvo Data File (*.ydf)");
        ASSERT_TRUE(QTest::qWaitFor([&path] { return QFile::exists(path); }, captureTimeoutMs));
        ASSERT_TRUE(chooseMenuItem(0, "menuOpen"));
        ASSERT_TRUE(enterInFileDialog(path));
    }

    void chooseAPreset(const QString &)
    {
        ASSERT_NO_FATAL_FAILURE(press(Qt::Key_M, Qt::ShiftModifier));
        ASSERT_TRUE(chooseInComboBox(find("presetComboBox"), 0));
    }

    void useTheCaptureAssistant(const QString &)
    {
        ASSERT_NO_FATAL_FAILURE(press(Qt::Key_M, Qt::ShiftModifier));
        ASSERT_TRUE(chooseInComboBox(find("presetComboBox"), "Auto (Scene analysis)"));
        ASSERT_TRUE(click("analyzeAndCaptureButton"));
        ASSERT_TRUE(QTest::qWaitFor(captureIdle, captureTimeoutMs));
    }

    class PickerGone : public StudioLifetime, public ::testing::WithParamInterface<PickerEnd>
    {
    };

    // However the control that started picking goes, picking ends with it; where it stays, it
    // still picks, and Escape ends picking.
    TEST_P(PickerGone, PickingEndsWithTheHintGoneAndThe3DViewBack)
    {
        ASSERT_NO_FATAL_FAILURE(YarvoTest::captureWithF5());
        ASSERT_NO_FATAL_FAILURE(startPickingForTheBox());
        const QTemporaryDir folder;
        ASSERT_TRUE(folder.isValid());
        ASSERT_NO_FATAL_FAILURE(GetParam().act(folder.path()));
        if(GetParam().pickerStays)
        {
            const std::vector<QQuickItem *> pickers = itemsNamed(find("regionOfInterestSection"), "picker");
            ASSERT_FALSE(pickers.empty());
            EXPECT_TRUE(shown(pickers.front()) && pickers.front()->property("active").toBool()) << "the picker stays";
            EXPECT_TRUE(pickerHintShown());
            ASSERT_NO_FATAL_FAILURE(press(Qt::Key_Escape));
        }
        ASSERT_NO_FATAL_FAILURE(expectPickingEnded());
    }

    INSTANTIATE_TEST_SUITE_P(Ways, PickerGone,
                             ::testing::Values(PickerEnd{ "AnotherCameraAndBack", switchCameraAndBack },
                                               PickerEnd{ "TheTwoDTabAndBack", switchTo2DAndBack },
                                               PickerEnd{ "SettingsReset", resetSettings },
                                               PickerEnd{ "InfieldCorrection", openInfieldCorrection },
                                               PickerEnd{ "APreset", chooseAPreset },
                                               PickerEnd{ "TheCaptureAssistant", useTheCaptureAssistant },
                                               PickerEnd{ "SettingsImported", importSettings, true },
                                               PickerEnd{ "AFrameFileOpened", openAFrameFile, true }),
                             [](const ::testing::TestParamInfo<PickerEnd> &info) { return std::string{ info.param.name }; });

    Yarvo::Settings settingsOf(const QString &serialNumber)
    {
        const int index = YarvoTest::indexOfCamera(serialNumber);
        return qobject_cast<YarvoQt::Camera *>(yarvoObject()->cameras().at(index))->settings3D().toApiSettings();
    }

    struct SwitchWhileOpen
    {
        const char *name;
        std::vector<QString> camerasChosen;
    };

    void PrintTo(const SwitchWhileOpen &change, std::ostream *out)
    {
        *out << change.name;
    }

    /// Chooses the cameras in turn, as the user does while a file dialog is open, and waits until
    /// the last one is connected.
    void chooseCameras(const std::vector<QString> &serialNumbers)
    {
        for(const QString &serialNumber : serialNumbers)
        {
            ASSERT_TRUE(chooseCamera(serialNumber));
        }
        ASSERT_TRUE(QTest::qWaitFor(connected, startTimeoutMs));
    }

    class SettingsDialogCamera : public StudioLifetime, public ::testing::WithParamInterface<SwitchWhileOpen>
    {
    protected:
        /// Whether the error popup says that the dialog did nothing, for the camera it was opened for.
        static bool refused(const char *verb)
        {
            const QString message = QStringLiteral("The capture settings were not %1: the dialog was opened for camera "
                                                   "21ALM0001, which is no longer the connected camera.")
                                        .arg(QLatin1String(verb));
            return QTest::qWaitFor([&message] { return YarvoTest::errorPopupOpen() && YarvoTest::errorPopupText() == message; },
                                   uiTimeoutMs);
        }

        static bool backOnTheFirstCamera()
        {
            return camera()->serialNumber() == firstCamera;
        }
    };

    // The user opens the export dialog, chooses other cameras while it is open, and accepts: the file
    // holds the settings of the camera it was opened for, or nothing is written and the user is told.
    TEST_P(SettingsDialogCamera, ExportWritesTheSettingsOfTheCameraItWasOpenedFor)
    {
        const Yarvo::Settings firstSettings = settingsOf(firstCamera);
        const QTemporaryDir folder;
        ASSERT_TRUE(folder.isValid());
        const QString path = folder.filePath("exported.yml");
        ASSERT_NO_FATAL_FAILURE(press(Qt::Key_E, Qt::ControlModifier | Qt::ShiftModifier));
        ASSERT_TRUE(typeInFileDialog(path));
        ASSERT_NO_FATAL_FAILURE(chooseCameras(GetParam().camerasChosen));
        ASSERT_TRUE(acceptFileDialog());

        if(backOnTheFirstCamera())
        {
            ASSERT_TRUE(QTest::qWaitFor([&path] { return QFile::exists(path); }, captureTimeoutMs));
            EXPECT_TRUE(Yarvo::Settings{ path.toStdString() } == firstSettings) << "the first camera's settings";
            EXPECT_FALSE(YarvoTest::errorPopupOpen());
        }
        else
        {
            EXPECT_TRUE(refused("exported")) << YarvoTest::errorPopupText().toStdString();
            QTest::qWait(500);
            EXPECT_FALSE(QFile::exists(path)) << "written with the settings of " << camera()->serialNumber().toStdString();
        }
    }

    // The same with the import dialog: the file's settings land in the camera it was opened for, or
    // nowhere, and the user is told.
    TEST_P(SettingsDialogCamera, ImportLoadsIntoTheCameraItWasOpenedFor)
    {
        // A file that differs from every camera's settings: the first camera's with a changed exposure.
        const QTemporaryDir folder;
        ASSERT_TRUE(folder.isValid());
        const QString path = folder.filePath("imported.yml");
        YarvoQt::SettingsModel3D &firstModel = camera()->settings3D();
        const Yarvo::Settings before = firstModel.toApiSettings();
        Yarvo::Settings imported = before;
        imported.acquisitions().at(0).set(Yarvo::Settings::Acquisition::ExposureTime{ std::chrono::microseconds{ 20000 } });
        imported.save(path.toStdString());
        const Yarvo::Settings secondBefore = settingsOf(secondCamera);

        ASSERT_NO_FATAL_FAILURE(press(Qt::Key_I, Qt::ControlModifier | Qt::ShiftModifier));
        ASSERT_TRUE(typeInFileDialog(path));
        ASSERT_NO_FATAL_FAILURE(chooseCameras(GetParam().camerasChosen));
        ASSERT_TRUE(acceptFileDialog());

        if(backOnTheFirstCamera())
        {
            EXPECT_TRUE(QTest::qWaitFor([&] { return firstModel.toApiSettings() == imported; }, captureTimeoutMs));
            EXPECT_FALSE(YarvoTest::errorPopupOpen());
        }
        else
        {
            EXPECT_TRUE(refused("imported")) << YarvoTest::errorPopupText().toStdString();
            QTest::qWait(500);
            EXPECT_TRUE(settingsOf(secondCamera) == secondBefore) << "imported into " << camera()->serialNumber().toStdString();
            EXPECT_TRUE(firstModel.toApiSettings() == before);
        }
    }

    INSTANTIATE_TEST_SUITE_P(CameraChosenWhileOpen, SettingsDialogCamera,
                             ::testing::Values(SwitchWhileOpen{ "AnotherCamera", { secondCamera } },
                                               SwitchWhileOpen{ "AnotherCameraAndBack", { secondCamera, firstCamera } }),
                             [](const ::testing::TestParamInfo<SwitchWhileOpen> &info) { return std::string{ info.param.name }; });
} // namespace
