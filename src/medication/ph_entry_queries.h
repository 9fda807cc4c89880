// The statements the medicine request window composes, free of widgets.
#pragma once

#include <QDateTime>
#include <QString>

namespace medication {

// One saved request line as the grid holds it.
struct RequestLine {
    QString code;
    QString description;
    QString frequency;
    QString quantity;
    QString amount;
    QString remarks;
    QString genericFlag;
    QString stat;
};

// Who and when of one save, settled before its transaction begins.
struct RequestSave {
    QString hospNum;
    QString idNum;
    QDateTime serverDate;
    QString doctorCode;
    QString doctorName;
    QString validatedUserID;
    QString stationID;
};

struct PHEntryQueries {
    static QString appendLogBook(const RequestSave& save, const RequestLine& line);
    static QString requestNumOfRow(const QString& idNum, const QString& code);
    static QString byPassNote(const QString& idNum, const RequestLine& line, const QString& supervisorID,
                              const QString& requestNum, const QString& validationRemarks);
    static QString companyPrice(const QString& code);
    static QString itemTags(const QString& code);
    static QString insertPatientMedicines(const QString& idNum);
};

}  // namespace medication
