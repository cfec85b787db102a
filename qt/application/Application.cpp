/*
 * Implements the GUI-side application model, which wraps the SDK application in an ApiWrapper: SDK
 * calls run as tasks on the API thread, and their results come back through owner-thread
 * continuations that change members on the GUI thread. A scanner thread lists cameras and notifies
 * onCamerasUpdated over a queued connection. That method matches the scan to the held Camera
 * models by serial number, then adds, updates or removes models. Choosing the primary camera
 * connects it and disconnects the previous one. Frames from cameras or frame files go through
 * showFrame2D or showFrame3D to the two views, which report drawing problems and reset the 3D
 * viewport on request.
 */
#include "qt/application/Application.h"

#include "qt/application/AssignProperty.h"
#include "qt/application/QmlTypes.h"
#include "qt/frames/FileSaving.h"
#include "qt/frames/MakeFrames.h"
#include "qt/views/NotShownMessage.h"

#include "sdk/common/CoreLibraryVersion.h"
#include "sdk/common/Exception.h"

#include <QDebug>
#include <QFileInfo>

#include <algorithm>

namespace YarvoQt
{
    // The scanner gets a pointer to the SDK application so that the discovery thread can list
    // cameras outside the API thread. The 3D view is the current view until a 2D frame is shown.
    Application::Application(QString fileCameraPath, CamerasScannerThread::Waits scanWaits)
        : ApiWrapper<Yarvo::Application>{ m_executionContextManager,
                                          Yarvo::Application{ Yarvo::Version::coreLibraryVersion() } }
        , m_scanner{ std::make_unique<CamerasScannerThread>(&apiObject(), scanWaits) }
        , m_frameView2D{ std::make_unique<FrameView2D>(this) }
        , m_frameView3D{ std::make_unique<FrameView3D>(this) }
        , m_currentFrameView{ m_frameView3D.get() }
        , m_fileCameraPath{ std::move(fileCameraPath) }
    {
        registerQmlTypes();
        // The manager's errors are re-emitted directly in the emitting thread. The scanner's
        // signals are queued, so their slots run on this object's thread and may touch the camera
        // list.
        connect(&m_executionContextManager, &ExecutionContextManager::error, this, &Application::error, Qt::DirectConnection);
        connect(m_scanner.get(), &CamerasScannerThread::camerasUpdated, this, &Application::onCamerasUpdated, Qt::QueuedConnection);
        connect(m_scanner.get(),
                &CamerasScannerThread::scanningForCamerasChanged,
                this,
                &Application::setScanningForCameras,
                Qt::QueuedConnection);
        connect(m_scanner.get(), &CamerasScannerThread::error, this, &Application::error, Qt::QueuedConnection);
    }

    // The scanner is stopped first so it no longer uses the SDK application. Then shutdown skips
    // the queued tasks, with an empty drained action because the members go anyway, and only after
    // that does the API thread stop.
    Application::~Application()
    {
        if(m_scanner->isRunning())
        {
            m_scanner->requestStop();
        }
        shutdown([] {});
        m_executionContextManager.stopThread();
        // The members go now, in reverse order: views, cameras, file camera, scanner. Their SDK
        // objects wait in the stopped API thread's queue, which the manager releases last.
    }

    QString Application::apiVersion()
    {
        return QString::fromStdString(Yarvo::Version::coreLibraryVersion());
    }

    // The three tasks run on the API thread in posting order, and their continuations run on the
    // GUI thread in the same order. So the file camera is stored and the compute device set before
    // the scanner starts.
    void Application::start()
    {
        if(!m_fileCameraPath.isEmpty())
        {
            qDebug().noquote() << "Loading file camera:" << m_fileCameraPath;
            // The path is converted to std::string here because the task runs on another thread.
            // The created camera is moved into the continuation and reaches m_fileCamera only on
            // the GUI thread.
            runInApiThread([this, path = m_fileCameraPath.toStdString()](Yarvo::Application &application) {
                ApiCameraWithMeta fileCamera{ application.createFileCamera(path) };
                runInOwnerThread([this, fileCamera = std::move(fileCamera)]() mutable {
                    m_fileCamera = std::move(fileCamera);
                });
            });
        }
        runInApiThread([this](Yarvo::Application &application) {
            // The device is queried on the API thread and copied into the continuation. The
            // ComputeDevice object is built and announced on the GUI thread.
            runInOwnerThread([this, device = application.computeDevice()] {
                m_computeDevice = new ComputeDevice{ this, device };
                emit computeDeviceChanged();
            });
        });
        // Discovery begins behind the tasks above, so it lists the file camera from the first scan.
        runInApiThread([this](Yarvo::Application &) {
            runInOwnerThread([this] { m_scanner->start(QThread::InheritPriority); });
        });
    }

