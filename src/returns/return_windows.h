// The windows of the returns and credit memos that other screens open.
#pragma once

namespace returns {

// Hands the chart, the main window and the other screens the openers of these windows.
void registerReturnWindows();

}  // namespace returns
