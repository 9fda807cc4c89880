// A hospital procedure called inside the program's transaction must leave
// it as it found it. One that commits or rolls back a transaction it did not
// begin (the server's 266 as it returns), or that goes on past an error it
// caught until its transaction can no longer be committed (3930, 3998), has
// ended the action's transaction itself: what of the action was stored, and
// what was not, cannot be told from here. A trigger's COMMIT or ROLLBACK
// (3609) ends it the same way. Outside the program's transactions a 266
// says the procedure returned with a transaction of its own still open.
#pragma once

#include "error.h"

#include <QString>

namespace db {

inline constexpr int kTransactionCountChanged = 266;
inline constexpr int kTransactionUncommittable = 3930;
inline constexpr int kUncommittableAtBatchEnd = 3998;
inline constexpr int kTransactionEndedInTrigger = 3609;
// A COMMIT or a ROLLBACK the server refuses: it holds no transaction to end.
inline constexpr int kNoTransactionToCommit = 3902;
inline constexpr int kNoTransactionToRollBack = 3903;

bool EndsTheCallersTransaction(int nativeCode);

// The nurse's words for it; the procedure as the statement names it ("" when
// it cannot be read).
QString ProcedureEndedTransaction(const QString& procedure);
QString TriggerEndedTransaction();
// A procedure called outside the program's transactions that returned with
// one of its own open, which the program then rolled back.
QString ProcedureLeftTransactionOpen(const QString& procedure);

// The nurse's words for a commit that found the transaction ended already
// (by the server, or by a statement of the action itself): what of it was
// stored cannot be told, never that nothing was written.
QString TransactionEndedBeforeCommit();

// The nurse's words for a COMMIT sent whose answer never came: the server may
// have committed the action before the connection went, or before the
// time-out cut the wait short, or not at all; the second where the driver
// says the connection is gone.
QString CommitAnswerLost();
QString CommitAnswerLostWithConnection();

// The server's refusal of a rollback that found no transaction to end.
Error NoTransactionToRollBack();

// The procedure a batch calls first ("STATION..spX"), or "" when it calls none.
QString CalledProcedure(const QString& sql, const QString& currentDatabase);

}  // namespace db
