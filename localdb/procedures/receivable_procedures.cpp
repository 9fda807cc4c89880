// The procedures of the late charges on billed accounts.
#include "procedures.h"

namespace localdb {

void registerReceivableProcedures() {}

}  // namespace localdb
