// The procedures of the discharge orders, transfers, notices, the discharge list and instructions.
#include "procedures.h"

namespace localdb {

void registerDischargeProcedures() {}

}  // namespace localdb
