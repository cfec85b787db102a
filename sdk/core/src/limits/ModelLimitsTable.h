/*
 * Builds modelLimitsTable, one Row per settings node. Each row is made with same, byFamily or
 * perModel and holds eight entries in CameraInfo Model order. The kind of entry follows from the
 * node through LimitOf. Enum nodes take {valid enumerators, default}, nodes with a minimum take
 * {min, max, initial}, and all others take {initial}. Limits.cpp reads an entry by passing the
 * node type to rowOf and the camera to modelColumn.
 */
#pragma once

#include "sdk/core/src/limits/LimitRows.h"

#include <Yarvo/Settings.h>
#include <Yarvo/Settings2D.h>

#include <chrono>
#include <tuple>

// What each camera model allows and starts with. Columns by family are Alpha (Small, Medium,
// Large), Beta (Beta, Beta L) and Gamma (M, S, L). Alpha projectors can boost brightness above
// 1.0; only Gamma runs the Omni engine and subsamples 4x4. The region-of-interest defaults follow
// each model's working distance.
namespace Yarvo::Detail::Limits
{
    using namespace std::chrono_literals;
    using S = Settings;
    using S2 = Settings2D;
    using Color = S::Processing::Color;
    using Filters = S::Processing::Filters;
    using Roi = S::RegionOfInterest;
    using Engine = SettingsEnums::Engine;
    using ColorMode = SettingsEnums::ColorMode;
    using ReflectionMode = SettingsEnums::ReflectionMode;
    using SamplingColor = SettingsEnums::SamplingColor;
    using SamplingPixel = SettingsEnums::SamplingPixel;

