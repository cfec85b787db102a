/*
 * Checks that settings nodes validate their value as they are constructed. Values at and just
 * inside the bounds must be accepted, values just outside must throw with an exact message, and
 * enumerations must refuse values off their list. A table of CheckCase rows pairs each node with a
 * type-erased builder, a Kind and its inclusive bounds. The first test derives inside and outside
 * values from those, and expectRefused compares the thrown text. Further tests pin the six-decimal
 * message format and the min <= max check of the depth range node.
 */
#include <Yarvo/Settings.h>
#include <Yarvo/Settings2D.h>

#include <gtest/gtest.h>

#include <chrono>
#include <cmath>
#include <functional>
#include <limits>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>
#include <type_traits>

namespace
{
    using S = Yarvo::Settings;
    using S2 = Yarvo::Settings2D;
    using Filters = S::Processing::Filters;

    // Kind selects how the neighbours of a bound are computed and which exception a refusal must
    // throw. Decimal steps by one representable double, Whole and Enumeration step by one, and
    // only Enumeration expects std::invalid_argument.
    enum class Kind
    {
        Decimal,
        Whole,
        Enumeration
    };

    // One row per checked node. node is a label for traces and may differ from the printed name,
    // so both Threshold rows print "Threshold{". minimum and maximum are inclusive. belowText and
    // aboveText are the exact what() texts for below(c) and above(c).
    struct CheckCase
    {
        const char *node;
        std::function<void(double)> build;
        Kind kind;
        double minimum;
        double maximum;
        std::string belowText;
        std::string aboveText;
    };

    template<typename Node>
    std::function<void(double)> builder()
    {
        // Constructing the discarded temporary is the whole check. The double is first converted
        // to the node's ValueType, so any throw comes from the node's own validation.
        return [](double value) {
            using T = typename Node::ValueType;
            if constexpr(std::is_same_v<T, double>)
            {
                Node{ value };
            }
            else if constexpr(std::is_same_v<T, int>)
            {
                Node{ static_cast<int>(value) };
            }
            else if constexpr(std::is_same_v<T, std::chrono::microseconds>)
            {
                // The double is truncated to whole microseconds: 1676.0 becomes 1676 µs, matching
                // the ExposureTime texts.
                Node{ std::chrono::microseconds{ static_cast<long>(value) } };
            }
            else
            {
                // Enumerations go through int, so a value just off the list, such as -1 or max +
                // 1, reaches the node's check as that integer.
                Node{ static_cast<T>(static_cast<int>(value)) };
            }
        };
    }

    double below(const CheckCase &c)
    {
        // For Decimal this is the nearest double below the minimum. Below 0 that is the smallest
        // negative double, which prints as -0.000000, hence the "-0.000000" texts. Whole and
        // Enumeration subtract one, so 1677 gives 1676.
        return c.kind == Kind::Decimal ? std::nextafter(c.minimum, -INFINITY) : c.minimum - 1;
    }

    double above(const CheckCase &c)
    {
        // The next double above 2.5 still prints as 2.500000 with six decimals, which is why
        // aboveText repeats the bound's own text.
        return c.kind == Kind::Decimal ? std::nextafter(c.maximum, INFINITY) : c.maximum + 1;
    }

    template<typename Exception>
    void expectRefused(const CheckCase &c, double value, const std::string &text)
    {
        // If build returns, the node accepted an outside value and the failure is recorded. An
        // exception of any type other than Exception is not caught here and escapes to the test.
        try
        {
            c.build(value);
            ADD_FAILURE() << c.node << " accepted " << value;
        }
        catch(const Exception &e)
        {
            EXPECT_EQ(e.what(), text) << c.node;
        }
    }

