// The windows of the assessment slips that other screens open.
#pragma once

namespace assessment {

// Hands the chart, the main window and the other screens the openers of these windows.
void registerAssessmentWindows();

// What the main window's "&Assessment Entry" does: without the assessment
// right the nurse is told so and no window opens; with it the walk-in
// assessment opens. True when it opened.
bool OpenWalkInAssessment();

}  // namespace assessment
