/*
 * Declares the tree of 3D capture settings as nested group classes on Detail::SettingsTree::Group,
 * each closed by a YARVO_SETTINGS_MEMBERS list naming its children, plus the enumerations that the
 * enum leaves take. A caller builds a Settings, sets the nodes it cares about and appends
 * acquisitions, then passes it to Camera::capture, where unset nodes take the camera's defaults.
 * Limits.h gives each camera's valid range or enumerators per node,
 * CaptureAssistant::suggestSettings returns a filled-in Settings, and Frame::settings gives back
 * the ones a frame was captured with. Settings can be written to and read from a YAML file.
 */
#pragma once

#include <Yarvo/Point.h>
#include <Yarvo/Range.h>
#include <Yarvo/settings/Nodes.h>

#include <chrono>
#include <string>

namespace Yarvo
{
    namespace Detail::SettingsEnums
    {
        // The value type of Experimental/Engine. Which of these a given camera supports comes from
        // validValues in Limits.h, so a value here may still be refused by a camera.
        enum class Engine
        {
            phase,
            stripe,
            omni
        };

        // The value type of Processing/Color/Experimental/Mode. automatic resolves to one of the
        // other two, depending on whether the acquisitions differ.
        enum class ColorMode
        {
            automatic,
            useFirstAcquisition,
            toneMapping
        };

        // The value type of the reflection filter's Experimental/Mode.
        enum class ReflectionMode
        {
            global,
            local
        };

        // The value type of Sampling/Color. disabled yields a capture without colours.
        enum class SamplingColor
        {
            rgb,
            disabled
        };

        // The value type of Sampling/Pixel. Every option but all uses a single colour channel and
        // so gives a point cloud of lower resolution.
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
        // Makes Settings the root group of the tree. Its children are named by the
        // YARVO_SETTINGS_MEMBERS list at the end of the class.
        YARVO_SETTINGS_GROUP(Settings, "Settings used when capturing a 3D frame with a Yarvo camera");

        /// Settings for one acquisition of a capture.
        class Acquisition : public Detail::SettingsTree::Group<Acquisition>
        {
        public:
            // One acquisition of a multi-acquisition capture. Several acquisitions with differing
            // values form an HDR capture, and the capture assistant suggests one to three of them.
            YARVO_SETTINGS_GROUP(Acquisition, "Settings for one acquisition");
            // An f-number from 1.4 to 32. A lower number opens the lens wider, letting in more
            // light with a shallower depth of focus.
            YARVO_SETTINGS_BOUNDED_LEAF(Aperture, double, 1.4, 32.0, "Aperture setting for the camera. Specified as an f-number (the ratio of lens focal length to\nthe effective aperture diameter).\n");
            // The bounds 0.0 to 2.5 are the node's fixed check, and a camera's validRange always
            // lies inside them. Above 1.0 the 50% duty cycle over 10 seconds allows at most 5
            // seconds of capturing in each 10 seconds, and capture sleeps first when that limit is
            // reached.
            YARVO_SETTINGS_BOUNDED_LEAF(Brightness, double, 0.0, 2.5, "Brightness controls the light output from the projector.\n\nBrightness above 1.0 may be needed when the distance between the camera and the scene is large,\nor in case of high levels of ambient lighting.\n\nWhen brightness is above 1.0 the duty cycle of the camera (the percentage of time the camera\ncan capture) will be reduced. The duty cycle in boost mode is 50%. The duty cycle is calculated\nover a 10 second period. This limitation is enforced automatically by the camera. Calling capture\nwhen the duty cycle limit has been reached will cause the camera to first wait (sleep) for a\nduration of time to cool down, before capture will start.\n");
            // Measured in microseconds, so the fixed check spans about 1.7 ms to 100 ms. For this
            // type, a validRange of 0 to 0 microseconds in Limits.h means the camera sets no
            // limit.
            YARVO_SETTINGS_BOUNDED_LEAF(ExposureTime, std::chrono::microseconds, 1677, 100000, "Exposure time for each single image in the measurement. Affects frame rate.");
            // Gain is bounded like the other acquisition numbers, from 1.0 to 16.0 before any
            // camera limit applies.
            YARVO_SETTINGS_BOUNDED_LEAF(Gain, double, 1.0, 16.0, "Analog gain in the camera");
            // Every MEMBERS list in this file names its group's nodes in alphabetical order, and
            // this one does too.
            YARVO_SETTINGS_MEMBERS(Aperture, Brightness, ExposureTime, Gain);
        };

