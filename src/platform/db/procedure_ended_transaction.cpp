#include "procedure_ended_transaction.h"

#include "tsql/translator.h"

namespace db {

bool EndsTheCallersTransaction(int nativeCode) {
    return nativeCode == kTransactionCountChanged || nativeCode == kTransactionUncommittable ||
           nativeCode == kUncommittableAtBatchEnd;
}

namespace {
QString cannotBeTold(const QString& howItEnded) {
    return howItEnded + QStringLiteral(
                            ", so what of it was stored cannot be told here. Please look at what was stored "
                            "before you save again.");
}
}  // namespace

QString ProcedureEndedTransaction(const QString& procedure) {
    const QString named = procedure.isEmpty() ? QString() : QLatin1Char(' ') + procedure;
    return cannotBeTold(
        QStringLiteral("The hospital's procedure%1 ended this action's transaction itself").arg(named));
}

QString TransactionEndedBeforeCommit() {
    return cannotBeTold(QStringLiteral("The server ended this action's transaction before its commit"));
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
    return {};
}

}  // namespace db
