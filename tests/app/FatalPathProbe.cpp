// Runs one fatal-error scenario (or one other GuiApplication scenario) through the real
// GuiApplication and the program's error report.
// Every modal box is closed by a timer and its text printed as "Box: <text>" on standard output.
#include "app/GuiApplication.h"
#include "app/ProgramEntry.h"
#include "sdk/common/Exception.h"

#include <QFileDialog>
#include <QGuiApplication>
#include <QMessageBox>
#include <QPointer>
#include <QThread>
#include <QTimer>
#include <QWidget>
#include <QWindow>
#include <qpa/qplatformnativeinterface.h>

#include <xcb/xcb.h>

#include <iostream>

namespace
{
    void closeModalBoxesFromTimer()
    {
        auto *timer = new QTimer{ QCoreApplication::instance() };
        // A box is closed on the tick after it was first seen, so it stays up for at least one
        // period and timers that were due earlier still fire while it is shown.
        QObject::connect(timer, &QTimer::timeout, [] {
            static QPointer<QMessageBox> seen;
            auto *box = qobject_cast<QMessageBox *>(QApplication::activeModalWidget());
            if(box != nullptr && box == seen)
            {
                std::cout << "Box: " << box->text().toStdString() << std::endl;
                box->done(0);
            }
            seen = box;
        });
        timer->start(200);
    }
    Q_COREAPP_STARTUP_FUNCTION(closeModalBoxesFromTimer)

    void throwLater(int delayMs, const char *message)
    {
        QTimer::singleShot(delayMs, qApp, [message] { throw Yarvo::Exceptions::Runtime{ message }; });
    }

    /// The scenario's set-up; it runs once the event loop has started.
    void start(const std::string &scenario, QThread &worker)
    {
        if(scenario == "slot-throws")
        {
            throwLater(0, "boom");
        }
        else if(scenario == "second-fatal")
        {
            throwLater(0, "first");
            throwLater(50, "second");
        }
        else if(scenario == "unknown-exception")
        {
            QTimer::singleShot(0, qApp, [] { throw 42; });
        }
        else if(scenario == "after-file-dialog")
        {
            auto *dialog = new QFileDialog;
            dialog->setOption(QFileDialog::DontUseNativeDialog);
            dialog->show();
            QTimer::singleShot(100, dialog, [dialog] {
                dialog->hide();
                throw Yarvo::Exceptions::Runtime{ "after dialog" };
            });
        }
        else if(scenario == "worker-thread")
        {
            auto *object = new QObject;
            object->moveToThread(&worker);
            QObject::connect(&worker, &QThread::finished, object, &QObject::deleteLater);
            worker.start();
            QTimer::singleShot(0, object, [] { throw Yarvo::Exceptions::Runtime{ "from worker" }; });
        }
    }
} // namespace

int main(int argc, char **argv)
{
    const std::string scenario = argc > 1 ? argv[1] : "";
    return runReportingErrors([&] {
        if(scenario == "without-arguments")
        {
            const YarvoQt::GuiApplication application;
            const QStringList arguments = QCoreApplication::arguments();
            std::cout << "Arguments: " << arguments.size() << " \"" << arguments.join(' ').toStdString() << "\"\n"
                      << "Platform: " << QGuiApplication::platformName().toStdString() << std::endl;
            return 0;
        }
        if(scenario == "x-client-number")
        {
            const YarvoQt::GuiApplication application;
            auto *connection = static_cast<xcb_connection_t *>(
                QGuiApplication::platformNativeInterface()->nativeResourceForIntegration("connection"));
            // The server numbers its clients in the high bits of their resource ids, reusing the
            // lowest free number.
            const xcb_setup_t *setup = xcb_get_setup(connection);
            std::cout << "Qt's X client: " << setup->resource_id_base / (setup->resource_id_mask + 1u) << std::endl;
            return 0;
        }
        if(scenario == "throw-outside")
        {
            throw 42;
        }
        YarvoQt::GuiApplication application{ argc, argv };
        QCoreApplication::setApplicationName("Probe");
        // On the heap, as the QML engine's windows are: the fatal path deletes it.
        auto *window = new QWindow;
        window->setTitle("probe window");
        window->show();
        struct Worker : QThread
        {
            ~Worker() override
            {
                quit();
                wait();
            }
        } worker;
        QTimer::singleShot(0, [&] { start(scenario, worker); });
        return application.exec();
    });
}
