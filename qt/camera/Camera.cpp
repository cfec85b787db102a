/*
 * Presents one SDK camera to QML: its status, capture state, network address and settings models.
 * Lengthy SDK work runs on the API thread, and its results are posted back to the owner thread.
 * Connect and disconnect each take a number from LatestRun, so only the newest operation may
 * settle the status; results posted by a superseded run are dropped. State refreshes carry the
 * clock time at which they were read, and updateFromApiState ignores a read older than the last
 * settle. The settings model it exposes follows the application's current frame view.
 */
#include "qt/camera/Camera.h"

#include "qt/application/Application.h"
#include "qt/application/AssignProperty.h"
#include "qt/camera/InfieldCorrectionModel.h"
#include "qt/settings/SettingsModel.h"
#include "qt/views/FrameView2D.h"

#include "sdk/common/Exception.h"
#include "sdk/datamodel/CameraState.h"

#include <QDebug>
#include <QMetaEnum>

#include <array>
#include <optional>

namespace YarvoQt
{
    namespace
    {
        using SdkStatus = Yarvo::CameraState::Status::ValueType;
        using SdkReason = Yarvo::CameraState::InaccessibleReason::ValueType;

        /// By SDK status value; `connected` maps to nothing: only connect() sets Connected.
        constexpr std::array<std::optional<Camera::CameraStatus>, 9> statusBySdkStatus{
            Camera::Inaccessible, Camera::Busy,          Camera::FirmwareUpdateRequired,
            Camera::FirmwareUpdateInProgress, Camera::Available, Camera::Connecting,
            std::nullopt,         Camera::Disconnecting, Camera::Disappeared,
        };

        // Indexed by the SDK reason value. inaccessibleReasonOf throws for any value past the last
        // entry instead of reading beyond the array.
        constexpr std::array<Camera::InaccessibleReason, 4> reasonBySdkReason{
            Camera::IpConflictWithAnotherCamera,
            Camera::IpConflictWithLocalNetworkAdapter,
            Camera::IpNotInLocalSubnet,
            Camera::IpInMultipleLocalSubnets,
        };

        /// The statuses that an SDK state may replace and set; the others belong to an operation
        /// of this program that is under way.
        bool isReplaceable(Camera::CameraStatus status)
        {
            // One bit per status, so every CameraStatus value has to stay below 32 for the shift
            // to be valid. Connecting, Disconnecting and the firmware-update-in-progress status
            // are left out, so a state read cannot move a camera into or out of them.
            constexpr unsigned replaceable = (1U << Camera::Available) | (1U << Camera::Busy)
                                             | (1U << Camera::FirmwareUpdateRequired) | (1U << Camera::Connected)
                                             | (1U << Camera::Inaccessible) | (1U << Camera::Disappeared);
            // For example, if the current status is Connecting, its bit is clear, so this returns
            // false and updateFromApiState leaves the status as it is.
            return (replaceable & (1U << status)) != 0;
        }

        bool isKnown(Camera::CameraStatus status)
        {
            // Treats Available through Disappeared as one contiguous range of enumerators.
            return status >= Camera::Available && status <= Camera::Disappeared;
        }

        Camera::InaccessibleReason inaccessibleReasonOf(const Yarvo::CameraState &state)
        {
            const auto &reason = state.get<Yarvo::CameraState::InaccessibleReason>();
            // An absent reason means the camera is not inaccessible, so the result is None rather
            // than an error.
            if(!reason.hasValue())
            {
                return Camera::InaccessibleReasonNone;
            }
            const auto value = reason.value();
            const auto index = static_cast<std::size_t>(value);
            if(index >= reasonBySdkReason.size())
            {
                throw Yarvo::Exceptions::EnumOutOfRange{ value };
            }
            return reasonBySdkReason[index];
        }
    } // namespace

