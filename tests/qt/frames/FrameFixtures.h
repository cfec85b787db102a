#pragma once

#include "qt/application/ApiWrapperPtr.h"
#include "qt/application/ExecutionContextManager.h"
#include "qt/frames/Frame2D.h"
#include "qt/frames/Frame3D.h"

#include <Yarvo/Application.h>
#include <Yarvo/Camera.h>
#include <Yarvo/PointCloud.h>
#include <Yarvo/Settings.h>
#include <Yarvo/Settings2D.h>
#include <YarvoSim/World.h>

#include <QCoreApplication>

#include <cmath>
#include <functional>
#include <limits>
#include <vector>

namespace YarvoTest
{
    constexpr float nan = std::numeric_limits<float>::quiet_NaN();

    /// A width x height cloud whose point at (row, col) is `point(row, col)`; colour (row, col, 7, 0),
    /// normal (0, 0, -1) and SNR row + col everywhere.
    inline Yarvo::PointCloud makePointCloud(std::size_t width,
                                            std::size_t height,
                                            const std::function<Yarvo::PointXYZW(std::size_t, std::size_t)> &point)
    {
        const std::size_t size = width * height;
        std::vector<Yarvo::PointXYZW> points(size);
        std::vector<Yarvo::NormalXYZ> normals(size, Yarvo::NormalXYZ{ 0.F, 0.F, -1.F });
        std::vector<Yarvo::SNR> snrs(size);
        std::vector<Yarvo::ColorRGBA> rgba(size);
        std::vector<Yarvo::ColorSRGB> srgb(size);
        for(std::size_t row = 0; row < height; ++row)
        {
            for(std::size_t col = 0; col < width; ++col)
            {
                const std::size_t i = col + row * width;
                points[i] = point(row, col);
                snrs[i] = static_cast<float>(row + col);
                rgba[i] = { static_cast<std::uint8_t>(row), static_cast<std::uint8_t>(col), 7, 0 };
                srgb[i] = { static_cast<std::uint8_t>(row), static_cast<std::uint8_t>(col), 7, 0 };
            }
        }
        return Yarvo::PointCloud{ Yarvo::PointCloud::Data{
            { width, height, std::move(points) },
            { width, height, std::move(normals) },
            { width, height, std::move(snrs) },
            { width, height, std::move(rgba) },
            { width, height, std::move(srgb) },
        } };
    }

    inline Yarvo::PointCloud flatPointCloud(std::size_t width, std::size_t height, float z = 1000.F)
    {
        return makePointCloud(width, height, [z](std::size_t row, std::size_t col) {
            return Yarvo::PointXYZW{ static_cast<float>(col), static_cast<float>(row), z, 1.F };
        });
    }

    /// A 3D frame around a hand-made cloud (its SDK frame is empty: nothing to save).
    inline YarvoQt::ApiWrapperPtr<YarvoQt::Frame3D> makeFrame3D(YarvoQt::ExecutionContextManager &manager,
                                                                 const Yarvo::PointCloud &cloud,
                                                                 std::optional<Yarvo::Settings> settings,
                                                                 std::optional<QString> filePath = std::nullopt)
    {
        return { manager,
                 new YarvoQt::Frame3D{ manager, Yarvo::Frame{}, std::move(settings), cloud, std::move(filePath), std::nullopt } };
    }

    /// A 2D frame whose linear image is the given pixels (its SDK frame is empty: nothing to save).
    inline YarvoQt::ApiWrapperPtr<YarvoQt::Frame2D> makeFrame2D(YarvoQt::ExecutionContextManager &manager,
                                                                 const Yarvo::Array2D<Yarvo::ColorRGBA> &image)
    {
        std::vector<Yarvo::ColorSRGB> srgb(image.size());
        return { manager,
                 new YarvoQt::Frame2D{ manager, Yarvo::Frame2D{}, image, { image.width(), image.height(), srgb },
                                       Yarvo::Settings2D{}, std::nullopt, std::chrono::microseconds{ 1500 } } };
    }

    /// One small simulated camera, connected, for frames the SDK can really write.
    class SimulatedCamera
    {
    public:
        SimulatedCamera()
        {
            YarvoSim::CameraSpec spec;
            spec.model = "yarvoBeta";
            spec.serialNumber = "F1-TEST";
            spec.firmwareVersion = "1.0.0";
            spec.ipv4Address = "172.28.60.5";
            spec.width = 64;
            spec.height = 40;
            YarvoSim::setWorld({ spec });
            m_camera = m_application.cameras().at(0);
            m_camera.connect();
        }

        ~SimulatedCamera()
        {
            YarvoSim::setWorld({});
        }

        /// Captured with one acquisition of the camera's defaults.
        Yarvo::Frame capture3D()
        {
            Yarvo::Settings settings;
            settings.acquisitions().emplaceBack(Yarvo::Settings::Acquisition{});
            return m_camera.capture(settings);
        }

        Yarvo::Frame2D capture2D()
        {
            Yarvo::Settings2D settings;
            settings.acquisitions().emplaceBack(Yarvo::Settings2D::Acquisition{});
            return m_camera.capture(settings);
        }

    private:
        Yarvo::Application m_application{ YARVO_VERSION_TEXT };
        Yarvo::Camera m_camera;
    };

    /// Waits until every task queued to the API thread so far has run, then delivers what they
    /// queued back to this thread.
    inline void drainApiThread(YarvoQt::ExecutionContextManager &manager)
    {
        QMetaObject::invokeMethod(
            manager.apiThreadContext(), [] {}, Qt::BlockingQueuedConnection);
        QCoreApplication::processEvents();
    }
} // namespace YarvoTest
