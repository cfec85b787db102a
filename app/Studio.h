#pragma once

#include "app/FrameTimeStatistics.h"
#include "app/GuiApplication.h"
#include "app/SoftwareUpdate.h"
#include "qt/application/Application.h"

#include <QList>
#include <QQmlError>
#include <QString>
#include <QUrl>

#include <memory>
#include <optional>
#include <string>

class Licenses;
class QObjectCleanupHandler;
class QQmlEngine;
class QQuickWindow;
class SystemInfo;

/// Where Studio finds its root QML file and the software-status server; tests point them elsewhere.
struct StudioSetup
{
    QUrl rootQml{ "qrc:/UI/Studio.qml" };
    QUrl softwareStatusUrl = SoftwareUpdate::defaultStatusUrl();
};

/// The program's application object and the QML context property "studio". Its constructor is the
/// whole start-up on the GUI thread; its destructor takes the parts down in the reverse order.
class Studio : public YarvoQt::GuiApplication
{
    Q_OBJECT
    Q_PROPERTY(QString version READ version CONSTANT)
    Q_PROPERTY(QString copyrightString READ copyrightString CONSTANT)
    Q_PROPERTY(QUrl helpUrl READ helpUrl CONSTANT)
    Q_PROPERTY(QUrl helpUrlNoCameraFound READ helpUrlNoCameraFound CONSTANT)
    Q_PROPERTY(QUrl helpUrlAboutInfieldCorrection READ helpUrlAboutInfieldCorrection CONSTANT)
    Q_PROPERTY(QUrl helpUrlSetCameraNetworkSettings READ helpUrlSetCameraNetworkSettings CONSTANT)
    Q_PROPERTY(QObject *licenses READ licenses CONSTANT)
    Q_PROPERTY(QObject *softwareUpdate READ softwareUpdate CONSTANT)
    Q_PROPERTY(QObject *systemInfo READ systemInfo CONSTANT)
    Q_PROPERTY(float scale READ scale NOTIFY scaleChanged)
    Q_PROPERTY(bool reset3DViewWhenOpeningFiles READ reset3DViewWhenOpeningFiles WRITE
                   setReset3DViewWhenOpeningFiles NOTIFY reset3DViewWhenOpeningFilesChanged)

public:
    Studio(int &argc, char **argv, const std::string &fileCameraPath, const StudioSetup &setup = StudioSetup{});
    ~Studio() override;

    QString version() const;
    QString copyrightString() const;
    QUrl helpUrl() const;
    QUrl helpUrlNoCameraFound() const;
    QUrl helpUrlAboutInfieldCorrection() const;
    QUrl helpUrlSetCameraNetworkSettings() const;
    QObject *licenses() const;
    QObject *softwareUpdate() const;
    QObject *systemInfo() const;
    float scale() const;
    bool reset3DViewWhenOpeningFiles() const;
    void setReset3DViewWhenOpeningFiles(bool reset);

    Q_INVOKABLE void openFile(const QUrl &fileUrl);
    Q_INVOKABLE void openFiles(const QList<QUrl> &fileUrls);
    Q_INVOKABLE void checkForSoftwareUpdate();
    Q_INVOKABLE void copyToClipboard(const QString &text);
    Q_INVOKABLE void fatalError(const QString &error);
    Q_INVOKABLE bool isOfficialProductionRelease() const;

signals:
    void scaleChanged();
    void reset3DViewWhenOpeningFilesChanged();

private:
    void createOwnedObjects(const StudioSetup &setup);
    void createApplication(const std::string &fileCameraPath);
    void loadFonts();
    /// From the setting or the screen; a setting outside the usable range ends the start.
    void setInitialScale();
    void setScale(float scale);
    void createRootWindow(const QUrl &rootQml);
    void requireOpenGLSceneGraph();
    void connectFrameTimeHandlers();
    void reportQmlErrors(const QList<QQmlError> &errors);
    void reportFatalError(const QString &message);

    Licenses *m_licenses = nullptr;
    SoftwareUpdate *m_softwareUpdate = nullptr;
    SystemInfo *m_systemInfo = nullptr;
    // Destroyed after the root window and the engine that use it.
    std::unique_ptr<YarvoQt::Application> m_application;
    // Destroyed in the reverse order: the root window first, then the engine.
    std::unique_ptr<QQmlEngine> m_engine;
    std::unique_ptr<QObjectCleanupHandler> m_rootWindowCleanup;
    float m_scale = -1;
    QQuickWindow *m_rootWindow = nullptr;
    bool m_nativeTextRendering = false;
    bool m_reset3DViewWhenOpeningFiles = true;
    /// While QML runs inside the constructor, a fatal error waits here until the engine has
    /// returned, so that no exception unwinds through it.
    bool m_deferFatalErrors = false;
    std::optional<QString> m_deferredFatalError;
    FrameTimeStatistics m_frameTimes; // render thread only
};
