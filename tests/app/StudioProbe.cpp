// Starts Studio with the root QML file given as the first argument, through the program's own
// error report. Every modal box is closed by a timer and its text printed as "Box: <text>". At the
// end it prints how many times the process forked, as "Processes forked: <count>".
#include "app/ProgramEntry.h"
#include "app/Studio.h"

#include <QMessageBox>
#include <QTimer>

#include <atomic>
#include <iostream>

#include <pthread.h>

namespace
{
    void closeModalBoxesFromTimer()
    {
        auto *timer = new QTimer{ QCoreApplication::instance() };
        QObject::connect(timer, &QTimer::timeout, [] {
            if(auto *box = qobject_cast<QMessageBox *>(QApplication::activeModalWidget()))
            {
                std::cout << "Box: " << box->text().toStdString() << std::endl;
                box->done(0);
            }
        });
        timer->start(200);
    }
    Q_COREAPP_STARTUP_FUNCTION(closeModalBoxesFromTimer)

    std::atomic<int> forks{ 0 };
} // namespace

int main(int argc, char **argv)
{
    if(argc < 2)
    {
        std::cerr << "usage: studio_probe <root.qml>" << std::endl;
        return 2;
    }
    pthread_atfork([] { ++forks; }, nullptr, nullptr);
    const QUrl rootQml = QUrl::fromLocalFile(QString::fromLocal8Bit(argv[1]));
    const int status = runReportingErrors([&] {
        // Port 9 (discard) has no listener here: the update check fails at once, on this machine.
        Studio studio{ argc, argv, {}, StudioSetup{ rootQml, QUrl{ "http://127.0.0.1:9/sdk/latest_version" } } };
        QObject::connect(studio.softwareUpdate(), &QObject::destroyed, [] {
            std::cout << "Update check ended " << (QCoreApplication::instance() != nullptr ? "before" : "after")
                      << " the application" << std::endl;
        });
        return studio.exec();
    });
    std::cout << "Processes forked: " << forks << std::endl;
    return status;
}
