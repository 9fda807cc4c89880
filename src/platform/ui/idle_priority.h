// A helper thread's work that may wait for any moment the window thread
// leaves free (growing the heap, reading a picture ahead).
#pragma once

namespace ui {

// The calling thread runs only when nothing else wants its core: on a
// machine with one core free, the window thread's paints and the nurse's
// keys never wait for it. Where the system offers no such class, nothing
// changes.
void LowerThisThreadToIdle();

}  // namespace ui
