// The statements the charge entry window sends: the look-ups of a line, the
// list of posted charges and each record a posting writes.
#pragma once

#include "platform/inhouse/drug_objects.h"

#include <QDateTime>
#include <QString>

namespace charges {

// One line of the entry grid as the posting writes it (cells by column).
struct PostingLine {
    QString department;   // 1
    QString item;         // 2
    QString description;  // 3
    QString quantity;     // 4
    QString unitPrice;    // 5
    QString amount;       // 6
    QString location;     // 7
    QString arCode;       // 8
    QString listPrice;    // 9
    QString approvedBy;   // 11: PSI flag of an oxygen line, else the approving supervisor
    QString initialPsi;   // 12
    QString lastPsi;      // 13
    QString tankNumber;   // 14
    QString dosageID;     // 18
};

// Who and where a posting is for, read once from the window.
struct PostingContext {
    QString hospNum;
    QString idNum;
    QString room;
    QString stationID;
    QString userID;
    QString doctorCode;
    QString doctorName;
    QString slipNumber;
    QDateTime serverDate;
};

struct ChargeQueries {
    // The stock location of a charge code (column LocationID, "" for none).
    static QString locationQuery(const QString& chargeCode);
    // The admission's charges posted by the station.
    static QString postedChargesQuery(const QString& hospNum, const QString& idNum, const QString& stationID);

    // ---- The records of a posting --------------------------------------------
    static QString appendChargingCall(const PostingContext& context, const PostingLine& line);
    // The drug object's stock card entry of an inventory line; source "CS" or "PH".
    static inhouse::StockCardEntry stockCardEntry(const PostingContext& context, const PostingLine& line,
                                                  const QString& source);
    static QString chargePrintCall(const PostingLine& line);
    // Readings are numbers; an empty tank number goes as NULL.
    static QString oxygenMonitoringCall(const PostingContext& context, const PostingLine& line);
    static QString supervisorLogCall(const PostingContext& context, const QString& chartIdNum,
                                     const QString& supervisorID, const PostingLine& line);
};

}  // namespace charges
