/*
 * Describes how each SDK settings node is shown: one row per node type, holding a sort priority, a
 * hint for how a number's values are stepped or suggested, and an optional label that replaces the
 * SDK name. Helper functions group the rows, and tuple_cat joins them into presentationTable. The
 * settings builder looks that table up by node type through rowOf, once for each node's Meta and
 * once for its leaf kind. A hint must fit its node's value type: the builder's leaf choice asserts
 * at compile time that a decimal row has Step, Segmented or ApertureFNumbers, an integer row Step,
 * and an exposure-time row ExposureTimeMultiples.
 */
#pragma once

#include "qt/settings/Presentation.h"

#include <Yarvo/Settings.h>
#include <Yarvo/Settings2D.h>

#include <limits>
#include <tuple>

// Every SDK settings node that the settings builders make, in the SDK's own order: the 3D
// acquisition and the 3D global settings, then the 2D acquisition and the 2D colour settings (the
// 2D model makes the two containers above them itself). Priorities: 0 sorts first among siblings,
// 1 is normal, 2 last. Every row may change during live capture only with a single acquisition
// (sdkNodeMutability).
namespace YarvoQt::Settings::Presentation
{
    namespace Nodes
    {
        using S = Yarvo::Settings;
        using S2 = Yarvo::Settings2D;
        using Color = S::Processing::Color;
        using Filters = S::Processing::Filters;
        using Contrast = Filters::Experimental::ContrastDistortion;
        using HoleFilling = Filters::Experimental::HoleFilling;
        using Box = S::RegionOfInterest::Box;
        using Depth = S::RegionOfInterest::Depth;
        using Color2D = S2::Processing::Color;
    } // namespace Nodes

    /// Stands for the camera's max as a segment's end.
    constexpr double toMax = std::numeric_limits<double>::infinity();

    // Three segments, each pair opening with its segment's end. Unlike the two tables below, the
    // last segment ends at a fixed 8 rather than at toMax.
    inline const Segmented colorBalanceSteps{ { { 2, 0.02 }, { 4, 0.1 }, { 8, 0.25 } } };
    // Shared by the noise-removal and outlier-removal thresholds: one segment ends at 25, and the
    // second runs to the camera's max through toMax.
    inline const Segmented thresholdSteps{ { { 25, 1 }, { toMax, 5 } } };
    // Gain has a first segment ending at 8, then a second reaching the camera's max.
    inline const Segmented gainSteps{ { { 8, 0.5 }, { toMax, 1 } } };

    // Used for both the 3D and the 2D aperture rows; metaOf shows a row's label in place of
    // Node::name.
    constexpr const char *apertureLabel = "Aperture (f-number)";
    // The u8 prefix keeps the μ sign UTF-8 encoded, which matches the QString::fromUtf8 that
    // metaOf applies to labels.
    constexpr const char *exposureTimeLabel = u8"Exposure Time (\u03bcs)";

    // Instantiated once with the 3D and once with the 2D acquisition type, so the table holds two
    // distinct sets of rows with the same presentation.
    template<typename Acquisition>
    auto acquisitionRows()
    {
        // Exposure time takes priority 0 so it sorts before aperture, brightness and gain, which
        // keep 1.
        return std::make_tuple(row<typename Acquisition::Aperture>(1, ApertureFNumbers{}, apertureLabel),
                               row<typename Acquisition::Brightness>(1, Step{ 0.1 }),
                               row<typename Acquisition::ExposureTime>(0, ExposureTimeMultiples{}, exposureTimeLabel),
                               row<typename Acquisition::Gain>(1, gainSteps));
    }

