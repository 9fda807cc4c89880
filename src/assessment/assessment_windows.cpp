#include "assessment_windows.h"

namespace assessment {

void registerAssessmentWindows() {}

}  // namespace assessment
