// Hands the chart the openers of the pharmacy menu and the medicine request window.
#pragma once

namespace medication {

void registerPharmacyWindows();

}  // namespace medication
