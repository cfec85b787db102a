// The infield-correction tool in the started program with the default simulated world: open it
// from the Tools menu, capture the board twice, save the correction, leave it during a slow capture,
// and grab the window to a PNG in the build folder at each step.
#include "qt/camera/Camera.h"
#include "qt/camera/InfieldCorrectionModel.h"
#include "tests/support/StudioTestMain.h"
#include "tests/support/StudioWindow.h"

#include <YarvoSim/World.h>

#include <QQuickItem>
#include <QSignalSpy>
#include <QTest>

#include <gtest/gtest.h>

#include <chrono>
#include <string>

namespace
{
    constexpr int timeoutMs = 60000; // the machine running the suite may be loaded

    using YarvoQt::InfieldCorrectionModel;
    using YarvoTest::findInStudio;

    void saveScreenshot(const char *name)
    {
        // Sections grow with an animation when lines appear.
        QTest::qWait(500);
        const QImage screenshot = YarvoTest::grabStudio();
        ASSERT_FALSE(screenshot.isNull()) << name;
        ASSERT_TRUE(screenshot.save(QStringLiteral(YARVO_TEST_OUTPUT_DIR "/infield-%1.png").arg(QLatin1String(name))));
    }

    void click(const char *objectName)
    {
        QObject *button = findInStudio<QObject>(objectName);
        ASSERT_NE(button, nullptr) << objectName;
        ASSERT_TRUE(button->property("enabled").toBool()) << objectName;
        QMetaObject::invokeMethod(button, "clicked");
    }

    bool isShown(const char *objectName)
    {
        QQuickItem *item = findInStudio(objectName);
        return item != nullptr && item->isVisible();
    }

    /// The started program with its primary camera connected, and that camera's infield model.
    class InfieldWindow : public ::testing::Test
    {
    protected:
        void SetUp() override
        {
            ASSERT_TRUE(YarvoTest::waitForConnectedStudio(timeoutMs));
            yarvo = YarvoTest::yarvoObject();
            // Without a window manager the window keeps its minimum size; room for the whole panel.
            YarvoTest::studioWindow()->resize(1280, 1000);
            camera = yarvo->primaryCamera();
            model = qobject_cast<InfieldCorrectionModel *>(camera->infieldCalibrationModel());
            ASSERT_NE(model, nullptr);
        }

        YarvoQt::Application *yarvo = nullptr;
        YarvoQt::Camera *camera = nullptr;
        InfieldCorrectionModel *model = nullptr;
    };

    TEST_F(InfieldWindow, CapturesTheBoardShowsTheFiguresAndSavesTheCorrection)
    {
        click("menuInfieldCorrection");
        ASSERT_TRUE(QTest::qWaitFor([] { return isShown("infieldCaptureWizard"); }, timeoutMs));
        EXPECT_FALSE(isShown("mainSidePanel"));
        EXPECT_TRUE(isShown("placementHint"));
        EXPECT_EQ(findInStudio("infieldLastCorrection")->property("text").toString(),
                  "No infield correction saved on the camera.");
        saveScreenshot("start");

        for(int capture = 1; capture <= 2; ++capture)
        {
            click("captureAndMeasureButton");
            ASSERT_TRUE(QTest::qWaitFor(
                [this] { return !model->isBusy() && !camera->capturing(); }, timeoutMs));
            ASSERT_EQ(model->state(), InfieldCorrectionModel::CaptureSuccess) << model->errorMessage().toStdString();
            EXPECT_EQ(model->captureCount(), capture);
        }
        EXPECT_TRUE(isShown("cameraMetrics"));
        EXPECT_TRUE(isShown("expectedMetrics"));
        EXPECT_NE(yarvo->frameView3D()->currentFrame(), nullptr);
        saveScreenshot("two-captures");

        click("saveCorrectionButton");
        ASSERT_TRUE(QTest::qWaitFor([this] { return model->state() == InfieldCorrectionModel::SaveSuccess; }, timeoutMs));
        ASSERT_TRUE(QTest::qWaitFor([] { return isShown("savedContent"); }, timeoutMs));
        EXPECT_TRUE(findInStudio("infieldLastCorrection")->property("text").toString().startsWith("Last correction: "));
        EXPECT_FALSE(findInStudio("captureAndMeasureButton")->isEnabled());
        saveScreenshot("saved");

        // "Close" leaves the tool and starts every wizard afresh.
        click("closeToolButton");
        ASSERT_TRUE(QTest::qWaitFor([] { return isShown("mainSidePanel"); }, timeoutMs));
        EXPECT_EQ(model->captureCount(), 0);
        EXPECT_EQ(model->state(), InfieldCorrectionModel::Idle);
        const QStringList warnings = YarvoTest::unexpectedStudioWarnings();
        EXPECT_TRUE(warnings.isEmpty()) << warnings.join('\n').toStdString();
    }

    TEST_F(InfieldWindow, LeftDuringASlowCaptureTheToolOpensAfreshNextTime)
    {
        const std::string serialNumber = camera->serialNumber().toStdString();
        YarvoSim::setDelays(serialNumber, std::chrono::milliseconds{ 0 }, std::chrono::seconds{ 3 });
        QSignalSpy frames{ yarvo->frameView3D(), &YarvoQt::FrameViewBase::currentFrameChanged };

        click("menuInfieldCorrection");
        ASSERT_TRUE(QTest::qWaitFor([] { return isShown("infieldCaptureWizard"); }, timeoutMs));
        click("captureAndMeasureButton");
        ASSERT_TRUE(isShown("capturingLine"));
        click("titleExitButton");
        ASSERT_TRUE(QTest::qWaitFor([] { return isShown("mainSidePanel"); }, timeoutMs));
        EXPECT_TRUE(camera->capturing());

        // The tool opens again once the camera's capture is over; its board frame is in the 3D view.
        ASSERT_TRUE(QTest::qWaitFor([this] { return !camera->capturing(); }, timeoutMs));
        YarvoSim::setDelays(serialNumber, std::chrono::milliseconds{ 0 }, std::chrono::milliseconds{ 0 });
        EXPECT_EQ(frames.count(), 1);
        click("menuInfieldCorrection");
        ASSERT_TRUE(QTest::qWaitFor([] { return isShown("infieldCaptureWizard"); }, timeoutMs));
        EXPECT_EQ(model->state(), InfieldCorrectionModel::Idle);
        EXPECT_TRUE(findInStudio("captureCountLine")->property("text").toString().startsWith("No captures done."));
        EXPECT_TRUE(isShown("placementHint"));
        EXPECT_FALSE(isShown("cameraMetrics"));
        EXPECT_FALSE(isShown("expectedMetrics"));
        EXPECT_FALSE(isShown("saveCorrectionButton"));
        EXPECT_TRUE(findInStudio("captureAndMeasureButton")->isEnabled());
        saveScreenshot("reopened-after-slow-capture");

        click("titleExitButton");
        ASSERT_TRUE(QTest::qWaitFor([] { return isShown("mainSidePanel"); }, timeoutMs));
        const QStringList warnings = YarvoTest::unexpectedStudioWarnings();
        EXPECT_TRUE(warnings.isEmpty()) << warnings.join('\n').toStdString();
    }
} // namespace
