#pragma once

#include "tests/qt/application/ApplicationHarness.h"
#include "tests/qt/settings/SimulatedCameras.h"

#include "qt/application/ApiWrapperPtr.h"
#include "qt/application/Application.h"
#include "qt/camera/Camera.h"

#include "sdk/datamodel/CameraState.h"

#include <QPointer>
#include <QStringList>

namespace YarvoTest
{
    /// The simulated cameras as the program holds them: each a YarvoQt::Camera, whose API wrapper
    /// runs on a real API thread, made when first asked for.
    class StudioCamerasTest : public SimulatedCamerasTest
    {
    protected:
        StudioCamerasTest()
        {
            QObject::connect(&m_manager, &YarvoQt::ExecutionContextManager::error, [this](const QString &message) {
                errors << message;
            });
        }

        ~StudioCamerasTest() override
        {
            for(auto *camera : { &m_alphaCamera, &m_gammaCamera })
            {
                // Deleted once its tasks have run, which may take a turn of the event loop.
                const QPointer<YarvoQt::Camera> gone{ camera->get() };
                camera->reset();
                runUntil([&gone] { return gone.isNull(); });
            }
        }

        YarvoQt::Camera *alphaCamera()
        {
            return studioCamera(m_alphaCamera, alpha());
        }

        YarvoQt::Camera *gammaCamera()
        {
            return studioCamera(m_gammaCamera, gamma());
        }

        /// The error texts the cameras showed to the user, in order.
        QStringList errors;

    private:
        YarvoQt::Camera *studioCamera(YarvoQt::ApiWrapperPtr<YarvoQt::Camera> &held, Yarvo::Camera camera)
        {
            if(!held)
            {
                const auto info = camera.info();
                const auto state = camera.state();
                held = YarvoQt::ApiWrapperPtr<YarvoQt::Camera>{ m_manager,
                                                                new YarvoQt::Camera{ m_manager,
                                                                                     &m_studio,
                                                                                     std::move(camera),
                                                                                     info,
                                                                                     state,
                                                                                     [](YarvoQt::ApiWrapperPtr<YarvoQt::Frame2D>) {},
                                                                                     [](YarvoQt::ApiWrapperPtr<YarvoQt::Frame3D>) {} } };
            }
            return held.get();
        }

        YarvoQt::Application m_studio{ QString{} };
        YarvoQt::ExecutionContextManager m_manager;
        YarvoQt::ApiWrapperPtr<YarvoQt::Camera> m_alphaCamera;
        YarvoQt::ApiWrapperPtr<YarvoQt::Camera> m_gammaCamera;
    };
} // namespace YarvoTest
