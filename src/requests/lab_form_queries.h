// The statements of the laboratory request form's re-print: the exams posted
// for an admission at the station (all, or those of one charge slip) and the
// form's lines written again under the user.
#pragma once

#include <QDateTime>
#include <QString>

namespace requests {

// One line of the form as the laboratory's table takes it.
struct LabFormLine {
    QString code, specimen, section, nurse;
    QString type;  // what the form's type is sent as
    QString accountNumber;
    QString requestNum;
    QString doctorCode;
    QDateTime chargeDate;
};

class LabFormQueries {
public:
    enum class Posted { All, OfSlip };
    static QString postedExams(const QString& idNum, const QString& stationID, const QString& referenceNum,
                               Posted which);
    static QString cleanUp(const QString& employeeCode);
    static QString saveLine(const LabFormLine& line, const QString& employeeCode);
};

}  // namespace requests