    // As an inline variable this is one object shared by every translation unit. make_tuple keeps
    // each Row type, so a row is found by its node type and its position in the tuple does not
    // matter. byFamily fills columns 0–2, 3–4 and 5–7. For Aperture, model 6 therefore gets min
    // 1.68, max 32 and initial 4, and Alpha Brightness {0., 1.8, 1.8} means the range 0 to 1.8
    // with default 1.8. The perModel rows list all eight columns directly, so model 6's PointA is
    // {135, -100, 450}.
    inline const auto modelLimitsTable = std::make_tuple(
        // 3D acquisition
        byFamily<S::Acquisition::Aperture>({ 1.4, 32., 5.66 }, { 1.4, 32., 3.36 }, { 1.68, 32., 4. }),
        byFamily<S::Acquisition::Brightness>({ 0., 1.8, 1.8 }, { 0., 1., 1. }, { 0., 1., 1. }),
        byFamily<S::Acquisition::ExposureTime>({ 1677us, 100000us, 10000us },
                                               { 1677us, 100000us, 8333us },
                                               { 3000us, 100000us, 10000us }),
        byFamily<S::Acquisition::Gain>({ 1., 16., 1. }, { 1., 4., 1. }, { 1., 8., 1. }),

        same<S::Diagnostics::Enabled>({ false }),
        byFamily<S::Experimental::Engine>({ { Engine::phase, Engine::stripe }, Engine::phase },
                                          { { Engine::phase, Engine::stripe }, Engine::phase },
                                          { { Engine::phase, Engine::stripe, Engine::omni }, Engine::phase }),

        // 3D colour
        byFamily<Color::Balance::Blue>({ 1., 8., 1.81 }, { 1., 8., 1.62 }, { 1., 8., 1.55 }),
        same<Color::Balance::Green>({ 1., 8., 1. }),
        byFamily<Color::Balance::Red>({ 1., 8., 1.47 }, { 1., 8., 1.38 }, { 1., 8., 1.29 }),
        same<Color::Experimental::Mode>(
            { { ColorMode::automatic, ColorMode::useFirstAcquisition, ColorMode::toneMapping }, ColorMode::automatic }),
        same<Color::Gamma>({ 0.25, 1.5, 1. }),

        // 3D filters
        same<Filters::Cluster::Removal::Enabled>({ true }),
        same<Filters::Cluster::Removal::MaxNeighborDistance>({ 2., 10., 6. }),
        byFamily<Filters::Cluster::Removal::MinArea>({ 0., 1500., 200. }, { 0., 1500., 150. }, { 0., 1500., 100. }),
        same<Filters::Experimental::ContrastDistortion::Correction::Enabled>({ false }),
        same<Filters::Experimental::ContrastDistortion::Correction::Strength>({ 0., 1., 0.4 }),
        same<Filters::Experimental::ContrastDistortion::Removal::Enabled>({ false }),
        same<Filters::Experimental::ContrastDistortion::Removal::Threshold>({ 0., 1., 0.5 }),
        same<Filters::Experimental::HoleFilling::Enabled>({ false }),
        same<Filters::Experimental::HoleFilling::HoleSize>({ 0., 1., 0.2 }),
        same<Filters::Experimental::HoleFilling::Strictness>({ 1, 4, 1 }),
        same<Filters::Noise::Removal::Enabled>({ true }),
        byFamily<Filters::Noise::Removal::Threshold>({ 0., 100., 7. }, { 0., 100., 5. }, { 0., 100., 5. }),
        same<Filters::Noise::Repair::Enabled>({ true }),
        same<Filters::Noise::Suppression::Enabled>({ true }),
        same<Filters::Outlier::Removal::Enabled>({ true }),
        same<Filters::Outlier::Removal::Threshold>({ 0., 100., 5. }),
        same<Filters::Reflection::Removal::Enabled>({ true }),
        same<Filters::Reflection::Removal::Experimental::Mode>(
            { { ReflectionMode::global, ReflectionMode::local }, ReflectionMode::global }),
        same<Filters::Smoothing::Gaussian::Enabled>({ false }),
        same<Filters::Smoothing::Gaussian::Sigma>({ 0.5, 5., 1.5 }),

        // 3D region of interest, by working distance: Alpha 400, 1000, 1600 mm; Beta 700,
        // 1200 mm; Gamma 800, 450, 1500 mm.
        same<Roi::Box::Enabled>({ false }),
        same<Roi::Box::Extents>({ Range<double>{ -10., 100. } }),
        perModel<Roi::Box::PointA>({ { { { 120.F, -90.F, 400.F } },
                                       { { 300.F, -220.F, 1000.F } },
                                       { { 480.F, -350.F, 1600.F } },
                                       { { 210.F, -150.F, 700.F } },
                                       { { 360.F, -260.F, 1200.F } },
                                       { { 240.F, -175.F, 800.F } },
                                       { { 135.F, -100.F, 450.F } },
                                       { { 450.F, -330.F, 1500.F } } } }),
        perModel<Roi::Box::PointB>({ { { { -120.F, 90.F, 400.F } },
                                       { { -300.F, 220.F, 1000.F } },
                                       { { -480.F, 350.F, 1600.F } },
                                       { { -210.F, 150.F, 700.F } },
                                       { { -360.F, 260.F, 1200.F } },
                                       { { -240.F, 175.F, 800.F } },
                                       { { -135.F, 100.F, 450.F } },
                                       { { -450.F, 330.F, 1500.F } } } }),
        perModel<Roi::Box::PointO>({ { { { -120.F, -90.F, 400.F } },
                                       { { -300.F, -220.F, 1000.F } },
                                       { { -480.F, -350.F, 1600.F } },
                                       { { -210.F, -150.F, 700.F } },
                                       { { -360.F, -260.F, 1200.F } },
                                       { { -240.F, -175.F, 800.F } },
                                       { { -135.F, -100.F, 450.F } },
                                       { { -450.F, -330.F, 1500.F } } } }),
        same<Roi::Depth::Enabled>({ false }),
        perModel<Roi::Depth::Range>({ { { Range<double>{ 200., 700. } },
                                        { Range<double>{ 500., 1500. } },
                                        { Range<double>{ 800., 2500. } },
                                        { Range<double>{ 350., 1100. } },
                                        { Range<double>{ 600., 1800. } },
                                        { Range<double>{ 400., 1200. } },
                                        { Range<double>{ 250., 700. } },
                                        { Range<double>{ 750., 2300. } } } }),

        same<S::Sampling::Color>({ { SamplingColor::rgb, SamplingColor::disabled }, SamplingColor::rgb }),
        byFamily<S::Sampling::Pixel>(
            { { SamplingPixel::all, SamplingPixel::blueSubsample2x2, SamplingPixel::redSubsample2x2 },
              SamplingPixel::all },
            { { SamplingPixel::all, SamplingPixel::blueSubsample2x2, SamplingPixel::redSubsample2x2 },
              SamplingPixel::all },
            { { SamplingPixel::all,
                SamplingPixel::blueSubsample2x2,
                SamplingPixel::redSubsample2x2,
                SamplingPixel::blueSubsample4x4,
                SamplingPixel::redSubsample4x4 },
              SamplingPixel::all }),

        // 2D acquisition and colour
        byFamily<S2::Acquisition::Aperture>({ 1.4, 32., 4. }, { 1.4, 32., 2.83 }, { 1.68, 32., 3.36 }),
        byFamily<S2::Acquisition::Brightness>({ 0., 1.8, 1. }, { 0., 1., 1. }, { 0., 1., 1. }),
        byFamily<S2::Acquisition::ExposureTime>({ 1677us, 100000us, 20000us },
                                                { 1677us, 100000us, 16666us },
                                                { 3000us, 100000us, 20000us }),
        byFamily<S2::Acquisition::Gain>({ 1., 16., 2. }, { 1., 4., 2. }, { 1., 8., 2. }),
        byFamily<S2::Processing::Color::Balance::Blue>({ 1., 8., 1.81 }, { 1., 8., 1.62 }, { 1., 8., 1.55 }),
        same<S2::Processing::Color::Balance::Green>({ 1., 8., 1. }),
        byFamily<S2::Processing::Color::Balance::Red>({ 1., 8., 1.47 }, { 1., 8., 1.38 }, { 1., 8., 1.29 }),
        same<S2::Processing::Color::Gamma>({ 0.25, 1.5, 1. }));
} // namespace Yarvo::Detail::Limits
