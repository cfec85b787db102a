/*
 * Drives the infield-correction wizard from QML. Each Q_INVOKABLE enters through callFromQml,
 * moves the state to a busy value and hands the SDK work to the camera's API thread. That work
 * reports back by posting lambdas to the GUI thread, gated by the run number taken when it
 * started. clearCapturesAndResult begins a new run, so any stale answer is then dropped. Board
 * captures work on a copy of the accepted inputs and replace m_inputs only while their run is
 * current. Save and reset share changeCameraCorrection, and the correction time stamp is refreshed
 * after each change and on every connect, whatever the run.
 */
#include "qt/camera/InfieldCorrectionModel.h"

#include "qt/application/AssignProperty.h"
#include "qt/camera/Camera.h"
#include "qt/camera/InfieldCorrectionFigures.h"
#include "qt/frames/QmlBoundary.h"

#include "sdk/common/Exception.h"
#include "sdk/common/Timestamps.h"

#include <chrono>
#include <utility>

namespace YarvoQt
{
    namespace Calibration = Yarvo::Experimental::Calibration;

    namespace
    {
        constexpr const char *captureFailedText = "Failed to capture.";
        constexpr const char *saveFailedText = "Failed to save the correction to the camera.";
        constexpr const char *resetFailedText = "Failed to reset the camera correction.";

        // Values outside Idle..SaveFail can only come from a cast. Checking first also keeps the
        // shift in isBusyState below the width of unsigned.
        bool isKnown(InfieldCorrectionModel::State state)
        {
            return state >= InfieldCorrectionModel::Idle && state <= InfieldCorrectionModel::SaveFail;
        }

        bool isBusyState(InfieldCorrectionModel::State state)
        {
            if(!isKnown(state))
            {
                throw Yarvo::Exceptions::EnumOutOfRange{ state };
            }
            // One bit per busy state, bits 1, 4 and 7, so busy is 146. Saving (7) gives 128 & 146,
            // which is nonzero; CaptureSuccess (2) gives 4 & 146, which is zero.
            constexpr unsigned busy = (1U << InfieldCorrectionModel::Capturing)
                                      | (1U << InfieldCorrectionModel::Resetting)
                                      | (1U << InfieldCorrectionModel::Saving);
            return (busy & (1U << state)) != 0;
        }

        /// API thread. When the camera's correction was written, in local time; empty without one.
        QString correctionTimeStampText(const Yarvo::Camera &camera)
        {
            if(!Calibration::hasCameraCorrection(camera))
            {
                return {};
            }
            // Drops the part below a second before formatting.
            const auto written = std::chrono::time_point_cast<std::chrono::seconds>(
                Calibration::cameraCorrectionTimestamp(camera));
            return QString::fromStdString(Yarvo::Detail::formatLocalTimestamp(written));
        }
    } // namespace

    template<typename Continuation>
    void InfieldCorrectionModel::runInOwnerThreadIfSameRun(LatestRun::Number run, Continuation &&continuation)
    {
        m_camera->runInOwnerThreadIfLatest(m_runs, run, std::forward<Continuation>(continuation));
    }

    InfieldCorrectionModel::InfieldCorrectionModel(Camera *parent, Camera *camera)
        : QObject{ parent }
        , m_camera{ camera }
    {}

    InfieldCorrectionModel::State InfieldCorrectionModel::state() const
    {
        return m_state;
    }

    QString InfieldCorrectionModel::errorMessage() const
    {
        return m_errorMessage;
    }

    QString InfieldCorrectionModel::lastCorrectionTimeStamp() const
    {
        return m_lastCorrectionTimeStamp;
    }

    QObject *InfieldCorrectionModel::correctionResult() const
    {
        // QML reads through a non-const pointer; the result itself never changes.
        return m_result ? const_cast<InfieldCorrectionModelResult *>(&*m_result) : nullptr;
    }

    int InfieldCorrectionModel::captureCount() const
    {
        return static_cast<int>(m_inputs.size());
    }

    bool InfieldCorrectionModel::isBusy() const
    {
        return isBusyState(m_state);
    }

    void InfieldCorrectionModel::captureAndCalculateCorrection()
    {
        callFromQml([this] {
            setState(Capturing, {});
            // The board capture works on a copy: the list here is only ever touched on this thread.
            m_camera->capture<Yarvo::Frame>(Camera::OneShot,
                                            [this, run = m_runs.latest(), inputs = m_inputs](Yarvo::Camera &camera) {
                                                // The run is taken when the capture is queued, so a
                                                // reset or reconnect before it ends sends its
                                                // outcome nowhere.
                                                return captureBoard(camera, run, inputs);
                                            });
        });
    }

    // The frame goes to the 3D view all the same: it is the camera's capture, not the wizard's.
    Yarvo::Frame InfieldCorrectionModel::captureBoard(Yarvo::Camera &camera, LatestRun::Number run, Inputs inputs)
    {
        // A throw from capturing, detecting or computing marks this run failed and is rethrown, so
        // the capture itself fails too.
        try
        {
            Yarvo::Frame frame = Calibration::captureCalibrationBoard(camera);
            const Calibration::InfieldCorrectionInput input{ Calibration::detectFeaturePoints(frame) };
            // An unusable detection still returns the frame; the wizard only shows the SDK's
            // status description as its error.
            if(input)
            {
                // Appends to this task's copy, so the figures cover every accepted capture, oldest
                // first and the new one last.
                inputs.push_back(input);
                InfieldCorrectionFigures figures = computeInfieldCorrectionFigures(inputs);
                // Posted before the capture pipeline posts the frame, so the figures come first.
                runInOwnerThreadIfSameRun(
                    run, [this, inputs = std::move(inputs), figures = std::move(figures)]() mutable {
                        // The accepted captures grow only here, on the GUI thread and in the same
                        // run; a capture from an earlier run is dropped together with its figures.
                        setInputs(std::move(inputs));
                        setResult(std::move(figures));
                        setState(CaptureSuccess, {});
                    });
            }
            else
            {
                runInOwnerThreadIfSameRun(run, [this, message = QString::fromStdString(input.statusDescription())] {
                    setState(CaptureFail, message);
                });
            }
            return frame;
        }
        catch(...)
        {
            runInOwnerThreadIfSameRun(run, [this] { setState(CaptureFail, captureFailedText); });
            throw;
        }
    }