        // The ordered list of acquisitions in a capture. A default Settings starts with this list
        // empty. The Color Mode useFirstAcquisition reads the colours from the first entry, so the
        // order can matter.
        YARVO_SETTINGS_LIST(Acquisitions, Acquisition, "List of acquisitions used for the capture");

        class Diagnostics : public Detail::SettingsTree::Group<Diagnostics>
        {
        public:
            // Enabling this makes captures slower and frames larger, and Frame::save writes the
            // extra data into the .ydf file.
            YARVO_SETTINGS_GROUP(Diagnostics, "When Diagnostics is enabled, additional diagnostic data is recorded during capture and included when saving\nthe frame to a .ydf file. This enables Yarvo's Customer Success team to provide better assistance and more\nthorough troubleshooting.\n\nEnabling Diagnostics increases the capture time and the RAM usage. It will also increase the size of the\n.ydf file. It is recommended to enable Diagnostics only when reporting issues to Yarvo's support team.\n");
            YARVO_SETTINGS_LEAF(Enabled, bool, "Enable diagnostics");
            YARVO_SETTINGS_MEMBERS(Enabled);
        };

        class Experimental : public Detail::SettingsTree::Group<Experimental>
        {
        public:
            YARVO_SETTINGS_GROUP(Experimental, "Experimental features. These settings may be changed, renamed, moved or deleted in the future.");
            // The names in parentheses follow the enumerators of Detail::SettingsEnums::Engine in
            // declaration order, so each name sits at the position of its enumerator. The Omni
            // Engine is accepted only by cameras that list it in validValues.
            YARVO_SETTINGS_ENUM_LEAF(Engine, Detail::SettingsEnums::Engine, ("phase", "stripe", "omni"), "Set the Yarvo Vision Engine to use.\n\nThe Phase Engine is the fastest choice in terms of both acquisition time and total capture\ntime, and is a good compromise between quality and speed. The Phase Engine is recommended for\nobjects that are diffuse, opaque, and slightly specular, and is suitable for applications in\nlogistics such as parcel induction.\n\nThe Stripe Engine is built for exceptional point cloud quality in scenes with highly specular\nreflective objects. This makes the engine suitable for applications such as factory automation,\nmanufacturing, and bin picking. Additional acquisition and processing time are required for\nthe Stripe Engine.\n\nThe Omni Engine is built for exceptional point cloud quality on all scenes, including scenes\nwith extremely specular reflective objects, as well as transparent objects. This makes the Omni\nEngine suitable for applications such as piece picking. Same as for the Stripe Engine, it trades\noff speed for quality. The Omni Engine is only available for Yarvo Gamma.\n\nThe Stripe and Omni engines are currently experimental, and may be changed and improved\nin the future.\n");
            YARVO_SETTINGS_MEMBERS(Engine);
        };

        class Processing : public Detail::SettingsTree::Group<Processing>
        {
        public:
            YARVO_SETTINGS_GROUP(Processing, "Settings related to processing of a capture, including filters and color balance");

            class Color : public Detail::SettingsTree::Group<Color>
            {
            public:
                YARVO_SETTINGS_GROUP(Color, "Color settings");

