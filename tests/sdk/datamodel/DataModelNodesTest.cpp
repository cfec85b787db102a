/*
 * Checks the building blocks the records rest on: the Optional wrapper, the compile-time path and
 * name-order helpers, getting and setting leaves and groups, and the paired leaf visit used for
 * comparison.
 */
#include "sdk/common/DataModelNodes.h"
#include "sdk/datamodel/CameraInfo.h"
#include "sdk/datamodel/CameraState.h"

#include <gtest/gtest.h>

#include <stdexcept>

using Yarvo::CameraInfo;
using Yarvo::CameraState;

TEST(DataModelOptional, UnsetHoldsZeroAndRefusesValue)
{
    // A default Optional has no value, and value() throws a runtime_error instead of returning a
    // default.
    Yarvo::Detail::Optional<int> optional;
    EXPECT_FALSE(optional.hasValue());
    try
    {
        optional.value();
        FAIL() << "unset optional gave a value";
    }
    catch(const std::runtime_error &e)
    {
        EXPECT_STREQ(e.what(), "value() called on unset optional");
    }
    // An Optional holding 0 still differs from an unset one, and reset makes them equal again.
    optional = Yarvo::Detail::Optional<int>{ 0 };
    EXPECT_TRUE(optional != Yarvo::Detail::Optional<int>{});
    optional.reset();
    EXPECT_TRUE(optional == Yarvo::Detail::Optional<int>{});
}

TEST(DataModelPaths, ChildPathsAndNameOrderChecks)
{
    using Yarvo::Detail::isChildPath;
    using Yarvo::Detail::textLess;
    // isChildPath holds when the full path is the parent, a slash and the name, or just the name
    // when the parent is empty.
    static_assert(isChildPath("", "Model", "Model"));
    static_assert(isChildPath("Network/IPV4", "Address", "Network/IPV4/Address"));
    // A skipped level, a trailing slash or a missing separator each fail the match.
    static_assert(!isChildPath("Network", "Address", "Network/IPV4/Address"));
    static_assert(!isChildPath("Revision", "Major", "Revision/Major/"));
    static_assert(!isChildPath("Revision", "Major", "RevisionMajor"));
    // textLess compares by character codes, so "LED" sorts before "Lens", and a prefix sorts
    // before its longer name.
    static_assert(textLess("LED", "Lens") && textLess("Model", "ModelName") && !textLess("Lens", "LED"));
}

TEST(DataModelGroups, GetSetAndBuildFromNodes)
{
    CameraInfo info{ CameraInfo::Revision::Minor{ 2 }, CameraInfo::Model::yarvoGammaS };
    EXPECT_EQ(info.get<CameraInfo::Revision::Minor>().value(), 2u);
    EXPECT_EQ(info.get<CameraInfo::Revision>().get<CameraInfo::Revision::Minor>().value(), 2u);
    EXPECT_EQ(info.get<CameraInfo::Model>().value(), CameraInfo::Model::ValueType::yarvoGammaS);

    // Setting a group replaces it whole: Minor, which was 2, reads "0" afterwards.
    info.set(CameraInfo::Revision{ CameraInfo::Revision::Major{ 9 } }, CameraInfo::SerialNumber{ "S" });
    EXPECT_EQ(info.getString("Revision/Major"), "9");
    EXPECT_EQ(info.getString("Revision/Minor"), "0");
    EXPECT_EQ(info.get<CameraInfo::SerialNumber>().value(), "S");

    CameraState state;
    // The non-const get gives access to the leaf inside the record, so setting it changes state.
    state.get<CameraState::Network::IPV4::Address>().setFromString("10.1.2.3");
    EXPECT_EQ(state.get<CameraState::Network>().get<CameraState::Network::IPV4::Address>().value(), "10.1.2.3");
}

TEST(DataModelGroups, PairedVisitStopsAtTheFirstDifference)
{
    const CameraInfo left{ CameraInfo::ModelName{ "a" } };
    const CameraInfo right{ CameraInfo::ModelName{ "b" }, CameraInfo::SerialNumber{ "c" } };
    std::vector<std::string> compared;
    const bool equal = Yarvo::Detail::visitLeaves(
        [&](const auto &a, const auto &b) {
            compared.emplace_back(a.path);
            return a == b;
        },
        left,
        right);
    EXPECT_FALSE(equal);
    // ModelName is the first unequal pair, so SerialNumber, which also differs, is never compared.
    EXPECT_EQ(compared, (std::vector<std::string>{ "FirmwareVersion", "Model", "ModelName" }));
}