    // Model, model name and serial number are read once from the info here. Both settings models
    // and the infield model get this camera as their parent, and also as the camera they work for.
    Camera::Camera(ExecutionContextManager &manager,
                   Application *application,
                   Yarvo::Camera camera,
                   const Yarvo::CameraInfo &info,
                   const Yarvo::CameraState &state,
                   FrameCallback2D showFrame2D,
                   FrameCallback3D showFrame3D)
        : ApiWrapper<Yarvo::Camera>{ manager, std::move(camera) }
        , m_application{ application }
        , m_manager{ &manager }
        , m_showFrame2D{ std::move(showFrame2D) }
        , m_showFrame3D{ std::move(showFrame3D) }
        , m_model{ info.get<Yarvo::CameraInfo::Model>().value() }
        , m_modelName{ QString::fromStdString(info.get<Yarvo::CameraInfo::ModelName>().toString()) }
        , m_serialNumber{ QString::fromStdString(info.get<Yarvo::CameraInfo::SerialNumber>().toString()) }
        , m_settings2DModel{ new SettingsModel<Yarvo::Settings2D>{ this, this } }
        , m_settings3DModel{ new SettingsModel<Yarvo::Settings>{ this, this } }
        , m_infieldCalibrationModel{ new InfieldCorrectionModel{ this, this } }
    {
        // Nothing has settled a status of a new camera yet.
        updateFromApiState(state, StatusClock::Time{});
        // settingsModel() depends on which frame view is current, so every view switch has to
        // re-announce it.
        QObject::connect(m_application, &Application::currentFrameViewChanged, this, &Camera::currentSettingsModelChanged);
        // singleAcquisitionLiveModeOn depends on three things: the capture status, which settings
        // model is current, and that model's count of enabled acquisitions. These connections
        // re-notify it when any of the three changes.
        QObject::connect(this, &Camera::currentSettingsModelChanged, this, &Camera::singleAcquisitionLiveModeOnChanged);
        QObject::connect(this, &Camera::captureStatusChanged, this, &Camera::singleAcquisitionLiveModeOnChanged);
        for(SettingsModelBase *model : { static_cast<SettingsModelBase *>(m_settings2DModel),
                                         static_cast<SettingsModelBase *>(m_settings3DModel) })
        {
            QObject::connect(model,
                             &SettingsModelBase::numEnabledAcquisitionsChanged,
                             this,
                             &Camera::singleAcquisitionLiveModeOnChanged);
        }
    }

    Camera::~Camera() = default;

    Yarvo::CameraInfo::Model::ValueType Camera::model() const
    {
        return m_model;
    }

    QObject *Camera::settingsModel() const
    {
        // Any view other than the 2D view selects the 3D settings.
        return currentViewIs2D() ? settings2DModel() : settings3DModel();
    }

    QObject *Camera::settings2DModel() const
    {
        return m_settings2DModel;
    }

    QObject *Camera::settings3DModel() const
    {
        return m_settings3DModel;
    }

    SettingsModel<Yarvo::Settings> &Camera::settings3D() const
    {
        return *m_settings3DModel;
    }

    SettingsModel<Yarvo::Settings2D> &Camera::settings2D() const
    {
        return *m_settings2DModel;
    }

    QObject *Camera::infieldCalibrationModel() const
    {
        return m_infieldCalibrationModel;
    }

    Camera::CameraStatus Camera::cameraStatus() const
    {
        return m_cameraStatus;
    }

    QString Camera::cameraStatusString() const
    {
        // The text is the enumerator's own name, as the meta-object system knows it.
        return QString::fromLatin1(QMetaEnum::fromType<CameraStatus>().valueToKey(m_cameraStatus));
    }

    Camera::CaptureStatus Camera::captureStatus() const
    {
        return m_captureStatus;
    }

    bool Camera::capturing() const
    {
        return m_captureStatus != Idle;
    }

    bool Camera::liveModeOn() const
    {
        return m_captureStatus == Live;
    }

