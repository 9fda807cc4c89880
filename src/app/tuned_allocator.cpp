#include "app/tuned_allocator.h"

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <system_error>
#include <thread>
#include <vector>

#if defined(__linux__) && defined(__GLIBC__)
#include <malloc.h>
#include <sys/mman.h>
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
bool tuned = false;

// "All Patients" at five times a 300-bed hospital's size, 20,000 rows, fills
// some 20 MB: the rows (9 MB) and the database's pages (11 MB); the sign-in
// before it builds some 10 MB (the connection's caches, the main window) from
// the same memory, as the heap is grown while the login window waits. Taken
// in pieces well under the 32 MB served from the heap, so that the pieces
// come from the heap and go back to it, and kept there as less than the 64 MB
// of free heap the allocator keeps.
constexpr std::size_t kPiece = std::size_t(8) << 20;
constexpr std::size_t kPieces = 6;
constexpr std::uintptr_t kLargePage = std::uintptr_t(2) << 20;

// The kernel gives this program 2 MB pages only where it is asked to: one
// fault then clears 2 MB at once instead of 512 faults of 4 KB, which on a
// virtual machine is most of what the first long list used to wait for.
// The pieces lie one after the other at the heap's end: the whole 2 MB
// pages of their span are asked for.
void askForLargePages(const std::vector<void*>& pieces) {
    if (pieces.empty()) return;
    std::uintptr_t from = UINTPTR_MAX, to = 0;
    for (void* piece : pieces) {
        from = std::min(from, reinterpret_cast<std::uintptr_t>(piece));
        to = std::max(to, reinterpret_cast<std::uintptr_t>(piece) + kPiece);
    }
    from = (from + kLargePage - 1) & ~(kLargePage - 1);
    to &= ~(kLargePage - 1);
    if (to > from) madvise(reinterpret_cast<void*>(from), to - from, MADV_HUGEPAGE);
}

void touchAndFree(const std::vector<void*>& pieces) {
    const std::size_t page = static_cast<std::size_t>(sysconf(_SC_PAGESIZE));
    for (void* piece : pieces) {
        auto* bytes = static_cast<volatile char*>(piece);
        for (std::size_t at = 0; at < kPiece; at += page) bytes[at] = 0;
    }
    for (void* piece : pieces) std::free(piece);
}
}  // namespace

void TuneAllocator() {
    const char* given = std::getenv("GLIBC_TUNABLES");
    if (given && std::strstr(given, "glibc.malloc.")) return;
    // A list's rows are one block (9 MB for 20,000): served from the heap,
    // the block a list gave back is there for the next list, where a block
    // of its own (the default above 128 kB) goes back to the kernel and is
    // asked for again, each of its pages cleared once more.
    mallopt(M_MMAP_THRESHOLD, 32 << 20);
    mallopt(M_TRIM_THRESHOLD, 64 << 20);
    // No fast bins: a sort of a million rows (SQLite's sorter makes each row
    // a block of its own) freed them into a fast bin, which hands blocks out
    // again last freed first and never merges them until a large block is
    // asked for, so the next sort's rows lay scattered over the heap in the
    // previous sort's order and it ran half as slow again, or not, by
    // whether anything large was allocated in between.
    mallopt(M_MXFAST, 0);
    tuned = true;
}

std::future<void> GrowHeapAhead() {
    if (!tuned) return readyNow();
    // Taken on this thread, the window thread: it owns the heap the
    // program's windows allocate from, where another thread has one of its own.
    std::vector<void*> pieces;
    for (std::size_t i = 0; i < kPieces; ++i)
        if (void* piece = std::malloc(kPiece)) pieces.push_back(piece);
    askForLargePages(pieces);
    std::promise<void> done;
    std::future<void> ready = done.get_future();
    // The thread keeps this thread's priority. Its frees take this heap's
    // lock, which every allocation of the window thread takes too, and its
    // page faults hold the memory map that the heap's growing changes; at
    // idle priority (or nice 19) a busy thread of another program on the
    // same core leaves it next to nothing, and the window thread would wait
    // as long for what it holds.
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

void TuneAllocator() {}

std::future<void> GrowHeapAhead() {
    return readyNow();
}

#endif

}  // namespace app