    void Application::openFiles(const QList<QUrl> &fileUrls, bool reset3DView)
    {
        // Dropping two files, for example, shows the error and opens neither.
        if(fileUrls.size() != 1)
        {
            emit error("You can only open one file at once.");
            return;
        }
        openFile(fileUrls.front(), reset3DView);
    }

    void Application::openFile(const QUrl &fileUrl, bool reset3DView)
    {
        const QString path = fileUrl.toLocalFile();
        // The suffix is lower-cased, so "Scan.YDF" is handled like "scan.ydf".
        const QString suffix = QFileInfo{ path }.suffix().toLower();
        if(suffix == "ydf")
        {
            // The capture's next frame would replace the opened one before the user saw it.
            if(m_primaryCamera != nullptr && m_primaryCamera->capturing())
            {
                emit error("Cannot open frame file while capturing");
                return;
            }
            loadFrameFromFile(fileUrl, reset3DView);
        }
        else if(suffix == "yml")
        {
            if(m_primaryCamera == nullptr)
            {
                emit error("You must connect to a camera before you can open a .yml file.");
                return;
            }
            // Only the primary camera takes settings, which is why a .yml file needs one.
            m_primaryCamera->loadSettingsFromFile(fileUrl);
        }
        else
        {
            emit error(path + " can not be opened. This file type is not supported.");
        }
    }

    void Application::loadFrameFromFile(const QUrl &fileUrl, bool reset3DView)
    {
        // The file is read on the API thread. If readFrameFile throws, the task ends there, no
        // continuation is posted, and the wrapper reports the exception as an error.
        runInApiThread([this, path = fileUrl.toLocalFile(), reset3DView](Yarvo::Application &) {
            FrameFileContents contents = readFrameFile(toLocal8BitStdString(path));
            runInOwnerThread([this, contents = std::move(contents), path, reset3DView]() mutable {
                // Set before showFrame3D so that this frame resets the viewport when reset3DView
                // is true; showFrame3D then clears the flag.
                m_resetViewport = reset3DView;
                showFrame3D(makeApiWrapperPtr(m_executionContextManager, std::move(contents), path));
                // With reset3DView the next 3D frame resets the view as well; without it, a reset
                // pending from a change of primary camera is dropped.
                m_resetViewport = reset3DView;
            });
        });
    }

    QList<QObject *> Application::cameras() const
    {
        QList<QObject *> list;
        for(const auto &camera : m_cameras)
        {
            list.append(camera.get());
        }
        return list;
    }

    Camera *Application::primaryCamera() const
    {
        return m_primaryCamera;
    }

    void Application::setPrimaryCamera(Camera *camera)
    {
        // Re-selecting the current camera does nothing, so no reconnect and no viewport reset
        // happen.
        if(camera == m_primaryCamera)
        {
            return;
        }
        Camera *previous = m_primaryCamera;
        m_primaryCamera = camera;
        emit primaryCameraChanged();
        // The next 3D frame, which comes from the new camera, resets the viewport.
        m_resetViewport = true;
        // One chosen again while its disconnect is still under way connects behind it.
        if(camera != nullptr
           && (camera->cameraStatus() == Camera::Available || camera->cameraStatus() == Camera::Disconnecting))
        {
            // The new camera connects before the previous one disconnects. A previous camera that
            // is only Available or Disconnecting is left alone.
            camera->connect();
        }
        if(previous != nullptr
           && (previous->cameraStatus() == Camera::Connecting || previous->cameraStatus() == Camera::Connected))
        {
            previous->disconnect();
        }
    }

    bool Application::hasCameras() const
    {
        return m_hasCameras;
    }

    ComputeDevice *Application::computeDevice() const
    {
        return m_computeDevice;
    }

    FrameViewBase *Application::currentFrameView() const
    {
        return m_currentFrameView;
    }