    const std::vector<CheckCase> &checkCases()
    {
        // Built once on the first call and shared by later calls. The 2D rows repeat the 3D bounds
        // and texts for the Settings2D nodes. Enumeration rows give the lowest and highest valid
        // underlying values, so the refused values are -1 and max + 1.
        static const std::vector<CheckCase> cases{
            { "Aperture", builder<S::Acquisition::Aperture>(), Kind::Decimal, 1.4, 32,
              "Aperture{ 1.400000 } is not in range [1.400000, 32.000000]",
              "Aperture{ 32.000000 } is not in range [1.400000, 32.000000]" },
            { "Brightness", builder<S::Acquisition::Brightness>(), Kind::Decimal, 0, 2.5,
              "Brightness{ -0.000000 } is not in range [0.000000, 2.500000]",
              "Brightness{ 2.500000 } is not in range [0.000000, 2.500000]" },
            { "ExposureTime", builder<S::Acquisition::ExposureTime>(), Kind::Whole, 1677, 100000,
              "ExposureTime{ 1676 } is not in range [1677, 100000]",
              "ExposureTime{ 100001 } is not in range [1677, 100000]" },
            { "Gain", builder<S::Acquisition::Gain>(), Kind::Decimal, 1, 16,
              "Gain{ 1.000000 } is not in range [1.000000, 16.000000]",
              "Gain{ 16.000000 } is not in range [1.000000, 16.000000]" },
            { "Blue", builder<S::Processing::Color::Balance::Blue>(), Kind::Decimal, 1, 8,
              "Blue{ 1.000000 } is not in range [1.000000, 8.000000]",
              "Blue{ 8.000000 } is not in range [1.000000, 8.000000]" },
            { "Green", builder<S::Processing::Color::Balance::Green>(), Kind::Decimal, 1, 8,
              "Green{ 1.000000 } is not in range [1.000000, 8.000000]",
              "Green{ 8.000000 } is not in range [1.000000, 8.000000]" },
            { "Red", builder<S::Processing::Color::Balance::Red>(), Kind::Decimal, 1, 8,
              "Red{ 1.000000 } is not in range [1.000000, 8.000000]",
              "Red{ 8.000000 } is not in range [1.000000, 8.000000]" },
            { "Gamma", builder<S::Processing::Color::Gamma>(), Kind::Decimal, 0.25, 1.5,
              "Gamma{ 0.250000 } is not in range [0.250000, 1.500000]",
              "Gamma{ 1.500000 } is not in range [0.250000, 1.500000]" },
            { "MaxNeighborDistance", builder<Filters::Cluster::Removal::MaxNeighborDistance>(), Kind::Decimal, 2, 10,
              "MaxNeighborDistance{ 2.000000 } is not in range [2.000000, 10.000000]",
              "MaxNeighborDistance{ 10.000000 } is not in range [2.000000, 10.000000]" },
            { "MinArea", builder<Filters::Cluster::Removal::MinArea>(), Kind::Decimal, 0, 1500,
              "MinArea{ -0.000000 } is not in range [0.000000, 1500.000000]",
              "MinArea{ 1500.000000 } is not in range [0.000000, 1500.000000]" },
            { "Strength", builder<Filters::Experimental::ContrastDistortion::Correction::Strength>(), Kind::Decimal, 0, 1,
              "Strength{ -0.000000 } is not in range [0.000000, 1.000000]",
              "Strength{ 1.000000 } is not in range [0.000000, 1.000000]" },
            { "ContrastDistortion Threshold", builder<Filters::Experimental::ContrastDistortion::Removal::Threshold>(),
              Kind::Decimal, 0, 1,
              "Threshold{ -0.000000 } is not in range [0.000000, 1.000000]",
              "Threshold{ 1.000000 } is not in range [0.000000, 1.000000]" },
            { "HoleSize", builder<Filters::Experimental::HoleFilling::HoleSize>(), Kind::Decimal, 0, 1,
              "HoleSize{ -0.000000 } is not in range [0.000000, 1.000000]",
              "HoleSize{ 1.000000 } is not in range [0.000000, 1.000000]" },
            { "Strictness", builder<Filters::Experimental::HoleFilling::Strictness>(), Kind::Whole, 1, 4,
              "Strictness{ 0 } is not in range [1, 4]", "Strictness{ 5 } is not in range [1, 4]" },
            { "Noise Threshold", builder<Filters::Noise::Removal::Threshold>(), Kind::Decimal, 0, 100,
              "Threshold{ -0.000000 } is not in range [0.000000, 100.000000]",
              "Threshold{ 100.000000 } is not in range [0.000000, 100.000000]" },
            { "Outlier Threshold", builder<Filters::Outlier::Removal::Threshold>(), Kind::Decimal, 0, 100,
              "Threshold{ -0.000000 } is not in range [0.000000, 100.000000]",
              "Threshold{ 100.000000 } is not in range [0.000000, 100.000000]" },
            { "Sigma", builder<Filters::Smoothing::Gaussian::Sigma>(), Kind::Decimal, 0.5, 5,
              "Sigma{ 0.500000 } is not in range [0.500000, 5.000000]",
              "Sigma{ 5.000000 } is not in range [0.500000, 5.000000]" },
            { "Engine", builder<S::Experimental::Engine>(), Kind::Enumeration, 0, 2,
              "Invalid value: Engine{ -1 }", "Invalid value: Engine{ 3 }" },
            { "Color Mode", builder<S::Processing::Color::Experimental::Mode>(), Kind::Enumeration, 0, 2,
              "Invalid value: Mode{ -1 }", "Invalid value: Mode{ 3 }" },
            { "Reflection Mode", builder<Filters::Reflection::Removal::Experimental::Mode>(), Kind::Enumeration, 0, 1,
              "Invalid value: Mode{ -1 }", "Invalid value: Mode{ 2 }" },
            { "Sampling Color", builder<S::Sampling::Color>(), Kind::Enumeration, 0, 1,
              "Invalid value: Color{ -1 }", "Invalid value: Color{ 2 }" },
            { "Sampling Pixel", builder<S::Sampling::Pixel>(), Kind::Enumeration, 0, 4,
              "Invalid value: Pixel{ -1 }", "Invalid value: Pixel{ 5 }" },
            { "2D Aperture", builder<S2::Acquisition::Aperture>(), Kind::Decimal, 1.4, 32,
              "Aperture{ 1.400000 } is not in range [1.400000, 32.000000]",
              "Aperture{ 32.000000 } is not in range [1.400000, 32.000000]" },
            { "2D Brightness", builder<S2::Acquisition::Brightness>(), Kind::Decimal, 0, 2.5,
              "Brightness{ -0.000000 } is not in range [0.000000, 2.500000]",
              "Brightness{ 2.500000 } is not in range [0.000000, 2.500000]" },
            { "2D ExposureTime", builder<S2::Acquisition::ExposureTime>(), Kind::Whole, 1677, 100000,
              "ExposureTime{ 1676 } is not in range [1677, 100000]",
              "ExposureTime{ 100001 } is not in range [1677, 100000]" },
            { "2D Gain", builder<S2::Acquisition::Gain>(), Kind::Decimal, 1, 16,
              "Gain{ 1.000000 } is not in range [1.000000, 16.000000]",
              "Gain{ 16.000000 } is not in range [1.000000, 16.000000]" },
            { "2D Blue", builder<S2::Processing::Color::Balance::Blue>(), Kind::Decimal, 1, 8,
              "Blue{ 1.000000 } is not in range [1.000000, 8.000000]",
              "Blue{ 8.000000 } is not in range [1.000000, 8.000000]" },
            { "2D Green", builder<S2::Processing::Color::Balance::Green>(), Kind::Decimal, 1, 8,
              "Green{ 1.000000 } is not in range [1.000000, 8.000000]",
              "Green{ 8.000000 } is not in range [1.000000, 8.000000]" },
            { "2D Red", builder<S2::Processing::Color::Balance::Red>(), Kind::Decimal, 1, 8,
              "Red{ 1.000000 } is not in range [1.000000, 8.000000]",
              "Red{ 8.000000 } is not in range [1.000000, 8.000000]" },
            { "2D Gamma", builder<S2::Processing::Color::Gamma>(), Kind::Decimal, 0.25, 1.5,
              "Gamma{ 0.250000 } is not in range [0.250000, 1.500000]",
              "Gamma{ 1.500000 } is not in range [0.250000, 1.500000]" },
        };
        return cases;
    }

