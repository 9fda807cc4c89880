#include "demo_parts.h"

namespace localdb::demo {

void seedReturns(sqlite3*, const QDateTime&) {}

}  // namespace localdb::demo
