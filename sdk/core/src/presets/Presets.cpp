/*
 * Builds the public preset list of a camera model from the rows of PresetTables.h. categories()
 * looks up the model's table, groups adjacent rows by category name in table order, and converts
 * each row with settingsOf into a Settings value holding the engine and one acquisition per
 * AcquisitionRow. A model whose table entry is nullptr gets an empty list.
 */
#include <Yarvo/Presets.h>

#include "sdk/core/src/presets/PresetTables.h"

#include <chrono>
#include <cstddef>
#include <string>
#include <utility>

namespace Yarvo::Presets
{
    namespace
    {
        using Detail::Presets::PresetRow;

        // Builds a fresh Settings value on each call, so presets returned to callers share
        // nothing.
        Settings settingsOf(const PresetRow &row)
        {
            Settings settings;
            settings.set(Settings::Experimental::Engine{ row.engine });
            for(const auto &values : row.acquisitions)
            {
                Settings::Acquisition acquisition;
                acquisition.set(Settings::Acquisition::Aperture{ values.aperture })
                    .set(Settings::Acquisition::Brightness{ values.brightness })
                    .set(Settings::Acquisition::ExposureTime{ std::chrono::microseconds{ values.exposureTimeMicroseconds } })
                    .set(Settings::Acquisition::Gain{ values.gain });
                // Appended in row order, so the first AcquisitionRow becomes the first
                // acquisition.
                settings.acquisitions().emplaceBack(acquisition);
            }
            return settings;
        }
    } // namespace

    std::vector<Category> categories(const CameraInfo::Model &model)
    {
        // at() throws std::out_of_range for any model value past the last of the eight entries;
        // value 0 finds nullptr.
        const auto *rows = Detail::Presets::presetsByModel.at(static_cast<std::size_t>(model.value()));
        if(rows == nullptr)
        {
            return {};
        }
        // The rows of one category are adjacent in the tables.
        std::vector<std::pair<std::string, std::vector<Preset>>> grouped;
        for(const PresetRow &row : *rows)
        {
            // Example: for the Alpha table the three Specular rows land in one Manufacturing
            // entry, and the first Logistics row opens a second entry that takes the rest.
            if(grouped.empty() || grouped.back().first != row.category)
            {
                grouped.emplace_back(row.category, std::vector<Preset>{});
            }
            grouped.back().second.emplace_back(row.name, settingsOf(row));
        }
        std::vector<Category> result;
        for(auto &[name, presets] : grouped)
        {
            // grouped is not used afterwards, so its names and preset lists are moved rather than
            // copied.
            result.emplace_back(std::move(name), std::move(presets));
        }
        return result;
    }
} // namespace Yarvo::Presets
