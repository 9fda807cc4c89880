#include "demo_parts.h"

namespace localdb::demo {

void seedAssessment(sqlite3*, const QDateTime&) {}

}  // namespace localdb::demo
