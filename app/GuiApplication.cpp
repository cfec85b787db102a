/*
 * A QApplication subclass whose constructors run in a fixed order. The public constructor's
 * requireXDisplay call runs first, then preparePlatform as the argument to the QApplication base,
 * then the release of the display connection, then an OpenGL probe. Fatal errors all pass through
 * onFatalError. Before the event loop runs, it shows the box and throws. Once the loop runs, a
 * queued shutDownForFatalError closes the windows, stores the message and exits with 1, and exec
 * then shows the box and throws. notify turns exceptions escaping an event handler into fatal
 * errors.
 */
#include "app/GuiApplication.h"

#include "app/XDisplay.h"

#include "sdk/common/Exception.h"

#include <QDebug>
#include <QMessageBox>
#include <QOpenGLContext>
#include <QSet>
#include <QThread>
#include <QWidget>
#include <QWindow>

#include <stdexcept>

namespace
{
    const char *const openGLRequiredMessage =
        "OpenGL 3.0 or higher is required in order to run this program. Please download and install the newest "
        "graphics card driver from your vendor's webpage.";

    constexpr int minimumOpenGLMajorVersion = 3;

    // QApplication keeps referring to its argument count and vector for as long as it lives.
    int defaultArgc = 1;
    // These have static storage so that the argument vector outlives the QApplication that keeps
    // referring to it.
    char defaultProgramName[] = "";
    char *defaultArgv[] = { defaultProgramName, nullptr };

    /// Qt must be told before QApplication exists.
    int &preparePlatform(int &argc, char **argv)
    {
        // Called as the base constructor's argument, so both settings take effect before
        // QApplication is built.
        qputenv("QT_QPA_PLATFORM", "xcb");
        QCoreApplication::setAttribute(Qt::AA_UseDesktopOpenGL);
        return argc;
    }
} // namespace

namespace YarvoQt
{
    GuiApplication::GuiApplication(int &argc, char **argv)
        : GuiApplication{ argc, argv, requireXDisplay(argc, argv) }
    {}

    GuiApplication::GuiApplication(int &argc, char **argv, XDisplayConnection displayUntilQtConnected)
        : QApplication{ preparePlatform(argc, argv), argv }
    {
        // Released only after the QApplication base exists, so the display stays connected without
        // a gap.
        displayUntilQtConnected.reset();
        // The queued call runs only when an event loop processes events, which marks the loop as
        // running even when it is entered by some way other than this exec.
        QMetaObject::invokeMethod(
            this, [this] { m_eventLoopRunning = true; }, Qt::QueuedConnection);

        // A context that reports a major version below 3 ends here, before the loop; that path
        // throws out of the constructor.
        QOpenGLContext probe;
        probe.create();
        if(probe.format().majorVersion() < minimumOpenGLMajorVersion)
        {
            onFatalError(openGLRequiredMessage);
        }
    }

    GuiApplication::GuiApplication()
        : GuiApplication{ defaultArgc, defaultArgv }
    {}

    GuiApplication::~GuiApplication()
    {
        m_fatalErrorMessage.reset();
    }

    bool GuiApplication::notify(QObject *receiver, QEvent *event)
    {
        try
        {
            return QApplication::notify(receiver, event);
        }
        catch(const std::exception &e)
        {
            // Once handled, the event counts as delivered, so true is returned below.
            onFatalError("Exception: " + QString::fromStdString(Yarvo::toString(e)));
        }
        catch(...)
        {
            onFatalError("Unknown exception.");
        }
        return true;
    }

    int GuiApplication::exec()
    {
        m_eventLoopRunning = true;
        const int result = QApplication::exec();
        if(m_fatalErrorMessage)
        {
            // When a fatal error ended the loop, its result is discarded for the throw.
            showErrorMessageBoxAndThrow(*m_fatalErrorMessage);
        }
        return result;
    }

    void GuiApplication::onFatalError(const QString &message)
    {
        // The call is re-queued to the thread that owns this object.
        if(QThread::currentThread() != thread())
        {
            // Windows and boxes belong to the GUI thread.
            QMetaObject::invokeMethod(
                this, [this, message] { onFatalError(message); }, Qt::QueuedConnection);
            return;
        }
        qWarning() << "onFatalError"
                   << ": " << message;
        // Only the first fatal error is acted on; later ones are only logged.
        if(m_fatalErrorMessage)
        {
            qWarning() << "Application is already shutting down due to prior fatal error";
            return;
        }
        // Before the loop runs, this throws, so the queued shutdown below is never reached.
        if(!m_eventLoopRunning)
        {
            showErrorMessageBoxAndThrow(message);
        }
        qDebug() << "Will asynchronously close all windows and show error dialog";
        // Queued so that the event handler that reported the error finishes first.
        QMetaObject::invokeMethod(
            this, [this, message] { shutDownForFatalError(message); }, Qt::QueuedConnection);
    }

    void GuiApplication::shutDownForFatalError(const QString &message)
    {
        // A window that belongs to a widget (a file dialog, say) dies with its widget: deleting the
        // window under it would leave the widget with a dangling handle.
        QSet<QWindow *> widgetWindows;
        for(QWidget *widget : QApplication::topLevelWidgets())
        {
            if(QWindow *handle = widget->windowHandle())
            {
                widgetWindows.insert(handle);
            }
            // Widgets are closed, not deleted; their windows were remembered above so that the
            // next loop skips them.
            widget->close();
        }
        for(QWindow *window : QGuiApplication::topLevelWindows())
        {
            if(widgetWindows.contains(window))
            {
                continue;
            }
            qWarning() << "Closing and deleting window with title" << window->title();
            window->close();
            window->deleteLater();
        }
        // Stored before the exit so that exec finds it once the loop returns.
        m_fatalErrorMessage = message;
        // This makes QApplication::exec return 1.
        QCoreApplication::exit(1);
    }

    void GuiApplication::showErrorMessageBoxAndThrow(const QString &message)
    {
        qWarning() << "showErrorMessageBoxAndThrow";
        const QString text = "An error occurred: " + message;
        QMessageBox box{ QMessageBox::Critical, QCoreApplication::applicationName() + ": Error", text };
        // The text is selectable so that the user can copy the error.
        box.setTextInteractionFlags(Qt::TextSelectableByMouse);
        box.exec();
        // The thrown text carries the same "An error occurred: " prefix as the box.
        throw std::runtime_error{ text.toStdString() };
    }
} // namespace YarvoQt
