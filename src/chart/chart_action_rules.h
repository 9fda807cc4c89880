// The decisions behind the chart's action buttons, function keys and exit,
// as plain functions over values: the clearance cut-off, the pending-request
// and unsent-orders tests, the refusal texts and the statement's parameters.
#pragma once

#include "platform/db/value.h"

#include <QDateTime>
#include <QString>
#include <QVector>

namespace chart_rules {

// The cut-off moment is today's date (of the server's clock) at the cut-off
// time, to the second; from that moment on the discharge order is refused.
bool ClearanceCutOffReached(const QDateTime& serverDate, const QDateTime& cutoffTime);
QString ClearanceCutOffMessage(const QDateTime& cutoffTime);

// Any text in the pending grid's first data cell, a blank included, is a pending request.
inline bool HasPendingRequests(const QString& firstPendingCell) {
    return !firstPendingCell.isEmpty();
}

// The orders grid holds unsent orders beyond its blank row: more than two
// rows, or two with a department in the first order line.
inline bool HoldsUnsentOrders(int rows, const QString& firstDepartment) {
    return rows > 2 || (rows == 2 && !firstDepartment.isEmpty());
}

// Registrations ("B", upper case only) may always be assessed in cash.
bool IsRegistrationForCash(const QString& idNum);

// The refusal of a department that has cleared the patient ("Pharmacy", "Central Supply", ...).
QString DepartmentClearedMessage(const QString& department, const QString& toMake);
// The account closed by Billing.
QString AccountClosedMessage(const QString& toMake);
// The account placed under cash basis for a department's charges ("TOLM", "Pharmacy").
QString CashBasisMessage(const QString& charges);
extern const QString kRemoteControlMessage;
extern const QString kPendingRequestsMessage;
extern const QString kPatientsMedicineNotice;
extern const QString kIncompleteRoomMessage;
extern const QString kNotCashBasisMessage;

// What the statement of account prints on its heading, as the chart shows it.
struct StatementValues {
    QString idNum;
    QString address1;
    QString patient;
    QString completeAddress;
    QString accountNumber;
    QString company;
    QString hospNum;
    QString dateAdmitted;    // the header's "mm/dd/yyyy hh:mm:ss AM/PM" text
    QString dateDischarged;  // "" when not discharged
    QString room;
    db::Value roomRate;
    QString employeeName;
    QString attendingDoctor;  // the first attending, as the header shows it
};
// The seventeen parameter values of the statement of account, in its field order.
QVector<db::Value> StatementOfAccountParams(const StatementValues& values);

}  // namespace chart_rules
