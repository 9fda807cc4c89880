// Hands the chart the openers of the medication and supply windows; called
// once at start-up (and by the tests that open them through the chart).
#pragma once

void registerMedicationWindows();
