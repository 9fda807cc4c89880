// Hands the chart the openers of this subsystem's windows; called once at
// start-up (and by the tests that open them from the chart).
#pragma once

namespace requests {

void registerRequestWindows();

}  // namespace requests
