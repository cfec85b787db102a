#pragma once

#include <Yarvo/Settings.h>
#include <Yarvo/settings/Nodes.h>

#include <string>

namespace Yarvo
{
    /// The settings of a 2D capture. A plain value: copies are deep, and a default-constructed value
    /// has every node unset and no acquisitions. Nodes that a 3D value also has share its checks.
    class Settings2D : public Detail::SettingsTree::Group<Settings2D>
    {
    public:
        YARVO_SETTINGS_GROUP(Settings2D, "Settings used when capturing a 2D frame with a Yarvo camera");

        /// Settings for one acquisition of a 2D capture.
        class Acquisition : public Detail::SettingsTree::Group<Acquisition>
        {
        public:
            YARVO_SETTINGS_GROUP(Acquisition, "Settings for one acquisition");
            YARVO_SETTINGS_SHARED_LEAF(Aperture, Settings::Acquisition::Aperture);
            YARVO_SETTINGS_SHARED_LEAF(Brightness, Settings::Acquisition::Brightness);
            YARVO_SETTINGS_SHARED_LEAF_DESCRIBED(ExposureTime, Settings::Acquisition::ExposureTime, "Exposure time for the image");
            YARVO_SETTINGS_SHARED_LEAF(Gain, Settings::Acquisition::Gain);
            YARVO_SETTINGS_MEMBERS(Aperture, Brightness, ExposureTime, Gain);
        };

        YARVO_SETTINGS_LIST(Acquisitions, Acquisition, "List of acquisitions used for the capture");

        class Processing : public Detail::SettingsTree::Group<Processing>
        {
        public:
            YARVO_SETTINGS_GROUP(Processing, "Processing related settings");

            class Color : public Detail::SettingsTree::Group<Color>
            {
            public:
                YARVO_SETTINGS_GROUP(Color, "Color settings");

                class Balance : public Detail::SettingsTree::Group<Balance>
                {
                public:
                    YARVO_SETTINGS_GROUP(Balance, "Color balance settings");
                    YARVO_SETTINGS_SHARED_LEAF(Blue, Settings::Processing::Color::Balance::Blue);
                    YARVO_SETTINGS_SHARED_LEAF(Green, Settings::Processing::Color::Balance::Green);
                    YARVO_SETTINGS_SHARED_LEAF(Red, Settings::Processing::Color::Balance::Red);
                    YARVO_SETTINGS_MEMBERS(Blue, Green, Red);
                };

                YARVO_SETTINGS_SHARED_LEAF(Gamma, Settings::Processing::Color::Gamma);
                YARVO_SETTINGS_MEMBERS(Balance, Gamma);
            };

            YARVO_SETTINGS_MEMBERS(Color);
        };

        Settings2D() = default;

        /// Loads a settings file written by save; throws std::runtime_error naming the file.
        explicit Settings2D(const std::string &fileName);

        /// Writes the settings as YAML; the file is replaced only once the new one is complete.
        void save(const std::string &fileName) const;

        const Acquisitions &acquisitions() const
        {
            return get<Acquisitions>();
        }

        Acquisitions &acquisitions()
        {
            return get<Acquisitions>();
        }

        YARVO_SETTINGS_MEMBERS(Acquisitions, Processing);
    };
} // namespace Yarvo