                class Balance : public Detail::SettingsTree::Group<Balance>
                {
                public:
                    YARVO_SETTINGS_GROUP(Balance, "Color balance settings");
                    // Digital gains from 1.0 to 8.0 per channel. A value of 1.0 leaves that
                    // channel unchanged, so raising one channel above the others shifts the colour
                    // balance toward it.
                    YARVO_SETTINGS_BOUNDED_LEAF(Blue, double, 1.0, 8.0, "Digital gain applied to blue channel");
                    YARVO_SETTINGS_BOUNDED_LEAF(Green, double, 1.0, 8.0, "Digital gain applied to green channel");
                    YARVO_SETTINGS_BOUNDED_LEAF(Red, double, 1.0, 8.0, "Digital gain applied to red channel");
                    YARVO_SETTINGS_MEMBERS(Blue, Green, Red);
                };

                class Experimental : public Detail::SettingsTree::Group<Experimental>
                {
                public:
                    YARVO_SETTINGS_GROUP(Experimental, "Experimental color settings. These may be renamed, moved or deleted in the future.");
                    // The parenthesised names follow the ColorMode enumerators in order. With a
                    // single acquisition, or with all acquisitions identical, automatic gives the
                    // same image as useFirstAcquisition. Only toneMapping lets the scene content
                    // change the colour values between repeated captures.
                    YARVO_SETTINGS_ENUM_LEAF(Mode, Detail::SettingsEnums::ColorMode, ("automatic", "useFirstAcquisition", "toneMapping"), "This setting controls how the color image is computed.\n\n`automatic` is the default option. `automatic` is identical to `useFirstAcquisition` for\nsingle-acquisition captures and multi-acquisition captures when all the acquisitions have\nidentical (duplicated) acquisition settings. `automatic` is identical to `toneMapping` for\nmulti-acquisition HDR captures with differing acquisition settings.\n\n`useFirstAcquisition` uses the color data acquired from the first acquisition provided. If\nthe capture consists of more than one acquisition, then the remaining acquisitions are not used\nfor the color image. No tone mapping is performed. This option provides the most control of\nthe color image, and the color values will be consistent over repeated captures with the same\nsettings.\n\n`toneMapping` uses all the acquisitions to create one merged and normalized color image. For\nHDR captures the dynamic range of the captured images is usually higher than the 8-bit color\nimage range. `toneMapping` will map the HDR color data to the 8-bit color output range by\napplying a scaling factor. `toneMapping` can also be used for single-acquisition captures to\nnormalize the captured color image to the full 8-bit output. Note that when using `toneMapping`\nmode the color values can be inconsistent over repeated captures if you move, add or remove\nobjects in the scene. For the most control over the colors, select the `useFirstAcquisition`\nmode.\n");
                    YARVO_SETTINGS_MEMBERS(Mode);
                };

                // Bounded from 0.25 to 1.5. Values under 1 brighten the colours and values over 1
                // darken them, so 1.0 is the neutral point inside this range.
                YARVO_SETTINGS_BOUNDED_LEAF(Gamma, double, 0.25, 1.5, "Gamma applied to the color values. Gamma less than 1 makes the colors brighter, while gamma\ngreater than 1 makes the colors darker.\n");
                YARVO_SETTINGS_MEMBERS(Balance, Experimental, Gamma);
            };

            class Filters : public Detail::SettingsTree::Group<Filters>
            {
            public:
                YARVO_SETTINGS_GROUP(Filters, "Filters");

                class Cluster : public Detail::SettingsTree::Group<Cluster>
                {
                public:
                    YARVO_SETTINGS_GROUP(Cluster, "Removes floating points and isolated clusters from the point cloud.\n");

                    class Removal : public Detail::SettingsTree::Group<Removal>
                    {
                    public:
                        YARVO_SETTINGS_GROUP(Removal, "Removal");
                        YARVO_SETTINGS_LEAF(Enabled, bool, "Enabled");
                        // A normalised distance from 2.0 to 10.0. Lowering it splits the scene
                        // into more clusters, so more small clusters fall under MinArea and are
                        // removed.
                        YARVO_SETTINGS_BOUNDED_LEAF(MaxNeighborDistance, double, 2.0, 10.0, "Maximum normalized distance between neighboring points that are still classified as\nbelonging to the same cluster. The default value is optimal for most scenes. On messy\nscenes turning this setting down helps removing more bad points.\n");
                        // An area in mm² from 0 to 1500. At 0 no cluster can lie below the
                        // threshold, so the filter removes nothing by area.
                        YARVO_SETTINGS_BOUNDED_LEAF(MinArea, double, 0.0, 1500.0, "Clusters with area below this threshold are removed by the filter.\nThe area is given in mm^2.\n");
                        YARVO_SETTINGS_MEMBERS(Enabled, MaxNeighborDistance, MinArea);
                    };

