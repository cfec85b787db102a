/*
 * Checks the value behaviour of the Settings and Settings2D trees: reading and writing nodes by
 * type, unset leaves, the acquisitions list, deep copies and equality, names and descriptions, and
 * the text form. countSetLeaves walks a tree the same way setEveryNode fills it, so the two agree
 * on which leaves count. The helpers from SettingsTestValues supply the fully set values.
 */
#include "tests/sdk/core/settings/SettingsTestValues.h"

#include <Yarvo/Settings.h>
#include <Yarvo/Settings2D.h>

#include <gtest/gtest.h>

#include <stdexcept>

namespace
{
    using S = Yarvo::Settings;
    using S2 = Yarvo::Settings2D;
    using Gamma = S::Processing::Color::Gamma;

    // Counts leaves that hold a value, recursing into groups and skipping lists, so acquisitions
    // never add to the total.
    template<typename Group>
    int countSetLeaves(const Group &group)
    {
        int count = 0;
        Yarvo::Detail::SettingsTree::forEachMember(group, [&count](const auto &member) {
            using Member = std::decay_t<decltype(member)>;
            if constexpr(Yarvo::Detail::SettingsTree::isLeaf<Member>)
            {
                count += member.hasValue() ? 1 : 0;
            }
            else if constexpr(!Yarvo::Detail::SettingsTree::isList<Member>)
            {
                count += countSetLeaves(member);
            }
        });
        return count;
    }

    TEST(SettingsValue, defaultConstructionLeavesEveryNodeUnsetAndTheListsEmpty)
    {
        const S settings;
        EXPECT_EQ(countSetLeaves(settings), 0);
        EXPECT_TRUE(settings.acquisitions().isEmpty());
        EXPECT_EQ(settings.acquisitions().size(), 0U);
        const S2 settings2D;
        EXPECT_EQ(countSetLeaves(settings2D), 0);
        EXPECT_TRUE(settings2D.acquisitions().isEmpty());

        // With zero acquisitions only tree leaves are set, so 36 is the number of leaves in
        // Settings outside lists; adding or removing a leaf changes it.
        EXPECT_EQ(countSetLeaves(YarvoTest::fullySetSettings(0)), 36);
    }

    TEST(SettingsValue, nodesAreReadAndWrittenByTypeAtAnyDepth)
    {
        S settings;
        // set returns the settings so calls chain, and the leaf's type alone decides where in the
        // tree the value lands.
        settings.set(Gamma{ 0.8 }).set(S::Sampling::Pixel{ S::Sampling::Pixel::ValueType::blueSubsample2x2 });
        EXPECT_TRUE(settings.get<Gamma>().hasValue());
        EXPECT_EQ(settings.get<Gamma>().value(), 0.8);
        // Reaching the same leaf through each enclosing group gives back the value stored by the
        // direct set.
        EXPECT_EQ(settings.get<S::Processing>().get<S::Processing::Color>().get<Gamma>().value(), 0.8);
        EXPECT_EQ(settings.get<S::Sampling::Pixel>().toString(), "blueSubsample2x2");
        EXPECT_FALSE(settings.get<S::Processing::Filters::Noise::Removal::Threshold>().hasValue());

        S::Processing processing;
        processing.set(S::Processing::Filters::Noise::Removal::Threshold{ 7.0 });
        // processing has only Threshold set, so Gamma, set earlier through settings, goes back to
        // unset.
        settings.set(processing);
        EXPECT_EQ(settings.get<S::Processing::Filters::Noise::Removal::Threshold>().value(), 7.0);
        EXPECT_FALSE(settings.get<Gamma>().hasValue()) << "setting a group replaces all of it";
    }

    TEST(SettingsValue, anUnsetValueCannotBeRead)
    {
        const S settings;
        // value() throws on an unset leaf, while toString gives the text unset instead of failing.
        EXPECT_THROW(settings.get<Gamma>().value(), std::runtime_error);
        EXPECT_EQ(settings.get<Gamma>().toString(), "unset");
    }

    TEST(SettingsValue, acquisitionListKeepsOrderAndRefusesBadIndexes)
    {
        S settings = YarvoTest::fullySetSettings(3);
        const auto &acquisitions = settings.acquisitions();
        ASSERT_EQ(acquisitions.size(), 3U);
        EXPECT_FALSE(acquisitions.isEmpty());
        // Aperture is 5.66 plus the index, so index 2 gives 7.66 and index 1 gives 6.66; at checks
        // bounds, so index 3 of a three entry list throws.
        EXPECT_EQ(acquisitions.at(2).get<S::Acquisition::Aperture>().value(), 7.66);
        EXPECT_EQ(acquisitions.value().at(1).get<S::Acquisition::Aperture>().value(), 6.66);
        EXPECT_THROW(acquisitions.at(3), std::out_of_range);
    }

