/*
 * Runs every test with one RecordingApplication alive for the whole run.
 */
#include "tests/support/RecordingApplication.h"

#include <gtest/gtest.h>

int main(int argc, char **argv)
{
    YarvoTest::RecordingApplication app{ argc, argv };
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
