#include "discharge_windows.h"

#include "discharge/discharge_list_windows.h"

namespace discharge {

void registerDischargeWindows() {
    registerDischargeListWindows();
}

}  // namespace discharge
