/*
 * Renders the simulated camera's captures from a Scene and a set of CaptureParameters.
 * renderPointCloud casts one ray per pixel, or per subsampled pixel, through Optics and shades the
 * hit for colour. It keeps a 3D point only if the projector reaches the surface, the modelled
 * signal-to-noise ratio passes, and the noisy measured point lies inside the region of interest;
 * outlier removal then runs over the whole grid. renderColorImages uses the same rays and shading
 * at full sensor resolution, with no 3D filtering. Both split rows over threads with forEachRow
 * and convert linear colours to sRGB through one shared lookup table.
 */
#include "sdk/core/sim/Renderer.h"

#include "sdk/core/sim/Scene.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <limits>
#include <thread>
#include <vector>

namespace Yarvo::Sim
{
    namespace
    {
        constexpr float nan = std::numeric_limits<float>::quiet_NaN();
        const Vec3 lightDirection = normalized(Vec3{ 0.3, -0.4, 1. });
        // In shade, faces turned away from lightDirection still get 0.35 of the full directional
        // light.
        constexpr double ambientLight = 0.35;
        /// What the colour camera collects per unit of exposure and gain: room light alone, and the
        /// projector's light per unit of brightness. Chosen so the default 2D settings (no projector,
        /// long exposure, gain 3) and the default 3D settings (bright projector, short exposure) both
        /// give a well-exposed colour image.
        constexpr double roomLightCollected = 0.07;
        constexpr double projectorLightCollected = 0.46;
        /// Above this many counts the sensor saturates and the pixel gives no usable signal.
        constexpr double saturation = 4000.;

        /// Pixel (col, row) of a cloud subsampled by `step` looks along this camera ray.
        class Optics
        {
        public:
            // The focal length is 1.1 sensor widths and the principal point is the sensor centre,
            // both in full-resolution pixels; for 1944 x 1200 that gives 2138.4 and (972, 600).
            // The step scales subsampled indices back to sensor pixels.
            Optics(std::size_t sensorWidth, std::size_t sensorHeight, unsigned step)
                : m_focal{ 1.1 * static_cast<double>(sensorWidth) }
                , m_cx{ 0.5 * static_cast<double>(sensorWidth) }
                , m_cy{ 0.5 * static_cast<double>(sensorHeight) }
                , m_step{ static_cast<double>(step) }
                , m_pose{ Scene::cameraPose() }
            {}

            Vec3 ray(std::size_t row, std::size_t col) const
            {
                // Uses pixel centres: with step 4, column 0 maps to sensor column 2.
                const double u = (static_cast<double>(col) + 0.5) * m_step;
                const double v = (static_cast<double>(row) + 0.5) * m_step;
                // Adds the image offsets along the pose's x and y axes to zAxis, so the centre
                // pixel looks straight along zAxis.
                const Vec3 d = ((u - m_cx) / m_focal) * m_pose.xAxis + ((v - m_cy) / m_focal) * m_pose.yAxis
                               + m_pose.zAxis;
                return normalized(d);
            }

            const Scene::Pose &pose() const
            {
                return m_pose;
            }

            /// World to camera coordinates.
            Vec3 toCamera(Vec3 worldPoint) const
            {
                const Vec3 p = worldPoint - m_pose.position;
                return { dot(p, m_pose.xAxis), dot(p, m_pose.yAxis), dot(p, m_pose.zAxis) };
            }

            // Rotation only, with no translation, so it suits normals.
            Vec3 directionToCamera(Vec3 worldDirection) const
            {
                return { dot(worldDirection, m_pose.xAxis),
                         dot(worldDirection, m_pose.yAxis),
                         dot(worldDirection, m_pose.zAxis) };
            }

        private:
            double m_focal;
            double m_cx;
            double m_cy;
            double m_step;
            Scene::Pose m_pose;
        };

