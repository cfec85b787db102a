#pragma once

#include <Yarvo/Settings.h>
#include <Yarvo/settings/Group.h>

#include <string>
#include <tuple>

namespace Yarvo
{
    /// The settings of a 2D capture. A plain value: copies are deep, and a default-constructed value
    /// has every node unset and no acquisitions. Nodes that a 3D value also has share its checks.
    class Settings2D : public Detail::SettingsTree::Group<Settings2D>
    {
    public:
        static constexpr const char *name = "Settings2D";
        static constexpr const char *description = "Settings used when capturing a 2D frame with a Yarvo camera";

        /// Settings for one acquisition of a 2D capture.
        class Acquisition : public Detail::SettingsTree::Group<Acquisition>
        {
        public:
            static constexpr const char *name = "Acquisition";
            static constexpr const char *description = "Settings for one acquisition";

            class Aperture : public Settings::Acquisition::Aperture
            {
            public:
                using Settings::Acquisition::Aperture::Aperture;
            };

            class Brightness : public Settings::Acquisition::Brightness
            {
            public:
                using Settings::Acquisition::Brightness::Brightness;
            };

            class ExposureTime : public Settings::Acquisition::ExposureTime
            {
            public:
                using Settings::Acquisition::ExposureTime::ExposureTime;
                static constexpr const char *description = "Exposure time for the image";
            };

            class Gain : public Settings::Acquisition::Gain
            {
            public:
                using Settings::Acquisition::Gain::Gain;
            };

        private:
            friend Detail::SettingsTree::GroupAccess;
            std::tuple<Aperture, Brightness, ExposureTime, Gain> m_members;
        };

        class Acquisitions : public Detail::SettingsTree::List<Acquisitions, Acquisition>
        {
        public:
            using List::List;
            static constexpr const char *name = "Acquisitions";
            static constexpr const char *description = "List of acquisitions used for the capture";
        };

        class Processing : public Detail::SettingsTree::Group<Processing>
        {
        public:
            static constexpr const char *name = "Processing";
            static constexpr const char *description = "Processing related settings";

            class Color : public Detail::SettingsTree::Group<Color>
            {
            public:
                static constexpr const char *name = "Color";
                static constexpr const char *description = "Color settings";

                class Balance : public Detail::SettingsTree::Group<Balance>
                {
                public:
                    static constexpr const char *name = "Balance";
                    static constexpr const char *description = "Color balance settings";

                    class Blue : public Settings::Processing::Color::Balance::Blue
                    {
                    public:
                        using Settings::Processing::Color::Balance::Blue::Blue;
                    };

                    class Green : public Settings::Processing::Color::Balance::Green
                    {
                    public:
                        using Settings::Processing::Color::Balance::Green::Green;
                    };

                    class Red : public Settings::Processing::Color::Balance::Red
                    {
                    public:
                        using Settings::Processing::Color::Balance::Red::Red;
                    };

                private:
                    friend Detail::SettingsTree::GroupAccess;
                    std::tuple<Blue, Green, Red> m_members;
                };

                class Gamma : public Settings::Processing::Color::Gamma
                {
                public:
                    using Settings::Processing::Color::Gamma::Gamma;
                };

            private:
                friend Detail::SettingsTree::GroupAccess;
                std::tuple<Balance, Gamma> m_members;
            };

        private:
            friend Detail::SettingsTree::GroupAccess;
            std::tuple<Color> m_members;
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

    private:
        friend Detail::SettingsTree::GroupAccess;
        std::tuple<Acquisitions, Processing> m_members;
    };
} // namespace Yarvo
