#pragma once

#include <Yarvo/Settings.h>
#include <Yarvo/Settings2D.h>

#include <chrono>

namespace Yarvo
{
    class Camera;
}

namespace YarvoQt
{
    class SettingsModelBase;
}

namespace YarvoQt::Settings
{
    /// The 2D settings model's own defaults, which it prefers to the camera's.
    namespace ModelDefaults2D
    {
        constexpr double brightness = 0.0;
        constexpr double gain = 3.0;
        constexpr std::chrono::microseconds exposureTime{ 20000 };
        constexpr double gamma = 1.0;
    } // namespace ModelDefaults2D

    /// Sets every unset node, acquisitions first, to the camera's default; set nodes stay as they are,
    /// so a value that has every node set makes no camera query.
    void fillCameraDefaults(Yarvo::Settings &settings, const Yarvo::Camera &camera);

    /// As above; with withModelDefaults the unset brightness, gain and exposure time of every
    /// acquisition and the unset gamma first take ModelDefaults2D. That step needs an acquisition
    /// and otherwise throws Yarvo::Exceptions::Logic naming the node and the whole value.
    void fillCameraDefaults(Yarvo::Settings2D &settings, const Yarvo::Camera &camera, bool withModelDefaults);

    /// As above, with the camera that the settings model keeps.
    void fillCameraDefaults(Yarvo::Settings &settings, const SettingsModelBase &model);
    void fillCameraDefaults(Yarvo::Settings2D &settings, const SettingsModelBase &model, bool withModelDefaults);
} // namespace YarvoQt::Settings
