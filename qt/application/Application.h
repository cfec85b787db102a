#pragma once

#include "qt/application/ApiWrapper.h"
#include "qt/application/ApiWrapperPtr.h"
#include "qt/application/ApplicationBase.h"
#include "qt/application/ComputeDevice.h"
#include "qt/camera/ApiCameraWithMeta.h"
#include "qt/camera/Camera.h"
#include "qt/camera/CamerasScannerThread.h"
#include "qt/views/FrameView2D.h"
#include "qt/views/FrameView3D.h"

#include <Yarvo/Application.h>

#include <QList>
#include <QObject>
#include <QString>
#include <QUrl>

#include <memory>
#include <optional>
#include <vector>

namespace YarvoQt
{
    /// The camera-facing application object, QML's "yarvo": the SDK application on the API thread,
    /// camera discovery, the camera list with its primary camera, the two frame views and which one
    /// is current, opening files, and the one `error` signal that carries every error text to QML.
    class Application
        : public QObject
        , public ApplicationBase
        , public ApiWrapper<Yarvo::Application>
    {
        Q_OBJECT
        Q_PROPERTY(QList<QObject *> cameras READ cameras NOTIFY camerasChanged)
        Q_PROPERTY(YarvoQt::Camera *primaryCamera READ primaryCamera WRITE setPrimaryCamera NOTIFY primaryCameraChanged)
        Q_PROPERTY(bool hasCameras READ hasCameras NOTIFY hasCamerasChanged)
        Q_PROPERTY(YarvoQt::ComputeDevice *computeDevice READ computeDevice NOTIFY computeDeviceChanged)
        Q_PROPERTY(YarvoQt::FrameViewBase *currentFrameView READ currentFrameView WRITE setCurrentFrameView NOTIFY
                       currentFrameViewChanged)
        Q_PROPERTY(YarvoQt::FrameView2D *frameView2D READ frameView2D CONSTANT)
        Q_PROPERTY(YarvoQt::FrameView3D *frameView3D READ frameView3D CONSTANT)
        Q_PROPERTY(bool scanningForCameras READ scanningForCameras NOTIFY scanningForCamerasChanged)
        Q_PROPERTY(bool hasScannedForCamerasAtLeastOnce READ hasScannedForCamerasAtLeastOnce NOTIFY
                       hasScannedForCamerasAtLeastOnceChanged)
        Q_PROPERTY(bool camerasYmlPresent READ camerasYmlPresent NOTIFY camerasYmlDescriptionChanged)
        Q_PROPERTY(QString camerasYmlDescription READ camerasYmlDescription NOTIFY camerasYmlDescriptionChanged)

    public:
        /// Starts the API thread and the SDK; throws if the SDK cannot start. Discovery begins
        /// with `start`, waiting between scans as `scanWaits` says.
        explicit Application(QString fileCameraPath, CamerasScannerThread::Waits scanWaits = {});
        /// Stops discovery and the API thread; the SDK objects are released there, the SDK last.
        ~Application() override;

        /// The version of the camera SDK the program is built against.
        static QString apiVersion();

        /// Once, after the main window has loaded: the file camera, the compute device, then discovery.
        void start();

        /// Exactly one file, or an error.
        void openFiles(const QList<QUrl> &fileUrls, bool reset3DView);
        /// A frame file (".ydf") or, for the primary camera, a settings file (".yml").
        void openFile(const QUrl &fileUrl, bool reset3DView);
        void loadFrameFromFile(const QUrl &fileUrl, bool reset3DView);

        QList<QObject *> cameras() const;
        Camera *primaryCamera() const;
        void setPrimaryCamera(Camera *camera);
        bool hasCameras() const;
        ComputeDevice *computeDevice() const;
        FrameViewBase *currentFrameView() const;
        /// Throws Yarvo::Exceptions::Logic for anything but the two frame views.
        void setCurrentFrameView(FrameViewBase *view);
        FrameView2D *frameView2D() const;
        FrameView3D *frameView3D() const;
        bool scanningForCameras() const;
        bool hasScannedForCamerasAtLeastOnce() const;
        bool camerasYmlPresent() const;
        QString camerasYmlDescription() const;

        Q_INVOKABLE void triggerNewScanForCameras();

        /// The frame callbacks of every camera: the frame becomes the current frame of its view,
        /// and that view becomes current.
        void showFrame2D(ApiWrapperPtr<Frame2D> frame);
        void showFrame3D(ApiWrapperPtr<Frame3D> frame);

    signals:
        void camerasChanged();
        void primaryCameraChanged();
        void hasCamerasChanged();
        void computeDeviceChanged();
        void currentFrameViewChanged();
        void scanningForCamerasChanged();
        void hasScannedForCamerasAtLeastOnceChanged();
        void camerasYmlDescriptionChanged();
        void requestResetViewportCamera();
        void error(QString error);

    private:
        void onCamerasUpdated();
        void setScanningForCameras(bool scanning);
        void setHasScannedForCamerasAtLeastOnce(bool scanned);
        void updateHasCameras();
        void updateCamerasYmlNote(const Yarvo::Detail::CamerasYmlInfo &info);
        void addCamera(const ApiCameraWithMeta &camera);
        void removeCamera(Camera *camera);
        /// Tells the user when a new frame cannot be drawn in full (see notShownMessage).
        void reportWhatIsNotShown(const FrameBase *frame);

        std::unique_ptr<CamerasScannerThread> m_scanner;
        std::optional<ApiCameraWithMeta> m_fileCamera;
        std::vector<ApiWrapperPtr<Camera>> m_cameras;
        Camera *m_primaryCamera = nullptr;
        bool m_hasCameras = false;
        ComputeDevice *m_computeDevice = nullptr;
        std::unique_ptr<FrameView2D> m_frameView2D;
        std::unique_ptr<FrameView3D> m_frameView3D;
        FrameViewBase *m_currentFrameView;
        bool m_scanningForCameras = false;
        bool m_hasScannedForCamerasAtLeastOnce = false;
        bool m_resetViewport = true;
        QString m_lastFrameProblem;
        QString m_fileCameraPath;
        std::optional<QString> m_camerasYmlNote;
    };
} // namespace YarvoQt
