// The first long list of a shift ("All Patients" at a large hospital) fills
// tens of megabytes the program has never touched, and on Linux each new
// 4 KB page of it costs the kernel a fault: on a virtual machine that was
// half the list's first showing. The C library's allocator can back its heap
// with 2 MB pages and keep what a list freed for the next one, but reads
// those settings only when a program starts.
#pragma once

#include <future>

namespace app {

// Starts the program again in this same process with those allocator
// settings, unless its environment already gives the allocator settings of
// its own (GLIBC_TUNABLES naming glibc.malloc); returns where nothing is to
// be done or the restart failed, and the program goes on as it is.
void RestartWithTunedAllocator(char** argv);

// Where the program runs with those settings, grows the heap now by what the
// longest list of a large hospital's station fills (a list, its rows and the
// database's pages), and has a thread of its own take the memory from the
// kernel page by page and give it back to the heap, which keeps it. Returns
// at once; the returned future is ready once the memory is in the heap.
std::future<void> GrowHeapAhead();

}  // namespace app
