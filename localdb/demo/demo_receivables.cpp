#include "demo_parts.h"

namespace localdb::demo {

void seedReceivables(sqlite3*, const QDateTime&) {}

}  // namespace localdb::demo
