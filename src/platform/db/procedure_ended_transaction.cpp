/*
 * Recognises server error codes that mean a transaction ended outside the program's control, and
 * builds the sentences the user reads about it. One helper ends each sentence the same way: what
 * was stored is unknown, and must be looked at before saving again. Nothing here keeps state or
 * touches a connection; callers bring the code, procedure name or batch text.
 */
#include "procedure_ended_transaction.h"

#include "tsql/translator.h"

namespace db {

// The refusals 3902 and 3903 are not among these codes, so a caller has to test for them
// separately.
bool EndsTheCallersTransaction(int nativeCode) {
    return nativeCode == kTransactionCountChanged || nativeCode == kTransactionUncommittable ||
           nativeCode == kUncommittableAtBatchEnd || nativeCode == kTransactionEndedInTrigger;
}

namespace {
// Both arguments are fragments: howItEnded runs straight into a comma and whatNext into " before
// you save again.", so neither may end in a full stop.
QString cannotBeTold(const QString& howItEnded,
                     const QString& whatNext = QStringLiteral("Please look at what was stored")) {
    return howItEnded + QStringLiteral(", so what of it was stored cannot be told here. ") + whatNext +
           QStringLiteral(" before you save again.");
}

// The space comes with the name, so "procedure%1 ended" becomes "procedure STATION..spX ended", or
// "procedure ended" when the name is empty.
QString named(const QString& procedure) {
    return procedure.isEmpty() ? QString() : QLatin1Char(' ') + procedure;
}
}  // namespace

QString ProcedureEndedTransaction(const QString& procedure) {
    return cannotBeTold(QStringLiteral("The hospital's procedure%1 ended this action's transaction itself")
                            .arg(named(procedure)));
}

QString TriggerEndedTransaction() {
    return cannotBeTold(
        QStringLiteral("A trigger of the hospital's database ended this action's transaction itself"));
}

QString ProcedureLeftTransactionOpen(const QString& procedure) {
    return cannotBeTold(QStringLiteral("The hospital's procedure%1 returned with a transaction of its own "
                                       "still open, which was rolled back")
                            .arg(named(procedure)));
}

QString TransactionEndedBeforeCommit() {
    return cannotBeTold(QStringLiteral("The server ended this action's transaction before its commit"));
}

QString CommitAnswerLost() {
    return cannotBeTold(
        QStringLiteral("The server's answer to this action's commit did not reach the program"));
}

QString CommitAnswerLostWithConnection() {
    return cannotBeTold(
        QStringLiteral("The connection to the database server was lost at this action's commit"),
        QStringLiteral("Sign in again, then look at what was stored"));
}

Error NoTransactionToRollBack() {
    return Error(QStringLiteral("The ROLLBACK TRANSACTION request has no corresponding BEGIN TRANSACTION."),
                 QStringLiteral("25000"), kNoTransactionToRollBack);
}

// Read as the embedded database reads a batch: the server's text may hold
// what the embedded database does not take, and then the name is not known.
QString CalledProcedure(const QString& sql, const QString& currentDatabase) {
    try {
        for (const tsql::Statement& statement : tsql::translate(sql, tsql::Context{currentDatabase, nullptr}))
            if (statement.kind == tsql::Statement::Kind::Call)
                return statement.database + QStringLiteral("..") + statement.procedure;
    } catch (const Error&) {
    }
    // Reached when no statement is a call and when db::Error was thrown; other exceptions pass to
    // the caller.
    return {};
}

}  // namespace db
