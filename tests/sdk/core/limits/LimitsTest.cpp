/*
 * Checks per-model limits against the settings node lists. For each of the eight camera models it
 * asks validRange, validValues and defaultValue about every node in three lists. Range nodes must
 * have model ranges inside the node's fixed minimum and maximum, with the default inside them.
 * Enumeration nodes must offer real enumerators that include the default, and the remaining nodes
 * must have a default. Further tests pin family differences by model-name prefix and the
 * simulator's scripted unbounded ranges, which are global and are cleared at the end of that test.
 */
#include <Yarvo/Limits.h>
#include <Yarvo/Settings.h>
#include <Yarvo/Settings2D.h>
#include <YarvoSim/Limits.h>

#include "sdk/datamodel/CameraInfo.h"

#include <gtest/gtest.h>

#include <chrono>
#include <climits>
#include <cstddef>
#include <iterator>
#include <limits>
#include <string>
#include <tuple>

namespace
{
    using Yarvo::CameraInfo;
    using Yarvo::Detail::defaultValue;
    using Yarvo::Detail::validRange;
    using Yarvo::Detail::validValues;
    using Yarvo::Detail::TypeTraits::TypeIdentity;
    using S = Yarvo::Settings;
    using S2 = Yarvo::Settings2D;
    using Filters = S::Processing::Filters;

    using RangeNodes = std::tuple<S::Acquisition::Aperture,
                                  S::Acquisition::Brightness,
                                  S::Acquisition::ExposureTime,
                                  S::Acquisition::Gain,
                                  S::Processing::Color::Balance::Blue,
                                  S::Processing::Color::Balance::Green,
                                  S::Processing::Color::Balance::Red,
                                  S::Processing::Color::Gamma,
                                  Filters::Cluster::Removal::MaxNeighborDistance,
                                  Filters::Cluster::Removal::MinArea,
                                  Filters::Experimental::ContrastDistortion::Correction::Strength,
                                  Filters::Experimental::ContrastDistortion::Removal::Threshold,
                                  Filters::Experimental::HoleFilling::HoleSize,
                                  Filters::Experimental::HoleFilling::Strictness,
                                  Filters::Noise::Removal::Threshold,
                                  Filters::Outlier::Removal::Threshold,
                                  Filters::Smoothing::Gaussian::Sigma,
                                  S2::Acquisition::Aperture,
                                  S2::Acquisition::Brightness,
                                  S2::Acquisition::ExposureTime,
                                  S2::Acquisition::Gain,
                                  S2::Processing::Color::Balance::Blue,
                                  S2::Processing::Color::Balance::Green,
                                  S2::Processing::Color::Balance::Red,
                                  S2::Processing::Color::Gamma>;

    using EnumerationNodes = std::tuple<S::Experimental::Engine,
                                        S::Processing::Color::Experimental::Mode,
                                        Filters::Reflection::Removal::Experimental::Mode,
                                        S::Sampling::Color,
                                        S::Sampling::Pixel>;

    using DefaultOnlyNodes = std::tuple<S::Diagnostics::Enabled,
                                        Filters::Cluster::Removal::Enabled,
                                        Filters::Experimental::ContrastDistortion::Correction::Enabled,
                                        Filters::Experimental::ContrastDistortion::Removal::Enabled,
                                        Filters::Experimental::HoleFilling::Enabled,
                                        Filters::Noise::Removal::Enabled,
                                        Filters::Noise::Repair::Enabled,
                                        Filters::Noise::Suppression::Enabled,
                                        Filters::Outlier::Removal::Enabled,
                                        Filters::Reflection::Removal::Enabled,
                                        Filters::Smoothing::Gaussian::Enabled,
                                        S::RegionOfInterest::Box::Enabled,
                                        S::RegionOfInterest::Box::Extents,
                                        S::RegionOfInterest::Box::PointA,
                                        S::RegionOfInterest::Box::PointB,
                                        S::RegionOfInterest::Box::PointO,
                                        S::RegionOfInterest::Depth::Enabled,
                                        S::RegionOfInterest::Depth::Range>;

