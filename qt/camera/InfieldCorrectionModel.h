#pragma once

#include "qt/application/LatestRun.h"
#include "qt/camera/InfieldCorrectionModelResult.h"

#include <Yarvo/Experimental/Calibration.h>

#include <QObject>
#include <QString>

#include <functional>
#include <optional>
#include <vector>

namespace Yarvo
{
    class Camera;
}

namespace YarvoQt
{
    class Camera;
    struct InfieldCorrectionFigures;

    /// The infield-correction wizard of one camera ("InfieldCorrectionModel"): the board captures
    /// accepted so far, the figures of the correction computed from them, and writing or removing
    /// the camera's correction. The SDK work runs in the camera's API tasks; every field changes
    /// on the GUI thread. The model refuses nothing while busy: the panel disables itself.
    class InfieldCorrectionModel : public QObject
    {
        Q_OBJECT
        Q_PROPERTY(State state READ state NOTIFY stateChanged)
        Q_PROPERTY(QString errorMessage READ errorMessage NOTIFY errorMessageChanged)
        Q_PROPERTY(QString lastCorrectionTimeStamp READ lastCorrectionTimeStamp NOTIFY lastCorrectionTimeStampChanged)
        Q_PROPERTY(QObject *correctionResult READ correctionResult NOTIFY correctionResultChanged)
        Q_PROPERTY(int captureCount READ captureCount NOTIFY captureCountChanged)
        Q_PROPERTY(bool isBusy READ isBusy NOTIFY isBusyChanged)

    public:
        enum State
        {
            Idle = 0,
            Capturing = 1,
            CaptureSuccess = 2,
            CaptureFail = 3,
            Resetting = 4,
            ResetSuccess = 5,
            ResetFail = 6,
            Saving = 7,
            SaveSuccess = 8,
            SaveFail = 9,
        };
        Q_ENUM(State)

        using Inputs = std::vector<Yarvo::Experimental::Calibration::InfieldCorrectionInput>;

        /// The camera builds it with itself as both; the camera's API wrapper runs the model's tasks.
        InfieldCorrectionModel(Camera *parent, Camera *camera);

        State state() const;
        QString errorMessage() const;
        QString lastCorrectionTimeStamp() const;
        /// The figures of the last computation, or null.
        QObject *correctionResult() const;
        int captureCount() const;
        bool isBusy() const;

        /// Captures the board, and on a usable capture recomputes the correction over all captures.
        Q_INVOKABLE void captureAndCalculateCorrection();
        Q_INVOKABLE void saveCorrectionToCamera();
        /// Removes the camera's correction; the captures are dropped at once.
        Q_INVOKABLE void resetCameraCorrection();
        Q_INVOKABLE void resetWizard();

        /// API thread, from the camera's connect task, after the SDK connect.
        void onCameraConnected(const Yarvo::Camera &camera);

    signals:
        void stateChanged();
        void errorMessageChanged();
        void lastCorrectionTimeStampChanged();
        void captureCountChanged();
        void correctionResultChanged();
        void isBusyChanged();

    private:
        void setState(State state, const QString &errorMessage);
        /// Also begins a new run of the wizard: nothing started before reports back to it.
        void clearCapturesAndResult();
        /// Queues `continuation()` to the GUI thread, where it runs only if the wizard is still in
        /// the run `run`: what an operation brings back must not undo a later reset.
        template<typename Continuation>
        void runInOwnerThreadIfSameRun(LatestRun::Number run, Continuation &&continuation);
        void setInputs(Inputs inputs);
        void setResult(InfieldCorrectionFigures figures);
        void setLastCorrectionTimeStamp(const QString &timeStamp);
        /// Runs `change` on the camera's correction in an API task, then shows the correction's
        /// time stamp and `done`, or `failed` with `failedText`.
        void changeCameraCorrection(std::function<void(Yarvo::Camera &)> change,
                                    State done,
                                    State failed,
                                    const char *failedText);
        /// API thread: the board capture of one captureAndCalculateCorrection.
        Yarvo::Frame captureBoard(Yarvo::Camera &camera, LatestRun::Number run, Inputs inputs);

        Camera *m_camera;
        Inputs m_inputs;
        State m_state = Idle;
        QString m_errorMessage;
        QString m_lastCorrectionTimeStamp;
        std::optional<InfieldCorrectionModelResult> m_result;
        /// GUI thread. The wizard's runs, from one drop of the captures to the next.
        LatestRun m_runs;
    };
} // namespace YarvoQt