    void Application::setCurrentFrameView(FrameViewBase *view)
    {
        if(view == m_currentFrameView)
        {
            return;
        }
        // Only the two owned views are allowed; any other pointer throws a Logic exception and
        // leaves the current view unchanged.
        if(view != m_frameView2D.get() && view != m_frameView3D.get())
        {
            throw Yarvo::Exceptions::Logic{ "currentFrameView is not equal to 2D or 3D frame view" };
        }
        m_currentFrameView = view;
        emit currentFrameViewChanged();
    }

    FrameView2D *Application::frameView2D() const
    {
        return m_frameView2D.get();
    }

    FrameView3D *Application::frameView3D() const
    {
        return m_frameView3D.get();
    }

    bool Application::scanningForCameras() const
    {
        return m_scanningForCameras;
    }

    bool Application::hasScannedForCamerasAtLeastOnce() const
    {
        return m_hasScannedForCamerasAtLeastOnce;
    }

    bool Application::camerasYmlPresent() const
    {
        return m_camerasYmlNote.has_value();
    }

    QString Application::camerasYmlDescription() const
    {
        return m_camerasYmlNote.value_or(QString{});
    }

    void Application::triggerNewScanForCameras()
    {
        // A click during a running scan is ignored.
        if(m_scanningForCameras)
        {
            return;
        }
        // Cleared so the view shows a pending scan until onCamerasUpdated sets it again after the
        // result arrives.
        setHasScannedForCamerasAtLeastOnce(false);
        emit m_scanner->scanNow();
    }

    void Application::showFrame2D(ApiWrapperPtr<Frame2D> frame)
    {
        reportWhatIsNotShown(frame.get());
        m_frameView2D->setCurrentFrame(std::move(frame));
        setCurrentFrameView(m_frameView2D.get());
    }

    void Application::showFrame3D(ApiWrapperPtr<Frame3D> frame)
    {
        reportWhatIsNotShown(frame.get());
        m_frameView3D->setCurrentFrame(std::move(frame));
        if(m_resetViewport)
        {
            m_resetViewport = false;
            emit requestResetViewportCamera();
        }
        setCurrentFrameView(m_frameView3D.get());
    }

    void Application::reportWhatIsNotShown(const FrameBase *frame)
    {
        // The views keep such a frame, so it can be saved, and their items draw what they can. Live
        // mode brings one such frame after another: the user is told once, not at every frame.
        const QString problem = frame != nullptr ? notShownMessage(*frame) : QString{};
        const bool live = std::any_of(m_cameras.begin(), m_cameras.end(), [](const ApiWrapperPtr<Camera> &camera) {
            return camera->liveModeOn();
        });
        // Trace: in live mode, frames with problems X, X, none, X report X twice, because the
        // frame without a problem clears m_lastFrameProblem. Without live mode every frame with a
        // problem reports it.
        if(!problem.isEmpty() && !(live && problem == m_lastFrameProblem))
        {
            emit error(problem);
        }
        m_lastFrameProblem = problem;
    }

    void Application::onCamerasUpdated()
    {
        // Empty when a later notification already took the newest result: not a scan that found
        // no cameras.
        std::optional<CamerasScannerThread::ScanResult> result = m_scanner->takeScanResult();
        if(!result)
        {
            return;
        }
        // Example: known {A, B} and scanned {B, C}: B is updated with the scan's state, C is
        // added, and A is removed unless it is the primary camera.
        updateCamerasYmlNote(result->camerasYmlInfo);
        // `known` is a snapshot taken before any additions, so cameras added in this loop are
        // never matched against later entries.
        std::vector<Camera *> known;
        for(const auto &camera : m_cameras)
        {
            known.push_back(camera.get());
        }
        std::vector<Camera *> leftOver = known;
        for(const ApiCameraWithMeta &scanned : result->cameras)
        {
            const QString serialNumber =
                QString::fromStdString(scanned.info.get<Yarvo::CameraInfo::SerialNumber>().toString());
            const auto found = std::find_if(known.begin(), known.end(), [&serialNumber](const Camera *camera) {
                return camera->serialNumber() == serialNumber;
            });
            if(found != known.end())
            {
                leftOver.erase(std::remove(leftOver.begin(), leftOver.end(), *found), leftOver.end());
                (*found)->updateFromApiState(scanned.state, result->statesReadAt);
            }
            else
            {
                addCamera(scanned);
            }
        }
        for(Camera *camera : leftOver)
        {
            // The primary camera keeps its model even when a scan misses it; it only re-reads its
            // state from the SDK.
            if(camera == m_primaryCamera)
            {
                camera->refreshApiState();
            }
            else
            {
                removeCamera(camera);
            }
        }
        // Set only after a result was applied; an empty result returns earlier and leaves the flag
        // as it was.
        setHasScannedForCamerasAtLeastOnce(true);
    }

