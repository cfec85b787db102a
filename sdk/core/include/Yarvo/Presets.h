#pragma once

#include <Yarvo/Settings.h>

#include "sdk/datamodel/CameraInfo.h"

#include <string>
#include <utility>
#include <vector>

// Ready-made capture settings per camera model, grouped in categories. A name ending in "_50Hz"
// or "_60Hz" marks the variant of a preset for that mains frequency of the ambient light.
namespace Yarvo::Presets
{
    template<typename SettingsType>
    class PresetBase
    {
    public:
        PresetBase(std::string name, SettingsType settings)
            : m_name{ std::move(name) }
            , m_settings{ std::move(settings) }
        {}

        const std::string &name() const
        {
            return m_name;
        }

        const SettingsType &settings() const
        {
            return m_settings;
        }

    private:
        std::string m_name;
        SettingsType m_settings;
    };

    template<typename PresetType>
    class CategoryBase
    {
    public:
        CategoryBase(std::string name, std::vector<PresetType> presets)
            : m_name{ std::move(name) }
            , m_presets{ std::move(presets) }
        {}

        const std::string &name() const
        {
            return m_name;
        }

        /// In a fixed order.
        const std::vector<PresetType> &presets() const
        {
            return m_presets;
        }

    private:
        std::string m_name;
        std::vector<PresetType> m_presets;
    };

    using Preset = PresetBase<Settings>;
    using Category = CategoryBase<Preset>;

    /// The categories of a camera model, in a fixed order; a model may have none.
    std::vector<Category> categories(const CameraInfo::Model &model);
} // namespace Yarvo::Presets
