/*
 * Holds each camera family's fixed presets as plain rows: a PresetRow names a category, a preset
 * and an engine, and lists one AcquisitionRow per acquisition. presetsByModel maps a model number
 * to a family's table, with nullptr for a model without presets, and Presets.cpp turns the rows
 * into Settings values. Rows of one category must stay adjacent, because categories() starts a new
 * category only when the name differs from the previous row's.
 */
#pragma once

#include <Yarvo/Settings.h>

#include <array>
#include <cstddef>
#include <vector>

// The presets of each camera family. A family's "_50Hz" and "_60Hz" variants expose in whole
// periods of the mains light (multiples of 10000 and 8333 microseconds), so that ambient light
// flickering at that frequency adds the same amount to every image.
namespace Yarvo::Detail::Presets
{
    using Engine = SettingsEnums::Engine;

    // The four values of one acquisition, in the order settingsOf sets them.
    struct AcquisitionRow
    {
        double aperture;
        double brightness;
        // Whole microseconds; settingsOf wraps the value in std::chrono::microseconds.
        long exposureTimeMicroseconds;
        double gain;
    };

    struct PresetRow
    {
        // Points at string literals, so the tables own no string storage.
        const char *category;
        const char *name;
        Engine engine;
        // Kept in this order when the Settings value is built, one acquisition per entry.
        std::vector<AcquisitionRow> acquisitions;
    };

    // Example: Alpha Specular_60Hz uses 8333, 16666 and 33332, which are 1, 2 and 4 times 8333,
    // while plain Specular starts at 6500, not a whole period of either frequency.
    inline const std::vector<PresetRow> alphaPresets{
        { "Manufacturing", "Specular", Engine::stripe, { { 5.66, 1.8, 6500, 1. }, { 2.83, 1.8, 20000, 1. }, { 1.68, 1.8, 40000, 1.5 } } },
        { "Manufacturing", "Specular_50Hz", Engine::stripe, { { 5.66, 1.8, 10000, 1. }, { 2.83, 1.8, 20000, 1. }, { 1.68, 1.8, 40000, 1.5 } } },
        { "Manufacturing", "Specular_60Hz", Engine::stripe, { { 5.66, 1.8, 8333, 1. }, { 2.83, 1.8, 16666, 1. }, { 1.68, 1.8, 33332, 1.5 } } },
        { "Logistics", "Parcels_50Hz", Engine::phase, { { 4., 1.8, 10000, 1. }, { 2., 1.8, 20000, 1. } } },
        { "Logistics", "Parcels_60Hz", Engine::phase, { { 4., 1.8, 8333, 1. }, { 2., 1.8, 16666, 1. } } },
        { "Logistics", "Fast", Engine::phase, { { 3.36, 1.8, 5000, 1. } } },
    };

    // Same preset names and categories as Alpha, in the same order, with different aperture,
    // brightness and gain values.
    inline const std::vector<PresetRow> betaPresets{
        { "Manufacturing", "Specular", Engine::stripe, { { 4., 1., 6500, 1. }, { 2.38, 1., 20000, 1. }, { 1.68, 1., 40000, 2. } } },
        { "Manufacturing", "Specular_50Hz", Engine::stripe, { { 4., 1., 10000, 1. }, { 2.38, 1., 20000, 1. }, { 1.68, 1., 40000, 2. } } },
        { "Manufacturing", "Specular_60Hz", Engine::stripe, { { 4., 1., 8333, 1. }, { 2.38, 1., 16666, 1. }, { 1.68, 1., 33332, 2. } } },
        { "Logistics", "Parcels_50Hz", Engine::phase, { { 3.36, 1., 10000, 1. }, { 1.68, 1., 20000, 1.5 } } },
        { "Logistics", "Parcels_60Hz", Engine::phase, { { 3.36, 1., 8333, 1. }, { 1.68, 1., 16666, 1.5 } } },
        { "Logistics", "Fast", Engine::phase, { { 2.83, 1., 4000, 1. } } },
    };

    // Gamma's Manufacturing presets use the omni engine where the other families use stripe; its
    // Logistics presets stay on phase.
    inline const std::vector<PresetRow> gammaPresets{
        { "Manufacturing", "Specular", Engine::omni, { { 4.76, 1., 6500, 1. }, { 2.83, 1., 20000, 1. }, { 1.68, 1., 40000, 2. } } },
        { "Manufacturing", "Specular_50Hz", Engine::omni, { { 4.76, 1., 10000, 1. }, { 2.83, 1., 20000, 1. }, { 1.68, 1., 40000, 2. } } },
        { "Manufacturing", "Specular_60Hz", Engine::omni, { { 4.76, 1., 8333, 1. }, { 2.83, 1., 16666, 1. }, { 1.68, 1., 33332, 2. } } },
        { "Logistics", "Parcels_50Hz", Engine::phase, { { 4., 1., 10000, 1. }, { 2., 1., 20000, 1.5 } } },
        { "Logistics", "Parcels_60Hz", Engine::phase, { { 4., 1., 8333, 1. }, { 2., 1., 16666, 1.5 } } },
        { "Logistics", "Fast", Engine::phase, { { 3.36, 1., 5000, 1. } } },
    };

    /// By CameraInfo Model number; the Alpha Small has no presets.
    inline const std::array<const std::vector<PresetRow> *, 8> presetsByModel{
        nullptr, &alphaPresets, &alphaPresets, &betaPresets, &betaPresets, &gammaPresets, &gammaPresets, &gammaPresets,
    };
} // namespace Yarvo::Detail::Presets