        std::uint64_t mix(std::uint64_t x)
        {
            x += 0x9E3779B97F4A7C15ULL;
            x = (x ^ (x >> 30U)) * 0xBF58476D1CE4E5B9ULL;
            x = (x ^ (x >> 27U)) * 0x94D049BB133111EBULL;
            return x ^ (x >> 31U);
        }

        /// A deterministic, roughly normal value with mean 0 and deviation 1 for one pixel.
        double pixelNoise(std::size_t index, std::uint64_t seed)
        {
            std::uint64_t state = mix(index ^ (seed << 1U));
            double sum = 0.;
            // Sums four uniform values in [0, 1), each taken from the top 53 bits of the state.
            // The sum has mean 2 and variance 4/12, so subtracting 2 and multiplying by sqrt(3)
            // gives deviation 1. The same index and seed always give the same value.
            for(int i = 0; i < 4; ++i)
            {
                state = mix(state);
                sum += static_cast<double>(state >> 11U) / static_cast<double>(1ULL << 53U);
            }
            return (sum - 2.) * std::sqrt(3.);
        }

        double exposureFactor(const CaptureParameters::Acquisition &acquisition)
        {
            // Relative light gathered, which is 1 at aperture 5.66 and 10000 us. It grows with
            // exposure time and with the inverse square of the aperture, so aperture 2.83 at 10000
            // us gives 4.
            const double stops = 5.66 / acquisition.aperture;
            return (acquisition.exposureTimeMicroseconds / 10000.) * stops * stops;
        }

        /// The best signal-to-noise ratio of the acquisitions that do not saturate.
        double signalToNoise(const CaptureParameters &parameters, double reflectance)
        {
            double best = 0.;
            for(const auto &acquisition : parameters.acquisitions)
            {
                // Example: reflectance 1, brightness 1.8 and exposure factor 1 give a signal of
                // 1440. At gain 1 the noise is about 37.96 and the ratio about 37.9, while gain 3
                // pushes 4320 past saturation and that acquisition is skipped.
                const double signal = 800. * reflectance * acquisition.brightness * exposureFactor(acquisition);
                if(signal * acquisition.gain > saturation)
                {
                    continue;
                }
                const double noise = std::sqrt(signal + 1. + 0.05 * acquisition.gain * acquisition.gain);
                best = std::max(best, signal / noise);
            }
            // Zero when every acquisition saturates, which renderPointCloud treats as no point.
            return best;
        }

        /// Inside the parallelepiped spanned by OA and OB and extruded along OA x OB.
        bool insideBox(const CaptureParameters &p, Vec3 point)
        {
            const Vec3 o{ p.boxPointO.x, p.boxPointO.y, p.boxPointO.z };
            const Vec3 a = Vec3{ p.boxPointA.x, p.boxPointA.y, p.boxPointA.z } - o;
            const Vec3 b = Vec3{ p.boxPointB.x, p.boxPointB.y, p.boxPointB.z } - o;
            const Vec3 normal = cross(a, b);
            const double normalLength = length(normal);
            // Parallel or zero edges span no area. Returning here also keeps the determinant below
            // from being zero, since it equals the squared length of the normal.
            if(normalLength == 0.)
            {
                return false;
            }
            const Vec3 n = (1. / normalLength) * normal;
            const Vec3 r = point - o;
            // Signed distance along the unit normal, compared with the extents in the same units.
            const double height = dot(r, n);
            if(height < p.boxExtentMin || height > p.boxExtentMax)
            {
                return false;
            }
            // Coordinates s, t of r's projection in the (a, b) basis.
            const double aa = dot(a, a);
            const double bb = dot(b, b);
            const double ab = dot(a, b);
            const double ra = dot(r, a);
            const double rb = dot(r, b);
            // Solves the 2x2 system of the Gram matrix, and the point is inside when both
            // coordinates lie in [0, 1]; for example, r equal to a gives s 1 and t 0.
            const double determinant = aa * bb - ab * ab;
            const double s = (ra * bb - rb * ab) / determinant;
            const double t = (rb * aa - ra * ab) / determinant;
            return s >= 0. && s <= 1. && t >= 0. && t <= 1.;
        }

