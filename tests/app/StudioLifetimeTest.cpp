// What the started program shows ends with the object it was shown for: point picking ends when
// the control that started it goes, whichever way it goes.
#include "qt/camera/Camera.h"
#include "qt/frames/Frame3D.h"
#include "qt/settings/SettingsModel.h"
#include "tests/support/StudioChoices.h"
#include "tests/support/StudioInput.h"
#include "tests/support/StudioTestMain.h"
#include "tests/support/StudioWidgetDialogs.h"
#include "tests/support/StudioWindow.h"

#include <QQuickItem>
#include <QQuickWindow>
#include <QTemporaryDir>
#include <QTest>
#include <QUrl>

#include <gtest/gtest.h>

#include <functional>
#include <vector>

namespace
{
    constexpr int startTimeoutMs = 60000 * YarvoTest::sanitizerSlowdown;
    constexpr int captureTimeoutMs = 30000 * YarvoTest::sanitizerSlowdown;
    constexpr int uiTimeoutMs = YarvoTest::studioUiTimeoutMs;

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
    using YarvoTest::findIn;
    using YarvoTest::press;
    using YarvoTest::shown;
    using YarvoTest::studioWindow;
    using YarvoTest::yarvoObject;

    const QString firstCamera = QStringLiteral("21ALM0001");
    const QString secondCamera = QStringLiteral("22BTA0002");

    bool connected()
    {
        return camera() != nullptr && camera()->cameraStatus() == YarvoQt::Camera::Connected;
    }

    QString viewState()
    {
        return find("frame3DView")->property("state").toString();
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
            QQuickWindow *window = studioWindow();
            ASSERT_NE(window, nullptr);
            ASSERT_TRUE(YarvoTest::waitForConnectedStudio(startTimeoutMs));
            ASSERT_TRUE(YarvoTest::growStudioWindowTo(1400, 1000, uiTimeoutMs));
            window->requestActivate();
            ASSERT_TRUE(QTest::qWaitForWindowActive(window, startTimeoutMs));
            ASSERT_TRUE(QTest::qWaitFor(captureIdle, captureTimeoutMs));
            ASSERT_NO_FATAL_FAILURE(YarvoTest::switchToManual());
            ASSERT_NO_FATAL_FAILURE(YarvoTest::showThe3DScreen());
        }

        void TearDown() override
        {
            YarvoTest::saveWindowIfFailed(YARVO_TEST_OUTPUT_DIR, "lifetime");
            for(QWidget *widget : QApplication::topLevelWidgets())
            {
                if(auto *dialog = qobject_cast<QDialog *>(widget); dialog != nullptr && dialog->isVisible())
                {
                    dialog->reject();
                }
            }
            const QStringList warnings = YarvoTest::unexpectedStudioWarnings();
            EXPECT_TRUE(warnings.isEmpty()) << warnings.join('\n').toStdString();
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
        ASSERT_TRUE(QTest::qWaitFor([] { return viewState() == "depth"; }, uiTimeoutMs)) << "the 3D view goes";
        EXPECT_FALSE(shown(find("tab_pointCloud")));
    }

    /// Picking has ended for the user: no hint, and the 3D view is there again, by its tab and by key.
    void expectPickingEnded()
    {
        EXPECT_TRUE(QTest::qWaitFor([] { return !pickerHintShown(); }, uiTimeoutMs)) << "the footer still says picking is on";
        ASSERT_NO_FATAL_FAILURE(YarvoTest::showThe3DScreen());
        EXPECT_TRUE(QTest::qWaitFor([] { return shown(find("tab_pointCloud")); }, uiTimeoutMs)) << "the 3D tab stays hidden";
        ASSERT_NO_FATAL_FAILURE(press(Qt::Key_1));
        EXPECT_TRUE(QTest::qWaitFor([] { return viewState() == "pointCloud"; }, uiTimeoutMs))
            << "key 1 does not bring the 3D view back: " << viewState().toStdString();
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
} // namespace
