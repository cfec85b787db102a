// The capture pipeline and live mode of Camera.
#include "qt/camera/Camera.h"

#include "qt/application/Application.h"
#include "qt/frames/MakeFrames.h"
#include "qt/frames/QmlBoundary.h"
#include "qt/settings/SettingsModel.h"
#include "qt/views/FrameView2D.h"
#include "qt/views/FrameView3D.h"

#include "sdk/common/Exception.h"

#include <Yarvo/Processing.h>

#include <fmt/format.h>

namespace YarvoQt
{
    namespace
    {
        // Blocks the API thread until the frame's point cloud is processed, so the capture time
        // measured around it covers processing as well as acquisition.
        void waitUntilComplete(const Yarvo::Frame &frame)
        {
            Yarvo::Detail::waitUntilProcessingIsComplete(frame.pointCloud());
        }

        void waitUntilComplete(const Yarvo::Frame2D &frame)
        {
            Yarvo::Detail::waitUntilProcessingIsComplete(frame);
        }
    } // namespace

    void Camera::capture()
    {
        callFromQml([this] { capture(OneShot); });
    }

    void Camera::startLive()
    {
        callFromQml([this] { capture(StartLive); });
    }

    void Camera::stopLive()
    {
        // Only raises the flag; the live run reads it in continueLiveMode when the next frame
        // arrives, so a frame already in flight is still shown before live mode ends.
        setStoppingLiveMode(true);
    }

    void Camera::capture(CaptureOption option)
    {
        // The settings of this moment: each capture of a live run takes them anew. Settings that
        // the SDK refuses were shown to the user, and the capture ends.
        if(currentViewIs2D())
        {
            if(const auto settings = m_settings2DModel->toApiSettingsOrReportError())
            {
                capture2D(option, *settings);
            }
            else
            {
                endCaptureAfterFailure();
            }
        }
        else
        {
            const QObject *model = settingsModel();
            // The 3D branch accepts only the 3D settings model as the current one; any other model
            // is a program fault and throws.
            if(model != m_settings3DModel)
            {
                throw Yarvo::Exceptions::Logic{ fmt::format("{}: Unhandled SettingsModel {}, ptr={}",
                                                            "capture",
                                                            model->metaObject()->className(),
                                                            fmt::ptr(model)) };
            }
            if(const auto settings = m_settings3DModel->toApiSettingsOrReportError())
            {
                capture3D(option, *settings);
            }
            else
            {
                endCaptureAfterFailure();
            }
        }
    }

    void Camera::capture3D(CaptureOption option, const Yarvo::Settings &settings)
    {
        capture<Yarvo::Frame>(option, [settings](Yarvo::Camera &camera) { return camera.capture(settings); });
    }

    void Camera::capture2D(CaptureOption option, const Yarvo::Settings2D &settings)
    {
        capture<Yarvo::Frame2D>(option, [settings](Yarvo::Camera &camera) { return camera.capture(settings); });
    }

    template<typename T>
    void Camera::capture(CaptureOption option, std::function<T(Yarvo::Camera &)> captureFunction)
    {
        // Set on the GUI thread before the task is queued, so capturing() is true at once;
        // StartLive and ContinueLive both map to Live.
        setCaptureStatus(option == OneShot ? Single : Live);
        runInApiThread([this, option, captureFunction = std::move(captureFunction)](Yarvo::Camera &camera) {
            try
            {
                // The span covers the capture and the wait for processing: for example 120 ms of
                // capture plus 30 ms of processing gives 150000 µs.
                const auto start = std::chrono::system_clock::now();
                T frame = captureFunction(camera);
                waitUntilComplete(frame);
                const auto captureTime =
                    std::chrono::duration_cast<std::chrono::microseconds>(std::chrono::system_clock::now() - start);
                // The lambda is mutable so the frame it owns can be moved on into onFrameCaptured.
                runInOwnerThread([this, frame = std::move(frame), captureTime]() mutable {
                    onFrameCaptured(std::move(frame), captureTime);
                });
                if(option == OneShot)
                {
                    // Runs after the delivery, so the frame is on show before the status is idle.
                    runInOwnerThread([this] { setCaptureStatus(Idle); });
                }
            }
            catch(...)
            {
                // The reset is posted and the exception rethrown, so the status goes back to idle
                // while the failure still propagates out of the API task.
                runInOwnerThread([this] { endCaptureAfterFailure(); });
                throw;
            }
        });
    }

    // The template is defined only in this file, so these two instantiations are the versions
    // other files link against.
    template void Camera::capture<Yarvo::Frame>(CaptureOption, std::function<Yarvo::Frame(Yarvo::Camera &)>);
    template void Camera::capture<Yarvo::Frame2D>(CaptureOption, std::function<Yarvo::Frame2D(Yarvo::Camera &)>);

    void Camera::endCaptureAfterFailure()
    {
        setCaptureStatus(Idle);
        setStoppingLiveMode(false);
    }

    // A live frame that was in flight when the user switched to the other view still goes to its
    // own view, but does not make that view current again: the live run goes on in the view the
    // user chose, instead of flipping between the two with every frame.
    void Camera::onFrameCaptured(Yarvo::Frame frame, std::chrono::microseconds captureTime)
    {
        // Read before continueLiveMode, which can change the status: if the next capture's
        // settings are refused, endCaptureAfterFailure sets Idle synchronously, and reading
        // afterwards would wrongly count the frame as not switched.
        const bool userSwitchedView = m_captureStatus == Live && currentViewIs2D();
        continueLiveMode();
        if(userSwitchedView)
        {
            // Goes into the 3D view directly instead of through the show callback, so the view the
            // user picked stays current.
            m_application->frameView3D()->setCurrentFrame(makeApiWrapperPtr(*m_manager, std::move(frame), captureTime));
            return;
        }
        deliverFrame3D(std::move(frame), captureTime);
    }

    void Camera::onFrameCaptured(Yarvo::Frame2D frame, std::chrono::microseconds captureTime)
    {
        const bool userSwitchedView = m_captureStatus == Live && !currentViewIs2D();
        continueLiveMode();
        if(userSwitchedView)
        {
            m_application->frameView2D()->setCurrentFrame(makeApiWrapperPtr(*m_manager, std::move(frame), captureTime));
            return;
        }
        deliverFrame2D(std::move(frame), captureTime);
    }

    void Camera::continueLiveMode()
    {
        // Single captures, including the capture assistant's one-shot capture, have nothing to
        // continue.
        if(m_captureStatus != Live)
        {
            return;
        }
        // Posting the reset queues it behind the current onFrameCaptured call, so the frame is
        // delivered before the status turns idle and the stop flag clears.
        if(m_stoppingLiveMode)
        {
            // After this frame has been shown.
            runInOwnerThread([this] {
                setCaptureStatus(Idle);
                setStoppingLiveMode(false);
            });
        }
        else
        {
            // Goes back through capture(CaptureOption), so each live frame reads the current view
            // and settings again.
            capture(ContinueLive);
        }
    }

    void Camera::deliverFrame3D(Yarvo::Frame frame, std::chrono::microseconds captureTime)
    {
        m_showFrame3D(makeApiWrapperPtr(*m_manager, std::move(frame), captureTime));
    }

    void Camera::deliverFrame2D(Yarvo::Frame2D frame, std::chrono::microseconds captureTime)
    {
        m_showFrame2D(makeApiWrapperPtr(*m_manager, std::move(frame), captureTime));
    }
} // namespace YarvoQt
