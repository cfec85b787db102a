#pragma once

#include "qt/application/ApiWrapper.h"
#include "qt/application/ApiWrapperPtr.h"
#include "qt/camera/StatusClock.h"
#include "qt/frames/Frame2D.h"
#include "qt/frames/Frame3D.h"

#include "sdk/datamodel/CameraInfo.h"

#include <Yarvo/Camera.h>

#include <QObject>
#include <QString>
#include <QUrl>

#include <chrono>
#include <cstdint>
#include <exception>
#include <functional>
#include <memory>

namespace Yarvo
{
    class CameraState;
}

namespace YarvoQt
{
    class Application;
    class InfieldCorrectionModel;
    template<typename T>
    class SettingsModel;

    /// One discovered camera as QML sees it ("Camera"): its identity, its status machines, and
    /// connect, disconnect, capture and live mode. The SDK camera lives in the camera's API
    /// wrapper; its operations run as tasks on the API thread, one at a time, while discovery
    /// reads its info and state on its own thread and the settings models query its info on the
    /// GUI thread (the SDK allows calls on one camera from several threads at once). Every status
    /// change happens on the GUI thread.
    class Camera
        : public QObject
        , public ApiWrapper<Yarvo::Camera>
    {
        Q_OBJECT
        Q_PROPERTY(QObject *settingsModel READ settingsModel NOTIFY currentSettingsModelChanged)
        Q_PROPERTY(QObject *settings2DModel READ settings2DModel CONSTANT)
        Q_PROPERTY(QObject *settings3DModel READ settings3DModel CONSTANT)
        Q_PROPERTY(QObject *infieldCalibrationModel READ infieldCalibrationModel CONSTANT)
        Q_PROPERTY(CameraStatus cameraStatus READ cameraStatus NOTIFY cameraStatusChanged)
        Q_PROPERTY(QString cameraStatusString READ cameraStatusString NOTIFY cameraStatusChanged)
        Q_PROPERTY(bool capturing READ capturing NOTIFY captureStatusChanged)
        Q_PROPERTY(bool liveModeOn READ liveModeOn NOTIFY captureStatusChanged)
        Q_PROPERTY(bool singleAcquisitionLiveModeOn READ singleAcquisitionLiveModeOn NOTIFY
                       singleAcquisitionLiveModeOnChanged)
        Q_PROPERTY(bool findingSuggestedSettings READ findingSuggestedSettings NOTIFY captureStatusChanged)
        Q_PROPERTY(bool stoppingLiveMode READ stoppingLiveMode NOTIFY stoppingLiveModeChanged)
        Q_PROPERTY(QString serialNumber READ serialNumber NOTIFY serialNumberChanged)
        Q_PROPERTY(QString modelName READ modelName NOTIFY modelNameChanged)
        Q_PROPERTY(QString networkIpv4Address READ networkIpv4Address NOTIFY networkIpv4AddressChanged)
        Q_PROPERTY(InaccessibleReason inaccessibleReason READ inaccessibleReason NOTIFY inaccessibleReasonChanged)

    public:
        enum CameraStatus
        {
            Available = 0,
            Busy = 1,
            FirmwareUpdateRequired = 2,
            FirmwareUpdateInProgress = 3,
            Connecting = 4,
            Connected = 5,
            Inaccessible = 6,
            Disconnecting = 7,
            Disappeared = 8,
        };
        Q_ENUM(CameraStatus)

        enum CaptureStatus
        {
            Idle = 0,
            Single = 1,
            Live = 2,
            FindingSuggestedSettings = 3,
        };
        Q_ENUM(CaptureStatus)

        enum InaccessibleReason
        {
            InaccessibleReasonNone = 0,
            IpNotInLocalSubnet = 1,
            IpConflictWithAnotherCamera = 2,
            IpConflictWithLocalNetworkAdapter = 3,
            IpInMultipleLocalSubnets = 4,
        };
        Q_ENUM(InaccessibleReason)

        enum CaptureOption
        {
            OneShot = 0,
            StartLive = 1,
            ContinueLive = 2,
        };

        using FrameCallback2D = std::function<void(ApiWrapperPtr<Frame2D>)>;
        using FrameCallback3D = std::function<void(ApiWrapperPtr<Frame3D>)>;

        Camera(ExecutionContextManager &manager,
               Application *application,
               Yarvo::Camera camera,
               const Yarvo::CameraInfo &info,
               const Yarvo::CameraState &state,
               FrameCallback2D showFrame2D,
               FrameCallback3D showFrame3D);
        ~Camera() override;

        Yarvo::CameraInfo::Model::ValueType model() const;

        QObject *settingsModel() const;
        QObject *settings2DModel() const;
        QObject *settings3DModel() const;
        QObject *infieldCalibrationModel() const;
        CameraStatus cameraStatus() const;
        QString cameraStatusString() const;
        CaptureStatus captureStatus() const;
        bool capturing() const;
        bool liveModeOn() const;
        bool singleAcquisitionLiveModeOn() const;
        bool findingSuggestedSettings() const;
        bool stoppingLiveMode() const;
        QString serialNumber() const;
        QString modelName() const;
        QString networkIpv4Address() const;
        InaccessibleReason inaccessibleReason() const;

        // QML's operations. They hide QObject::connect and QObject::disconnect inside this class,
        // so the class itself always names those as QObject::connect.
        Q_INVOKABLE void connect();
        Q_INVOKABLE void disconnect();
        Q_INVOKABLE void capture();
        Q_INVOKABLE void startLive();
        Q_INVOKABLE void stopLive();
        /// Imports a settings file (".yml"): 2D settings when its root has "Settings2D", else 3D.
        Q_INVOKABLE void loadSettingsFromFile(const QUrl &fileUrl);
        /// Takes a 2D or 3D frame's settings into the matching model, after every queued API task.
        Q_INVOKABLE void setSettingsFromFrame(YarvoQt::FrameBase *frame);
        /// Asks the capture assistant for 3D settings, captures with them and keeps them.
        Q_INVOKABLE void suggestSettingsAndCapture();
        /// Installs the SDK's firmware, reporting progress, and then connects.
        Q_INVOKABLE void updateFirmware();

        /// GUI thread. Applies an SDK state from discovery or a refresh, read after `readAt` (see
        /// StatusClock): its status replaces none that an operation settled later than that.
        void updateFromApiState(const Yarvo::CameraState &state, StatusClock::Time readAt);
        /// Reads the state from the SDK on the API thread and then applies it; a state that cannot
        /// be read changes nothing, and the error reaches the user.
        void refreshApiState();

        /// Captures 3D or 2D with the settings of this moment, by the current frame view.
        void capture(CaptureOption option);
        void capture3D(CaptureOption option, const Yarvo::Settings &settings);
        void capture2D(CaptureOption option, const Yarvo::Settings2D &settings);
        /// Runs `captureFunction` on the API thread, times it with the wait for processing, and
        /// delivers its frame to the matching frame view. T is Yarvo::Frame or Yarvo::Frame2D.
        template<typename T>
        void capture(CaptureOption option, std::function<T(Yarvo::Camera &)> captureFunction);

        SettingsModel<Yarvo::Settings> &settings3D() const;
        SettingsModel<Yarvo::Settings2D> &settings2D() const;

        /// Shows an error of the GUI thread to the user the way task errors are shown.
        void reportError(const std::exception &error);

        /// The SDK camera for the quick read-only queries that the settings models make on the
        /// GUI thread (limits, defaults, valid values); all other SDK work goes through a task.
        const Yarvo::Camera &sdkCamera() const
        {
            return apiObject();
        }

    signals:
        void cameraStatusChanged();
        /// Declared for QML; the status signals carry every change.
        void cameraStateChanged();
        void captureStatusChanged();
        void currentSettingsModelChanged();
        void singleAcquisitionLiveModeOnChanged();
        void stoppingLiveModeChanged();
        void serialNumberChanged();
        void modelNameChanged();
        void networkIpv4AddressChanged();
        void inaccessibleReasonChanged();
        void firmwareUpdateProgress(float progressPercentage, QString updateStageDescription);

    private:
        bool currentViewIs2D() const;
        void setCameraStatus(CameraStatus status);
        /// API thread, once an operation's SDK work is done: posts the status it ends in, marked
        /// as settled now, so that no state read before replaces it.
        void settleStatus(LatestRun::Number operation, CameraStatus status);
        /// Connect, disconnect and firmware update each begin with a status of their own and
        /// post the later ones. Sets `status` and returns the number of the new operation.
        LatestRun::Number beginStatusOperation(CameraStatus status);
        /// Queues `continuation()` to the GUI thread, where it runs only if no later operation has
        /// begun meanwhile: a superseded operation's result never overwrites a newer status.
        template<typename Continuation>
        void runInOwnerThreadIfCurrent(LatestRun::Number operation, Continuation &&continuation)
        {
            runInOwnerThreadIfLatest(m_statusOperations, operation, std::forward<Continuation>(continuation));
        }
        void setCaptureStatus(CaptureStatus status);
        void setStoppingLiveMode(bool stopping);
        void setNetworkIpv4Address(const QString &address);
        void setInaccessibleReason(InaccessibleReason reason);
        // The constructor sets the identity texts once; nothing changes them afterwards.
        void setModelName(const QString &modelName);
        void setSerialNumber(const QString &serialNumber);
        void getNewestApiState();
        /// After a failed capture: idle, and no stop request left over for the next live run.
        void endCaptureAfterFailure();
        void onFrameCaptured(Yarvo::Frame frame, std::chrono::microseconds captureTime);
        void onFrameCaptured(Yarvo::Frame2D frame, std::chrono::microseconds captureTime);
        /// Queues the next live capture or ends live mode, before the frame is shown.
        void continueLiveMode();
        void deliverFrame3D(Yarvo::Frame frame, std::chrono::microseconds captureTime);
        void deliverFrame2D(Yarvo::Frame2D frame, std::chrono::microseconds captureTime);

        Application *m_application;
        ExecutionContextManager *m_manager;
        FrameCallback2D m_showFrame2D;
        FrameCallback3D m_showFrame3D;
        Yarvo::CameraInfo::Model::ValueType m_model;
        QString m_modelName;
        QString m_serialNumber;
        QString m_networkIpv4Address;
        CameraStatus m_cameraStatus = Available;
        LatestRun m_statusOperations;
        StatusClock::Time m_statusSettledAt = 0;
        CaptureStatus m_captureStatus = Idle;
        InaccessibleReason m_inaccessibleReason = InaccessibleReasonNone;
        bool m_stoppingLiveMode = false;
        SettingsModel<Yarvo::Settings2D> *m_settings2DModel;
        SettingsModel<Yarvo::Settings> *m_settings3DModel;
        InfieldCorrectionModel *m_infieldCalibrationModel;
    };
} // namespace YarvoQt
