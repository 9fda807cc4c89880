// The statements of the central-supply request: one log-book row per
// requested item, the by-pass note of a STAT request on a cash-basis
// account, and the company price of an item.
#pragma once

#include "supply_entry_rules.h"

#include <QDateTime>
#include <QString>

namespace medication::supply {

// Who and what a save sends with every row.
struct SupplySave {
    QString hospNum, idNum;
    QDateTime requestDate;
    QString doctorCode, doctorName;
    QString validatedUserID;
    QString stationID;
};

class SupplyRequestQueries {
public:
    static QString appendLogBook(const SupplySave& save, const SupplyRow& row);
    static QString requestNumOfRow(const QString& idNum, const QString& code);
    static QString byPassNote(const QString& idNum, const SupplyRow& row, const QString& supervisorID,
                              const QString& requestNum, const QString& validationRemarks);
    static QString companyPrice(const QString& code);
};

}  // namespace medication::supply
