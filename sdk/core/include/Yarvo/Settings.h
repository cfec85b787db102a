#pragma once

#include <Yarvo/Point.h>
#include <Yarvo/Range.h>
#include <Yarvo/settings/Group.h>
#include <Yarvo/settings/Leaf.h>

#include <chrono>
#include <string>
#include <tuple>

namespace Yarvo
{
    namespace Detail::SettingsEnums
    {
        enum class Engine
        {
            phase,
            stripe,
            omni
        };

        enum class ColorMode
        {
            automatic,
            useFirstAcquisition,
            toneMapping
        };

        enum class ReflectionMode
        {
            global,
            local
        };

        enum class SamplingColor
        {
            rgb,
            disabled
        };

        enum class SamplingPixel
        {
            all,
            blueSubsample2x2,
            redSubsample2x2,
            blueSubsample4x4,
            redSubsample4x4
        };
    } // namespace Detail::SettingsEnums

    /// The settings of a 3D capture. A plain value: copies are deep, and a default-constructed value
    /// has every node unset and no acquisitions.
    class Settings : public Detail::SettingsTree::Group<Settings>
    {
    public:
        static constexpr const char *name = "Settings";
        static constexpr const char *description = "Settings used when capturing a 3D frame with a Yarvo camera";

        /// Settings for one acquisition of a capture.
        class Acquisition : public Detail::SettingsTree::Group<Acquisition>
        {
        public:
            static constexpr const char *name = "Acquisition";
            static constexpr const char *description = "Settings for one acquisition";

            class Aperture : public Detail::SettingsTree::BoundedLeaf<Aperture, double>
            {
            public:
                using Leaf::Leaf;
                static constexpr const char *name = "Aperture";
                static constexpr const char *description = "Aperture setting for the camera. Specified as an f-number (the ratio of lens focal length to\nthe effective aperture diameter).\n";
                static constexpr double minimum = 1.4;
                static constexpr double maximum = 32.0;
            };

            class Brightness : public Detail::SettingsTree::BoundedLeaf<Brightness, double>
            {
            public:
                using Leaf::Leaf;
                static constexpr const char *name = "Brightness";
                static constexpr const char *description = "Brightness controls the light output from the projector.\n\nBrightness above 1.0 may be needed when the distance between the camera and the scene is large,\nor in case of high levels of ambient lighting.\n\nWhen brightness is above 1.0 the duty cycle of the camera (the percentage of time the camera\ncan capture) will be reduced. The duty cycle in boost mode is 50%. The duty cycle is calculated\nover a 10 second period. This limitation is enforced automatically by the camera. Calling capture\nwhen the duty cycle limit has been reached will cause the camera to first wait (sleep) for a\nduration of time to cool down, before capture will start.\n";
                static constexpr double minimum = 0.0;
                static constexpr double maximum = 2.5;
            };

            class ExposureTime : public Detail::SettingsTree::BoundedLeaf<ExposureTime, std::chrono::microseconds>
            {
            public:
                using Leaf::Leaf;
                static constexpr const char *name = "ExposureTime";
                static constexpr const char *description = "Exposure time for each single image in the measurement. Affects frame rate.";
                static constexpr std::chrono::microseconds minimum{ 1677 };
                static constexpr std::chrono::microseconds maximum{ 100000 };
            };

            class Gain : public Detail::SettingsTree::BoundedLeaf<Gain, double>
            {
            public:
                using Leaf::Leaf;
                static constexpr const char *name = "Gain";
                static constexpr const char *description = "Analog gain in the camera";
                static constexpr double minimum = 1.0;
                static constexpr double maximum = 16.0;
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

        class Diagnostics : public Detail::SettingsTree::Group<Diagnostics>
        {
        public:
            static constexpr const char *name = "Diagnostics";
            static constexpr const char *description = "When Diagnostics is enabled, additional diagnostic data is recorded during capture and included when saving\nthe frame to a .ydf file. This enables Yarvo's Customer Success team to provide better assistance and more\nthorough troubleshooting.\n\nEnabling Diagnostics increases the capture time and the RAM usage. It will also increase the size of the\n.ydf file. It is recommended to enable Diagnostics only when reporting issues to Yarvo's support team.\n";

            class Enabled : public Detail::SettingsTree::PlainLeaf<Enabled, bool>
            {
            public:
                using Leaf::Leaf;
                static constexpr const char *name = "Enabled";
                static constexpr const char *description = "Enable diagnostics";
            };

