#include "tests/sdk/core/Captures.h"

#include "Yarvo/Settings.h"
#include "Yarvo/Settings2D.h"

namespace YarvoTest
{
    Yarvo::Frame capture3D(Yarvo::Camera &camera, double depthMax)
    {
        Yarvo::Settings settings;
        settings.get<Yarvo::Settings::Acquisitions>().emplaceBack(Yarvo::Settings::Acquisition{});
        if(depthMax > 0.)
        {
            using Depth = Yarvo::Settings::RegionOfInterest::Depth;
            settings.set(Depth::Enabled{ true }).set(Depth::Range{ Yarvo::Range<double>{ 0., depthMax } });
        }
        return camera.capture(settings);
    }

    Yarvo::Frame2D capture2D(Yarvo::Camera &camera)
    {
        Yarvo::Settings2D settings;
        settings.get<Yarvo::Settings2D::Acquisitions>().emplaceBack(Yarvo::Settings2D::Acquisition{});
        return camera.capture(settings);
    }
} // namespace YarvoTest
