/*
 * Runs the program's GUI start-up on the GUI thread. It creates the helper objects, the
 * application object, the fonts, the UI scale and the QML engine, then builds the root window from
 * QML, checks the scene-graph backend and starts the update check and the application. Failures go
 * to onFatalError; while the engine is creating QML objects, they wait in m_deferredFatalError and
 * are raised once create has returned. QML reaches the object through the "studio" context
 * property, its properties and its invokable methods.
 */
#include "app/Studio.h"

#include "app/Licenses.h"
#include "app/ModalPopupGuard.h"
#include "app/ProductInfo.h"
#include "app/SystemInfo.h"
#include "app/UiScale.h"
#include "sdk/common/Exception.h"

#include <QClipboard>
#include <QDebug>
#include <QFontDatabase>
#include <QObjectCleanupHandler>
#include <QQmlComponent>
#include <QQmlContext>
#include <QQmlEngine>
#include <QQuickStyle>
#include <QQuickWindow>
#include <QScreen>
#include <QThread>
#include <QtGui/private/qhighdpiscaling_p.h>

#include <stdexcept>
#include <utility>

namespace
{
    const QString supportSite = "https://support.yarvo.example";

    const char *const fontPaths[] = { ":/UI/fonts/Ubuntu-R.ttf", ":/UI/fonts/Ubuntu-B.ttf" };
    constexpr int fontPixelSize = 13;

    /// Qt reads these when it starts; removing them leaves the UI scale alone in charge.
    int &withoutQtScaling(int &argc)
    {
        // This runs as an argument to the base-class constructor, so the variables are gone before
        // Qt reads them and Qt adds no factor on top of the one setScale sets.
        for(const char *variable : { "QT_SCALE_FACTOR", "QT_AUTO_SCREEN_SCALE_FACTOR", "QT_SCREEN_SCALE_FACTORS" })
        {
            qunsetenv(variable);
        }
        return argc;
    }
} // namespace

Studio::Studio(int &argc, char **argv, const std::string &fileCameraPath, const StudioSetup &setup)
    : GuiApplication{ withoutQtScaling(argc), argv }
{
    createOwnedObjects(setup);
    QCoreApplication::setApplicationName(ProductInfo::applicationName);
    QThread::currentThread()->setObjectName("guiThread");
    createApplication(fileCameraPath);
    // The backend is requested before any window exists, because Qt settles on it with the first
    // window.
    QQuickWindow::setSceneGraphBackend(QSGRendererInterface::OpenGL);
    QQuickStyle::setStyle(":/UI/style");
    QQuickStyle::setFallbackStyle("Material");
    loadFonts();
    setInitialScale();
    m_engine->rootContext()->setContextProperty("studio", this);
    m_engine->rootContext()->setContextProperty("yarvo", m_application.get());
    // Registered as uncreatable so QML can read its Status enum and properties but never construct
    // one.
    qmlRegisterUncreatableType<SoftwareUpdate>("com.yarvo", 1, 0, "SoftwareUpdate", QString{});
    // The direct connection makes warnings reach reportQmlErrors while the engine is still inside
    // create, where they are deferred.
    connect(m_engine.get(), &QQmlEngine::warnings, this, &Studio::reportQmlErrors, Qt::DirectConnection);
    connect(m_engine.get(), &QQmlEngine::quit, this, &QCoreApplication::quit);
    createRootWindow(setup.rootQml);
    requireOpenGLSceneGraph();
    m_systemInfo->connectToWindow(m_rootWindow);
    // The root window names the shortcut of its quit procedure, if it has one.
    installEventFilter(new ModalPopupGuard{ this, QKeySequence{ m_rootWindow->property("quitShortcut").toString() } });
    if(qEnvironmentVariableIsSet("YS_DEBUG_FPS"))
    {
        connectFrameTimeHandlers();
    }
    m_softwareUpdate->check();
    m_application->start();
}

Studio::~Studio()
{
    // The window and the engine go first: their bindings read the objects handed out through
    // `studio` until they are gone. The update check's network thread must then end before the
    // application object, which children would only outlive.
    m_rootWindowCleanup.reset();
    m_engine.reset();
    // Deleting the child now takes it out of Studio's children, and nulling the pointer makes
    // softwareUpdate() return null instead of a dangling pointer.
    delete std::exchange(m_softwareUpdate, nullptr);
}