        bool keptByRegionOfInterest(const CaptureParameters &p, Vec3 cameraPoint)
        {
            // The point is already in camera coordinates, so depth is its z, and the box is tested
            // in the same frame.
            if(p.depthEnabled && (cameraPoint.z < p.depthMin || cameraPoint.z > p.depthMax))
            {
                return false;
            }
            return !p.boxEnabled || insideBox(p, cameraPoint);
        }

        std::uint8_t toByte(double value)
        {
            // Clamps to [0, 1] first, so out-of-range light saturates at 0 or 255 instead of
            // wrapping.
            return static_cast<std::uint8_t>(std::lround(std::clamp(value, 0., 1.) * 255.));
        }

        /// The linear colour the colour camera records for a surface.
        ColorRGBA shade(const CaptureParameters &p, const SurfaceHit &hit)
        {
            // When colours are disabled, every hit gives opaque black.
            if(!p.colorsEnabled)
            {
                return { 0, 0, 0, 255 };
            }
            // Only the first acquisition's settings light the colour image.
            const auto &acquisition = p.acquisitions.front();
            const double light = (ambientLight + (1. - ambientLight) * std::max(0., dot(hit.normal, lightDirection)))
                                 * exposureFactor(acquisition) * acquisition.gain
                                 * (roomLightCollected + projectorLightCollected * acquisition.brightness);
            // Each channel is clamped before gamma so that the power only sees values in [0, 1].
            const auto channel = [&](double albedo, double balance) {
                return toByte(std::pow(std::clamp(albedo * light * balance, 0., 1.), p.gamma));
            };
            return { channel(hit.albedo.x, p.balanceRed),
                     channel(hit.albedo.y, p.balanceGreen),
                     channel(hit.albedo.z, p.balanceBlue),
                     255 };
        }

        /// Runs body(row) for every row, split over a few threads in fixed bands.
        template<typename Body>
        void forEachRow(std::size_t height, const Body &body)
        {
            // Uses between one and four threads. The calling thread renders the first band and
            // each worker one later band, so every row runs exactly once.
            const std::size_t threads = std::clamp<std::size_t>(std::thread::hardware_concurrency(), 1, 4);
            // Ceiling division: height 1200 over 4 threads gives bands of 300, and 10 rows over 4
            // give bands of 3, 3, 3 and 1.
            const std::size_t band = (height + threads - 1) / threads;
            std::vector<std::thread> workers;
            for(std::size_t first = band; first < height; first += band)
            {
                workers.emplace_back([&body, first, last = std::min(height, first + band)] {
                    for(std::size_t row = first; row < last; ++row)
                    {
                        body(row);
                    }
                });
            }
            for(std::size_t row = 0; row < std::min(height, band); ++row)
            {
                body(row);
            }
            // Joining before return keeps body, and everything it captures, alive while the
            // workers run.
            for(auto &worker : workers)
            {
                worker.join();
            }
        }

        /// Removes points that no 4-neighbour lies within `threshold` mm of in depth: the lone
        /// points that depth edges and noise leave.
        void removeOutliers(std::vector<PointXYZW> &points,
                            std::vector<NormalXYZ> &normals,
                            std::vector<SNR> &snrs,
                            std::size_t width,
                            std::size_t height,
                            double threshold)
        {
            // A NaN neighbour never counts as support.
            const auto near = [&](std::size_t index, float z) {
                return !std::isnan(points[index].z) && std::abs(points[index].z - z) <= threshold;
            };
            // Indices are collected first and cleared afterwards, so removing one point does not
            // take support away from its neighbours in the same pass.
            std::vector<std::size_t> outliers;
            for(std::size_t row = 0; row < height; ++row)
            {
                for(std::size_t col = 0; col < width; ++col)
                {
                    const std::size_t i = col + row * width;
                    const float z = points[i].z;
                    if(std::isnan(z))
                    {
                        continue;
                    }
                    const bool supported = (col > 0 && near(i - 1, z)) || (col + 1 < width && near(i + 1, z))
                                           || (row > 0 && near(i - width, z)) || (row + 1 < height && near(i + width, z));
                    if(!supported)
                    {
                        outliers.push_back(i);
                    }
                }
            }
            for(const std::size_t i : outliers)
            {
                // A removed point also loses its normal and gets SNR 0, matching pixels that never
                // had a point.
                points[i] = { nan, nan, nan, nan };
                normals[i] = { nan, nan, nan };
                snrs[i] = 0.F;
            }
        }