                    YARVO_SETTINGS_MEMBERS(Removal);
                };

                class Experimental : public Detail::SettingsTree::Group<Experimental>
                {
                public:
                    YARVO_SETTINGS_GROUP(Experimental, "Experimental filters. These may be renamed, moved or deleted in the future.");

                    class ContrastDistortion : public Detail::SettingsTree::Group<ContrastDistortion>
                    {
                    public:
                        YARVO_SETTINGS_GROUP(ContrastDistortion, "Corrects artifacts that appear when imaging scenes with large texture gradients\nor high contrast. These artifacts are caused by blurring in the lens. The filter\nworks best when aperture values are chosen such that the camera has quite good focus.\nThe filter also supports removing the points that experience a large correction.\n");

                        class Correction : public Detail::SettingsTree::Group<Correction>
                        {
                        public:
                            YARVO_SETTINGS_GROUP(Correction, "Correction");
                            YARVO_SETTINGS_LEAF(Enabled, bool, "Enabled");
                            // A strength from 0.0 to 1.0. Higher values correct more, and it takes
                            // effect only when the sibling Enabled is set.
                            YARVO_SETTINGS_BOUNDED_LEAF(Strength, double, 0.0, 1.0, "Higher values gives more correction.");
                            YARVO_SETTINGS_MEMBERS(Enabled, Strength);
                        };

                        class Removal : public Detail::SettingsTree::Group<Removal>
                        {
                        public:
                            YARVO_SETTINGS_GROUP(Removal, "Removal");
                            YARVO_SETTINGS_LEAF(Enabled, bool, "Enabled");
                            // Points with a correction larger than this threshold are removed, so
                            // higher values remove more of them.
                            YARVO_SETTINGS_BOUNDED_LEAF(Threshold, double, 0.0, 1.0, "Higher values remove more points.");
                            YARVO_SETTINGS_MEMBERS(Enabled, Threshold);
                        };

                        YARVO_SETTINGS_MEMBERS(Correction, Removal);
                    };

                    class HoleFilling : public Detail::SettingsTree::Group<HoleFilling>
                    {
                    public:
                        YARVO_SETTINGS_GROUP(HoleFilling, "Fills in removed points by interpolating remaining surrounding points.\n");
                        YARVO_SETTINGS_LEAF(Enabled, bool, "Enabled");
                        // A relative diameter from 0.0 to 1.0. The allowed hole size grows with
                        // distance, so the same value fills larger holes on far surfaces.
                        YARVO_SETTINGS_BOUNDED_LEAF(HoleSize, double, 0.0, 1.0, "Relative diameter of holes to fill. Increasing this will fill more points, but require more\ncomputation time. The maximum allowed hole size scales with distance, so that we allow\nfilling larger holes at greater distances, measured in mm.\n");
                        // This is the only int leaf with bounds in the tree, from 1 to 4. For int,
                        // a validRange of INT_MIN to INT_MAX in Limits.h means the camera sets no
                        // limit. Level 4 needs valid points on the most sides before a point is
                        // filled.
                        YARVO_SETTINGS_BOUNDED_LEAF(Strictness, int, 1, 4, "Level of strictness when considering if a point should be filled. A higher level of\nstrictness requires a missing point to be surrounded by valid points on more sides in\norder to be filled. Increasing this will fill fewer points, but it will be less likely to\nfill gaps that are not circular, for example between two edges.\n");
                        YARVO_SETTINGS_MEMBERS(Enabled, HoleSize, Strictness);
                    };

