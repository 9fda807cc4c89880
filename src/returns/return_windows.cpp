#include "return_windows.h"

namespace returns {

void registerReturnWindows() {}

}  // namespace returns
