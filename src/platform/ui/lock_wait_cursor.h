// A statement waiting for data another station or job holds shows the busy
// cursor from its first moment until the window's thread is free again.
#pragma once

namespace ui {

void ShowLockWaitsWithBusyCursor();

}  // namespace ui
