#include "demo_parts.h"

namespace localdb::demo {

void seedDischarge(sqlite3*, const QDateTime&) {}

}  // namespace localdb::demo
