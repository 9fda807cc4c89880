// What the chart's orders read before a send: the exam lists' sources, the
// price of an exam by room class, and whether the patient is still in the
// chart's room.
#include "procedure_helpers.h"
#include "procedures.h"

#include "platform/db/room_class_rates.h"
#include "platform/db/sql_text.h"

namespace localdb {

namespace {

const QString kStation = QStringLiteral("STATION");

struct PricedTable {
    const char* dept;
    const char* table;
    const char* idColumn;
};
constexpr PricedTable kPricedTables[] = {{"LB", "BUILD_FILE..tbCoLabExam", "LabexamID"},
                                         {"XR", "BUILD_FILE..tbCoXrayExam", "XrayexamID"},
                                         {"US", "BUILD_FILE..tbCoUltraExam", "UltraexamID"}};

// The rate column of the patient's room class, as every screen prices; no
// row for a class the department's table keeps no rate for.
db::ResultSet examAmount(db::ProcContext& context) {
    const QString dept = context.text(QStringLiteral("@RevenueID")).trimmed();
    const QString letter =
        db::roomClassRateLetter(context.text(QStringLiteral("@RoomClassID")), db::lastRatedRoomClass(dept));
    // An empty result, not a closed one, for a class without a rate.
    const QString rate =
        QStringLiteral("Rate%1 AS Amount").arg(letter.isEmpty() ? QStringLiteral("A") : letter);
    const QString priced = letter.isEmpty() ? QStringLiteral(" AND 1 = 0") : QString();
    const QString exam = db::quote(context.text(QStringLiteral("@ExamID")).trimmed());
    for (const PricedTable& t : kPricedTables)
        if (dept.compare(QLatin1String(t.dept), Qt::CaseInsensitive) == 0)
            return context.query(
                QStringLiteral("SELECT %1 FROM %2 WHERE %3 = %4%5")
                    .arg(rate, QLatin1String(t.table), QLatin1String(t.idColumn), exam, priced));
    return context.query(QStringLiteral("SELECT %1 FROM BUILD_FILE..tbCoOtherExam WHERE RevenueID = %2 "
                                        "AND ExamID = %3%4")
                             .arg(rate, db::quote(dept), exam, priced));
}

void addOtherExams(const char* name, const char* dept) {
    addQueryProcedure(
        kStation, QString::fromLatin1(name), {},
        QStringLiteral("SELECT ExamID AS Code, Description, Status FROM BUILD_FILE..tbCoOtherExam "
                       "WHERE RevenueID = '%1'")
            .arg(QLatin1String(dept)));
}

}  // namespace

void registerExamOrderProcedures() {
    addQueryProcedure(
        kStation, QStringLiteral("LaboratoryExams"), {},
        QStringLiteral("SELECT LabexamID AS Code, Description, SectionCode AS sectioncode, Status, "
                       "Common FROM BUILD_FILE..tbCoLabExam"));
    addQueryProcedure(kStation, QStringLiteral("XrayExams"), {},
                      QStringLiteral("SELECT XrayexamID AS Code, Description, Status, Common "
                                     "FROM BUILD_FILE..tbCoXrayExam"));
    addQueryProcedure(kStation, QStringLiteral("UltraExams"), {},
                      QStringLiteral("SELECT UltraexamID AS Code, Description, Status, Common "
                                     "FROM BUILD_FILE..tbCoUltraExam"));
    // The departments the chart reaches through a picker or the typed entry:
    // those of the pickers, MRI, the women's centre, and any other clinical
    // department but the three the chart lists itself.
    addQueryProcedure(
        kStation, QStringLiteral("OtherExams"), {},
        QStringLiteral("SELECT ItemName, RevenueID FROM BUILD_FILE..tbCoRevenueCode "
                       "WHERE RevenueID IN ('CT', 'HS', 'NU', 'PT', 'PA', 'NE', 'AU', 'MI', 'WC') "
                       "OR (IsClinical = 1 AND RevenueID NOT IN ('LB', 'XR', 'US'))"));
    addOtherExams("PTExams", "PT");
    addOtherExams("CTExams", "CT");
    addOtherExams("RTSExams", "PA");
    addOtherExams("AudioExams", "AU");
    addOtherExams("HSExams", "HS");
    addOtherExams("NuclearExams", "NU");
    addOtherExams("NeuroExams", "NE");

    db::ProcedureRegistry::instance().add(
        {kStation,
         QStringLiteral("Nurse_GetExamAmount"),
         {textParam("@RevenueID", 2), textParam("@RoomClassID", 10), textParam("@ExamID", 10)},
         examAmount});

    // A row only when the admission's room is no longer the chart's.
    addQueryProcedure(kStation, QStringLiteral("Nurse_CheckPatientRoom"),
                      {QStringLiteral("@IdNum"), QStringLiteral("@HospNum"), QStringLiteral("@RoomID")},
                      QStringLiteral("SELECT RoomID, StationID FROM PATIENT_DATA..tbPatient "
                                     "WHERE IDNum = %1 AND HospNum = %2 AND isnull(RoomID, '') <> %3"));
}

}  // namespace localdb
