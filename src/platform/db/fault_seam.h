// What the connection's fault seam (Connection::failStatement) can tell a
// test besides the fault itself.
#pragma once

#include <QString>

namespace db {

// The text of the statement the last planned fault fell on, a procedure's own
// statement too: a test tells a statement the program passes over by design.
const QString& LastFaultedStatement();

}  // namespace db
