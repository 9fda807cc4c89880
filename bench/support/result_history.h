// The results of the hospital-sized data set as five years leave them: every
// admission of the history read in radiology, and every verified result of
// the patients who have gone home printed at their station. The generator
// makes the laboratory lines but no radiology reading and no print, so a
// station's print lists and its poll would otherwise read against an almost
// empty print record.
#pragma once

#include "platform/db/connection.h"
#include "platform/db/recordset.h"
#include "platform/db/sql_text.h"

#include <QString>

namespace bench {

// One reading a department for every admission of the history, read when the
// patient came. Made once into the data set and kept.
inline void giveTheHistoryItsReadings(db::Connection& hospital) {
    const bool made = !hospital
                           .execute(QStringLiteral("SELECT TOP 1 1 AS Made FROM RADIOLOGY..tbCTResult "
                                                   "WHERE Requestnum >= 'HC' AND Requestnum < 'HD'"))
                           .eof();
    if (made) return;
    hospital.BeginTrans();
    static const char* const readings[][3] = {{"tbXRResult", "HX", "CHEST PA"},
                                              {"tbUlResult", "HU", "WHOLE ABDOMEN"},
                                              {"tbCTResult", "HC", "CRANIAL CT SCAN, PLAIN"}};
    for (const auto& reading : readings)
        hospital.execute(
            QStringLiteral("INSERT INTO RADIOLOGY..%1 (Requestnum, IDNum, HospNum, Examination, "
                           "TransDate, ResultDate, RadiologistID, Interpretation) "
                           "SELECT '%2' + IDNum, IDNum, HospNum, '%3', AdmDate, AdmDate, 'D021', "
                           "'No acute findings.' FROM PATIENT_DATA..tbPatient WHERE IDNum LIKE 'G%'")
                .arg(QLatin1String(reading[0]), QLatin1String(reading[1]), QLatin1String(reading[2])));
    hospital.CommitTrans();
}

// The print record's departments: the result table, its request column and
// what makes a result ready to print.
struct PrintedDepartment {
    const char* code;
    const char* table;
    const char* request;
    const char* ready;
};
inline constexpr PrintedDepartment kPrintedDepartments[] = {
    {"LB", "LABORATORY..tbLabResult", "RequestNum", "R.Status = 'V'"},
    {"XR", "RADIOLOGY..tbXRResult", "Requestnum", "R.ResultDate IS NOT NULL"},
    {"CT", "RADIOLOGY..tbCTResult", "Requestnum", "R.ResultDate IS NOT NULL"},
    {"US", "RADIOLOGY..tbUlResult", "Requestnum", "R.ResultDate IS NOT NULL"}};

// Marks printed, on `date`, every result ready to print of the admissions
// `admissions` selects (a condition on P, the admission), not marked yet.
inline void markPrinted(db::Connection& hospital, const QString& admissions, const QString& date) {
    for (const PrintedDepartment& department : kPrintedDepartments)
        hospital.execute(
            QStringLiteral(
                "INSERT INTO STATION..tbNurseResultPrinted (RequestNum, DepartmentID, "
                "PrintDate) SELECT R.%3, '%1', %5 FROM %2 R INNER JOIN "
                "PATIENT_DATA..tbPatient P ON P.IDNum = R.IDNum WHERE %4 AND %6 "
                "AND R.%3 IS NOT NULL AND NOT EXISTS (SELECT 1 FROM STATION..tbNurseResultPrinted X "
                "WHERE X.RequestNum = R.%3 AND X.DepartmentID = '%1') GROUP BY R.%3")
                .arg(QLatin1String(department.code), QLatin1String(department.table),
                     QLatin1String(department.request), QLatin1String(department.ready), date, admissions));
}

// Every result of the admissions that have ended printed, on the day it was
// ready. Made once into the data set and kept.
inline void giveTheHistoryItsPrints(db::Connection& hospital) {
    giveTheHistoryItsReadings(hospital);
    const bool made =
        !hospital
             .execute(QStringLiteral("SELECT TOP 1 1 AS Made FROM STATION..tbNurseResultPrinted "
                                     "WHERE RequestNum >= 'HC' AND RequestNum < 'HD' AND "
                                     "DepartmentID = 'CT'"))
             .eof();
    if (made) return;
    hospital.BeginTrans();
    // The CT readings last: their mark says the whole history is marked.
    markPrinted(hospital, QStringLiteral("P.DischDate IS NOT NULL"), QStringLiteral("max(R.ResultDate)"));
    hospital.CommitTrans();
}

// While it lives, the station has printed every result of its patients in
// house: its print lists are empty and its poll reads every result to find
// none waiting. The marks carry a day the hospital never prints on, so a run
// stopped half-way leaves nothing the next run does not take back.
class StationPrintedAll {
public:
    explicit StationPrintedAll(db::Connection& hospital, const QString& stationID) : hospital_(hospital) {
        takeBack();
        hospital_.BeginTrans();
        // The station's patients as its print lists take them: its own and those of the stations it keeps.
        markPrinted(hospital_,
                    QStringLiteral("P.DischDate IS NULL AND (P.StationID = %1 OR P.StationID IN (SELECT "
                                   "StationID FROM BUILD_FILE..tbCoStation WHERE StationCode = %1))")
                        .arg(db::quote(stationID)),
                    db::quote(kDay));
        hospital_.CommitTrans();
    }
    ~StationPrintedAll() { takeBack(); }
    StationPrintedAll(const StationPrintedAll&) = delete;
    StationPrintedAll& operator=(const StationPrintedAll&) = delete;

    // What an earlier run left behind, taken back before the print lists are read.
    static void takeBack(db::Connection& hospital) {
        hospital.execute(QStringLiteral("DELETE FROM STATION..tbNurseResultPrinted WHERE PrintDate = ") +
                         db::quote(kDay));
    }

private:
    static inline const QString kDay = QStringLiteral("19000101");
    void takeBack() { takeBack(hospital_); }
    db::Connection& hospital_;
};

}  // namespace bench
