#include "app/tuned_allocator.h"

#include <cstddef>
#include <cstdlib>
#include <cstring>
#include <string>
#include <system_error>
#include <thread>
#include <vector>

#if defined(__linux__) && defined(__GLIBC__)
#include <unistd.h>
#endif

namespace app {

namespace {
std::future<void> readyNow() {
    std::promise<void> done;
    done.set_value();
    return done.get_future();
}
}  // namespace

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

// "All Patients" at five times a 300-bed hospital's size, 21,000 rows, fills
// some 20 MB: the rows (9 MB) and the database's pages (11 MB). Taken in
// pieces well under the 32 MB served from the heap, so that the pieces come
// from the heap and go back to it, and kept there as less than the 64 MB of
// free heap the allocator keeps.
constexpr std::size_t kPiece = std::size_t(8) << 20;
constexpr std::size_t kPieces = 4;

void touchAndFree(const std::vector<void*>& pieces) {
    const std::size_t page = static_cast<std::size_t>(sysconf(_SC_PAGESIZE));
    for (void* piece : pieces) {
        auto* bytes = static_cast<volatile char*>(piece);
        for (std::size_t at = 0; at < kPiece; at += page) bytes[at] = 0;
    }
    for (void* piece : pieces) std::free(piece);
}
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

std::future<void> GrowHeapAhead() {
    const char* given = std::getenv(kVariable);
    if (!given || !std::strstr(given, kTuning)) return readyNow();
    // Taken on this thread, the program's first: it owns the heap the
    // program's windows allocate from, where another thread has one of its own.
    std::vector<void*> pieces;
    for (std::size_t i = 0; i < kPieces; ++i)
        if (void* piece = std::malloc(kPiece)) pieces.push_back(piece);
    std::promise<void> done;
    std::future<void> ready = done.get_future();
    try {
        std::thread([pieces, done = std::move(done)]() mutable {
            touchAndFree(pieces);
            done.set_value();
        }).detach();
    } catch (const std::system_error&) {
        for (void* piece : pieces) std::free(piece);
        return readyNow();
    }
    return ready;
}

#else

void RestartWithTunedAllocator(char**) {}

std::future<void> GrowHeapAhead() {
    return readyNow();
}

#endif

}  // namespace app
