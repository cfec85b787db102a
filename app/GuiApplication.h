#pragma once

#include "app/XDisplay.h"

#include <QApplication>
#include <QString>

#include <atomic>
#include <optional>

namespace YarvoQt
{
    /// The program's Qt application: X11 with desktop OpenGL 3.0 or newer, and the one fatal-error
    /// path. A fatal error closes every window, leaves the event loop with status 1, shows a modal
    /// error box and throws std::runtime_error; before the loop runs it shows the box and throws at once.
    class GuiApplication : public QApplication
    {
        Q_OBJECT

    public:
        GuiApplication(int &argc, char **argv);
        /// As if started with an empty program name and no arguments.
        GuiApplication();
        ~GuiApplication() override;

        bool notify(QObject *receiver, QEvent *event) override;

        /// Runs the event loop; throws if a fatal error ended it.
        int exec();

        /// Safe from any thread; the shutdown itself always runs on the GUI thread.
        void onFatalError(const QString &message);

        [[noreturn]] static void showErrorMessageBoxAndThrow(const QString &message);

    private:
        /// Qt connects to the display while the display check still holds its connection.
        GuiApplication(int &argc, char **argv, XDisplayConnection displayUntilQtConnected);

        void shutDownForFatalError(const QString &message);

        std::atomic<bool> m_eventLoopRunning{ false };
        std::optional<QString> m_fatalErrorMessage;
    };
} // namespace YarvoQt
