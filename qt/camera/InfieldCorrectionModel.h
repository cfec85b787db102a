#pragma once

#include <QObject>
#include <QString>

namespace Yarvo
{
    class Camera;
}

namespace YarvoQt
{
    /// The infield-correction wizard of one camera ("InfieldCorrectionModel"). For now only the
    /// members that QML and the camera's connect task use: an idle wizard without captures,
    /// whose operations do nothing.
    class InfieldCorrectionModel : public QObject
    {
        Q_OBJECT
        Q_PROPERTY(State state READ state CONSTANT)
        Q_PROPERTY(QString errorMessage READ errorMessage CONSTANT)
        Q_PROPERTY(QString lastCorrectionTimeStamp READ lastCorrectionTimeStamp CONSTANT)
        Q_PROPERTY(QObject *correctionResult READ correctionResult CONSTANT)
        Q_PROPERTY(int captureCount READ captureCount CONSTANT)
        Q_PROPERTY(bool isBusy READ isBusy CONSTANT)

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

        using QObject::QObject;

        State state() const;
        QString errorMessage() const;
        QString lastCorrectionTimeStamp() const;
        QObject *correctionResult() const;
        int captureCount() const;
        bool isBusy() const;

        Q_INVOKABLE void resetWizard();
        Q_INVOKABLE void resetCameraCorrection();

        /// API thread, from the camera's connect task, after the SDK connect.
        void onCameraConnected(const Yarvo::Camera &camera);
    };
} // namespace YarvoQt
