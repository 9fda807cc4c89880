// The statements the chart's orders compose: the exam lists' sources, the
// price of an exam, the room check, and the send with its direct charging and
// the laboratory request form. Text only, so tests read them without widgets.
#pragma once

#include <QDateTime>
#include <QString>
#include <QStringList>

namespace chart {

// One row of the orders grid as the send reads it (the grid's columns by name).
struct OrderLine {
    QString dept, code, description, qty, amount, section, stat, remarks;
    QString list, string, index;
    QString specimen, transplant, dialysis, amPickUp, portable;
};

// Who and what the send is for, read once before it opens its transaction.
struct SendContext {
    QString hospNum, idNum;  // the chart's txtPno and txtId
    QString userID;          // the validated user
    QString doctorCode, doctorName;
    QString stationID;
    QString transplantID, dialysisID;
    QDateTime serverDate;
};

class OrdersQueries {
public:
    // The exam sources, named alone as the command text.
    static QString examSource(const QString& name) { return QStringLiteral("STATION..") + name; }
    static QString examAmount(const QString& dept, const QString& roomClass, const QString& code);
    static QString patientRoom(const QString& idNum, const QString& hospNum, const QString& room);

    static QString clearStatRequests(const QString& userID);
    static QString clearDepartmentCharging(const QString& userID);
    static QString appendLogBook(const SendContext& send, const OrderLine& line);
    static QString saveStatRequest(const SendContext& send, const OrderLine& line);
    static QString requestNumOfRow(const QString& idNum, const OrderLine& line);
    static QString byPassNote(const QString& idNum, const OrderLine& line, const QString& supervisorID,
                              const QString& requestNum, const QString& validationRemarks);
    static QString requestAndReference(const QString& idNum, const QString& userID, const QString& requestNum,
                                       const QString& mark);
    static QString printToWard(const QDateTime& serverDate, const QString& stationID);
    static QString laboratoryCharging(const QString& idNum);
    // "XR", "US", "CT" or "HS".
    static QString departmentCharging(const QString& dept, const QString& idNum, const QString& userID);

    static QString labRequestRows(const QString& idNum, const QString& employeeCode,
                                  const QString& referenceNum);
    static QString cleanUpLabRequestForm(const QString& employeeCode);
    struct LabFormRow {
        QString examID, specimenID, sectionID, stat, requestNum;
    };
    static QString saveLabRequestForm(const LabFormRow& row, const QString& employeeCode,
                                      const QString& accountNumber, const QString& doctorCode,
                                      const QDateTime& serverDate);

    // "mm/dd/yyyy hh:mm:ss AM/PM", the form the ward's procedures read.
    static QString stamp(const QDateTime& when);
};

}  // namespace chart