    void InfieldCorrectionModel::saveCorrectionToCamera()
    {
        callFromQml([this] {
            setState(Saving, {});
            // The panel offers saving only with a result; without one there is nothing to write,
            // and the wizard must not stay busy.
            if(!m_result)
            {
                setState(SaveFail, saveFailedText);
                return;
            }
            // The correction is copied into the task, so a reset that drops m_result while the
            // write waits does not change what is written.
            changeCameraCorrection(
                [correction = m_result->correction()](Yarvo::Camera &camera) {
                    Calibration::writeCameraCorrection(camera, correction);
                },
                SaveSuccess,
                SaveFail,
                saveFailedText);
        });
    }

    void InfieldCorrectionModel::resetCameraCorrection()
    {
        callFromQml([this] {
            setState(Resetting, {});
            // Clearing first begins the new run before changeCameraCorrection takes its run
            // number. The reset's own outcome therefore still shows, while any capture in flight
            // is dropped.
            clearCapturesAndResult();
            changeCameraCorrection(&Calibration::resetCameraCorrection, ResetSuccess, ResetFail, resetFailedText);
        });
    }

    void InfieldCorrectionModel::changeCameraCorrection(std::function<void(Yarvo::Camera &)> change,
                                                        State done,
                                                        State failed,
                                                        const char *failedText)
    {
        // The run is taken when the task is queued, so `done` or `failed` reaches the wizard only
        // if nothing cleared it meanwhile.
        m_camera->runInApiThread(
            [this, run = m_runs.latest(), change = std::move(change), done, failed, failedText](Yarvo::Camera &camera) {
                try
                {
                    change(camera);
                    // The time stamp tells what the camera holds, also once the wizard was reset.
                    m_camera->runInOwnerThread([this, timeStamp = correctionTimeStampText(camera)] {
                        setLastCorrectionTimeStamp(timeStamp);
                    });
                    runInOwnerThreadIfSameRun(run, [this, done] { setState(done, {}); });
                }
                catch(...)
                {
                    runInOwnerThreadIfSameRun(run, [this, failed, failedText] { setState(failed, failedText); });
                    // Rethrown after reporting, so the API task still ends with the failure.
                    throw;
                }
            });
    }

    void InfieldCorrectionModel::resetWizard()
    {
        callFromQml([this] {
            // Starts a new run, so captures, saves or resets still in flight no longer change the
            // state.
            clearCapturesAndResult();
            setState(Idle, {});
        });
    }

    void InfieldCorrectionModel::onCameraConnected(const Yarvo::Camera &camera)
    {
        // The time stamp is read here on the API thread, before posting. The posted part is tied
        // to no run, so every connect clears the wizard and shows the connected camera's time
        // stamp.
        m_camera->runInOwnerThread([this, timeStamp = correctionTimeStampText(camera)] {
            clearCapturesAndResult();
            setState(Idle, {});
            setLastCorrectionTimeStamp(timeStamp);
        });
    }

    void InfieldCorrectionModel::setState(State state, const QString &errorMessage)
    {
        // Notifies only on a real change. isBusyChanged fires only when busyness flips: Capturing
        // to CaptureSuccess fires it, Idle to CaptureFail does not.
        if(state != m_state)
        {
            const bool wasBusy = isBusyState(m_state);
            m_state = state;
            emit stateChanged();
            if(isBusyState(m_state) != wasBusy)
            {
                emit isBusyChanged();
            }
        }
        // Checked on every call, so passing an empty message clears the previous error.
        if(errorMessage != m_errorMessage)
        {
            m_errorMessage = errorMessage;
            emit errorMessageChanged();
        }
    }

    void InfieldCorrectionModel::clearCapturesAndResult()
    {
        // Every earlier run number becomes stale here, before anything is cleared.
        m_runs.begin();
        setInputs({});
        if(m_result)
        {
            m_result.reset();
            emit correctionResultChanged();
        }
    }

    void InfieldCorrectionModel::setInputs(Inputs inputs)
    {
        // Compared before the move, because the old size is gone after it.
        const bool countChanged = inputs.size() != m_inputs.size();
        m_inputs = std::move(inputs);
        if(countChanged)
        {
            emit captureCountChanged();
        }
    }

    void InfieldCorrectionModel::setResult(InfieldCorrectionFigures figures)
    {
        m_result.reset();
        // The result is a QObject and cannot be copied or moved, so it is built inside the
        // optional from the figures' parts. QML must then re-read the pointer when
        // correctionResultChanged arrives.
        m_result.emplace(std::move(figures.correction),
                         figures.expectedDimensionAccuracyError,
                         figures.expectedWorkspaceZMin,
                         figures.expectedWorkspaceZMax,
                         std::move(figures.captureTruenessErrors),
                         figures.averageTruenessError,
                         figures.maximumTruenessError);
        emit correctionResultChanged();
    }

    void InfieldCorrectionModel::setLastCorrectionTimeStamp(const QString &timeStamp)
    {
        assignProperty(this, m_lastCorrectionTimeStamp, timeStamp, &InfieldCorrectionModel::lastCorrectionTimeStampChanged);
    }
} // namespace YarvoQt
