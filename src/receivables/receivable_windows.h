// The windows of the receivables that other screens open.
#pragma once

namespace receivables {

// Hands the chart, the main window and the other screens the openers of these windows.
void registerReceivableWindows();

}  // namespace receivables
