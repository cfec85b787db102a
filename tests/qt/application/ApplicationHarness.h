#pragma once

#include "qt/application/Application.h"

#include <YarvoSim/World.h>

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QStringList>
#include <QThread>

#include <chrono>
#include <memory>
#include <string>

namespace YarvoTest
{
    /// A camera of a small simulated world that connects and captures quickly.
    inline YarvoSim::CameraSpec simCamera(const std::string &serialNumber,
                                          YarvoSim::Status status = YarvoSim::Status::available)
    {
        YarvoSim::CameraSpec spec;
        spec.model = "yarvoBeta";
        spec.serialNumber = serialNumber;
        spec.firmwareVersion = "2.11.0";
        spec.ipv4Address = "192.168.1.10";
        spec.status = status;
        spec.width = 324;
        spec.height = 200;
        return spec;
    }

    /// Runs the GUI thread's events until `done()` holds; false after `timeoutMs`.
    template<typename Predicate>
    bool runUntil(Predicate done, int timeoutMs = 10000)
    {
        QElapsedTimer timer;
        timer.start();
        while(!done())
        {
            if(timer.elapsed() > timeoutMs)
            {
                return false;
            }
            QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
            QThread::msleep(1);
        }
        return true;
    }

    /// Runs the GUI thread's events for a while, for checks that nothing more happens.
    inline void runFor(int milliseconds)
    {
        QElapsedTimer timer;
        timer.start();
        while(timer.elapsed() < milliseconds)
        {
            QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
            QThread::msleep(1);
        }
    }

    /// The camera-facing application object over a scripted world, scanning every few
    /// milliseconds, with its error texts recorded.
    class ApplicationHarness
    {
    public:
        explicit ApplicationHarness(const std::vector<YarvoSim::CameraSpec> &world, QString fileCameraPath = {})
        {
            YarvoSim::setWorld(world);
            const std::chrono::milliseconds fast{ 10 };
            application = std::make_unique<YarvoQt::Application>(std::move(fileCameraPath),
                                                                 YarvoQt::CamerasScannerThread::Waits{ fast, fast, fast });
            QObject::connect(application.get(), &YarvoQt::Application::error, [this](const QString &message) {
                errors << message;
            });
        }

        ~ApplicationHarness()
        {
            application.reset();
            YarvoSim::setWorld({});
        }

        YarvoQt::Camera *camera(int index) const
        {
            return qobject_cast<YarvoQt::Camera *>(application->cameras().value(index));
        }

        /// Starts discovery and waits until the first camera is primary and connected.
        void startAndConnect()
        {
            application->start();
            runUntil([this] {
                return application->primaryCamera() != nullptr
                       && application->primaryCamera()->cameraStatus() == YarvoQt::Camera::Connected;
            });
        }

        std::unique_ptr<YarvoQt::Application> application;
        QStringList errors;
    };
} // namespace YarvoTest
