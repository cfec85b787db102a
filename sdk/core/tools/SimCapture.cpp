// yarvo-sim-capture: captures one 3D frame from the first available simulated camera and writes
// it as a .ydf frame file or .yfc file camera, with optional colour and depth PNGs, so that anyone
// can look at the scene and make a sample file camera for --file-camera.

#include "Yarvo/Application.h"
#include "Yarvo/FileFormat.h"
#include "Yarvo/Settings.h"
#include "Yarvo/Version.h"
#include "sdk/common/Exception.h"


#include <algorithm>
#include <cmath>
#include <iostream>
#include <limits>
#include <string>
#include <vector>

namespace
{
    const char *const usage = "Usage: yarvo-sim-capture <frame.ydf|camera.yfc> [colour.png [depth.png]]\n"
                              "Captures from the first available camera of the simulated world (YARVO_SIM_WORLD).\n";

    Yarvo::Camera firstAvailableCamera(const Yarvo::Application &application)
    {
        for(auto camera : application.cameras())
        {
            try
            {
                camera.connect();
                return camera;
            }
            catch(const std::exception &)
            {
                // Busy, inaccessible or needing new firmware: try the next one.
            }
        }
        throw std::runtime_error{ "The simulated world has no camera that can connect" };
    }

    /// Near points bright, far points dark, no point black.
    Yarvo::Array2D<Yarvo::ColorRGBA> depthImage(const Yarvo::PointCloud &cloud)
    {
        const auto points = cloud.copyPointsXYZW();
        float nearest = std::numeric_limits<float>::max();
        float farthest = std::numeric_limits<float>::lowest();
        for(const auto &p : points)
        {
            if(!std::isnan(p.z))
            {
                nearest = std::min(nearest, p.z);
                farthest = std::max(farthest, p.z);
            }
        }
        const float span = std::max(farthest - nearest, 1.F);
        std::vector<Yarvo::ColorRGBA> pixels;
        pixels.reserve(points.size());
        for(const auto &p : points)
        {
            const auto level = std::isnan(p.z) ? std::uint8_t{ 0 }
                                               : static_cast<std::uint8_t>(255.F - 215.F * (p.z - nearest) / span);
            pixels.push_back({ level, level, level, 255 });
        }
        return { cloud.width(), cloud.height(), std::move(pixels) };
    }
} // namespace

int main(int argc, char **argv)
{
    if(argc < 2 || argc > 4 || std::string{ argv[1] } == "-h" || std::string{ argv[1] } == "--help")
    {
        std::cerr << usage;
        return argc == 2 ? 0 : 2;
    }
    try
    {
        const Yarvo::Application application{ Yarvo::Version::sdkVersion() };
        auto camera = firstAvailableCamera(application);
        Yarvo::Settings settings;
        settings.get<Yarvo::Settings::Acquisitions>().emplaceBack(Yarvo::Settings::Acquisition{});
        const auto frame = camera.capture(settings);
        YARVO1078::save(frame, Yarvo::FileFormat::YDF{ argv[1] });
        if(argc > 2)
        {
            Yarvo::Detail::saveImageImpl(frame.pointCloud().copyImageSRGB(), argv[2]);
        }
        if(argc > 3)
        {
            Yarvo::Detail::saveImageImpl(depthImage(frame.pointCloud()), argv[3]);
        }
        camera.disconnect();
        return 0;
    }
    catch(const std::exception &e)
    {
        std::cerr << "Error: " << Yarvo::toString(e) << "\n";
        return 1;
    }
}