void Studio::createOwnedObjects(const StudioSetup &setup)
{
    try
    {
        m_licenses = new Licenses{ this };
    }
    catch(const std::exception &e)
    {
        onFatalError(QString::fromStdString(Yarvo::toString(e)));
    }
    // These three are children of Studio and are deleted with it. The engine and the cleanup
    // handler are held by unique_ptr so the destructor can end them first.
    m_softwareUpdate = new SoftwareUpdate{ this, setup.softwareStatusUrl };
    m_systemInfo = new SystemInfo{ this };
    m_engine = std::make_unique<QQmlEngine>();
    m_rootWindowCleanup = std::make_unique<QObjectCleanupHandler>();
}

void Studio::createApplication(const std::string &fileCameraPath)
{
    try
    {
        m_application = std::make_unique<YarvoQt::Application>(QString::fromStdString(fileCameraPath));
    }
    catch(const std::exception &e)
    {
        onFatalError(QString{ "Error occurred during initialization: %1" }.arg(QString::fromStdString(Yarvo::toString(e))));
    }
    const QString apiVersion = YarvoQt::Application::apiVersion();
    // The two version texts must match exactly; "2.10.0" against "2.10.1" ends the start.
    if(apiVersion != ProductInfo::versionText)
    {
        onFatalError(QString{ "This version of Yarvo Studio (%1) is not matching the installed Yarvo API version (%2). "
                              "Please ensure that both Yarvo Studio and Yarvo API are on the same version. You can "
                              "download the matching versions from the Yarvo download page." }
                         .arg(ProductInfo::versionText, apiVersion));
    }
}

void Studio::loadFonts()
{
    for(const char *path : fontPaths)
    {
        // addApplicationFont returns a negative id on failure; a single unreadable font file ends
        // the start.
        if(QFontDatabase::addApplicationFont(path) < 0)
        {
            onFatalError(QString{ "Unable to load the font '%1' from qrc." }.arg(path));
        }
    }
    QFont font{ "Ubuntu" };
    font.setPixelSize(fontPixelSize);
    QGuiApplication::setFont(font);
}

void Studio::setInitialScale()
{
    try
    {
        // An empty or non-numeric YS_SCALE_FACTOR falls back to the primary screen's logical DPI;
        // only a number outside the allowed range throws.
        setScale(initialUiScale(qgetenv("YS_SCALE_FACTOR"), QGuiApplication::primaryScreen()->logicalDotsPerInch()));
    }
    catch(const std::invalid_argument &e)
    {
        onFatalError(e.what());
    }
}

void Studio::setScale(float scale)
{
    // m_scale starts at -1, so the first call from setInitialScale always applies, and a repeated
    // equal scale emits nothing.
    if(scale == m_scale)
    {
        return;
    }
    QHighDpiScaling::setGlobalFactor(scale);
    // The ratio is read after the new global factor is in place. A ratio of 1.5 selects Qt text
    // rendering, while 2.0 selects native rendering.
    const bool nativeTextRendering = wantsNativeTextRendering(QGuiApplication::primaryScreen()->devicePixelRatio());
    if(nativeTextRendering != m_nativeTextRendering)
    {
        m_nativeTextRendering = nativeTextRendering;
        QQuickWindow::setTextRenderType(nativeTextRendering ? QQuickWindow::NativeTextRendering
                                                            : QQuickWindow::QtTextRendering);
    }
    m_scale = scale;
    emit scaleChanged();
}

void Studio::createRootWindow(const QUrl &rootQml)
{
    QQmlComponent component{ m_engine.get(), rootQml };
    if(component.isError())
    {
        reportQmlErrors(component.errors());
    }
    if(!component.isReady())
    {
        onFatalError("Main QML component is not ready.");
    }
    // While create runs, reportFatalError only records the first message, so nothing leaves
    // through the engine's frames. The recorded message is raised just below, after the root has
    // been handed to the cleanup handler.
    m_deferFatalErrors = true;
    QObject *root = component.create();
    m_deferFatalErrors = false;
    if(root != nullptr)
    {
        // Registering the root before a deferred error is raised lets the cleanup handler delete
        // it, whichever way start-up continues.
        m_rootWindowCleanup->add(root);
    }
    if(m_deferredFatalError)
    {
        onFatalError(*m_deferredFatalError);
    }
    if(root == nullptr)
    {
        reportQmlErrors(component.errors());
    }
    // qobject_cast yields null both for a null root and for a root that is not a QQuickWindow.
    m_rootWindow = qobject_cast<QQuickWindow *>(root);
    if(m_rootWindow == nullptr)
    {
        onFatalError("The main QML component is not a window.");
    }
}

