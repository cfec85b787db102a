#pragma once

#include "tests/qt/settings/StudioCameras.h"

#include "qt/settings/SettingsModel.h"

#include <memory>
#include <vector>

namespace YarvoTest
{
    /// Settings models of the simulated Alpha Medium camera, made as the camera makes its own:
    /// with the camera as Qt parent and as camera.
    class SettingsModelTest : public StudioCamerasTest
    {
    protected:
        ~SettingsModelTest() override
        {
            models.clear();
        }

        template<typename T>
        YarvoQt::SettingsModel<T> &makeModel()
        {
            auto model = std::make_unique<YarvoQt::SettingsModel<T>>(alphaCamera(), alphaCamera());
            auto &result = *model;
            models.push_back(std::move(model));
            return result;
        }

        std::vector<std::unique_ptr<YarvoQt::SettingsModelBase>> models;
    };
} // namespace YarvoTest
