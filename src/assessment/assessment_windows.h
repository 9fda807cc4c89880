// The windows of the assessment slips that other screens open.
#pragma once

namespace assessment {

// Hands the chart, the main window and the other screens the openers of these windows.
void registerAssessmentWindows();

}  // namespace assessment
