/*
 * Defines the registration call with an empty body; calling it changes nothing.
 */
#include "receivable_windows.h"

namespace receivables {

void registerReceivableWindows() {}

}  // namespace receivables
