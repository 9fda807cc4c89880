// The hospital's procedures the program calls that write. On the hospital's
// server a procedure's statements are one only inside a client transaction,
// so every call of one of these runs inside one (db::executeAtomically or a
// save's transaction); the embedded hospital marks them, its test watch
// fails a call made outside, and docs/SERVER.md gives the same list.
#pragma once

#include <QStringList>

namespace localdb {

// "DATABASE..name", one a procedure.
const QStringList& writingProcedures();

// Marks each of them in the registry of the embedded hospital's procedures.
void markWritingProcedures();

}  // namespace localdb