        private:
            friend Detail::SettingsTree::GroupAccess;
            std::tuple<Enabled> m_members;
        };

        class Experimental : public Detail::SettingsTree::Group<Experimental>
        {
        public:
            static constexpr const char *name = "Experimental";
            static constexpr const char *description = "Experimental features. These settings may be changed, renamed, moved or deleted in the future.";

            class Engine : public Detail::SettingsTree::EnumLeaf<Engine, Detail::SettingsEnums::Engine>
            {
            public:
                using Leaf::Leaf;
                static constexpr const char *name = "Engine";
                static constexpr const char *description = "Set the Yarvo Vision Engine to use.\n\nThe Phase Engine is the fastest choice in terms of both acquisition time and total capture\ntime, and is a good compromise between quality and speed. The Phase Engine is recommended for\nobjects that are diffuse, opaque, and slightly specular, and is suitable for applications in\nlogistics such as parcel induction.\n\nThe Stripe Engine is built for exceptional point cloud quality in scenes with highly specular\nreflective objects. This makes the engine suitable for applications such as factory automation,\nmanufacturing, and bin picking. Additional acquisition and processing time are required for\nthe Stripe Engine.\n\nThe Omni Engine is built for exceptional point cloud quality on all scenes, including scenes\nwith extremely specular reflective objects, as well as transparent objects. This makes the Omni\nEngine suitable for applications such as piece picking. Same as for the Stripe Engine, it trades\noff speed for quality. The Omni Engine is only available for Yarvo Gamma.\n\nThe Stripe and Omni engines are currently experimental, and may be changed and improved\nin the future.\n";
                static constexpr const char *enumeratorNames[] = { "phase", "stripe", "omni" };
            };

        private:
            friend Detail::SettingsTree::GroupAccess;
            std::tuple<Engine> m_members;
        };

        class Processing : public Detail::SettingsTree::Group<Processing>
        {
        public:
            static constexpr const char *name = "Processing";
            static constexpr const char *description = "Settings related to processing of a capture, including filters and color balance";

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

                    class Blue : public Detail::SettingsTree::BoundedLeaf<Blue, double>
                    {
                    public:
                        using Leaf::Leaf;
                        static constexpr const char *name = "Blue";
                        static constexpr const char *description = "Digital gain applied to blue channel";
                        static constexpr double minimum = 1.0;
                        static constexpr double maximum = 8.0;
                    };

                    class Green : public Detail::SettingsTree::BoundedLeaf<Green, double>
                    {
                    public:
                        using Leaf::Leaf;
                        static constexpr const char *name = "Green";
                        static constexpr const char *description = "Digital gain applied to green channel";
                        static constexpr double minimum = 1.0;
                        static constexpr double maximum = 8.0;
                    };

                    class Red : public Detail::SettingsTree::BoundedLeaf<Red, double>
                    {
                    public:
                        using Leaf::Leaf;
                        static constexpr const char *name = "Red";
                        static constexpr const char *description = "Digital gain applied to red channel";
                        static constexpr double minimum = 1.0;
                        static constexpr double maximum = 8.0;
                    };

                private:
                    friend Detail::SettingsTree::GroupAccess;
                    std::tuple<Blue, Green, Red> m_members;
                };

                class Experimental : public Detail::SettingsTree::Group<Experimental>
                {
                public:
                    static constexpr const char *name = "Experimental";
                    static constexpr const char *description = "Experimental color settings. These may be renamed, moved or deleted in the future.";

                    class Mode : public Detail::SettingsTree::EnumLeaf<Mode, Detail::SettingsEnums::ColorMode>
                    {
                    public:
                        using Leaf::Leaf;
                        static constexpr const char *name = "Mode";
                        static constexpr const char *description = "This setting controls how the color image is computed.\n\n`automatic` is the default option. `automatic` is identical to `useFirstAcquisition` for\nsingle-acquisition captures and multi-acquisition captures when all the acquisitions have\nidentical (duplicated) acquisition settings. `automatic` is identical to `toneMapping` for\nmulti-acquisition HDR captures with differing acquisition settings.\n\n`useFirstAcquisition` uses the color data acquired from the first acquisition provided. If\nthe capture consists of more than one acquisition, then the remaining acquisitions are not used\nfor the color image. No tone mapping is performed. This option provides the most control of\nthe color image, and the color values will be consistent over repeated captures with the same\nsettings.\n\n`toneMapping` uses all the acquisitions to create one merged and normalized color image. For\nHDR captures the dynamic range of the captured images is usually higher than the 8-bit color\nimage range. `toneMapping` will map the HDR color data to the 8-bit color output range by\napplying a scaling factor. `toneMapping` can also be used for single-acquisition captures to\nnormalize the captured color image to the full 8-bit output. Note that when using `toneMapping`\nmode the color values can be inconsistent over repeated captures if you move, add or remove\nobjects in the scene. For the most control over the colors, select the `useFirstAcquisition`\nmode.\n";
                        static constexpr const char *enumeratorNames[] = { "automatic",
                                                                           "useFirstAcquisition",
                                                                           "toneMapping" };
                    };

