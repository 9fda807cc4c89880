// The procedures of the returns of posted items.
#include "procedures.h"

namespace localdb {

void registerReturnProcedures() {}

}  // namespace localdb
