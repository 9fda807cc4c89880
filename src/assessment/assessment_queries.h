// The statements of the assessment windows: one line of a slip, its oxygen
// readings, the slip's print rows, the revoke of a line and the list of lines.
// The chart's cash assessment and the clinical departments' window use the
// "RUV" procedures, the walk-in window its own "ICU" ones.
#pragma once

#include <QDateTime>
#include <QString>

namespace assessment {

// One grid line as a save writes it (cells by column).
struct AssessmentLine {
    QString department;  // 1
    QString item;        // 2
    QString quantity;    // 4
    QString amount;      // 6
    QString psiFlag;     // 11
    QString initialPsi;  // 12
    QString lastPsi;     // 13
    QString tank;        // 14
    QString specimen;    // 15, the clinical window's
    QString remarks;     // 16, the clinical window's
};

// Whom and by whom a save is for, read once from the window.
struct AssessmentHeader {
    QString hospNum;
    QString idNum;
    QString patientName;
    QString userID;
    QString doctorCode;
    QString doctorName;
    QString stationID;
    QDateTime serverDate;
};

// The procedures of one kind of window.
struct AssessmentProcedures {
    QString entry;
    QString print;
    QString revoke;
    QString printTable;

    static AssessmentProcedures chart();     // the cash and the clinical assessment
    static AssessmentProcedures clinical();  // as chart(), its own revoke
    static AssessmentProcedures walkIn();
};

namespace AssessmentQueries {

// Twelve quoted values; the clinical window adds the line's remarks and specimen.
QString entryCall(const QString& procedure, const AssessmentHeader& header, const QString& number,
                  const AssessmentLine& line, bool remarksAndSpecimen);
// The readings of a PSI oxygen line, as the station's charges record them.
QString oxygenCall(const AssessmentHeader& header, const QString& number, const AssessmentLine& line);
// The save names the number after one blank, a re-print after two.
QString printCall(const QString& procedure, const QString& number, bool reprint);
QString emptyPrintTable(const QString& table);
QString revokeCall(const QString& procedure, const QString& idNum, const QString& line);
QString cashStatusQuery(const QString& idNum);
QString clinicalStatusQuery(const QString& idNum);
QString walkInStatusQuery();

}  // namespace AssessmentQueries

}  // namespace assessment
