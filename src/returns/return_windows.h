// The windows of the returns and credit memos that other screens open.
#pragma once

namespace returns {

// Hands the pharmacy and supplies menu the opener of the return window.
void registerReturnWindows();

}  // namespace returns