                private:
                    friend Detail::SettingsTree::GroupAccess;
                    std::tuple<Mode> m_members;
                };

                class Gamma : public Detail::SettingsTree::BoundedLeaf<Gamma, double>
                {
                public:
                    using Leaf::Leaf;
                    static constexpr const char *name = "Gamma";
                    static constexpr const char *description = "Gamma applied to the color values. Gamma less than 1 makes the colors brighter, while gamma\ngreater than 1 makes the colors darker.\n";
                    static constexpr double minimum = 0.25;
                    static constexpr double maximum = 1.5;
                };

            private:
                friend Detail::SettingsTree::GroupAccess;
                std::tuple<Balance, Experimental, Gamma> m_members;
            };

            class Filters : public Detail::SettingsTree::Group<Filters>
            {
            public:
                static constexpr const char *name = "Filters";
                static constexpr const char *description = "Filters";

                class Cluster : public Detail::SettingsTree::Group<Cluster>
                {
                public:
                    static constexpr const char *name = "Cluster";
                    static constexpr const char *description = "Removes floating points and isolated clusters from the point cloud.\n";

                    class Removal : public Detail::SettingsTree::Group<Removal>
                    {
                    public:
                        static constexpr const char *name = "Removal";
                        static constexpr const char *description = "Removal";

                        class Enabled : public Detail::SettingsTree::PlainLeaf<Enabled, bool>
                        {
                        public:
                            using Leaf::Leaf;
                            static constexpr const char *name = "Enabled";
                            static constexpr const char *description = "Enabled";
                        };

                        class MaxNeighborDistance : public Detail::SettingsTree::BoundedLeaf<MaxNeighborDistance, double>
                        {
                        public:
                            using Leaf::Leaf;
                            static constexpr const char *name = "MaxNeighborDistance";
                            static constexpr const char *description = "Maximum normalized distance between neighboring points that are still classified as\nbelonging to the same cluster. The default value is optimal for most scenes. On messy\nscenes turning this setting down helps removing more bad points.\n";
                            static constexpr double minimum = 2.0;
                            static constexpr double maximum = 10.0;
                        };

                        class MinArea : public Detail::SettingsTree::BoundedLeaf<MinArea, double>
                        {
                        public:
                            using Leaf::Leaf;
                            static constexpr const char *name = "MinArea";
                            static constexpr const char *description = "Clusters with area below this threshold are removed by the filter.\nThe area is given in mm^2.\n";
                            static constexpr double minimum = 0.0;
                            static constexpr double maximum = 1500.0;
                        };

                    private:
                        friend Detail::SettingsTree::GroupAccess;
                        std::tuple<Enabled, MaxNeighborDistance, MinArea> m_members;
                    };

                private:
                    friend Detail::SettingsTree::GroupAccess;
                    std::tuple<Removal> m_members;
                };

                class Experimental : public Detail::SettingsTree::Group<Experimental>
                {
                public:
                    static constexpr const char *name = "Experimental";
                    static constexpr const char *description = "Experimental filters. These may be renamed, moved or deleted in the future.";

                    class ContrastDistortion : public Detail::SettingsTree::Group<ContrastDistortion>
                    {
                    public:
                        static constexpr const char *name = "ContrastDistortion";
                        static constexpr const char *description = "Corrects artifacts that appear when imaging scenes with large texture gradients\nor high contrast. These artifacts are caused by blurring in the lens. The filter\nworks best when aperture values are chosen such that the camera has quite good focus.\nThe filter also supports removing the points that experience a large correction.\n";

                        class Correction : public Detail::SettingsTree::Group<Correction>
                        {
                        public:
                            static constexpr const char *name = "Correction";
                            static constexpr const char *description = "Correction";

