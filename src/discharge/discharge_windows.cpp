#include "discharge_windows.h"

namespace discharge {

void registerDischargeWindows() {}

}  // namespace discharge