                    YARVO_SETTINGS_MEMBERS(ContrastDistortion, HoleFilling);
                };

                class Noise : public Detail::SettingsTree::Group<Noise>
                {
                public:
                    YARVO_SETTINGS_GROUP(Noise, "Contains filters that can be used to clean up a noisy point cloud");

                    class Removal : public Detail::SettingsTree::Group<Removal>
                    {
                    public:
                        YARVO_SETTINGS_GROUP(Removal, "Discard points with signal-to-noise ratio (SNR) values below a threshold");
                        YARVO_SETTINGS_LEAF(Enabled, bool, "Enable or disable the SNR filter");
                        // Compared with the per-pixel signal-to-noise ratio, the same quantity
                        // that PointCloud::copySNRs returns. With a threshold of 5, for example, a
                        // pixel with SNR 3.2 loses its point and one with SNR 7 keeps it.
                        YARVO_SETTINGS_BOUNDED_LEAF(Threshold, double, 0.0, 100.0, "Discard points with signal-to-noise ratio (SNR) below the given value");
                        YARVO_SETTINGS_MEMBERS(Enabled, Threshold);
                    };

                    class Repair : public Detail::SettingsTree::Group<Repair>
                    {
                    public:
                        // Repair fills regions left empty by noisy points, so its output can
                        // include points of lower confidence.
                        YARVO_SETTINGS_GROUP(Repair, "Get better surface coverage by repairing regions of missing data due to noisy points.\nConsider disabling this filter if you require all points in your point cloud to be of\nhigh confidence.\n");
                        YARVO_SETTINGS_LEAF(Enabled, bool, "Enable or disable noise repair");
                        YARVO_SETTINGS_MEMBERS(Enabled);
                    };

                    class Suppression : public Detail::SettingsTree::Group<Suppression>
                    {
                    public:
                        YARVO_SETTINGS_GROUP(Suppression, "Reduce noise and outliers in the point cloud. This filter can also be used to reduce\nripple effects caused by interreflections. Consider disabling this filter if you need to\ndistinguish very fine details and thus need to avoid any smoothing effects.\n");
                        YARVO_SETTINGS_LEAF(Enabled, bool, "Enable or disable noise suppression");
                        YARVO_SETTINGS_MEMBERS(Enabled);
                    };

                    YARVO_SETTINGS_MEMBERS(Removal, Repair, Suppression);
                };

                class Outlier : public Detail::SettingsTree::Group<Outlier>
                {
                public:
                    YARVO_SETTINGS_GROUP(Outlier, "Contains a filter that removes points with large Euclidean distance to neighboring points");

                    class Removal : public Detail::SettingsTree::Group<Removal>
                    {
                    public:
                        YARVO_SETTINGS_GROUP(Removal, "Discard point if Euclidean distance to neighboring points is above a threshold");
                        YARVO_SETTINGS_LEAF(Enabled, bool, "Enable or disable the outlier filter");
                        // Points whose Euclidean distance to their neighbours is above this
                        // threshold, from 0 to 100, are discarded.
                        YARVO_SETTINGS_BOUNDED_LEAF(Threshold, double, 0.0, 100.0, "Discard point if Euclidean distance to neighboring points is above the given value");
                        YARVO_SETTINGS_MEMBERS(Enabled, Threshold);
                    };

                    YARVO_SETTINGS_MEMBERS(Removal);
                };

                class Reflection : public Detail::SettingsTree::Group<Reflection>
                {
                public:
                    YARVO_SETTINGS_GROUP(Reflection, "Contains a filter that removes points likely introduced by reflections (useful for shiny materials)");

                    class Removal : public Detail::SettingsTree::Group<Removal>
                    {
                    public:
                        YARVO_SETTINGS_GROUP(Removal, "Discard points likely introduced by reflections (useful for shiny materials)");
                        YARVO_SETTINGS_LEAF(Enabled, bool, "Enable or disable the reflection filter. Note that this filter is computationally intensive and may affect the frame rate");