                            class Enabled : public Detail::SettingsTree::PlainLeaf<Enabled, bool>
                            {
                            public:
                                using Leaf::Leaf;
                                static constexpr const char *name = "Enabled";
                                static constexpr const char *description = "Enabled";
                            };

                            class Strength : public Detail::SettingsTree::BoundedLeaf<Strength, double>
                            {
                            public:
                                using Leaf::Leaf;
                                static constexpr const char *name = "Strength";
                                static constexpr const char *description = "Higher values gives more correction.";
                                static constexpr double minimum = 0.0;
                                static constexpr double maximum = 1.0;
                            };

                        private:
                            friend Detail::SettingsTree::GroupAccess;
                            std::tuple<Enabled, Strength> m_members;
                        };

                        class Removal : public Detail::SettingsTree::Group<Removal>
                        {
                        public:
                            static constexpr const char *name = "Removal";
                            static constexpr const char *description = "Removal";

                            class Enabled : public Detail::SettingsTree::PlainLeaf<Enabled, bool>
                            {
                            public:
                                using Leaf::Leaf;
                                static constexpr const char *name = "Enabled";
                                static constexpr const char *description = "Enabled";
                            };

                            class Threshold : public Detail::SettingsTree::BoundedLeaf<Threshold, double>
                            {
                            public:
                                using Leaf::Leaf;
                                static constexpr const char *name = "Threshold";
                                static constexpr const char *description = "Higher values remove more points.";
                                static constexpr double minimum = 0.0;
                                static constexpr double maximum = 1.0;
                            };

                        private:
                            friend Detail::SettingsTree::GroupAccess;
                            std::tuple<Enabled, Threshold> m_members;
                        };

                    private:
                        friend Detail::SettingsTree::GroupAccess;
                        std::tuple<Correction, Removal> m_members;
                    };

                    class HoleFilling : public Detail::SettingsTree::Group<HoleFilling>
                    {
                    public:
                        static constexpr const char *name = "HoleFilling";
                        static constexpr const char *description = "Fills in removed points by interpolating remaining surrounding points.\n";

                        class Enabled : public Detail::SettingsTree::PlainLeaf<Enabled, bool>
                        {
                        public:
                            using Leaf::Leaf;
                            static constexpr const char *name = "Enabled";
                            static constexpr const char *description = "Enabled";
                        };

                        class HoleSize : public Detail::SettingsTree::BoundedLeaf<HoleSize, double>
                        {
                        public:
                            using Leaf::Leaf;
                            static constexpr const char *name = "HoleSize";
                            static constexpr const char *description = "Relative diameter of holes to fill. Increasing this will fill more points, but require more\ncomputation time. The maximum allowed hole size scales with distance, so that we allow\nfilling larger holes at greater distances, measured in mm.\n";
                            static constexpr double minimum = 0.0;
                            static constexpr double maximum = 1.0;
                        };

                        class Strictness : public Detail::SettingsTree::BoundedLeaf<Strictness, int>
                        {
                        public:
                            using Leaf::Leaf;
                            static constexpr const char *name = "Strictness";
                            static constexpr const char *description = "Level of strictness when considering if a point should be filled. A higher level of\nstrictness requires a missing point to be surrounded by valid points on more sides in\norder to be filled. Increasing this will fill fewer points, but it will be less likely to\nfill gaps that are not circular, for example between two edges.\n";
                            static constexpr int minimum = 1;
                            static constexpr int maximum = 4;
                        };

                    private:
                        friend Detail::SettingsTree::GroupAccess;
                        std::tuple<Enabled, HoleSize, Strictness> m_members;
                    };

                private:
                    friend Detail::SettingsTree::GroupAccess;
                    std::tuple<ContrastDistortion, HoleFilling> m_members;
                };

                class Noise : public Detail::SettingsTree::Group<Noise>
                {
                public:
                    static constexpr const char *name = "Noise";
                    static constexpr const char *description = "Contains filters that can be used to clean up a noisy point cloud";

                    class Removal : public Detail::SettingsTree::Group<Removal>
                    {
                    public:
                        static constexpr const char *name = "Removal";
                        static constexpr const char *description = "Discard points with signal-to-noise ratio (SNR) values below a threshold";

                        class Enabled : public Detail::SettingsTree::PlainLeaf<Enabled, bool>
                        {
                        public:
                            using Leaf::Leaf;
                            static constexpr const char *name = "Enabled";
                            static constexpr const char *description = "Enable or disable the SNR filter";
                        };

