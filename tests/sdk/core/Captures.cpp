/*
 * Capture helpers for tests. Each one builds settings with a single default acquisition and
 * captures with the given camera, optionally adding a depth limit or a scaled color balance.
 */
#include "tests/sdk/core/Captures.h"

#include "Yarvo/Limits.h"
#include "Yarvo/Settings.h"
#include "Yarvo/Settings2D.h"
#include "sdk/datamodel/CameraInfo.h"

namespace YarvoTest
{
    Yarvo::Frame capture3D(Yarvo::Camera &camera, double depthMax)
    {
        Yarvo::Settings settings;
        settings.get<Yarvo::Settings::Acquisitions>().emplaceBack(Yarvo::Settings::Acquisition{});
        // A depthMax of zero or less leaves the depth region of interest untouched. A positive
        // value enables it over 0 to depthMax.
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

    Yarvo::Frame2D capture2DWithDefaultBalance(Yarvo::Camera &camera, double redScale)
    {
        using Balance = Yarvo::Settings2D::Processing::Color::Balance;
        const Yarvo::CameraInfo info = camera.info();
        // Looks up the default value that each balance node takes for this camera's info.
        const auto cameraDefault = [&info](auto node) { return Yarvo::Detail::defaultValue(node, info).value(); };
        using Yarvo::Detail::TypeTraits::TypeIdentity;
        Yarvo::Settings2D settings;
        settings.get<Yarvo::Settings2D::Acquisitions>().emplaceBack(Yarvo::Settings2D::Acquisition{});
        // Only red is scaled: with redScale 2, red is twice its camera default while green and
        // blue stay at theirs.
        settings.set(Balance::Red{ cameraDefault(TypeIdentity<Balance::Red>{}) * redScale })
            .set(Balance::Green{ cameraDefault(TypeIdentity<Balance::Green>{}) })
            .set(Balance::Blue{ cameraDefault(TypeIdentity<Balance::Blue>{}) });
        return camera.capture(settings);
    }
} // namespace YarvoTest
