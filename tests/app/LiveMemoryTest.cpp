// A long live run of the running program, with the point cloud drawn and the histogram panel
// shown: what each frame allocates (the SDK frame, its wrapper, the render copy, textures,
// histograms) must be given back, so the resident size stays where it was after the first frames.
#include "qt/camera/Camera.h"
#include "qt/views/FrameView3D.h"
#include "tests/support/StudioTestMain.h"
#include "tests/support/StudioWindow.h"

#include <QFile>
#include <QTest>

#include <gtest/gtest.h>

#include <iostream>
#include <optional>

namespace
{
    constexpr int startTimeoutMs = 60000; // the machine running the suite may be loaded
    constexpr int framesTimeoutMs = 240000;
    constexpr int settledFrames = 30;
    constexpr int runFrames = 300;

    /// This process's resident set size in kB, from /proc.
    std::optional<qint64> residentKilobytes()
    {
        QFile status{ QStringLiteral("/proc/self/status") };
        if(!status.open(QIODevice::ReadOnly))
        {
            return std::nullopt;
        }
        for(const QByteArray &line : status.readAll().split('\n'))
        {
            if(line.startsWith("VmRSS:"))
            {
                return line.mid(6).trimmed().split(' ').front().toLongLong();
            }
        }
        return std::nullopt;
    }

    TEST(LiveMemory, ResidentSizeAfterThreeHundredFramesIsWithinATenthOfThatAfterThirty)
    {
        ASSERT_TRUE(YarvoTest::waitForConnectedStudio(startTimeoutMs));
        YarvoQt::Application *yarvo = YarvoTest::yarvoObject();
        YarvoQt::Camera *camera = yarvo->primaryCamera();
        int frames = 0;
        QObject::connect(yarvo->frameView3D(), &YarvoQt::FrameViewBase::currentFrameChanged, [&frames] { ++frames; });
        QQuickWindow *window = YarvoTest::studioWindow();
        window->requestActivate();
        ASSERT_TRUE(QTest::qWaitForWindowActive(window, startTimeoutMs));
        camera->startLive();
        // The histogram panel, once there is a frame to show it for.
        ASSERT_TRUE(QTest::qWaitFor([&frames] { return frames >= 1; }, framesTimeoutMs));
        QTest::keyClick(window, Qt::Key_H);

        ASSERT_TRUE(QTest::qWaitFor([&frames] { return frames >= settledFrames; }, framesTimeoutMs));
        QQuickItem *histogram = YarvoTest::findInStudio("histogramAverageIntensity");
        ASSERT_NE(histogram, nullptr);
        EXPECT_TRUE(histogram->isVisible()) << "the histogram panel is shown";
        const auto frame = yarvo->frameView3D()->currentFrame();
        ASSERT_NE(frame, nullptr);
        EXPECT_EQ(frame->width(), 648);
        EXPECT_EQ(frame->height(), 400);
        const std::optional<qint64> settled = residentKilobytes();

        ASSERT_TRUE(QTest::qWaitFor([&frames] { return frames >= runFrames; }, framesTimeoutMs));
        const std::optional<qint64> after = residentKilobytes();
        camera->stopLive();
        EXPECT_TRUE(QTest::qWaitFor([camera] { return camera->captureStatus() == YarvoQt::Camera::Idle; },
                                    framesTimeoutMs));

        ASSERT_TRUE(settled && after);
        std::cout << "resident size after " << settledFrames << " frames: " << *settled << " kB, after " << frames
                  << " frames: " << *after << " kB\n";
        EXPECT_LE(*after, *settled + *settled / 10);
        EXPECT_TRUE(YarvoTest::unexpectedStudioWarnings().isEmpty())
            << YarvoTest::unexpectedStudioWarnings().join('\n').toStdString();
    }
} // namespace
