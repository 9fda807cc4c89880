// The windows of discharge, room transfer and the ward notices that other screens open.
#pragma once

namespace discharge {

// Hands the chart, the main window and the other screens the openers of these windows.
void registerDischargeWindows();

}  // namespace discharge