                        class Threshold : public Detail::SettingsTree::BoundedLeaf<Threshold, double>
                        {
                        public:
                            using Leaf::Leaf;
                            static constexpr const char *name = "Threshold";
                            static constexpr const char *description = "Discard points with signal-to-noise ratio (SNR) below the given value";
                            static constexpr double minimum = 0.0;
                            static constexpr double maximum = 100.0;
                        };

                    private:
                        friend Detail::SettingsTree::GroupAccess;
                        std::tuple<Enabled, Threshold> m_members;
                    };

                    class Repair : public Detail::SettingsTree::Group<Repair>
                    {
                    public:
                        static constexpr const char *name = "Repair";
                        static constexpr const char *description = "Get better surface coverage by repairing regions of missing data due to noisy points.\nConsider disabling this filter if you require all points in your point cloud to be of\nhigh confidence.\n";

                        class Enabled : public Detail::SettingsTree::PlainLeaf<Enabled, bool>
                        {
                        public:
                            using Leaf::Leaf;
                            static constexpr const char *name = "Enabled";
                            static constexpr const char *description = "Enable or disable noise repair";
                        };

                    private:
                        friend Detail::SettingsTree::GroupAccess;
                        std::tuple<Enabled> m_members;
                    };

                    class Suppression : public Detail::SettingsTree::Group<Suppression>
                    {
                    public:
                        static constexpr const char *name = "Suppression";
                        static constexpr const char *description = "Reduce noise and outliers in the point cloud. This filter can also be used to reduce\nripple effects caused by interreflections. Consider disabling this filter if you need to\ndistinguish very fine details and thus need to avoid any smoothing effects.\n";

                        class Enabled : public Detail::SettingsTree::PlainLeaf<Enabled, bool>
                        {
                        public:
                            using Leaf::Leaf;
                            static constexpr const char *name = "Enabled";
                            static constexpr const char *description = "Enable or disable noise suppression";
                        };

                    private:
                        friend Detail::SettingsTree::GroupAccess;
                        std::tuple<Enabled> m_members;
                    };

                private:
                    friend Detail::SettingsTree::GroupAccess;
                    std::tuple<Removal, Repair, Suppression> m_members;
                };

                class Outlier : public Detail::SettingsTree::Group<Outlier>
                {
                public:
                    static constexpr const char *name = "Outlier";
                    static constexpr const char *description = "Contains a filter that removes points with large Euclidean distance to neighboring points";

                    class Removal : public Detail::SettingsTree::Group<Removal>
                    {
                    public:
                        static constexpr const char *name = "Removal";
                        static constexpr const char *description = "Discard point if Euclidean distance to neighboring points is above a threshold";

                        class Enabled : public Detail::SettingsTree::PlainLeaf<Enabled, bool>
                        {
                        public:
                            using Leaf::Leaf;
                            static constexpr const char *name = "Enabled";
                            static constexpr const char *description = "Enable or disable the outlier filter";
                        };

                        class Threshold : public Detail::SettingsTree::BoundedLeaf<Threshold, double>
                        {
                        public:
                            using Leaf::Leaf;
                            static constexpr const char *name = "Threshold";
                            static constexpr const char *description = "Discard point if Euclidean distance to neighboring points is above the given value";
                            static constexpr double minimum = 0.0;
                            static constexpr double maximum = 100.0;
                        };

                    private:
                        friend Detail::SettingsTree::GroupAccess;
                        std::tuple<Enabled, Threshold> m_members;
                    };

                private:
                    friend Detail::SettingsTree::GroupAccess;
                    std::tuple<Removal> m_members;
                };

                class Reflection : public Detail::SettingsTree::Group<Reflection>
                {
                public:
                    static constexpr const char *name = "Reflection";
                    static constexpr const char *description = "Contains a filter that removes points likely introduced by reflections (useful for shiny materials)";

                    class Removal : public Detail::SettingsTree::Group<Removal>
                    {
                    public:
                        static constexpr const char *name = "Removal";
                        static constexpr const char *description = "Discard points likely introduced by reflections (useful for shiny materials)";

                        class Enabled : public Detail::SettingsTree::PlainLeaf<Enabled, bool>
                        {
                        public:
                            using Leaf::Leaf;
                            static constexpr const char *name = "Enabled";
                            static constexpr const char *description = "Enable or disable the reflection filter. Note that this filter is computationally intensive and may affect the frame rate";
                        };

