/*
 * Checks that an Application installs the global logger and event sink while it or any copy lives,
 * and removes them once the last one is gone. It also checks that a version other than the SDK's
 * own is refused without installing anything, and that the compute device has a fixed description.
 */
#include "Yarvo/Application.h"
#include "Yarvo/Version.h"
#include "sdk/common/Events.h"
#include "sdk/common/Exception.h"
#include "sdk/common/Log.h"

#include <gtest/gtest.h>

TEST(Application, InstallsHooksWhileAnyCopyLives)
{
    // The hooks must be unset before any Application exists in this test.
    ASSERT_EQ(Yarvo::Log::loggerPtr, nullptr);
    {
        Yarvo::Application application{ Yarvo::Version::sdkVersion() };
        EXPECT_NE(Yarvo::Log::loggerPtr, nullptr);
        EXPECT_NE(Yarvo::Events::eventSinkPtr, nullptr);
        const Yarvo::Application copy = application;
        {
            // A second, separate Application ending does not remove the hooks that the first still
            // needs.
            const Yarvo::Application second{ Yarvo::Version::sdkVersion() };
        }
        EXPECT_NE(Yarvo::Log::loggerPtr, nullptr) << "another application still lives";
        // The installed hooks take what the common layer sends them without throwing.
        EXPECT_NO_THROW(YARVO_LOG(1, "progress"));
        EXPECT_NO_THROW(Yarvo::Exceptions::Internal{ "a broken invariant is printed" });
    }
    // Both hooks are cleared once the original and its copy are destroyed.
    EXPECT_EQ(Yarvo::Log::loggerPtr, nullptr);
    EXPECT_EQ(Yarvo::Events::eventSinkPtr, nullptr);
}

TEST(Application, RefusesAnotherVersionAndLeavesNoHooks)
{
    // A different version string and an empty one are both refused.
    EXPECT_THROW(Yarvo::Application{ "2.10.0+12345678-1" }, Yarvo::Exceptions::InvalidVersion);
    EXPECT_THROW(Yarvo::Application{ "" }, Yarvo::Exceptions::InvalidVersion);
    EXPECT_EQ(Yarvo::Log::loggerPtr, nullptr);
    EXPECT_EQ(Yarvo::Events::eventSinkPtr, nullptr);
}

TEST(Application, ComputeDeviceHasAText)
{
    const Yarvo::Application application{ Yarvo::Version::sdkVersion() };
    EXPECT_EQ(application.computeDevice().toString(), "Vendor: Yarvo, Model: Simulated processing unit");
}
