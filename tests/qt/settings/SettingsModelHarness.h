#pragma once

#include "tests/qt/settings/SimulatedCameras.h"

#include "qt/application/ApiWrapper.h"
#include "qt/application/ExecutionContextManager.h"
#include "qt/settings/SettingsModel.h"

#include <memory>

namespace YarvoTest
{
    /// Settings models over the simulated Alpha Medium camera, whose API wrapper runs on a real API
    /// thread.
    class SettingsModelTest : public SimulatedCamerasTest
    {
    protected:
        ~SettingsModelTest() override
        {
            models.clear();
            wrapper.reset();
        }

        template<typename T>
        YarvoQt::SettingsModel<T> &makeModel()
        {
            auto model = std::make_unique<YarvoQt::SettingsModel<T>>(nullptr, alpha(), *wrapper);
            auto &result = *model;
            models.push_back(std::move(model));
            return result;
        }

        YarvoQt::ExecutionContextManager manager;
        std::unique_ptr<YarvoQt::ApiWrapper<Yarvo::Camera>> wrapper =
            std::make_unique<YarvoQt::ApiWrapper<Yarvo::Camera>>(manager, alpha());
        std::vector<std::unique_ptr<YarvoQt::SettingsModelBase>> models;
    };
} // namespace YarvoTest