void Studio::requireOpenGLSceneGraph()
{
    // Qt settles on its scene-graph backend only when the first window exists.
    const QString backend = QQuickWindow::sceneGraphBackend();
    // Only an empty backend name passes; any other name ends the start and is quoted in the
    // message.
    if(!backend.isEmpty())
    {
        onFatalError(QString{ "Invalid Qt SceneGraphBackend: \"%1\". Only the OpenGL backend is supported. Please "
                              "ensure that you have installed all OpenGL drivers." }
                         .arg(backend));
    }
}

void Studio::connectFrameTimeHandlers()
{
    using Clock = FrameTimeStatistics::Clock;
    // Both handlers run on the render thread through direct connections, which keeps m_frameTimes
    // on that thread alone.
    connect(
        m_rootWindow,
        &QQuickWindow::beforeSynchronizing,
        this,
        [this] { m_frameTimes.frameStarted(Clock::now()); },
        Qt::DirectConnection);
    connect(
        m_rootWindow,
        &QQuickWindow::afterRendering,
        this,
        [this] {
            // frameRendered returns an optional report, and only a filled one is logged.
            if(const auto report = m_frameTimes.frameRendered(Clock::now()))
            {
                qDebug().noquote() << *report;
            }
        },
        Qt::DirectConnection);
}

void Studio::reportQmlErrors(const QList<QQmlError> &errors)
{
    QString joined;
    for(const QQmlError &error : errors)
    {
        joined += error.toString() + '\n';
    }
    qWarning() << "QML errors:";
    qWarning().noquote() << joined;
    qWarning() << "(Aborting program due to QML errors)";
    reportFatalError("QML error: " + joined);
}

void Studio::reportFatalError(const QString &message)
{
    if(m_deferFatalErrors)
    {
        // Only the first message of a deferred stretch is kept; later ones are dropped.
        if(!m_deferredFatalError)
        {
            m_deferredFatalError = message;
        }
        return;
    }
    onFatalError(message);
}

QString Studio::version() const
{
    return ProductInfo::versionText;
}

QString Studio::copyrightString() const
{
    return ProductInfo::copyrightNotice;
}

QUrl Studio::helpUrl() const
{
    return QUrl{ supportSite };
}

QUrl Studio::helpUrlNoCameraFound() const
{
    return QUrl{ supportSite + "/latest/support/yarvo-studio-no-camera-found.html" };
}

QUrl Studio::helpUrlAboutInfieldCorrection() const
{
    return QUrl{ supportSite + "/latest/academy/camera/infield-correction.html" };
}

QUrl Studio::helpUrlSetCameraNetworkSettings() const
{
    return QUrl{ supportSite + "/en/latest/getting-started/software-installation/yarvo-beta-network-configuration.html" };
}

QObject *Studio::licenses() const
{
    return m_licenses;
}

QObject *Studio::softwareUpdate() const
{
    return m_softwareUpdate;
}

QObject *Studio::systemInfo() const
{
    return m_systemInfo;
}

float Studio::scale() const
{
    return m_scale;
}

bool Studio::reset3DViewWhenOpeningFiles() const
{
    return m_reset3DViewWhenOpeningFiles;
}

void Studio::setReset3DViewWhenOpeningFiles(bool reset)
{
    if(reset != m_reset3DViewWhenOpeningFiles)
    {
        m_reset3DViewWhenOpeningFiles = reset;
        emit reset3DViewWhenOpeningFilesChanged();
    }
}

void Studio::openFile(const QUrl &fileUrl)
{
    m_application->openFile(fileUrl, m_reset3DViewWhenOpeningFiles);
}

void Studio::openFiles(const QList<QUrl> &fileUrls)
{
    m_application->openFiles(fileUrls, m_reset3DViewWhenOpeningFiles);
}

void Studio::checkForSoftwareUpdate()
{
    m_softwareUpdate->check();
}

void Studio::copyToClipboard(const QString &text)
{
    QGuiApplication::clipboard()->setText(text, QClipboard::Clipboard);
}

void Studio::fatalError(const QString &error)
{
    // QML can call this while the engine is still creating the root, so it takes the deferring
    // path as well.
    reportFatalError(error);
}

bool Studio::isOfficialProductionRelease() const
{
    return true;
}