        std::uint64_t seedOf(const CaptureParameters &p, double phase)
        {
            // The phase in thousandths and each acquisition's settings feed the seed. The same
            // settings and phase reproduce the same noise, while changing either one changes it.
            std::uint64_t seed = mix(static_cast<std::uint64_t>(phase * 1000.));
            for(const auto &a : p.acquisitions)
            {
                seed = mix(seed ^ static_cast<std::uint64_t>(a.exposureTimeMicroseconds * 7. + a.gain * 1000.
                                                              + a.brightness * 100. + a.aperture * 10.));
            }
            return seed;
        }
    } // namespace

    ColorSRGB toSRGB(ColorRGBA linear)
    {
        // Built once, on first use. For each linear byte it stores the sRGB encoding curve, which
        // is linear below 0.0031308 and a 1/2.4 power above.
        static const std::array<std::uint8_t, 256> table = [] {
            std::array<std::uint8_t, 256> t{};
            for(int i = 0; i < 256; ++i)
            {
                const double c = i / 255.;
                const double encoded = c <= 0.0031308 ? 12.92 * c : 1.055 * std::pow(c, 1. / 2.4) - 0.055;
                t[static_cast<std::size_t>(i)] = toByte(encoded);
            }
            return t;
        }();
        // Alpha passes through unchanged.
        return { table[linear.r], table[linear.g], table[linear.b], linear.a };
    }