    // These counts make the build fail whenever a node is added to or removed from a list without
    // the expected totals being updated.
    static_assert(std::tuple_size_v<RangeNodes> == 25);
    static_assert(std::tuple_size_v<EnumerationNodes> == 5);
    // The three lists together must name 48 nodes, so DefaultOnlyNodes holds 18.
    static_assert(std::tuple_size_v<RangeNodes> + std::tuple_size_v<EnumerationNodes>
                      + std::tuple_size_v<DefaultOnlyNodes>
                  == 48);

    template<typename Tuple, typename Function>
    void forEachNode(Function &&function)
    {
        // The inner apply default-constructs Tuple only to turn each node type into a TypeIdentity
        // tag. The outer apply calls function on each tag in list order through a comma fold.
        // Function is therefore generic in the tag and recovers the node type from the tag's type
        // member.
        std::apply([&function](auto... tags) { (function(tags), ...); },
                   std::apply([](auto... nodes) { return std::make_tuple(TypeIdentity<decltype(nodes)>{}...); },
                              Tuple{}));
    }

    // Taken from the list of model names, so a new model changes this count and trips the ASSERT
    // in the first test.
    constexpr std::size_t modelCount = CameraInfo::Model::valueNames.size();

    CameraInfo cameraOfModel(std::size_t model, const std::string &serialNumber = "LIMITS-1")
    {
        // A model is chosen by its index in valueNames and cast to the enumeration; only the model
        // and serial number are set.
        return CameraInfo{ CameraInfo::Model{ static_cast<CameraInfo::Model::ValueType>(model) },
                           CameraInfo::SerialNumber{ serialNumber } };
    }

    std::string modelName(std::size_t model)
    {
        return CameraInfo::Model::valueNames[model];
    }
} // namespace

TEST(Limits, EveryModelsRangesLieInsideTheFixedChecksAndHoldTheirDefaults)
{
    // Pinned so that a model added or removed is noticed here rather than silently covered or
    // skipped.
    ASSERT_EQ(modelCount, 8U);
    for(std::size_t model = 0; model < modelCount; ++model)
    {
        const CameraInfo camera = cameraOfModel(model);
        forEachNode<RangeNodes>([&](auto tag) {
            using Node = typename decltype(tag)::type;
            SCOPED_TRACE(modelName(model) + " " + Node::name);
            const auto range = validRange(tag, camera);
            // The fixed bounds come from the node type and the per-model ones from validRange;
            // both ends must nest.
            EXPECT_LE(Node::minimum, range.min());
            EXPECT_LE(range.max(), Node::maximum);
            const Node initial = defaultValue(tag, camera);
            // ASSERT returns only from this lambda, so the remaining nodes and models are still
            // checked.
            ASSERT_TRUE(initial.hasValue());
            EXPECT_TRUE(range.isInRange(initial.value()));
        });
    }
}

TEST(Limits, EveryModelsValidEnumeratorsAreEnumeratorsAndHoldTheirDefaults)
{
    for(std::size_t model = 0; model < modelCount; ++model)
    {
        const CameraInfo camera = cameraOfModel(model);
        forEachNode<EnumerationNodes>([&](auto tag) {
            using Node = typename decltype(tag)::type;
            SCOPED_TRACE(modelName(model) + " " + Node::name);
            const auto values = validValues(tag, camera);
            ASSERT_FALSE(values.empty());
            for(const auto value : values)
            {
                // Each enumerator's index must be below the number of enumerator names, so no
                // value outside the enumeration is offered.
                EXPECT_LT(static_cast<std::size_t>(value), std::size(Node::enumeratorNames));
            }
            const Node initial = defaultValue(tag, camera);
            ASSERT_TRUE(initial.hasValue());
            // A count of exactly 1 means the default appears among the valid values.
            EXPECT_EQ(values.count(initial.value()), 1U);
        });
    }
}

TEST(Limits, EveryModelHasADefaultForEveryOtherNode)
{
    for(std::size_t model = 0; model < modelCount; ++model)
    {
        const CameraInfo camera = cameraOfModel(model);
        forEachNode<DefaultOnlyNodes>([&](auto tag) {
            using Node = typename decltype(tag)::type;
            SCOPED_TRACE(modelName(model) + " " + Node::name);
            EXPECT_TRUE(defaultValue(tag, camera).hasValue());
        });
    }
}

