// Closes every other open window when the program stops.
#pragma once

// Newest window first, so the positions of those still to go stay put; a
// window that refuses or fails to unload is skipped without a message. The
// main window is not among the loaded windows, so it stays.
void UnloadAllForms();
