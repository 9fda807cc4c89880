// The windows of the station charges that other screens open.
#pragma once

// Hands the chart the opener of its post-charges window.
void registerChargeWindows();