    bool Camera::singleAcquisitionLiveModeOn() const
    {
        if(m_captureStatus != Live)
        {
            return false;
        }
        // Both settings models derive from SettingsModelBase, so the cast never yields null. The
        // result is true only in live mode with exactly one enabled acquisition.
        return qobject_cast<SettingsModelBase *>(settingsModel())->numEnabledAcquisitions() == 1;
    }

    bool Camera::findingSuggestedSettings() const
    {
        return m_captureStatus == FindingSuggestedSettings;
    }

    bool Camera::stoppingLiveMode() const
    {
        return m_stoppingLiveMode;
    }

    QString Camera::serialNumber() const
    {
        return m_serialNumber;
    }

    QString Camera::modelName() const
    {
        return m_modelName;
    }

    QString Camera::networkIpv4Address() const
    {
        return m_networkIpv4Address;
    }

    Camera::InaccessibleReason Camera::inaccessibleReason() const
    {
        return m_inaccessibleReason;
    }

    void Camera::connect()
    {
        // Connecting is shown at once on the owner thread. Each later connect or disconnect
        // supersedes this one.
        const LatestRun::Number operation = beginStatusOperation(Connecting);
        runInApiThread([this, operation](Yarvo::Camera &camera) {
            bool sdkConnected = false;
            try
            {
                // Guarded by the operation number, so a connect that was superseded while queued
                // does not overwrite the newer operation's status.
                runInOwnerThreadIfCurrent(operation, [this] { setCameraStatus(Connecting); });
                // An SDK camera that is already connected is not connected again, but that still
                // counts as success.
                if(camera.state().get<Yarvo::CameraState::Status>().value() == SdkStatus::connected)
                {
                    qWarning().noquote() << "  connect() called, but API camera object is already connected.";
                }
                else
                {
                    camera.connect();
                }
                // Marks the SDK connection as made, so that a failure in the infield step below
                // still settles as Connected.
                sdkConnected = true;
                m_infieldCalibrationModel->onCameraConnected(camera);
                // The capture status is reset whether or not the operation is still current.
                runInOwnerThread([this] { setCaptureStatus(Idle); });
                settleStatus(operation, Connected);
            }
            catch(...)
            {
                // A failure after the SDK connect leaves the camera connected.
                settleStatus(operation, sdkConnected ? Connected : Available);
                // Rethrown so that the task fails and its error reaches the user once the status
                // is settled.
                throw;
            }
        });
    }

    void Camera::disconnect()
    {
        const LatestRun::Number operation = beginStatusOperation(Disconnecting);
        runInApiThread([this, operation](Yarvo::Camera &camera) {
            try
            {
                // Only a connected SDK camera is disconnected. Otherwise the call only logs a
                // warning and still settles as Available.
                if(camera.state().get<Yarvo::CameraState::Connected>().value())
                {
                    camera.disconnect();
                }
                else
                {
                    qWarning().noquote() << "  disconnect() called, but API camera object is not connected.";
                }
            }
            catch(...)
            {
                // A failed disconnect also ends as Available, and then it rethrows.
                settleStatus(operation, Available);
                throw;
            }
            settleStatus(operation, Available);
        });
    }

    // Worked example: the camera was settled as Connected at clock time 7, and a refresh read at
    // time 5 reports available. Since 5 < 7, the status stays Connected. A read at time 8 would
    // replace it.
    void Camera::updateFromApiState(const Yarvo::CameraState &state, StatusClock::Time readAt)
    {
        const SdkStatus sdkStatus = state.get<Yarvo::CameraState::Status>().value();
        const auto index = static_cast<std::size_t>(sdkStatus);
        if(index >= statusBySdkStatus.size())
        {
            // An SDK status beyond the table's nine entries throws instead of indexing out of
            // range.
            throw Yarvo::Exceptions::EnumOutOfRange{ sdkStatus };
        }
        const std::optional<CameraStatus> mapped = statusBySdkStatus[index];
        // The SDK's connected status maps to nothing, so it never changes the status here. An
        // unchanged status is skipped as well.
        if(mapped && *mapped != m_cameraStatus)
        {
            if(!isKnown(m_cameraStatus))
            {
                // A stored status outside Available..Disappeared throws instead of being shifted
                // in isReplaceable.
                throw Yarvo::Exceptions::EnumOutOfRange{ m_cameraStatus };
            }
            // A state read before an operation settled the status is older than that status.
            if(isReplaceable(m_cameraStatus) && isReplaceable(*mapped) && readAt >= m_statusSettledAt)
            {
                setCameraStatus(*mapped);
            }
        }
        // The address and the inaccessible reason are updated even when the status is kept.
        setNetworkIpv4Address(
            QString::fromStdString(state.get<Yarvo::CameraState::Network::IPV4::Address>().value()));
        setInaccessibleReason(inaccessibleReasonOf(state));
    }

