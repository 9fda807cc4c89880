// The windows of the discharge list, the discharge instructions and the
// hemodialysis request as the main window and the chart open them.
#pragma once

namespace discharge {

// Hands the chart the hemodialysis request's opener.
void registerDischargeListWindows();

// Each shows its window modally and returns once it has closed.
void ShowDischargeList();
void ShowDischargeInstructions();

}  // namespace discharge
