#include "app/tuned_allocator.h"

#include <cstdlib>
#include <cstring>
#include <string>

#if defined(__linux__) && defined(__GLIBC__)
#include <unistd.h>
#endif

namespace app {

#if defined(__linux__) && defined(__GLIBC__)

namespace {
constexpr char kVariable[] = "GLIBC_TUNABLES";
// Large pages for the heap; blocks up to 32 MB from the heap, where a freed
// list's memory serves the next, and 64 MB of free heap kept before any goes
// back to the system. No fast bins: a sort of a million rows (SQLite's
// sorter makes each row a block of its own) freed them into a fast bin,
// which hands blocks out again last freed first and never merges them until
// a large block is asked for, so the next sort's rows lay scattered over the
// heap in the previous sort's order and it ran half as slow again, or not,
// by whether anything large was allocated in between.
constexpr char kTuning[] =
    "glibc.malloc.hugetlb=1:glibc.malloc.mmap_threshold=33554432:glibc.malloc.trim_threshold=67108864:"
    "glibc.malloc.mxfast=0";
}  // namespace

void RestartWithTunedAllocator(char** argv) {
    const char* given = std::getenv(kVariable);
    if (given && std::strstr(given, "glibc.malloc.")) return;
    const std::string before = given ? given : "";
    const std::string tuned = before.empty() ? std::string(kTuning) : before + ':' + kTuning;
    if (setenv(kVariable, tuned.c_str(), 1) != 0) return;
    execv("/proc/self/exe", argv);
    // Not restarted: the environment goes back to what it was.
    if (given)
        setenv(kVariable, before.c_str(), 1);
    else
        unsetenv(kVariable);
}

#else

void RestartWithTunedAllocator(char**) {}

#endif

}  // namespace app
