#include "request_status_lists.h"

#include "log_book_status.h"
#include "platform/db/sql_text.h"

namespace inhouse {

namespace {

// A nurse by initial and last name; a user id not on the station's list stays an id.
QString nurseName(const QString& alias, const QString& userColumn) {
    return QStringLiteral("isnull(left(%1.FirstName, 1) + '. ' + %1.LastName, %2)").arg(alias, userColumn);
}

QString nurseJoin(const QString& alias, const QString& userColumn) {
    return QStringLiteral(" LEFT OUTER JOIN STATION..tbNurseUsers %1 ON %1.EmployeeID = %2")
        .arg(alias, userColumn);
}

// The cancelled list holds the charges cancelled at the station beside the
// revoked requests: neither waits on a department.
QString statusFilter(const QString& kind) {
    const QString status = QStringLiteral("L.RecordStatus");
    if (kind == QLatin1String("1")) return status + QStringLiteral(" = 'X'");
    if (kind == QLatin1String("3")) return log_book::takenBackCondition(status);
    return log_book::pendingCondition(status);
}

// Processed and cancelled requests: who closed them and when stand in the
// process columns (the department that processed, or the nurse who revoked
// the request or cancelled the charge).
QString closedRequests(const QString& kind, const QString& idNum) {
    const bool revoked = kind == QLatin1String("3");
    const QString closedAt = revoked ? QStringLiteral("L.RevokeDate") : QStringLiteral("L.ProcessDate");
    const QString closedBy = revoked ? QStringLiteral("L.RevokeBy") : QStringLiteral("L.ProcessBy");
    return QStringLiteral(
               "SELECT L.Description AS [ITEM DESCRIPTION], L.Quantity AS [QTY], L.RevenueID AS [DEPT], "
               "L.RequestDate AS [Request Date/Time], L.ItemID AS [Code], ") +
           nurseName(QStringLiteral("R"), QStringLiteral("L.RequestBy")) +
           QStringLiteral(" AS [REQUESTED BY], %1 AS [PROCESS DATE/TIME], ").arg(closedAt) +
           (revoked ? nurseName(QStringLiteral("C"), closedBy) : closedBy) +
           QStringLiteral(
               " AS [PROCESSED BY], L.ResultDate AS [RESULT DATE/TIME], L.ResultBy AS [RESULT BY], "
               "L.Remarks AS [Remarks] FROM STATION..tbNurseLogBook L") +
           nurseJoin(QStringLiteral("R"), QStringLiteral("L.RequestBy")) +
           (revoked ? nurseJoin(QStringLiteral("C"), closedBy) : QString()) +
           QStringLiteral(" WHERE L.IdNum = ") + db::quote(idNum) + QStringLiteral(" AND ") +
           statusFilter(kind) + QStringLiteral(" ORDER BY L.RequestDate DESC, L.TransNum DESC");
}

// Pending requests, bound to the grid as they come: twelve fields under the
// grid's twelve data columns, the request number last.
QString pendingRequests(const QString& idNum) {
    return QStringLiteral(
               "SELECT isnull(nullif(L.Description, ''), isnull(nullif(L.ItemID, ''), L.RequestNum)) "
               "AS [ITEM DESCRIPTION], L.Quantity AS [QTY], "
               "L.RevenueID AS [DEPT], L.RequestDate AS [REQUEST DATE/TIME], L.ItemID AS [Code], ") +
           nurseName(QStringLiteral("R"), QStringLiteral("L.RequestBy")) +
           QStringLiteral(
               " AS [REQUESTED BY], L.DoctorName AS [REQUESTING DOCTOR], L.Stat AS [STAT], "
               "L.SpecimenID AS [SPECIMEN], L.StationID AS [STATION], L.Remarks AS [REMARKS], "
               "L.RequestNum AS [REQUEST #] FROM STATION..tbNurseLogBook L") +
           nurseJoin(QStringLiteral("R"), QStringLiteral("L.RequestBy")) +
           QStringLiteral(" WHERE L.IdNum = ") + db::quote(idNum) + QStringLiteral(" AND ") +
           statusFilter(QStringLiteral("2")) +
           QStringLiteral(" ORDER BY L.RequestDate DESC, L.TransNum DESC");
}

}  // namespace

std::optional<QString> requestStatusQuery(const QString& kind, const QString& idNum) {
    const QString k = kind.trimmed();
    if (k == QLatin1String("1") || k == QLatin1String("3")) return closedRequests(k, idNum);
    if (k == QLatin1String("2")) return pendingRequests(idNum);
    return std::nullopt;
}

}  // namespace inhouse
