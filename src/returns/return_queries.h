// The statements the return screens send, composed from the values they are
// given, every value through the quoting helper.
#pragma once

#include <QString>

namespace returns {

// What one returned line posts, from the staging list and the header.
struct ReturnPosting {
    QString hospNum;
    QString idNum;
    QString revenueID;  // "PC" medicines, "CC" supplies
    QString itemCode;   // as the cell stands
    QString chargeSlip;
    QString quantityIssued;  // cell texts
    QString quantityReturned;
    QString amount;
    QString creditMemo;
    QString userID;
    QString stationID;
    QString supervisorID;
    QString remarks;
};

class ReturnQueries {
public:
    static QString ActualAmount(const QString& chargeSlip, const QString& code);
    static QString PendingReturn(const QString& idNum, const QString& chargeSlip, const QString& itemID);
    static QString LogBookUpdate(const ReturnPosting& line);
    // With the remarks as a thirteenth argument when the procedure takes one.
    static QString CommunicationFile(const ReturnPosting& line, bool withRemarks);
    static QString BillAdjustment(const ReturnPosting& line);
    static QString StockCardRemarks(const QString& remarks, const QString& creditMemo);

    // The posted list and the re-print of a credit memo.
    static QString AdjustRemarks(const QString& refNum);
    static QString CreditMemoPrint(const QString& idNum, const QString& refNum);
    static QString SeniorDiscounted(const QString& idNum);

    // The pending returns and their revoke.
    static QString PendingList(const QString& idNum);
    // Only a request still pending: one the pharmacy took in meanwhile stays taken in.
    // Answers, in the same batch, how many rows it revoked (a count read by a
    // statement of its own would count whatever the connection sent between).
    static QString Revoke(const QString& idNum, const QString& chargeSlip, const QString& code,
                          const QString& creditMemo);
};

// A number cell as a statement takes it: its leading number, 0 when blank.
QString NumberArgument(const QString& cellText);

}  // namespace returns
