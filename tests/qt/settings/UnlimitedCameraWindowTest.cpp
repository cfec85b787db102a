// The started program with a camera that sets no limits on the brightness, the gain and the
// cluster filter's minimum area: it connects and shows its settings, and the actions that convert
// a value the SDK refuses show the SDK's text in the error popup while the program goes on.
#include "qt/camera/Camera.h"
#include "qt/settings/Acquisition.h"
#include "qt/settings/Container.h"
#include "qt/settings/DecimalValue.h"
#include "qt/settings/ObjectModel.h"
#include "qt/settings/SettingsModel.h"
#include "tests/support/StudioErrorPopup.h"
#include "tests/support/StudioTestMain.h"
#include "tests/support/StudioWindow.h"

#include <YarvoSim/Limits.h>

#include <QDir>
#include <QTemporaryDir>
#include <QTest>
#include <QUrl>

#include <gtest/gtest.h>

#include <algorithm>
#include <string>

namespace
{
    constexpr int timeoutMs = 60000; // the machine running the suite may be loaded
    // The first camera of the default world, connected at start.
    const std::string primarySerial = "21ALM0001";

    using S = Yarvo::Settings;
    using YarvoQt::Settings::DecimalValue;
    using YarvoTest::findInStudio;
    using YarvoTest::closeErrorPopup;
    using YarvoTest::errorPopupOpen;
    using YarvoTest::errorPopupText;
    using YarvoTest::fatalErrorReported;

    // Scripted before the program starts, so that its settings models are built with these limits.
    const bool scripted = [] {
        YarvoSim::setUnboundedRange<S::Acquisition::Brightness>(primarySerial);
        YarvoSim::setUnboundedRange<Yarvo::Settings2D::Acquisition::Brightness>(primarySerial);
        YarvoSim::setUnboundedRange<S::Acquisition::Gain>(primarySerial);
        YarvoSim::setUnboundedRange<S::Processing::Filters::Cluster::Removal::MinArea>(primarySerial);
        return true;
    }();

    DecimalValue *plainValue(QObject *container, const QStringList &path)
    {
        return qobject_cast<DecimalValue *>(
            qobject_cast<YarvoQt::Settings::Container *>(container)->childNodeByPathOrThrow(path));
    }

    /// Waits for the popup with `text`, grabs the window and closes the popup.
    void expectErrorPopup(const QString &text, const char *screenshotName)
    {
        ASSERT_TRUE(QTest::qWaitFor(errorPopupOpen, timeoutMs)) << screenshotName;
        EXPECT_EQ(errorPopupText(), text);
        ASSERT_TRUE(YarvoTest::grabStudio().save(
            QStringLiteral(YARVO_TEST_OUTPUT_DIR "/unlimited-camera-%1.png").arg(QLatin1String(screenshotName))));
        ASSERT_TRUE(closeErrorPopup(timeoutMs));
    }

    TEST(UnlimitedCameraWindow, RefusedValuesAreShownInThePopupAndTheProgramGoesOn)
    {
        ASSERT_TRUE(scripted);
        ASSERT_TRUE(YarvoTest::waitForConnectedStudio(timeoutMs));
        // Without a window manager the window keeps its minimum size; room for the whole panel.
        ASSERT_TRUE(YarvoTest::growStudioWindowTo(1280, 1000, timeoutMs));
        YarvoQt::Camera *camera = YarvoTest::yarvoObject()->primaryCamera();
        auto &model = camera->settings3D();
        model.setProperty("captureMethod", YarvoQt::SettingsModelBase::Manual);
        auto *acquisition = qobject_cast<YarvoQt::Settings::Acquisition *>(
            qobject_cast<ObjectModel *>(model.acquisitionsModel())->objects().at(0));
        ASSERT_NE(acquisition, nullptr);
        DecimalValue *brightness = plainValue(acquisition, { "brightness" });
        DecimalValue *gain = plainValue(acquisition, { "gain" });
        DecimalValue *minArea = plainValue(model.globalSettings(), { "processing", "filters", "cluster", "removal", "minArea" });
        ASSERT_NE(brightness, nullptr);
        ASSERT_NE(gain, nullptr);
        ASSERT_NE(minArea, nullptr);
        brightness->setProperty("value", 2.0);
        EXPECT_TRUE(model.brightnessBoostMode());

        // Written as the panel's field writes them.
        const QTemporaryDir folder;
        minArea->setProperty("value", 5000.0);
        model.saveSettingsToFile(QUrl::fromLocalFile(folder.filePath("refused.yml")));
        ASSERT_NO_FATAL_FAILURE(
            expectErrorPopup("MinArea{ 5000.000000 } is not in range [0.000000, 1500.000000]", "save"));
        minArea->resetToDefault();

        gain->setProperty("value", 20.0);
        QObject *addButton = findInStudio<QObject>("addAcquisitionButton");
        ASSERT_NE(addButton, nullptr);
        QMetaObject::invokeMethod(addButton, "clicked");
        ASSERT_NO_FATAL_FAILURE(expectErrorPopup("Gain{ 20.000000 } is not in range [1.000000, 16.000000]", "add"));
        model.cloneAcquisition(acquisition);
        ASSERT_NO_FATAL_FAILURE(expectErrorPopup("Gain{ 20.000000 } is not in range [1.000000, 16.000000]", "clone"));

        EXPECT_EQ(model.numAcquisitions(), 1);
        EXPECT_TRUE(QDir{ folder.path() }.isEmpty());
        EXPECT_FALSE(fatalErrorReported());
        EXPECT_TRUE(YarvoTest::studioWindow()->isVisible());
        QStringList warnings = YarvoTest::unexpectedStudioWarnings();
        warnings.erase(std::remove_if(warnings.begin(), warnings.end(),
                                      [](const QString &warning) { return warning.startsWith("Application error occurred"); }),
                       warnings.end());
        EXPECT_TRUE(warnings.isEmpty()) << warnings.join('\n').toStdString();
    }
} // namespace
