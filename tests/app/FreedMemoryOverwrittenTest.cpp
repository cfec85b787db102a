// The allocator setting that the tests give a started program, with the tunables a tester set.
#include "tests/support/FreedMemoryOverwritten.h"

#include <gtest/gtest.h>

#include <string>
#include <utility>

namespace
{
    TEST(FreedMemoryOverwritten, KeepsTheOtherTunablesAlreadySet)
    {
        const std::pair<QString, std::string> cases[] = {
            { "", "glibc.malloc.tcache_count=0" },
            { "glibc.malloc.mmap_threshold=65536", "glibc.malloc.mmap_threshold=65536:glibc.malloc.tcache_count=0" },
            { "glibc.malloc.tcache_count=0", "glibc.malloc.tcache_count=0" },
            // A cache size of the tester's would leave freed blocks unfilled.
            { "glibc.malloc.tcache_count=7:glibc.malloc.arena_max=2", "glibc.malloc.arena_max=2:glibc.malloc.tcache_count=0" },
        };
        for(const auto &[set, expected] : cases)
        {
            QProcessEnvironment environment;
            if(!set.isEmpty())
            {
                environment.insert("GLIBC_TUNABLES", set);
            }
            YarvoTest::overwriteFreedMemory(environment);
            EXPECT_EQ(environment.value("GLIBC_TUNABLES").toStdString(), expected) << set.toStdString();
            EXPECT_EQ(environment.value("MALLOC_PERTURB_"), "165");
        }
    }
} // namespace
