#include <Yarvo/CaptureAssistant.h>
#include <Yarvo/Limits.h>
#include <YarvoSim/CaptureAssistant.h>

#include "sdk/core/src/cameraaccess/CameraAccess.h"
#include "sdk/datamodel/CameraInfo.h"

#include <algorithm>
#include <array>
#include <atomic>
#include <cstddef>
#include <thread>

namespace Yarvo::CaptureAssistant
{
    namespace
    {
        using Acquisition = Settings::Acquisition;
        using Frequency = SuggestSettingsParameters::AmbientLightFrequency::ValueType;
        using Detail::TypeTraits::TypeIdentity;

        std::atomic<long> suggestDurationMilliseconds{ 300 };

        /// The acquisitions the assistant adds while the budget allows, darkest scene parts last.
        /// Exposure times are whole periods of 50 Hz or 60 Hz light where that is asked for.
        struct Step
        {
            double aperture;
            double gain;
            std::array<long, 3> exposureMicroseconds; // none, 50 Hz, 60 Hz
        };

        constexpr std::array<Step, 3> steps{ {
            { 5.66, 1., { 6500, 10000, 8333 } },
            { 2.83, 1., { 20000, 20000, 16666 } },
            { 1.68, 1.5, { 40000, 40000, 33332 } },
        } };

        /// Projector patterns per acquisition, and the fixed part of a capture per camera family
        /// (Alpha, Beta, Gamma): the time the estimate adds to the exposures.
        constexpr double patternsPerAcquisition = 8.;
        constexpr std::array<double, 8> overheadMilliseconds{ 120., 120., 120., 70., 70., 60., 60., 60. };

        /// Into the camera's range as far as the node's fixed check allows; a camera without
        /// limits (an unbounded range) leaves only the fixed check.
        template<typename Node, typename T>
        T clampToCamera(T value, const CameraInfo &info)
        {
            const auto range = Detail::validRange(TypeIdentity<Node>{}, info);
            const T low = std::max<T>(range.min(), Node::minimum);
            const T high = std::min<T>(range.max(), Node::maximum);
            return low <= high ? std::clamp(value, low, high) : std::clamp<T>(value, Node::minimum, Node::maximum);
        }
    } // namespace

    Settings suggestSettings(const Camera &camera, const SuggestSettingsParameters &parameters)
    {
        Detail::requireConnected(camera, "suggest settings for");
        std::this_thread::sleep_for(std::chrono::milliseconds{ suggestDurationMilliseconds.load() });

        const CameraInfo info = camera.info();
        const auto model = static_cast<std::size_t>(info.get<CameraInfo::Model>().value());
        const auto frequency = static_cast<std::size_t>(parameters.ambientLightFrequency().value());
        const double budget = static_cast<double>(parameters.maxCaptureTime().value().count());
        const double brightness = clampToCamera<Acquisition::Brightness>(Acquisition::Brightness::maximum, info);

        Settings settings;
        settings.set(Settings::Experimental::Engine{ Detail::SettingsEnums::Engine::phase });
        double estimate = overheadMilliseconds.at(model);
        for(const Step &step : steps)
        {
            const auto exposure = clampToCamera<Acquisition::ExposureTime>(
                std::chrono::microseconds{ step.exposureMicroseconds[frequency] }, info);
            estimate += patternsPerAcquisition * static_cast<double>(exposure.count()) / 1000.;
            if(!settings.acquisitions().isEmpty() && estimate > budget)
            {
                break;
            }
            Acquisition acquisition;
            acquisition.set(Acquisition::Aperture{ clampToCamera<Acquisition::Aperture>(step.aperture, info) })
                .set(Acquisition::Brightness{ brightness })
                .set(Acquisition::ExposureTime{ exposure })
                .set(Acquisition::Gain{ clampToCamera<Acquisition::Gain>(step.gain, info) });
            settings.acquisitions().emplaceBack(acquisition);
        }
        return settings;
    }
} // namespace Yarvo::CaptureAssistant

namespace YarvoSim
{
    void setSuggestSettingsDuration(std::chrono::milliseconds duration)
    {
        Yarvo::CaptureAssistant::suggestDurationMilliseconds = static_cast<long>(duration.count());
    }
} // namespace YarvoSim