TEST(Limits, OnlyTheAlphaFamilyBoostsBrightnessAboveOne)
{
    for(std::size_t model = 0; model < modelCount; ++model)
    {
        SCOPED_TRACE(modelName(model));
        // rfind starting at position 0 only tests whether the name begins with the prefix.
        const bool alpha = modelName(model).rfind("yarvoAlpha", 0) == 0;
        const auto range = validRange(TypeIdentity<S::Acquisition::Brightness>{}, cameraOfModel(model));
        // A maximum above 1.0 must hold for exactly the alpha models and no others.
        EXPECT_EQ(range.max() > 1.0, alpha);
    }
}

TEST(Limits, OnlyTheGammaFamilyOffersTheOmniEngineAndFourByFourSubsampling)
{
    using Engine = Yarvo::Detail::SettingsEnums::Engine;
    using Pixel = Yarvo::Detail::SettingsEnums::SamplingPixel;
    for(std::size_t model = 0; model < modelCount; ++model)
    {
        SCOPED_TRACE(modelName(model));
        const bool gamma = modelName(model).rfind("yarvoGamma", 0) == 0;
        const CameraInfo camera = cameraOfModel(model);
        // Each count must be 1 for gamma models and 0 for all others.
        EXPECT_EQ(validValues(TypeIdentity<S::Experimental::Engine>{}, camera).count(Engine::omni), gamma ? 1U : 0U);
        EXPECT_EQ(validValues(TypeIdentity<S::Sampling::Pixel>{}, camera).count(Pixel::blueSubsample4x4),
                  gamma ? 1U : 0U);
    }
}

TEST(Limits, UnboundedRangesAreReportedOnlyForTheScriptedCameraAndNode)
{
    // Two cameras of the same model, index 3, differing only in serial, show that the scripting
    // follows the serial.
    const CameraInfo scripted = cameraOfModel(3, "UNBOUNDED-1");
    const CameraInfo other = cameraOfModel(3, "UNBOUNDED-2");
    // Taken before any scripting, as the reference the later checks return to.
    const auto bounded = validRange(TypeIdentity<S::Acquisition::Brightness>{}, scripted);

    YarvoSim::setUnboundedRange<S::Acquisition::Brightness>("UNBOUNDED-1");
    YarvoSim::setUnboundedRange<S::Acquisition::ExposureTime>("UNBOUNDED-1");
    YarvoSim::setUnboundedRange<Filters::Experimental::HoleFilling::Strictness>("UNBOUNDED-1");

    const auto brightness = validRange(TypeIdentity<S::Acquisition::Brightness>{}, scripted);
    // For a double range, unbounded means the largest finite double with either sign.
    EXPECT_EQ(brightness.min(), -1.7976931348623157e308);
    EXPECT_EQ(brightness.max(), 1.7976931348623157e308);
    const auto exposure = validRange(TypeIdentity<S::Acquisition::ExposureTime>{}, scripted);
    EXPECT_EQ(exposure.min().count(), 0);
    EXPECT_EQ(exposure.max().count(), 0);
    const auto strictness = validRange(TypeIdentity<Filters::Experimental::HoleFilling::Strictness>{}, scripted);
    // The int node spans the full int range.
    EXPECT_EQ(strictness.min(), INT_MIN);
    EXPECT_EQ(strictness.max(), INT_MAX);

    // The other serial and the Settings2D brightness node stay bounded, and the default stays
    // available.
    EXPECT_EQ(validRange(TypeIdentity<S::Acquisition::Brightness>{}, other), bounded);
    EXPECT_EQ(validRange(TypeIdentity<S2::Acquisition::Brightness>{}, scripted).max(), 1.0);
    EXPECT_TRUE(defaultValue(TypeIdentity<S::Acquisition::Brightness>{}, scripted).hasValue());

    // Passing false undoes scripting for this one node only; the others stay until
    // clearScriptedLimits.
    YarvoSim::setUnboundedRange<S::Acquisition::Brightness>("UNBOUNDED-1", false);
    EXPECT_EQ(validRange(TypeIdentity<S::Acquisition::Brightness>{}, scripted), bounded);
    YarvoSim::clearScriptedLimits();
    // Exposure is back to its bounded maximum once all scripted limits are cleared, which also
    // keeps them from reaching other tests.
    EXPECT_EQ(validRange(TypeIdentity<S::Acquisition::ExposureTime>{}, scripted).max().count(), 100000);
}