    // Covers every group and leaf under the 3D root, including the groups made by the named
    // builders. A group's row gives its container's Meta, and an Enabled row gives the Meta of
    // that group's switch leaf.
    inline auto globalRows3D()
    {
        using namespace Nodes;
        // Diagnostics, Experimental and the experimental subgroups take priority 2, so they sort
        // after their siblings; each Enabled switch takes 0.
        return std::make_tuple(
            row<S::Diagnostics>(2),
            row<S::Diagnostics::Enabled>(0),
            row<S::Experimental>(2),
            row<S::Experimental::Engine>(1),
            row<S::Processing>(1),
            row<Color>(1),
            row<Color::Balance>(1),
            row<Color::Balance::Blue>(1, colorBalanceSteps),
            row<Color::Balance::Green>(1, colorBalanceSteps),
            row<Color::Balance::Red>(1, colorBalanceSteps),
            row<Color::Experimental>(2),
            row<Color::Experimental::Mode>(1),
            row<Color::Gamma>(1, Step{ 0.05 }),
            row<Filters>(1),
            row<Filters::Cluster>(1),
            row<Filters::Cluster::Removal>(1),
            row<Filters::Cluster::Removal::Enabled>(0),
            row<Filters::Cluster::Removal::MaxNeighborDistance>(1, Step{ 0.5 }),
            row<Filters::Cluster::Removal::MinArea>(1, Step{ 5 }),
            row<Filters::Experimental>(2),
            row<Contrast>(1),
            row<Contrast::Correction>(1),
            row<Contrast::Correction::Enabled>(0),
            row<Contrast::Correction::Strength>(1, Step{ 0.05 }),
            row<Contrast::Removal>(1),
            row<Contrast::Removal::Enabled>(0),
            row<Contrast::Removal::Threshold>(1, Step{ 0.05 }),
            row<HoleFilling>(1),
            row<HoleFilling::Enabled>(0),
            row<HoleFilling::HoleSize>(1, Step{ 0.01 }),
            row<HoleFilling::Strictness>(1, Step{ 1 }),
            row<Filters::Noise>(1),
            row<Filters::Noise::Removal>(1),
            row<Filters::Noise::Removal::Enabled>(0),
            row<Filters::Noise::Removal::Threshold>(1, thresholdSteps),
            row<Filters::Noise::Repair>(2),
            row<Filters::Noise::Repair::Enabled>(0),
            row<Filters::Noise::Suppression>(1),
            row<Filters::Noise::Suppression::Enabled>(0),
            row<Filters::Outlier>(1),
            row<Filters::Outlier::Removal>(1),
            row<Filters::Outlier::Removal::Enabled>(0),
            row<Filters::Outlier::Removal::Threshold>(1, thresholdSteps, "Threshold (mm)"),
            row<Filters::Reflection>(1),
            row<Filters::Reflection::Removal>(1),
            row<Filters::Reflection::Removal::Enabled>(0),
            row<Filters::Reflection::Removal::Experimental>(2),
            row<Filters::Reflection::Removal::Experimental::Mode>(1),
            row<Filters::Smoothing>(1),
            row<Filters::Smoothing::Gaussian>(1),
            row<Filters::Smoothing::Gaussian::Enabled>(0),
            row<Filters::Smoothing::Gaussian::Sigma>(1, Step{ 0.25 }),
            row<S::RegionOfInterest>(1),
            row<Box>(1),
            row<Box::Enabled>(0),
            row<Box::Extents>(2),
            row<Box::PointA>(1),
            row<Box::PointB>(1),
            row<Box::PointO>(0),
            row<Depth>(1),
            row<Depth::Enabled>(0),
            row<Depth::Range>(1),
            row<S::Sampling>(1),
            row<S::Sampling::Color>(1),
            row<S::Sampling::Pixel>(1));
    }

    // The 2D balance and gamma reuse the 3D hints, colorBalanceSteps and a step of 0.05, so both
    // models offer the same values.
    inline auto globalRows2D()
    {
        using namespace Nodes;
        return std::make_tuple(row<Color2D::Balance>(1),
                               row<Color2D::Balance::Blue>(1, colorBalanceSteps),
                               row<Color2D::Balance::Green>(1, colorBalanceSteps),
                               row<Color2D::Balance::Red>(1, colorBalanceSteps),
                               row<Color2D::Gamma>(1, Step{ 0.05 }));
    }

    // As an inline const variable this is one object shared by every file that includes the
    // header, so the references presentationOf returns all point into it and stay valid for the
    // program's lifetime.
    inline const auto presentationTable = std::tuple_cat(acquisitionRows<Nodes::S::Acquisition>(),
                                                         globalRows3D(),
                                                         acquisitionRows<Nodes::S2::Acquisition>(),
                                                         globalRows2D());

    using PresentationTable = std::decay_t<decltype(presentationTable)>;
} // namespace YarvoQt::Settings::Presentation
