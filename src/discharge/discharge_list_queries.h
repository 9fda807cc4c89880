// The statements of the discharge list window (frmDischargeComm): its list,
// the one-row lookups of stored codes and reasons, and the rows its save
// writes. Every typed value goes through the quoting helper.
#pragma once

#include <QString>
#include <QStringList>

namespace db {
class Connection;
}

namespace discharge {

class DischargeListQueries {
public:
    static QString patientsForDischarge(const QString& stationID);
    static QString resultNames();
    static QString dispositionNames();
    static QString showNewResult();

    static QString resultID(const QString& idNum);
    static QString dispositionID(const QString& idNum);
    static QString hamaReason(const QString& idNum);
    static QString reasonReferredTo(const QString& idNum);
    static QString transferredTo(const QString& idNum);
    static QString resultName(const QString& code);
    static QString dispositionName(const QString& code);
    static QString findResultID(const QString& name);
    static QString findDispositionID(const QString& name);
    static QString hospitalID(const QString& name);

    // The diagnosis into the admission's history row, and in the same batch
    // how many rows that took (one, or none without a history row): a count
    // read by a statement of its own would count whatever ran between the two.
    static QString saveFinalDiagnosis(const QString& idNum, const QString& finalDiagnosis);
    static QString saveCodes(const QString& idNum, const QString& disposition, const QString& result);
    static QString saveBillingDate(const QString& idNum);
    static QString saveHAMAReason(const QString& idNum, const QString& reason);
    static QString saveTransferInfo(const QString& idNum, const QString& reason, const QString& hospital,
                                    const QString& hospitalID);
    static QString overrideLog(const QString& idNum, bool granted, const QString& userID,
                               const QString& stationID);
};

// The named column of a lookup's first row as text ("" for Null or no row);
// the recordset is closed however the read ends.
QString FirstValue(db::Connection& connection, const QString& sql, const QString& column,
                   bool* found = nullptr);
// One column of every row, in the order they come, Null as "".
QStringList AllValues(db::Connection& connection, const QString& sql, const QString& column);

}  // namespace discharge
