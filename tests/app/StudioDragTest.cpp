// Drags in the started program that lose the mouse half way, because a key shows another view
// under the pointer: the view they ran in zooms with the wheel as soon as it is shown again.
#include "qt/views/FrameView3D.h"
#include "qt/views/PointCloudRendererItem.h"
#include "rendergl/ViewCamera.h"
#include "tests/support/StudioInput.h"
#include "tests/support/StudioTestMain.h"
#include "tests/support/StudioWindow.h"

#include <QQuickItem>
#include <QQuickWindow>
#include <QTest>
#include <qpa/qwindowsysteminterface.h>

#include <gtest/gtest.h>

#include <functional>

namespace
{
    constexpr int uiTimeoutMs = YarvoTest::studioUiTimeoutMs;

    using YarvoTest::find;
    using YarvoTest::frame3DViewState;
    using YarvoTest::press;
    using YarvoTest::shown;
    using YarvoTest::studioWindow;
    using YarvoTest::yarvoObject;

    /// The 3D view's distance from its eye to what it looks at.
    double cameraDistance()
    {
        const auto *cloud = qobject_cast<YarvoQt::PointCloudRendererItem *>(find("pointCloudRenderer"));
        return cloud == nullptr ? -1 : (cloud->viewCamera().eye() - cloud->viewCamera().target()).norm();
    }

    /// How wide the colour view shows its image.
    double colorImageWidth()
    {
        QQuickItem *image = find("colorImage");
        return image->mapRectToScene(QRectF{ 0, 0, image->width(), image->height() }).width();
    }

    /// One notch of the wheel, through the window system as a user's wheel comes.
    void turnWheel(QPoint at, int angle)
    {
        QQuickWindow *window = studioWindow();
        const qreal ratio = window->devicePixelRatio();
        QWindowSystemInterface::handleWheelEvent(window, QPointF{ at } * ratio, QPointF{ window->mapToGlobal(at) } * ratio,
                                                 QPoint{}, QPoint{ 0, angle });
        QWindowSystemInterface::flushWindowSystemEvents();
    }

    class StudioDrags : public ::testing::Test
    {
    protected:
        // Each case starts from the started program with its first camera connected, in the
        // 3D screen with a captured frame.
        void SetUp() override
        {
            ASSERT_NO_FATAL_FAILURE(YarvoTest::beginInTheManual3DScreen(1400, 1000));
            ASSERT_NO_FATAL_FAILURE(YarvoTest::captureUnlessAFrameIsShown());
        }

        void TearDown() override
        {
            YarvoTest::saveWindowIfFailed(YARVO_TEST_OUTPUT_DIR, "drag");
            YarvoTest::endWithoutDialogsOrWarnings();
        }
    };

    struct CutShortDrag
    {
        const char *name;
        Qt::Key viewKey;
        const char *viewState;
        // What the view shows; laid out a moment after the view is.
        const char *shownItem;
        Qt::MouseButton button;
        Qt::Key otherViewKey;
        const char *otherViewState;
        // Grows as the view zooms in.
        std::function<double()> zoom;
    };

    TEST_F(StudioDrags, AViewZoomsAfterADragCutShortByShowingAnotherView)
    {
        const CutShortDrag drags[] = {
            { "rotation in the 3D view", Qt::Key_1, "pointCloud", "pointCloudRenderer", Qt::LeftButton, Qt::Key_2, "color",
              [] { return -cameraDistance(); } },
            { "pan in the 3D view", Qt::Key_1, "pointCloud", "pointCloudRenderer", Qt::RightButton, Qt::Key_2, "color",
              [] { return -cameraDistance(); } },
            { "pan in the colour view", Qt::Key_2, "color", "colorImage", Qt::LeftButton, Qt::Key_1, "pointCloud", colorImageWidth },
        };
        QQuickItem *view = find("frame3DView");
        ASSERT_NE(view, nullptr);
        const QPoint centre = view->mapToScene(QPointF{ view->width() / 2, view->height() / 2 }).toPoint();
        for(const CutShortDrag &drag : drags)
        {
            SCOPED_TRACE(drag.name);
            ASSERT_NO_FATAL_FAILURE(YarvoTest::showFrame3DView(drag.viewKey, drag.viewState));
            ASSERT_TRUE(YarvoTest::waitUntilClickable(find(drag.shownItem)));
            QTest::mouseMove(studioWindow(), centre);
            QTest::mousePress(studioWindow(), drag.button, Qt::NoModifier, centre);
            for(int step = 1; step <= 4; ++step)
            {
                QTest::mouseMove(studioWindow(), centre + QPoint{ 10 * step, 5 * step });
            }
            ASSERT_NO_FATAL_FAILURE(YarvoTest::showFrame3DView(drag.otherViewKey, drag.otherViewState));
            QTest::mouseRelease(studioWindow(), drag.button, Qt::NoModifier, centre + QPoint{ 40, 20 });
            ASSERT_NO_FATAL_FAILURE(YarvoTest::showFrame3DView(drag.viewKey, drag.viewState));
            ASSERT_TRUE(YarvoTest::waitUntilClickable(find(drag.shownItem)));

            const double before = drag.zoom();
            turnWheel(centre, 120);
            const double zoomedIn = drag.zoom();
            EXPECT_GT(zoomedIn, before) << "a notch forward zooms in";
            turnWheel(centre, -120);
            EXPECT_LT(drag.zoom(), zoomedIn) << "a notch back zooms out";
        }
        ASSERT_NO_FATAL_FAILURE(YarvoTest::showFrame3DView(Qt::Key_1, "pointCloud"));
    }
} // namespace
