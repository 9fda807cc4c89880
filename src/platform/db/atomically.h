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
        if (connection.inTransaction()) connection.RollbackTrans();
        throw;
    }
}

}  // namespace db
