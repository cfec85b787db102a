#pragma once

#include <QProcessEnvironment>

namespace YarvoTest
{
    /// Has glibc's allocator in a started program overwrite every block it frees and keep no
    /// per-thread cache that would hand a freed block back unchanged: a read of freed memory, inside
    /// Qt too, then ends the program instead of passing by luck. Sanitizer builds ignore both.
    inline void overwriteFreedMemory(QProcessEnvironment &environment)
    {
        environment.insert("GLIBC_TUNABLES", "glibc.malloc.tcache_count=0");
        environment.insert("MALLOC_PERTURB_", "165");
    }
} // namespace YarvoTest
