#pragma once

#include <Yarvo/Camera.h>
#include <Yarvo/Settings.h>

#include <chrono>

namespace Yarvo::CaptureAssistant
{
    /// What the capture assistant fits its suggested settings to.
    class SuggestSettingsParameters
    {
    public:
        static constexpr const char *name = "SuggestSettingsParameters";
        static constexpr const char *description = "Used to specify a constraint on the total capture time for the settings suggested by the\nCapture Assistant, and the frequency of the ambient light that the settings should adapt to.\n";

        class AmbientLightFrequency
        {
        public:
            enum class ValueType
            {
                none,
                hz50,
                hz60
            };

            static constexpr const char *name = "AmbientLightFrequency";
            static constexpr const char *description = "Adapt the suggested settings to the frequency of the mains power that the ambient light runs\non. With 50 Hz or 60 Hz every exposure lasts whole periods of the flickering light, so that it\nadds the same amount to every image. Use none when the ambient light does not flicker.\n";

            /// Throws std::invalid_argument when value is no enumerator.
            explicit AmbientLightFrequency(ValueType value = ValueType::none);

            ValueType value() const
            {
                return m_value;
            }

        private:
            ValueType m_value;
        };

        class MaxCaptureTime
        {
        public:
            using ValueType = std::chrono::milliseconds;

            static constexpr const char *name = "MaxCaptureTime";
            static constexpr const char *description = "Capture time budget. It is assumed that a high-end computer that meets Yarvo's recommended\nsystem requirements is used. The actual capture time may differ depending on the performance\nof the computer and, for Yarvo Beta and Yarvo Gamma cameras, on the speed of the network\nconnection.\n";
            static constexpr ValueType minimum{ 200 };
            static constexpr ValueType maximum{ 10000 };

            /// Throws std::out_of_range outside [minimum, maximum].
            explicit MaxCaptureTime(ValueType value);

            ValueType value() const
            {
                return m_value;
            }

        private:
            ValueType m_value;
        };

        SuggestSettingsParameters(MaxCaptureTime maxCaptureTime, AmbientLightFrequency ambientLightFrequency)
            : m_maxCaptureTime{ maxCaptureTime }
            , m_ambientLightFrequency{ ambientLightFrequency }
        {}

        MaxCaptureTime maxCaptureTime() const
        {
            return m_maxCaptureTime;
        }

        AmbientLightFrequency ambientLightFrequency() const
        {
            return m_ambientLightFrequency;
        }

    private:
        MaxCaptureTime m_maxCaptureTime;
        AmbientLightFrequency m_ambientLightFrequency;
    };

    /// Suggests 3D settings for the scene in front of the camera: one to three acquisitions whose
    /// estimated capture time fits the budget, exposing in whole periods of the ambient light, inside
    /// the camera's limits. Takes a moment. Throws unless the camera is connected.
    Settings suggestSettings(const Camera &camera, const SuggestSettingsParameters &parameters);
} // namespace Yarvo::CaptureAssistant
