#include <Yarvo/InitializeStaticState.h>

#include <gtest/gtest.h>

namespace
{
    TEST(DataModelStaticState, EachRecordUnitBuildsOneBeforeMain)
    {
        // The camera-info and the camera-state unit.
        EXPECT_EQ(Yarvo::Detail::InitializeStaticState::initializedUnitCount(), 2u);
    }
} // namespace