                        class Experimental : public Detail::SettingsTree::Group<Experimental>
                        {
                        public:
                            YARVO_SETTINGS_GROUP(Experimental, "Experimental reflection filter related settings");
                            // The parenthesised names follow ReflectionMode in order. The local
                            // mode is advised together with Outlier/Removal.
                            YARVO_SETTINGS_ENUM_LEAF(Mode, Detail::SettingsEnums::ReflectionMode, ("global", "local"), "The reflection filter has two modes: Local and Global. Local mode preserves more 3D data\non thinner objects, generally removes more reflection artifacts and processes faster than\nthe Global filter. The Global filter is generally better at removing outlier points in\nthe point cloud. It is advised to use the Outlier filter together with the Local\nReflection filter.\n\nGlobal mode was introduced in SDK 1.0 and Local mode was introduced in SDK 2.7.\n");
                            YARVO_SETTINGS_MEMBERS(Mode);
                        };

                        // Enabled and Experimental are siblings here, so the mode is read as part
                        // of this Removal group.
                        YARVO_SETTINGS_MEMBERS(Enabled, Experimental);
                    };

                    YARVO_SETTINGS_MEMBERS(Removal);
                };

                class Smoothing : public Detail::SettingsTree::Group<Smoothing>
                {
                public:
                    YARVO_SETTINGS_GROUP(Smoothing, "Smoothing filters");

                    class Gaussian : public Detail::SettingsTree::Group<Gaussian>
                    {
                    public:
                        YARVO_SETTINGS_GROUP(Gaussian, "Gaussian smoothing of the point cloud");
                        YARVO_SETTINGS_LEAF(Enabled, bool, "Enable or disable the smoothing filter");
                        // The standard deviation of the Gaussian, from 0.5 to 5.0. A larger sigma
                        // widens the filter and smooths more.
                        YARVO_SETTINGS_BOUNDED_LEAF(Sigma, double, 0.5, 5.0, "Higher values result in smoother point clouds (Standard deviation of the filter coefficients)");
                        YARVO_SETTINGS_MEMBERS(Enabled, Sigma);
                    };

                    YARVO_SETTINGS_MEMBERS(Gaussian);
                };

                YARVO_SETTINGS_MEMBERS(Cluster, Experimental, Noise, Outlier, Reflection, Smoothing);
            };

            YARVO_SETTINGS_MEMBERS(Color, Filters);
        };

        class RegionOfInterest : public Detail::SettingsTree::Group<RegionOfInterest>
        {
        public:
            YARVO_SETTINGS_GROUP(RegionOfInterest, "Removes points outside the region of interest.\n");

            class Box : public Detail::SettingsTree::Group<Box>
            {
            public:
                // The box normal is OA x OB. With O=(0,0,0), A=(100,0,0) and B=(0,100,0), OA x OB
                // = (0,0,10000), which points along +z. Swapping PointA and PointB reverses the
                // normal, because B x A = -(A x B), and so flips which side the extents measure
                // toward.
                YARVO_SETTINGS_GROUP(Box, "Removes the points outside the box.\n\nThe box is defined by three points: O, A and B. These points define two vectors,\nOA that goes from PointO to PointA, and OB that goes from PointO to PointB.\nThis gives 4 points O, A, B and (O + OA + OB), that together form a\nparallelogram in 3D.\n\nTwo extents can be provided, to extrude the parallelogram along the surface\nnormal vector of the parallelogram plane. This creates a 3D volume (parallelepiped).\nThe surface normal vector is defined by the cross product OA x OB.\n");
                YARVO_SETTINGS_LEAF(Enabled, bool, "Enabled");
                // Being a Range<double>, the two extents cannot be given inverted or as NaN,
                // because construction throws first. A default Range is [0, 0].
                YARVO_SETTINGS_LEAF(Extents, Yarvo::Range<double>, "Two points on the normal describing the direction and distance from the plane from which the normal is derived.");
                YARVO_SETTINGS_LEAF(PointA, PointXYZ, "A point such that the vector from PointO to PointA describes the first edge of the parallelogram");
                YARVO_SETTINGS_LEAF(PointB, PointXYZ, "A point such that the vector from PointO to PointB describes the second edge of the parallelogram");
                // All three points are in millimetres, like every PointXYZ.
                YARVO_SETTINGS_LEAF(PointO, PointXYZ, "The point at the intersection of two adjacent edges defining a parallelogram");
                YARVO_SETTINGS_MEMBERS(Enabled, Extents, PointA, PointB, PointO);
            };