    TEST(SettingsChecks, everyCheckedNodeAcceptsItsBoundsAndRefusesJustOutsideWithItsText)
    {
        for(const auto &c : checkCases())
        {
            SCOPED_TRACE(c.node);
            // The step is zero for Decimal, since nextafter is used there instead, and one
            // otherwise. For Strictness [1, 4] the inside values tried are 1, 4, 2 and 3. For
            // Gamma they are 0.25, 1.5, the next double above 0.25 and the next below 1.5.
            const double insideStep = c.kind == Kind::Decimal ? 0 : 1;
            for(const double inside : { c.minimum,
                                        c.maximum,
                                        c.kind == Kind::Decimal ? std::nextafter(c.minimum, INFINITY) : c.minimum + insideStep,
                                        c.kind == Kind::Decimal ? std::nextafter(c.maximum, -INFINITY) : c.maximum - insideStep })
            {
                EXPECT_NO_THROW(c.build(inside)) << inside;
            }
            // Enumerations refuse with std::invalid_argument, and ranged nodes with
            // std::out_of_range.
            if(c.kind == Kind::Enumeration)
            {
                expectRefused<std::invalid_argument>(c, below(c), c.belowText);
                expectRefused<std::invalid_argument>(c, above(c), c.aboveText);
            }
            else
            {
                expectRefused<std::out_of_range>(c, below(c), c.belowText);
                expectRefused<std::out_of_range>(c, above(c), c.aboveText);
            }
            // NaN and infinity are tried only for Decimal nodes, because there the builder passes
            // the double unchanged. The other branches cast to an integer type, which is undefined
            // for these values. NaN fails every comparison, so this checks that the range test
            // does not let it slip through.
            if(c.kind == Kind::Decimal)
            {
                EXPECT_THROW(c.build(std::numeric_limits<double>::quiet_NaN()), std::out_of_range);
                EXPECT_THROW(c.build(INFINITY), std::out_of_range);
            }
        }
    }

