/*
 * Describes each kind of code as data and builds the SQL that searches it. A kind holds its
 * select, the columns to match, its fixed conditions, and the headings and widths of its window,
 * so the shared search and window need no code of their own for a kind. codeSearchKind finds a
 * numbered kind in one table, while diagnoses and rooms stand apart and are fetched by their own
 * functions. The select's column order, the headings and the widths describe the same grid columns
 * and must change together.
 */
#include "code_search_kinds.h"

#include "platform/db/sql_text.h"
#include "platform/ui/flex_grid.h"
#include "platform/vb/vb.h"

namespace inhouse {

namespace {

// A row whose Status is null counts as active, since isnull puts 'A' in its place.
const QString kActive = QStringLiteral("isnull(Status, 'A') = 'A'");

// The extra columns go in straight after the description, so they must begin with a comma. For the
// laboratory this gives "Description AS LabExam, SectionCode AS LabSectionID, RateA", which puts
// the section under the fourth heading, before the rates. The one arg call fills the four places
// in a single pass.
QString examSelect(const QString& idColumn, const QString& descriptionField, const QString& table,
                   const QString& extra = {}) {
    return QStringLiteral(
               "SELECT %1 AS ResultCode, Description AS %2%3, RateA, RateB, RateC, RateD, RateE FROM %4 ")
        .arg(idColumn, descriptionField, extra, table);
}

// The resident flag reads Y, or nothing.
void showResidents(ui::FlexGrid& grid) {
    // Row 0 holds the headings. Column 1 is the code, and a row without one is left blank. Column
    // 4 is Resident, the fourth selected field, since column 0 carries no field: "1" becomes "Y"
    // and "0" becomes empty.
    for (int row = 1; row < grid.Rows(); ++row)
        if (!grid.TextMatrix(row, 1).isEmpty())
            grid.setTextMatrix(row, 4,
                               ui::Val(grid.TextMatrix(row, 4)) != 0 ? QStringLiteral("Y") : QString());
}

// Column 0, the code, the description and five rates: eight widths for the eight headings of the
// ultrasound and X-ray lists.
const QVector<int> kExamWidths{200, 900, 4500, 1000, 1000, 1000, 1000, 1000};

// A picker department's examinations: one table for them all, by department,
// priced for every room class as the department's other revenues are.
CodeSearchKind departmentExams(int kind, const char* windowName, const char* title, const char* dept,
                               const char* descriptionField) {
    // With the department "CT" the fixed condition reads RevenueID = 'CT' AND isnull(Status, 'A')
    // = 'A'. The department is part of that condition and not a section column, so a section
    // passed to the search has no effect on these kinds.
    return {kind,
            QString::fromLatin1(windowName),
            QString::fromLatin1(title),
            QStringLiteral("SELECT ExamID AS ResultCode, Description AS %1, RateA, RateB, RateC, RateD, "
                           "RateE, RateF, RateG, RateH FROM BUILD_FILE..tbCoOtherExam ")
                .arg(QLatin1String(descriptionField)),
            QStringLiteral("ExamID"),
            QStringLiteral("Description"),
            QStringLiteral("RevenueID = %1 AND ").arg(db::quote(QLatin1String(dept))) + kActive,
            QString(),
            QStringLiteral("Description"),
            QStringLiteral(" |<Code |<Examination |>Rate A |>Rate B |>Rate C |>Rate D |>Rate E |>Rate F "
                           "|>Rate G |>Rate H"),
            {200, 900, 4000, 900, 900, 900, 900, 900, 900, 900, 900}};
}

// The table is built on the first call and never changes afterwards, so the pointers
// codeSearchKind gives out stay good while the program runs. The entries are filled by position:
// after the name column come the active condition, the section column and the order. These are all
// strings, so two of them swapped would still compile and produce a wrong statement.
const std::vector<CodeSearchKind>& kinds() {
    static const std::vector<CodeSearchKind> table{
        {kDoctorListing,
         QStringLiteral("DoctorSearchWindow"),
         QStringLiteral("Doctors"),
         QStringLiteral("SELECT DoctorID AS ResultCode, LastName AS Lastname, FirstName, "
                        "isnull(Resident, 0) AS Resident, MiddleName FROM BUILD_FILE..tbCoDoctor "),
         QStringLiteral("DoctorID"),
         QStringLiteral("LastName"),
         kActive,
         QString(),
         QStringLiteral("LastName, FirstName"),
         // The middle name rides along unseen, for the name a caller composes.
         QStringLiteral(" |<Code |<Last Name |<First Name |^Resident |"),
         {200, 1000, 2000, 2000, 900, 0},
         showResidents},
        {kDietListing,
         QStringLiteral("DietSearchWindow"),
         QStringLiteral("Diets"),
         QStringLiteral("SELECT DietID AS ResultCode, Diet, Remarks FROM BUILD_FILE..tbCoDiet "),
         QStringLiteral("DietID"),
         QStringLiteral("Diet"),
         QString(),
         QString(),
         QStringLiteral("Diet"),
         // The diet's standing remarks ride along unseen.
         QStringLiteral(" |<Code |<Diet |"),
         {200, 1200, 5000, 0}},
        {kStationListing,
         QStringLiteral("StationSearchWindow"),
         QStringLiteral("Stations"),
         QStringLiteral("SELECT StationID AS ResultCode, Station FROM BUILD_FILE..tbCoStation "),
         QStringLiteral("StationID"),
         QStringLiteral("Station"),
         kActive,
         QString(),
         QStringLiteral("Station"),
         QStringLiteral(" |<Code |<Station"),
         {200, 1000, 4000}},
        {kDosageListing,
         QStringLiteral("DosageSearchWindow"),
         QStringLiteral("Dosages"),
         QStringLiteral("SELECT DosageID AS ResultCode, Dosage, Frequency FROM BUILD_FILE..tbCoDosage "),
         QStringLiteral("DosageID"),
         QStringLiteral("Dosage"),
         QString(),
         QString(),
         QStringLiteral("Dosage"),
         QStringLiteral(" |<Code |<Dosage |>Frequency"),
         {200, 1000, 3500, 1000}},
        {kLabExamListing,
         QStringLiteral("LabExamSearchWindow"),
         QStringLiteral("Laboratory Examinations"),
         examSelect(QStringLiteral("LabexamID"), QStringLiteral("LabExam"),
                    QStringLiteral("BUILD_FILE..tbCoLabExam"),
                    QStringLiteral(", SectionCode AS LabSectionID")),
         QStringLiteral("LabexamID"),
         QStringLiteral("Description"),
         kActive,
         QString(),
         QStringLiteral("Description"),
         QStringLiteral(" |<Code |<Examination |<Section |>Rate A |>Rate B |>Rate C |>Rate D |>Rate E"),
         {200, 900, 4000, 800, 1000, 1000, 1000, 1000, 1000}},
        {kOtherRevenueListing,
         QStringLiteral("OtherRevenueSearchWindow"),
         QStringLiteral("Other Revenues"),
         QStringLiteral(
             "SELECT OtherRevenueID AS ResultCode, OtherRevenue, RateA, RateB, RateC, RateD, RateE, "
             "RateF, RateG, RateH FROM BUILD_FILE..tbCoOtherRevenue "),
         QStringLiteral("OtherRevenueID"),
         QStringLiteral("OtherRevenue"),
         kActive,
         QStringLiteral("RevenueID"),
         QStringLiteral("OtherRevenue"),
         QStringLiteral(
             " |<Code |<Description |>Rate A |>Rate B |>Rate C |>Rate D |>Rate E |>Rate F |>Rate G "
             "|>Rate H"),
         {200, 900, 4000, 900, 900, 900, 900, 900, 900, 900, 900}},
        {kUltrasoundListing, QStringLiteral("UltrasoundSearchWindow"),
         QStringLiteral("Ultrasound Examinations"),
         examSelect(QStringLiteral("UltraexamID"), QStringLiteral("UltraExam"),
                    QStringLiteral("BUILD_FILE..tbCoUltraExam")),
         QStringLiteral("UltraexamID"), QStringLiteral("Description"), kActive, QString(),
         QStringLiteral("Description"),
         QStringLiteral(" |<Code |<Examination |>Rate A |>Rate B |>Rate C |>Rate D |>Rate E"), kExamWidths},
        {kXrayExamListing, QStringLiteral("XrayExamSearchWindow"), QStringLiteral("X-Ray Examinations"),
         examSelect(QStringLiteral("XrayexamID"), QStringLiteral("XrayExam"),
                    QStringLiteral("BUILD_FILE..tbCoXrayExam")),
         QStringLiteral("XrayexamID"), QStringLiteral("Description"), kActive, QString(),
         QStringLiteral("Description"),
         QStringLiteral(" |<Code |<Examination |>Rate A |>Rate B |>Rate C |>Rate D |>Rate E"), kExamWidths},
        departmentExams(kCTExamListing, "CTExamSearchWindow", "CT Scan Examinations", "CT", "CTExam"),
        departmentExams(kHSExamListing, "HSExamSearchWindow", "Heart Station Examinations", "HS", "HSExam"),
        departmentExams(kNuclearExamListing, "NuclearExamSearchWindow", "Nuclear Medicine Examinations", "NU",
                        "NuclearExam"),
        departmentExams(kPTExamListing, "PTExamSearchWindow", "Physical Therapy Examinations", "PT",
                        "PTExam"),
        departmentExams(kRTSExamListing, "RTSExamSearchWindow", "Pulmonary Examinations", "PA", "RTSExam"),
    };
    return table;
}

// Joins the kind's own condition, the section and the match with AND. The match is added in every
// case, so WHERE is never left with nothing after it.
QString conditions(const CodeSearchKind& kind, const QString& section, const QString& match) {
    QStringList parts;
    if (!kind.activeRows.isEmpty()) parts << kind.activeRows;
    // Both are needed: a kind without a section column ignores the section, and an empty section
    // sets no limit.
    if (!kind.sectionColumn.isEmpty() && !section.isEmpty())
        parts << kind.sectionColumn + QStringLiteral(" = ") + db::quote(section);
    parts << match;
    return QStringLiteral("WHERE ") + parts.join(QStringLiteral(" AND "));
}

}  // namespace

// Its kind number is 0, which the table does not use, so codeSearchKind cannot return it. The
// object is static because the search window keeps a reference to its kind.
const CodeSearchKind& diagnosisCodes() {
    static const CodeSearchKind icd10{0,
                                      QStringLiteral("ICDCodeSearchWindow"),
                                      QStringLiteral("ICD 10 Diagnosis Codes"),
                                      QStringLiteral("SELECT ICDCode AS ResultCode, Description FROM "
                                                     "BUILD_FILE..tbCoICD10 "),
                                      QStringLiteral("ICDCode"),
                                      QStringLiteral("Description"),
                                      QString(),
                                      QString(),
                                      QStringLiteral("ICDCode"),
                                      QStringLiteral(" |<ICD 10 Code |<Diagnosis"),
                                      // A diagnosis runs to some eighty letters.
                                      {200, 1400, 8600}};
    return icd10;
}

// The columns carry their table's letter because the two joined tables share names: StationID is
// in both, and Status is read from both elsewhere in these kinds. The outer join keeps a room
// whose station is not found, with an empty station name. StationID has width 0, so it is hidden
// but still part of the chosen row.
const CodeSearchKind& roomCodes() {
    static const CodeSearchKind rooms{
        0,
        QStringLiteral("RoomSearchWindow"),
        QStringLiteral("Rooms"),
        QStringLiteral("SELECT R.RoomID AS ResultCode, R.Description, S.Station, "
                       "R.RoomRate, R.StationID FROM BUILD_FILE..tbCoRoom R "
                       "LEFT OUTER JOIN BUILD_FILE..tbCoStation S "
                       "ON S.StationID = R.StationID "),
        QStringLiteral("R.RoomID"),
        QStringLiteral("R.Description"),
        QStringLiteral("isnull(R.Status, 'A') = 'A'"),
        QString(),
        QStringLiteral("R.RoomID"),
        QStringLiteral(" |<Room |<Description |<Station |>Rate |"),
        {200, 1000, 2500, 3500, 1200, 0}};
    return rooms;
}

// The caller must test the result: 0, or a number between the listed ones such as 2, gives null.
const CodeSearchKind* codeSearchKind(int kind) {
    for (const CodeSearchKind& entry : kinds())
        if (entry.kind == kind) return &entry;
    return nullptr;
}

// For station "3" the statement ends in WHERE isnull(Status, 'A') = 'A' AND StationID = '3'. An
// inactive code is therefore not found even when it is typed in full.
QString exactCodeSql(const CodeSearchKind& kind, const QString& code, const QString& section) {
    return kind.select + conditions(kind, section, kind.codeColumn + QStringLiteral(" = ") + db::quote(code));
}

// Text "AB" makes the pattern 'AB%', tried on both the code and the name. Empty text makes '%',
// which matches any value that is not null.
QString beginningWithSql(const CodeSearchKind& kind, const QString& text, const QString& section) {
    const QString pattern = db::quote(text + QLatin1Char('%'));
    // The brackets are needed because AND binds tighter than OR; without them a row matching by
    // name would escape the active and section conditions. The pattern goes in together with the
    // column names in one arg call, so its percent sign is not taken for a place marker.
    const QString match =
        QStringLiteral("(%1 like %3 OR %2 like %3)").arg(kind.codeColumn, kind.nameColumn, pattern);
    return kind.select + conditions(kind, section, match) + QStringLiteral(" ORDER BY ") + kind.orderBy;
}

}  // namespace inhouse