    void Camera::refreshApiState()
    {
        getNewestApiState();
    }

    void Camera::getNewestApiState()
    {
        // A state that cannot be read fails the task before anything is posted: the camera stays
        // as it is and the error reaches the user.
        runInApiThread([this](Yarvo::Camera &camera) {
            // The read time is taken on the API thread before the state is read.
            // updateFromApiState compares it with the time of the last settle.
            const StatusClock::Time readAt = StatusClock::now();
            // The state is captured by value, so the owner thread never touches the SDK camera.
            runInOwnerThread([this, state = camera.state(), readAt] { updateFromApiState(state, readAt); });
        });
    }

    bool Camera::currentViewIs2D() const
    {
        // The comparison is by pointer against the application's 2D view.
        return m_application->currentFrameView() == m_application->frameView2D();
    }

    void Camera::setCameraStatus(CameraStatus status)
    {
        assignProperty(this, m_cameraStatus, status, &Camera::cameraStatusChanged);
    }

    LatestRun::Number Camera::beginStatusOperation(CameraStatus status)
    {
        setCameraStatus(status);
        // The status is set before the number is taken. From then on, every posted settle of an
        // earlier operation fails its isLatest check and is dropped.
        return m_statusOperations.begin();
    }

    void Camera::settleStatus(LatestRun::Number operation, CameraStatus status)
    {
        // The settle time is taken on the API thread when the settle is requested, even if that
        // operation turns out to be superseded.
        const StatusClock::Time settledAt = StatusClock::advance();
        runInOwnerThreadIfCurrent(operation, [this, status, settledAt] {
            // Stored only for the current operation, so a dropped settle never moves the cut-off
            // for older state reads.
            m_statusSettledAt = settledAt;
            setCameraStatus(status);
        });
    }

    void Camera::setCaptureStatus(CaptureStatus status)
    {
        assignProperty(this, m_captureStatus, status, &Camera::captureStatusChanged);
    }

    void Camera::setStoppingLiveMode(bool stopping)
    {
        assignProperty(this, m_stoppingLiveMode, stopping, &Camera::stoppingLiveModeChanged);
    }

    void Camera::setNetworkIpv4Address(const QString &address)
    {
        assignProperty(this, m_networkIpv4Address, address, &Camera::networkIpv4AddressChanged);
    }

    void Camera::setInaccessibleReason(InaccessibleReason reason)
    {
        assignProperty(this, m_inaccessibleReason, reason, &Camera::inaccessibleReasonChanged);
    }

    void Camera::setModelName(const QString &modelName)
    {
        assignProperty(this, m_modelName, modelName, &Camera::modelNameChanged);
    }

    void Camera::setSerialNumber(const QString &serialNumber)
    {
        assignProperty(this, m_serialNumber, serialNumber, &Camera::serialNumberChanged);
    }

    void Camera::reportError(const std::exception &error)
    {
        // Camera task errors are turned into text here and go out through the manager's single
        // error signal, together with those of every other wrapper.
        m_manager->onApiWrapperError(QString::fromStdString(Yarvo::toString(error)));
    }
} // namespace YarvoQt