    TEST(SettingsChecks, messagesPrintSixDecimalsSoAValueJustAboveTheBoundPrintsAsTheBound)
    {
        // Each row builds one out-of-range node and gives its exact message. 3.0 prints as
        // 3.000000, and 2.5000001 rounds to 2.500000, so the text shows the bound itself. NaN
        // prints as nan, and exposure times print as whole numbers.
        const struct
        {
            std::function<void()> build;
            std::string text;
        } cases[] = {
            { [] { S::Acquisition::Brightness{ 3.0 }; }, "Brightness{ 3.000000 } is not in range [0.000000, 2.500000]" },
            { [] { S::Acquisition::Brightness{ 2.5000001 }; },
              "Brightness{ 2.500000 } is not in range [0.000000, 2.500000]" },
            { [] { S::Acquisition::Brightness{ std::numeric_limits<double>::quiet_NaN() }; },
              "Brightness{ nan } is not in range [0.000000, 2.500000]" },
            { [] { S::Acquisition::ExposureTime{ std::chrono::microseconds{ 1676 } }; },
              "ExposureTime{ 1676 } is not in range [1677, 100000]" },
        };
        for(const auto &c : cases)
        {
            try
            {
                c.build();
                ADD_FAILURE() << "accepted: " << c.text;
            }
            catch(const std::out_of_range &e)
            {
                EXPECT_EQ(e.what(), c.text);
            }
        }
        // The upper bound is inclusive, so 2.5 must not throw even though 2.5000001 did.
        EXPECT_NO_THROW(S::Acquisition::Brightness{ 2.5 });
    }

    TEST(SettingsChecks, rangeNodesRefuseNaNAndInvertedBoundsThroughTheRange)
    {
        const double nan = std::numeric_limits<double>::quiet_NaN();
        // Three invalid pairs: NaN as the lower bound, NaN as the upper bound, and min above max.
        for(const auto &bounds : { std::pair{ nan, 1.0 }, std::pair{ 0.0, nan }, std::pair{ 2.0, 1.0 } })
        {
            try
            {
                // The try covers building both the Range and the node, so the test passes
                // whichever of them throws invalid_argument with this text. Any comparison with
                // NaN is false, so min <= max fails in both NaN cases.
                S::RegionOfInterest::Depth::Range{ Yarvo::Range<double>{ bounds.first, bounds.second } };
                ADD_FAILURE() << "accepted " << bounds.first << ", " << bounds.second;
            }
            catch(const std::invalid_argument &e)
            {
                EXPECT_STREQ(e.what(), "Range is expected to have min <= max");
            }
        }
    }
} // namespace
