// The statements of the oxygen tank's life and of the PSI reading dialog:
// the tank checks, its opening at posting, its closing by the nurse or by a
// cancel, and the tank history the dialog reads.
#pragma once

#include <QDateTime>
#include <QString>

namespace charges {

struct OxygenQueries {
    // ---- Checks: a row found is the answer -------------------------------------
    static QString openTankQuery(const QString& idNum);
    static QString tankOfChargeQuery(const QString& slip, const QString& idNum);
    static QString openTankOfChargeQuery(const QString& slip, const QString& idNum);

    // ---- Opening, at posting ------------------------------------------------------
    static QString openTankCall(const QString& stationID, const QString& hospNum, const QString& idNum,
                                const QString& item, const QDateTime& openedAt, const QString& userID);
    // The slip, quantity and unit price stamped into the admission's open tank.
    static QString stampTankUpdate(const QString& slip, const QString& quantity, const QString& unitPrice,
                                   const QString& idNum);
    // The opening line charged at nothing, in the log book and the daily bill.
    static QString zeroLogBookUpdate(const QString& idNum, const QString& slip, const QString& item);
    static QString zeroDailyBillUpdate(const QString& idNum, const QString& slip, const QString& item);

    // ---- Closing --------------------------------------------------------------------
    static QString computePipeOxygenCall(const QString& idNum);
    static QString closeTankUpdate(const QString& userID, const QDateTime& closedAt, const QString& idNum,
                                   const QString& slip);
    // A cancelled tank line closes its tank on the database's own clock.
    static QString closeTankByCancelUpdate(const QString& userID, const QString& idNum, const QString& slip);

    // ---- The PSI reading dialog -----------------------------------------------------
    // The tank's last recorded reading.
    static QString tankReadingQuery(const QString& itemCode, const QString& tankNumber);
};

}  // namespace charges