    TEST(SettingsValue, copiesAreDeepAndCompareEqualUntilChanged)
    {
        const S original = YarvoTest::fullySetSettings(2);
        S copy = original;
        EXPECT_EQ(copy, original);

        // Changes made through the copy, including through a reference to a list element, must not
        // reach the original.
        copy.acquisitions().at(0).set(S::Acquisition::Gain{ 2.0 });
        copy.set(Gamma{ 1.0 });
        EXPECT_NE(copy, original);
        EXPECT_NE(original.acquisitions().at(0).get<S::Acquisition::Gain>().value(), 2.0);
        EXPECT_NE(original.get<Gamma>().value(), 1.0);

        S fewer = original;
        // A list with fewer entries breaks equality even though its one entry matches the
        // original's first.
        fewer.acquisitions() = S::Acquisitions{ original.acquisitions().at(0) };
        EXPECT_NE(fewer, original);
    }

    TEST(SettingsValue, nodesCarryTheirNameAndDescription)
    {
        EXPECT_STREQ(S::Processing::Filters::Noise::Removal::Threshold::name, "Threshold");
        EXPECT_STREQ(S::Acquisition::Gain::description, "Analog gain in the camera");
        EXPECT_STREQ(S::Acquisition::ExposureTime::description,
                     "Exposure time for each single image in the measurement. Affects frame rate.");
        EXPECT_STREQ(S2::Acquisition::ExposureTime::description, "Exposure time for the image");
        EXPECT_STREQ(S2::Acquisition::ExposureTime::name, "ExposureTime");
        EXPECT_STREQ(S::Processing::description,
                     "Settings related to processing of a capture, including filters and color balance");
        EXPECT_STREQ(S2::Processing::description, "Processing related settings");
    }

    TEST(SettingsValue, toStringOfAWholeValueShowsEveryNodeInOrder)
    {
        S2 settings;
        S2::Acquisition acquisition;
        acquisition.set(S2::Acquisition::ExposureTime{ std::chrono::microseconds{ 20000 } })
            .set(S2::Acquisition::Brightness{ 1.8 });
        settings.acquisitions().emplaceBack(acquisition);
        settings.set(S2::Processing::Color::Gamma{ 1.0 });
        // Unset leaves print unset, and each level is indented two more spaces. A whole number
        // double such as Gamma 1.0 prints without a decimal point.
        EXPECT_EQ(settings.toString(),
                  "Settings2D:\n"
                  "  Acquisitions:\n"
                  "    Acquisition:\n"
                  "      Aperture: unset\n"
                  "      Brightness: 1.8\n"
                  "      ExposureTime: 20000\n"
                  "      Gain: unset\n"
                  "  Processing:\n"
                  "    Color:\n"
                  "      Balance:\n"
                  "        Blue: unset\n"
                  "        Green: unset\n"
                  "        Red: unset\n"
                  "      Gamma: 1\n");
    }

    TEST(SettingsValue, leafTextsOfEachValueType)
    {
        const S settings = YarvoTest::fullySetSettings(1);
        // Bool leaves print yes or no, ranges print in brackets, points print as a braced map, and
        // exposure times print as a plain count of microseconds.
        EXPECT_EQ(settings.get<S::Diagnostics::Enabled>().toString(), "yes");
        EXPECT_EQ(S::Diagnostics::Enabled{ false }.toString(), "no");
        EXPECT_EQ(settings.get<S::Experimental::Engine>().toString(), "omni");
        EXPECT_EQ(settings.get<S::RegionOfInterest::Box::Extents>().toString(), "[-10.1, 100.7]");
        EXPECT_EQ(settings.get<S::RegionOfInterest::Box::PointO>().toString(), "{ x: 1.1, y: -2.2, z: 1000.3 }");
        EXPECT_EQ(settings.get<S::Processing::Filters::Experimental::HoleFilling::Strictness>().toString(), "2");
        EXPECT_EQ(settings.acquisitions().at(0).get<S::Acquisition::ExposureTime>().toString(), "10000");
    }
} // namespace
