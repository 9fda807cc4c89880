// The C library's allocator, set for the program's long lists ("All
// Patients", the receivable list with every box empty) from inside the
// program: blocks up to 32 MB come from the heap, where a list that is freed
// serves the next, 64 MB of free heap is kept before any goes back to the
// system, and there are no fast bins (see tuned_allocator.cpp). While the
// login window waits, the heap is grown ahead in 2 MB pages by what the
// sign-in builds and the longest list then fills.
#pragma once

#include <future>

namespace app {

// First thing in main, before the program has allocated much. An
// environment that gives the allocator settings of its own (GLIBC_TUNABLES
// naming glibc.malloc) keeps them instead.
void TuneAllocator();

// Grows the heap by what the sign-in and then "All Patients" fill at five
// times a 300-bed hospital's size, asking the kernel for 2 MB pages for it,
// and has a thread of its own take the memory page by page and give it back
// to the heap, which keeps it. The thread runs at the caller's priority: it
// shares the core with the window thread for the few milliseconds it takes,
// while the login window waits. Returns at once; the future is ready once the
// memory is in the heap. Does nothing where the allocator was not tuned.
std::future<void> GrowHeapAhead();

}  // namespace app