    PointCloud::Data renderPointCloud(std::size_t sensorWidth,
                                      std::size_t sensorHeight,
                                      const CaptureParameters &parameters,
                                      double phase)
    {
        // A subsampling of 0 is treated as 1.
        const unsigned step = std::max(1U, parameters.pixelSubsampling);
        // Integer division drops the remainder pixels: 1944 x 1200 at step 4 gives 486 x 300
        // points.
        const std::size_t width = sensorWidth / step;
        const std::size_t height = sensorHeight / step;
        const std::size_t count = width * height;
        // Every entry starts as a missing point (NaN, SNR 0, opaque black), so pixels that return
        // early need no writes.
        std::vector<PointXYZW> points(count, PointXYZW{ nan, nan, nan, nan });
        std::vector<NormalXYZ> normals(count, NormalXYZ{ nan, nan, nan });
        std::vector<SNR> snrs(count, 0.F);
        std::vector<ColorRGBA> colors(count, ColorRGBA{ 0, 0, 0, 255 });

        const Scene scene{ phase };
        const Optics optics{ sensorWidth, sensorHeight, step };
        const Vec3 projector = Scene::projectorPosition();
        const std::uint64_t seed = seedOf(parameters, phase);
        // Smoothing divides the noise deviation below by 1 + sigma, which is 2.5 at the default
        // sigma of 1.5.
        const double smoothing = parameters.smoothingEnabled ? 1. + parameters.smoothingSigma : 1.;

        forEachRow(height, [&](std::size_t row) {
            for(std::size_t col = 0; col < width; ++col)
            {
                const std::size_t index = col + row * width;
                const Vec3 direction = optics.ray(row, col);
                const auto hit = scene.trace(optics.pose().position, direction);
                if(!hit)
                {
                    continue;
                }
                // Colour is kept for every surface hit, even where later steps drop the 3D point.
                colors[index] = shade(parameters, *hit);
                const Vec3 surfacePoint = optics.pose().position + hit->distance * direction;
                if(scene.occluded(projector, surfacePoint))
                {
                    continue; // in the projector's shadow: no pattern, no point
                }
                const Vec3 toProjector = projector - surfacePoint;
                const double projectorDistance = length(toProjector);
                const double incidence = std::max(0., dot(hit->normal, (1. / projectorDistance) * toProjector));
                // Mean albedo plus 0.1, times the cosine of incidence from the projector, falling
                // off with the square of distance relative to 1000.
                const double reflectance = (0.1 + (hit->albedo.x + hit->albedo.y + hit->albedo.z) / 3.) * incidence
                                           * std::pow(1000. / projectorDistance, 2.);
                const double snr = signalToNoise(parameters, reflectance);
                // The pixel stays empty when no acquisition is usable, or when the SNR is under
                // the noise-removal threshold and that filter is on.
                if(snr <= 0. || (parameters.noiseRemovalEnabled && snr < parameters.noiseRemovalThreshold))
                {
                    continue;
                }
                // Depth noise falls with SNR and grows with the square of distance: SNR 45 at
                // distance 1000 gives sigma 0.1, or 0.04 with default smoothing.
                const double sigma = 4.5 / snr * std::pow(hit->distance / 1000., 2.) / smoothing;
                // Noise moves the point along the viewing ray only.
                const Vec3 measured = surfacePoint + (sigma * pixelNoise(index, seed)) * direction;
                const Vec3 p = optics.toCamera(measured);
                // The region of interest is tested on the noisy point, so points near a limit can
                // fall on either side of it.
                if(!keptByRegionOfInterest(parameters, p))
                {
                    continue;
                }
                const Vec3 n = optics.directionToCamera(hit->normal);
                points[index] = { static_cast<float>(p.x), static_cast<float>(p.y), static_cast<float>(p.z), 1.F };
                normals[index] = { static_cast<float>(n.x), static_cast<float>(n.y), static_cast<float>(n.z) };
                snrs[index] = static_cast<float>(snr);
            }
        });
        // Runs after all rows are finished, because it reads neighbours that other threads write.
        if(parameters.outlierRemovalEnabled)
        {
            removeOutliers(points, normals, snrs, width, height, parameters.outlierRemovalThreshold);
        }

        std::vector<ColorSRGB> srgb(count);
        std::transform(colors.begin(), colors.end(), srgb.begin(), toSRGB);
        return { Array2D<PointXYZW>{ width, height, std::move(points) },
                 Array2D<NormalXYZ>{ width, height, std::move(normals) },
                 Array2D<SNR>{ width, height, std::move(snrs) },
                 Array2D<ColorRGBA>{ width, height, std::move(colors) },
                 Array2D<ColorSRGB>{ width, height, std::move(srgb) } };
    }

    // Renders at full sensor resolution with no projector shadow, SNR or region-of-interest
    // checks. Pixels with no hit stay opaque black.
    ColorImages renderColorImages(std::size_t sensorWidth,
                                  std::size_t sensorHeight,
                                  const CaptureParameters &parameters,
                                  double phase)
    {
        const std::size_t count = sensorWidth * sensorHeight;
        std::vector<ColorRGBA> colors(count, ColorRGBA{ 0, 0, 0, 255 });
        const Scene scene{ phase };
        const Optics optics{ sensorWidth, sensorHeight, 1 };
        forEachRow(sensorHeight, [&](std::size_t row) {
            for(std::size_t col = 0; col < sensorWidth; ++col)
            {
                if(const auto hit = scene.trace(optics.pose().position, optics.ray(row, col)))
                {
                    colors[col + row * sensorWidth] = shade(parameters, *hit);
                }
            }
        });
        std::vector<ColorSRGB> srgb(count);
        std::transform(colors.begin(), colors.end(), srgb.begin(), toSRGB);
        return { Array2D<ColorRGBA>{ sensorWidth, sensorHeight, std::move(colors) },
                 Array2D<ColorSRGB>{ sensorWidth, sensorHeight, std::move(srgb) } };
    }
} // namespace Yarvo::Sim
