// A hospital procedure called inside the program's transaction must leave
// it as it found it. One that commits or rolls back a transaction it did not
// begin (the server's 266 as it returns), or that goes on past an error it
// caught until its transaction can no longer be committed (3930, 3998), has
// ended the action's transaction itself: what of the action was stored, and
// what was not, cannot be told from here.
#pragma once

#include "error.h"

#include <QString>

namespace db {

inline constexpr int kTransactionCountChanged = 266;
inline constexpr int kTransactionUncommittable = 3930;
inline constexpr int kUncommittableAtBatchEnd = 3998;

bool EndsTheCallersTransaction(int nativeCode);

// The nurse's words for it; the procedure as the statement names it ("" when
// it cannot be read).
QString ProcedureEndedTransaction(const QString& procedure);

// The procedure a batch calls first ("STATION..spX"), or "" when it calls none.
QString CalledProcedure(const QString& sql, const QString& currentDatabase);

}  // namespace db
