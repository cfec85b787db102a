/*
 * Translates user Settings and Settings2D into Sim::CaptureParameters for the renderer. The
 * parameters start from their default construction, and each settings node overrides its field
 * only when it holds a value, so unset nodes keep those defaults. The 3D and 2D paths share
 * acquisition and colour handling through commonParameters. Only the 3D path adds filters, the
 * region of interest and sampling.
 */
#include "sdk/core/src/CaptureSettings.h"

#include "sdk/common/Exception.h"

namespace Yarvo::Detail
{
    namespace
    {
        template<typename Leaf, typename Group, typename Target>
        void take(const Group &group, Target &target)
        {
            const auto &leaf = group.template get<Leaf>();
            if(leaf.hasValue())
            {
                // The static_cast lets a node's value type differ from the type of the field it
                // fills.
                target = static_cast<Target>(leaf.value());
            }
        }

        template<typename Leaf, typename Group>
        void takePoint(const Group &group, PointXYZ &target)
        {
            const auto &leaf = group.template get<Leaf>();
            if(leaf.hasValue())
            {
                target = leaf.value();
            }
        }

        template<typename Leaf, typename Group>
        void takeRange(const Group &group, double &minimum, double &maximum)
        {
            const auto &leaf = group.template get<Leaf>();
            if(leaf.hasValue())
            {
                // A range node sets both ends at once; otherwise both keep their defaults.
                minimum = leaf.value().min();
                maximum = leaf.value().max();
            }
        }

        /// A balance node relative to the neutral balance; unset means the default, so neutral.
        template<typename Leaf, typename Root>
        double relativeBalance(const Root &settings, double neutral)
        {
            const auto &leaf = settings.template get<Leaf>();
            // Example: with a neutral red of 1.8 and red set to 2.7, the renderer gets 1.5. For a
            // replayed camera the neutral is {}, so a set value passes through unchanged.
            return leaf.hasValue() ? leaf.value() / neutral : 1.;
        }

        /// Acquisitions and colour of a 3D or 2D settings value, which share these node names.
        template<typename Root>
        Sim::CaptureParameters commonParameters(const Root &settings, const NeutralBalance &neutral)
        {
            using Acquisition = typename Root::Acquisition;
            using Color = typename Root::Processing::Color;
            const auto &acquisitions = settings.template get<typename Root::Acquisitions>();
            if(acquisitions.isEmpty())
            {
                // An empty acquisition list is refused instead of rendering nothing.
                throw Exceptions::Runtime{ "Capture needs settings with at least one acquisition" };
            }
            Sim::CaptureParameters parameters;
            // The default acquisitions are cleared so that the result holds exactly one entry per
            // settings acquisition, in the same order.
            parameters.acquisitions.clear();
            for(const Acquisition &acquisition : acquisitions.value())
            {
                Sim::CaptureParameters::Acquisition values;
                take<typename Acquisition::Aperture>(acquisition, values.aperture);
                take<typename Acquisition::Brightness>(acquisition, values.brightness);
                take<typename Acquisition::Gain>(acquisition, values.gain);
                const auto &exposure = acquisition.template get<typename Acquisition::ExposureTime>();
                if(exposure.hasValue())
                {
                    // The duration's raw count() is stored, so the node's duration type sets the
                    // unit.
                    values.exposureTimeMicroseconds = static_cast<double>(exposure.value().count());
                }
                parameters.acquisitions.push_back(values);
            }
            parameters.balanceRed = relativeBalance<typename Color::Balance::Red>(settings, neutral.red);
            parameters.balanceGreen = relativeBalance<typename Color::Balance::Green>(settings, neutral.green);
            parameters.balanceBlue = relativeBalance<typename Color::Balance::Blue>(settings, neutral.blue);
            // Gamma is taken as set, not relative to any neutral value.
            take<typename Color::Gamma>(settings, parameters.gamma);
            return parameters;
        }

        // Every 2x2 mode gives 2 and every 4x4 mode gives 4; the blue and red variants are treated
        // alike.
        unsigned subsampling(Detail::SettingsEnums::SamplingPixel pixel)
        {
            using Pixel = Detail::SettingsEnums::SamplingPixel;
            switch(pixel)
            {
                case Pixel::all: return 1;
                case Pixel::blueSubsample2x2:
                case Pixel::redSubsample2x2: return 2;
                case Pixel::blueSubsample4x4:
                case Pixel::redSubsample4x4: return 4;
            }
            // Reached only for a value outside the listed enumerators; it falls back to no
            // subsampling.
            return 1;
        }
    } // namespace

    Sim::CaptureParameters captureParameters(const Settings &settings, const NeutralBalance &neutral)
    {
        using Filters = Settings::Processing::Filters;
        using Box = Settings::RegionOfInterest::Box;
        using Depth = Settings::RegionOfInterest::Depth;
        Sim::CaptureParameters p = commonParameters(settings, neutral);

        take<Filters::Noise::Removal::Enabled>(settings, p.noiseRemovalEnabled);
        take<Filters::Noise::Removal::Threshold>(settings, p.noiseRemovalThreshold);
        take<Filters::Smoothing::Gaussian::Enabled>(settings, p.smoothingEnabled);
        take<Filters::Smoothing::Gaussian::Sigma>(settings, p.smoothingSigma);
        take<Filters::Outlier::Removal::Enabled>(settings, p.outlierRemovalEnabled);
        take<Filters::Outlier::Removal::Threshold>(settings, p.outlierRemovalThreshold);

        take<Box::Enabled>(settings, p.boxEnabled);
        takePoint<Box::PointO>(settings, p.boxPointO);
        takePoint<Box::PointA>(settings, p.boxPointA);
        takePoint<Box::PointB>(settings, p.boxPointB);
        takeRange<Box::Extents>(settings, p.boxExtentMin, p.boxExtentMax);
        take<Depth::Enabled>(settings, p.depthEnabled);
        takeRange<Depth::Range>(settings, p.depthMin, p.depthMax);

        const auto &pixel = settings.get<Settings::Sampling::Pixel>();
        if(pixel.hasValue())
        {
            p.pixelSubsampling = subsampling(pixel.value());
        }
        const auto &color = settings.get<Settings::Sampling::Color>();
        if(color.hasValue())
        {
            // Any colour sampling other than rgb turns colours off.
            p.colorsEnabled = color.value() == Detail::SettingsEnums::SamplingColor::rgb;
        }
        return p;
    }

    Sim::CaptureParameters captureParameters(const Settings2D &settings, const NeutralBalance &neutral)
    {
        // 2D settings carry only acquisitions and colour, so nothing is added.
        return commonParameters(settings, neutral);
    }
} // namespace Yarvo::Detail