                        class Experimental : public Detail::SettingsTree::Group<Experimental>
                        {
                        public:
                            static constexpr const char *name = "Experimental";
                            static constexpr const char *description = "Experimental reflection filter related settings";

                            class Mode : public Detail::SettingsTree::EnumLeaf<Mode, Detail::SettingsEnums::ReflectionMode>
                            {
                            public:
                                using Leaf::Leaf;
                                static constexpr const char *name = "Mode";
                                static constexpr const char *description = "The reflection filter has two modes: Local and Global. Local mode preserves more 3D data\non thinner objects, generally removes more reflection artifacts and processes faster than\nthe Global filter. The Global filter is generally better at removing outlier points in\nthe point cloud. It is advised to use the Outlier filter together with the Local\nReflection filter.\n\nGlobal mode was introduced in SDK 1.0 and Local mode was introduced in SDK 2.7.\n";
                                static constexpr const char *enumeratorNames[] = { "global", "local" };
                            };

                        private:
                            friend Detail::SettingsTree::GroupAccess;
                            std::tuple<Mode> m_members;
                        };

                    private:
                        friend Detail::SettingsTree::GroupAccess;
                        std::tuple<Enabled, Experimental> m_members;
                    };

                private:
                    friend Detail::SettingsTree::GroupAccess;
                    std::tuple<Removal> m_members;
                };

                class Smoothing : public Detail::SettingsTree::Group<Smoothing>
                {
                public:
                    static constexpr const char *name = "Smoothing";
                    static constexpr const char *description = "Smoothing filters";

                    class Gaussian : public Detail::SettingsTree::Group<Gaussian>
                    {
                    public:
                        static constexpr const char *name = "Gaussian";
                        static constexpr const char *description = "Gaussian smoothing of the point cloud";

                        class Enabled : public Detail::SettingsTree::PlainLeaf<Enabled, bool>
                        {
                        public:
                            using Leaf::Leaf;
                            static constexpr const char *name = "Enabled";
                            static constexpr const char *description = "Enable or disable the smoothing filter";
                        };

                        class Sigma : public Detail::SettingsTree::BoundedLeaf<Sigma, double>
                        {
                        public:
                            using Leaf::Leaf;
                            static constexpr const char *name = "Sigma";
                            static constexpr const char *description = "Higher values result in smoother point clouds (Standard deviation of the filter coefficients)";
                            static constexpr double minimum = 0.5;
                            static constexpr double maximum = 5.0;
                        };

                    private:
                        friend Detail::SettingsTree::GroupAccess;
                        std::tuple<Enabled, Sigma> m_members;
                    };

                private:
                    friend Detail::SettingsTree::GroupAccess;
                    std::tuple<Gaussian> m_members;
                };

            private:
                friend Detail::SettingsTree::GroupAccess;
                std::tuple<Cluster, Experimental, Noise, Outlier, Reflection, Smoothing> m_members;
            };

        private:
            friend Detail::SettingsTree::GroupAccess;
            std::tuple<Color, Filters> m_members;
        };

        class RegionOfInterest : public Detail::SettingsTree::Group<RegionOfInterest>
        {
        public:
            static constexpr const char *name = "RegionOfInterest";
            static constexpr const char *description = "Removes points outside the region of interest.\n";

            class Box : public Detail::SettingsTree::Group<Box>
            {
            public:
                static constexpr const char *name = "Box";
                static constexpr const char *description = "Removes the points outside the box.\n\nThe box is defined by three points: O, A and B. These points define two vectors,\nOA that goes from PointO to PointA, and OB that goes from PointO to PointB.\nThis gives 4 points O, A, B and (O + OA + OB), that together form a\nparallelogram in 3D.\n\nTwo extents can be provided, to extrude the parallelogram along the surface\nnormal vector of the parallelogram plane. This creates a 3D volume (parallelepiped).\nThe surface normal vector is defined by the cross product OA x OB.\n";

                class Enabled : public Detail::SettingsTree::PlainLeaf<Enabled, bool>
                {
                public:
                    using Leaf::Leaf;
                    static constexpr const char *name = "Enabled";
                    static constexpr const char *description = "Enabled";
                };

