/*
 * Checks that a settings root container moves each registered leaf to and from an SDK acquisition
 * through the two conversions added with it. A value the leaf accepts but the SDK refuses surfaces
 * from toSdk as the SDK's own exception.
 */
#include "qt/settings/DecimalRange.h"
#include "qt/settings/SettingsRootContainer.h"

#include <Yarvo/Settings2D.h>

#include <gtest/gtest.h>

#include <stdexcept>

namespace
{
    using namespace YarvoQt::Settings;
    using S2 = Yarvo::Settings2D;

    /// What the acquisition builders do for one leaf: register it and its two conversions.
    DecimalRange *addBrightness(SettingsRootContainer<S2::Acquisition, Acquisition> &root)
    {
        // Made with the root as its QObject parent, with a range of 0 to 3, default 1 and step
        // 0.1; the test's writes of 1, 2 and 2.75 stay inside that range.
        auto *brightness = new DecimalRange{ &root, std::make_unique<Meta>("Brightness"), 0, 3, 1, 0.1 };
        root.addLeaf("brightness", brightness);
        // The first lambda writes the leaf into the SDK and the second reads the SDK back into it;
        // registering both in one call lets conversions() count them as one.
        root.addConversion(
            [brightness](S2::Acquisition &sdk) { sdk.set(S2::Acquisition::Brightness{ brightness->value() }); },
            [brightness](const S2::Acquisition &sdk) {
                brightness->setValue(sdk.get<S2::Acquisition::Brightness>().value());
            });
        return brightness;
    }

    TEST(SettingsRootContainer, convertsEveryLeafBothWaysAndLetsTheSdkCheckThrough)
    {
        SettingsRootContainer<S2::Acquisition, Acquisition> root{ nullptr, true };
        DecimalRange *brightness = addBrightness(root);
        EXPECT_EQ(root.conversions().size(), 1U);
        // The reported class name comes from the second template argument, not from the SDK type.
        EXPECT_STREQ(root.metaObject()->className(), "YarvoQt::Settings::Acquisition");

        S2::Acquisition sdk;
        root.toSdk(sdk);
        EXPECT_EQ(sdk.get<S2::Acquisition::Brightness>().value(), 1.0);

        sdk.set(S2::Acquisition::Brightness{ 2.0 });
        root.fromSdk(sdk);
        EXPECT_EQ(brightness->value(), 2.0);

        brightness->setValue(2.75);
        // 2.75 lies inside the leaf's 0 to 3, so setValue keeps it, and the throw comes from the
        // SDK's Brightness check during toSdk.
        EXPECT_THROW(root.toSdk(sdk), std::out_of_range) << "the leaf allows more than the SDK's fixed range";
    }
} // namespace