    void Application::setScanningForCameras(bool scanning)
    {
        assignProperty(this, m_scanningForCameras, scanning, &Application::scanningForCamerasChanged);
    }

    void Application::setHasScannedForCamerasAtLeastOnce(bool scanned)
    {
        assignProperty(this, m_hasScannedForCamerasAtLeastOnce, scanned, &Application::hasScannedForCamerasAtLeastOnceChanged);
    }

    void Application::updateHasCameras()
    {
        // hasCamerasChanged is emitted only when emptiness flips, not on every add or remove.
        const bool hasCameras = !m_cameras.empty();
        if(hasCameras != m_hasCameras)
        {
            m_hasCameras = hasCameras;
            emit hasCamerasChanged();
        }
    }

    void Application::updateCamerasYmlNote(const Yarvo::Detail::CamerasYmlInfo &info)
    {
        std::optional<QString> note;
        if(info.present)
        {
            // A word joiner after each ':' keeps a drive letter with its path when the text wraps.
            QString path = QString::fromStdString(info.path);
            path.replace(':', QStringLiteral(":\u2060"));
            note = QStringLiteral("Note: You have a Cameras.yml file located at\n'%1' with %2 camera(s) specified. "
                                  "This will prevent you from finding Yarvo Beta and Yarvo Gamma cameras that are "
                                  "not specified in this file.")
                       .arg(path, QString::number(info.numberOfCameras));
        }
        // Comparing the optionals also catches the note appearing, disappearing, or its text
        // changing (path or count). Equal notes emit nothing.
        if(note != m_camerasYmlNote)
        {
            m_camerasYmlNote = std::move(note);
            emit camerasYmlDescriptionChanged();
        }
    }

    void Application::addCamera(const ApiCameraWithMeta &scanned)
    {
        // The two callbacks send the camera's frames to this object's show methods, which choose
        // the view and report problems.
        auto *camera = new Camera{ m_executionContextManager,
                                   this,
                                   scanned.camera,
                                   scanned.info,
                                   scanned.state,
                                   [this](ApiWrapperPtr<Frame2D> frame) { showFrame2D(std::move(frame)); },
                                   [this](ApiWrapperPtr<Frame3D> frame) { showFrame3D(std::move(frame)); } };
        // Held through an ApiWrapperPtr, so releasing the entry later shuts the camera down and
        // deletes it on the GUI thread after its tasks.
        m_cameras.emplace_back(m_executionContextManager, camera);
        emit camerasChanged();
        // When there is no primary camera, the first camera in the list becomes primary; that is
        // the new one only if the list was empty before.
        if(m_primaryCamera == nullptr)
        {
            setPrimaryCamera(m_cameras.front().get());
        }
        updateHasCameras();
    }

    void Application::removeCamera(Camera *camera)
    {
        // The camera must be in m_cameras: the found entry is dereferenced without a check against
        // end().
        const auto entry = std::find_if(m_cameras.begin(), m_cameras.end(), [camera](const ApiWrapperPtr<Camera> &held) {
            return held.get() == camera;
        });
        // The model is moved out before erasing, so it stays alive while camerasChanged is
        // handled, and is released when this method returns.
        ApiWrapperPtr<Camera> removed = std::move(*entry);
        m_cameras.erase(entry);
        emit camerasChanged();
        // A camera removed by onCamerasUpdated is never the primary. This only fills an empty
        // primary slot with the first remaining camera, or with null when none remain.
        if(m_primaryCamera == nullptr)
        {
            setPrimaryCamera(m_cameras.empty() ? nullptr : m_cameras.front().get());
        }
        updateHasCameras();
        // `removed` now drains the camera's tasks and deletes it on the GUI thread.
    }
} // namespace YarvoQt