                class Extents : public Detail::SettingsTree::PlainLeaf<Extents, Yarvo::Range<double>>
                {
                public:
                    using Leaf::Leaf;
                    static constexpr const char *name = "Extents";
                    static constexpr const char *description = "Two points on the normal describing the direction and distance from the plane from which the normal is derived.";
                };

                class PointA : public Detail::SettingsTree::PlainLeaf<PointA, PointXYZ>
                {
                public:
                    using Leaf::Leaf;
                    static constexpr const char *name = "PointA";
                    static constexpr const char *description = "A point such that the vector from PointO to PointA describes the first edge of the parallelogram";
                };

                class PointB : public Detail::SettingsTree::PlainLeaf<PointB, PointXYZ>
                {
                public:
                    using Leaf::Leaf;
                    static constexpr const char *name = "PointB";
                    static constexpr const char *description = "A point such that the vector from PointO to PointB describes the second edge of the parallelogram";
                };

                class PointO : public Detail::SettingsTree::PlainLeaf<PointO, PointXYZ>
                {
                public:
                    using Leaf::Leaf;
                    static constexpr const char *name = "PointO";
                    static constexpr const char *description = "The point at the intersection of two adjacent edges defining a parallelogram";
                };

            private:
                friend Detail::SettingsTree::GroupAccess;
                std::tuple<Enabled, Extents, PointA, PointB, PointO> m_members;
            };

            class Depth : public Detail::SettingsTree::Group<Depth>
            {
            public:
                static constexpr const char *name = "Depth";
                static constexpr const char *description = "Removes points that reside outside of a depth range, meaning that their Z coordinate\nfalls above a given maximum or below a given minimum.\n";

                class Enabled : public Detail::SettingsTree::PlainLeaf<Enabled, bool>
                {
                public:
                    using Leaf::Leaf;
                    static constexpr const char *name = "Enabled";
                    static constexpr const char *description = "Enabled";
                };

                class Range : public Detail::SettingsTree::PlainLeaf<Range, Yarvo::Range<double>>
                {
                public:
                    using Leaf::Leaf;
                    static constexpr const char *name = "Range";
                    static constexpr const char *description = "Specify the minimum and maximum Z value that will be included.";
                };

            private:
                friend Detail::SettingsTree::GroupAccess;
                std::tuple<Enabled, Range> m_members;
            };

        private:
            friend Detail::SettingsTree::GroupAccess;
            std::tuple<Box, Depth> m_members;
        };

        class Sampling : public Detail::SettingsTree::Group<Sampling>
        {
        public:
            static constexpr const char *name = "Sampling";
            static constexpr const char *description = "Sampling group\n";

            class Color : public Detail::SettingsTree::EnumLeaf<Color, Detail::SettingsEnums::SamplingColor>
            {
            public:
                using Leaf::Leaf;
                static constexpr const char *name = "Color";
                static constexpr const char *description = "Choose how to sample colors for the pointcloud. The `rgb` option gives all\ncolors for a regular Yarvo camera. The `disabled` option gives no colors and\ncan allow for faster captures. It is also useful if you want to avoid projecting\nwhite light in the subsampling modes under `Sampling::Pixel`.\n";
                static constexpr const char *enumeratorNames[] = { "rgb", "disabled" };
            };

            class Pixel : public Detail::SettingsTree::EnumLeaf<Pixel, Detail::SettingsEnums::SamplingPixel>
            {
            public:
                using Leaf::Leaf;
                static constexpr const char *name = "Pixel";
                static constexpr const char *description = "Set whether the full image sensor should be used with white projector light or\nonly specific color channels with corresponding projector light.\nUsing only a specific color channel will subsample pixels and give a\nsmaller resolution.\n\nSubsampling decreases the capture time, as less data will be captured and processed.\nPicking a specific color channel can also help reduce noise and effects of ambient light.\nProjecting blue light will in most cases give better data than red light.\n";
                static constexpr const char *enumeratorNames[] = { "all",
                                                                   "blueSubsample2x2",
                                                                   "redSubsample2x2",
                                                                   "blueSubsample4x4",
                                                                   "redSubsample4x4" };
            };

        private:
            friend Detail::SettingsTree::GroupAccess;
            std::tuple<Color, Pixel> m_members;
        };

        Settings() = default;

        /// Loads a settings file written by save; throws std::runtime_error naming the file.
        explicit Settings(const std::string &fileName);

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
        std::tuple<Acquisitions, Diagnostics, Experimental, Processing, RegionOfInterest, Sampling> m_members;
    };
} // namespace Yarvo