            class Depth : public Detail::SettingsTree::Group<Depth>
            {
            public:
                YARVO_SETTINGS_GROUP(Depth, "Removes points that reside outside of a depth range, meaning that their Z coordinate\nfalls above a given maximum or below a given minimum.\n");
                YARVO_SETTINGS_LEAF(Enabled, bool, "Enabled");
                // A Range of Z in millimetres, inclusive at both ends. For example, [300, 1200]
                // keeps a point at z=1200 and drops one at z=1200.5. min must not exceed max, or
                // building the Range throws.
                YARVO_SETTINGS_LEAF(Range, Yarvo::Range<double>, "Specify the minimum and maximum Z value that will be included.");
                YARVO_SETTINGS_MEMBERS(Enabled, Range);
            };

            YARVO_SETTINGS_MEMBERS(Box, Depth);
        };

        class Sampling : public Detail::SettingsTree::Group<Sampling>
        {
        public:
            YARVO_SETTINGS_GROUP(Sampling, "Sampling group\n");
            // The parenthesised names follow SamplingColor in order. disabled gives no colours and
            // avoids white projector light in the subsampling modes.
            YARVO_SETTINGS_ENUM_LEAF(Color, Detail::SettingsEnums::SamplingColor, ("rgb", "disabled"), "Choose how to sample colors for the pointcloud. The `rgb` option gives all\ncolors for a regular Yarvo camera. The `disabled` option gives no colors and\ncan allow for faster captures. It is also useful if you want to avoid projecting\nwhite light in the subsampling modes under `Sampling::Pixel`.\n");
            // The names follow SamplingPixel in order. Which of them a camera accepts comes from
            // validValues in Limits.h.
            YARVO_SETTINGS_ENUM_LEAF(Pixel, Detail::SettingsEnums::SamplingPixel, ("all", "blueSubsample2x2", "redSubsample2x2", "blueSubsample4x4", "redSubsample4x4"), "Set whether the full image sensor should be used with white projector light or\nonly specific color channels with corresponding projector light.\nUsing only a specific color channel will subsample pixels and give a\nsmaller resolution.\n\nSubsampling decreases the capture time, as less data will be captured and processed.\nPicking a specific color channel can also help reduce noise and effects of ambient light.\nProjecting blue light will in most cases give better data than red light.\n");
            YARVO_SETTINGS_MEMBERS(Color, Pixel);
        };

        // Leaves every node unset. At capture, each unset node takes the camera's default, which
        // Limits.h's defaultValue gives per camera model.
        Settings() = default;

        /// Loads a settings file written by save; throws std::runtime_error naming the file.
        explicit Settings(const std::string &fileName);

        /// Writes the settings as YAML; the file is replaced only once the new one is complete.
        void save(const std::string &fileName) const;

        // Forwards to the Group base's get<Acquisitions>(). The reference points into this
        // Settings and is valid only while it lives.
        const Acquisitions &acquisitions() const
        {
            return get<Acquisitions>();
        }

        // The mutable overload, through which acquisitions are added to or changed in place.
        Acquisitions &acquisitions()
        {
            return get<Acquisitions>();
        }

        // The root's child nodes, in the same alphabetical order as every other MEMBERS list in
        // this file.
        YARVO_SETTINGS_MEMBERS(Acquisitions, Diagnostics, Experimental, Processing, RegionOfInterest, Sampling);
    };
} // namespace Yarvo
