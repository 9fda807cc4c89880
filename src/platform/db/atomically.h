// The statements of one save: all of them or, on a failure, none. The failure
// then reaches the caller, whose trap tells the nurse.
#pragma once

#include "platform/db/connection.h"

namespace db {

template <class Body>
void atomically(Connection& connection, Body&& body) {
    connection.BeginTrans();
    try {
        body();
        connection.CommitTrans();
    } catch (...) {
        // The body's failure is what the nurse hears of, even when the server
        // ended the transaction already and the rollback finds none to end.
        if (connection.inTransaction()) {
            try {
                connection.RollbackTrans();
            } catch (...) {
            }
        }
        throw;
    }
}

// A procedure that writes, called by a nurse's action on its own: inside the
// caller's transaction when one is open, else in one of its own. On the
// hospital's server a procedure's statements are not one unless a
// transaction holds them: a statement stopped part way (a lock held past the
// wait) would leave what the procedure wrote before it.
inline Recordset executeAtomically(Connection& connection, const QString& sql) {
    if (connection.inTransaction()) return connection.execute(sql);
    Recordset result;
    atomically(connection, [&] { result = connection.execute(sql); });
    return result;
}

}  // namespace db
