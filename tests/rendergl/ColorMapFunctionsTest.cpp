/*
 * Checks the GLSL colour-map texts of ColorMapFunctions against the C++ reference maps of
 * ColorMapReference: the sizes and first lines of the texts, that the constants written in the
 * GLSL match the reference tables, and known values of the reference maps themselves.
 */
#include "rendergl/ColorMapFunctions.h"
#include "tests/rendergl/ColorMapReference.h"

#include <gtest/gtest.h>

#include <regex>
#include <string>

namespace
{
    using namespace Yarvo::RenderGL;
    namespace Reference = YarvoTest::ColorMapReference;

    TEST(ColorMapFunctions, TextsAreTheFunctionDefinitionsWithoutAVersionLine)
    {
        const std::string jet = ColorMapFunctions::jet();
        const std::string redToGreen = ColorMapFunctions::redToGreen();
        EXPECT_EQ(jet.size(), 109U);
        EXPECT_EQ(redToGreen.size(), 678U);
        // rfind from position 0 can only match at the start, so these check how each text begins.
        EXPECT_EQ(jet.rfind("vec3 jet(float t) {\n", 0), 0U);
        EXPECT_EQ(redToGreen.rfind("float linearstep(float edge0, float edge1, float x) {\n", 0), 0U);
        EXPECT_NE(redToGreen.find("    const vec3 col0 = vec3(219, 67, 37) / 255.; \n"), std::string::npos);
        EXPECT_EQ(std::count(redToGreen.begin(), redToGreen.end(), '\n'), 15);
        // GLSL requires #version to come first in a shader, so a text placed into a larger shader
        // must not carry one.
        EXPECT_EQ(jet.find("#version"), std::string::npos);
    }

    TEST(ColorMapFunctions, ReferenceMapsUseTheConstantsOfTheGLSLTexts)
    {
        const std::string jet = ColorMapFunctions::jet();
        std::smatch match;
        // The first vec3 with three integer arguments in jet; its numbers must equal jetOffsets in
        // order.
        ASSERT_TRUE(std::regex_search(jet, match, std::regex{ R"(vec3\((-?\d+), (-?\d+), (-?\d+)\))" }));
        for(std::size_t i = 0; i < 3; ++i)
        {
            EXPECT_EQ(std::stof(match[i + 1]), Reference::jetOffsets[i]);
        }

        const std::string redToGreen = ColorMapFunctions::redToGreen();
        const std::regex stop{ R"(col(\d) = vec3\((\d+), (\d+), (\d+)\) / 255\.)" };
        std::size_t found = 0;
        for(auto it = std::sregex_iterator(redToGreen.begin(), redToGreen.end(), stop); it != std::sregex_iterator();
            ++it, ++found)
        {
            const auto &m = *it;
            // The digit after col picks the reference stop; at() throws on an index past the
            // table, which fails the test.
            const auto &expected = Reference::redToGreenStops.at(std::stoul(m[1]));
            EXPECT_EQ(std::stoi(m[2]), expected[0]);
            EXPECT_EQ(std::stoi(m[3]), expected[1]);
            EXPECT_EQ(std::stoi(m[4]), expected[2]);
        }
        // The match count must equal the table size, so a stop missing from the text is caught.
        EXPECT_EQ(found, Reference::redToGreenStops.size());
    }

    TEST(ColorMapReference, KnownValues)
    {
        EXPECT_TRUE(Reference::jet(0).isApprox(Eigen::Vector3f(0, 0, 0.5F)));
        EXPECT_TRUE(Reference::jet(0.25F).isApprox(Eigen::Vector3f(0, 0.5F, 1)));
        EXPECT_TRUE(Reference::jet(0.5F).isApprox(Eigen::Vector3f(0.5F, 1, 0.5F)));
        EXPECT_TRUE(Reference::jet(1).isApprox(Eigen::Vector3f(0.5F, 0, 0)));
        EXPECT_TRUE(Reference::redToGreen(0.125F).isApprox(Eigen::Vector3f(228, 114.5F, 54) / 255.F));
        // Inputs below 0 and above 1 give the first and the last stop, so the map clamps.
        EXPECT_TRUE(Reference::redToGreen(-1).isApprox(Eigen::Vector3f(219, 67, 37) / 255.F));
        EXPECT_TRUE(Reference::redToGreen(2).isApprox(Eigen::Vector3f(0, 97, 100) / 255.F));
        EXPECT_FLOAT_EQ(Reference::snrScale(0.5F), 1.F / 14.F);
        EXPECT_FLOAT_EQ(Reference::snrScale(1), 1.F / 7.F);
        // snrScale grows with its input and stops at 1: 64 and 1000 both give 1.
        EXPECT_FLOAT_EQ(Reference::snrScale(64), 1.F);
        EXPECT_FLOAT_EQ(Reference::snrScale(1000), 1.F);
    }
} // namespace
