// Revenue codes, exams, packages and items the demo's requests refer to.
#include "demo_parts.h"

namespace localdb::demo {

namespace {
// Wraps a whole amount as a Decimal, so rates and prices reach the tables as decimals while counts
// such as MaxQty stay integers.
db::Value peso(int amount) {
    return db::Decimal(amount);
}

// The departments the other seeds refer to by RevenueID: CT, HS, PT, PA, AU, NU and NE have rows
// in tbCoOtherExam, and MI, WC, OR and SU in tbCoOtherRevenue. A code renamed here must be renamed
// there too.
void seedRevenueCodes(sqlite3* db) {
    // The first twelve rows are clinical and the last four are station charges; PH, CS and DT are
    // neither. Only PH and CS carry a stock card and a location, and those locations are the
    // LocationIDs that tbInvLocation and tbInvOnHand use.
    insertRows(
        db, QStringLiteral("BUILD_FILE.tbCoRevenueCode"),
        {QStringLiteral("RevenueID"), QStringLiteral("ItemName"), QStringLiteral("StockCardRevenueID"),
         QStringLiteral("IsClinical"), QStringLiteral("IsStationCharge"), QStringLiteral("LocationID")},
        {{"LB", "LABORATORY", "", true, false, ""},
         {"XR", "X-RAY", "", true, false, ""},
         {"US", "ULTRASOUND", "", true, false, ""},
         {"CT", "CT-SCAN", "", true, false, ""},
         {"HS", "HEART STATION", "", true, false, ""},
         {"NU", "NUCLEAR MEDICINE", "", true, false, ""},
         {"PT", "PHYSICAL THERAPY", "", true, false, ""},
         {"PA", "PULMONARY", "", true, false, ""},
         {"NE", "NEUROLOGY", "", true, false, ""},
         {"AU", "AUDIOLOGY", "", true, false, ""},
         {"MI", "MRI", "", true, false, ""},
         {"WC", "WOMEN'S CENTER", "", true, false, ""},
         {"PH", "PHARMACY", "PH", false, false, "PH"},
         {"CS", "CENTRAL SUPPLY", "CS", false, false, "CS"},
         {"DT", "DIETARY", "", false, false, ""},
         {"OR", "OPERATING ROOM", "", false, true, ""},
         {"OX", "OXYGEN", "", false, true, ""},
         {"MD", "MEDICAL SERVICES", "", false, true, ""},
         {"SU", "NURSING SERVICES", "", false, true, ""}});
}

// Laboratory, x-ray and ultrasound exams each go into a table of their own; the exams of the other
// departments share tbCoOtherExam, told apart by RevenueID.
void seedExams(sqlite3* db) {
    // Fourteen names, and every row below gives fourteen values in the same order. Values are
    // matched by position, so a new column needs a value at the same place in each row.
    const QStringList labColumns{
        QStringLiteral("LabexamID"),   QStringLiteral("Description"),  QStringLiteral("SectionCode"),
        QStringLiteral("Isprocedure"), QStringLiteral("Openquantity"), QStringLiteral("MaxQty"),
        QStringLiteral("stat"),        QStringLiteral("Status"),       QStringLiteral("Common"),
        QStringLiteral("RateA"),       QStringLiteral("RateB"),        QStringLiteral("RateC"),
        QStringLiteral("RateD"),       QStringLiteral("RateE")};
    // The rows differ on purpose-relevant flags: L009 alone is a procedure with an open quantity
    // and a maximum of 5, L006 allows 2, L006 and L008 have N under stat, and L010 alone is not
    // marked common. Changing one of these removes the only example of its case.
    insertRows(db, QStringLiteral("BUILD_FILE.tbCoLabExam"), labColumns,
               {{"L001", "COMPLETE BLOOD COUNT", "HEM", false, false, 1, "Y", "A", "Y", peso(350), peso(300),
                 peso(280), peso(250), peso(220)},
                {"L002", "URINALYSIS", "CM", false, false, 1, "Y", "A", "Y", peso(150), peso(130), peso(120),
                 peso(110), peso(100)},
                {"L003", "FASTING BLOOD SUGAR", "CHE", false, false, 1, "Y", "A", "Y", peso(180), peso(160),
                 peso(150), peso(140), peso(120)},
                {"L004", "CREATININE", "CHE", false, false, 1, "Y", "A", "Y", peso(250), peso(220), peso(200),
                 peso(180), peso(160)},
                {"L005", "SODIUM / POTASSIUM", "CHE", false, false, 1, "Y", "A", "Y", peso(520), peso(480),
                 peso(450), peso(400), peso(360)},
                {"L006", "BLOOD CULTURE AND SENSITIVITY", "MIC", false, false, 2, "N", "A", "Y", peso(1800),
                 peso(1650), peso(1500), peso(1350), peso(1200)},
                {"L007", "DENGUE NS1 ANTIGEN", "SER", false, false, 1, "Y", "A", "Y", peso(1200), peso(1100),
                 peso(1000), peso(900), peso(800)},
                {"L008", "LIPID PROFILE", "CHE", false, false, 1, "N", "A", "Y", peso(900), peso(820),
                 peso(780), peso(700), peso(620)},
                {"L009", "PLATELET COUNT", "HEM", true, true, 5, "Y", "A", "Y", peso(200), peso(180),
                 peso(170), peso(150), peso(140)},
                {"L010", "BLOOD TYPING", "BB", false, false, 1, "Y", "A", "N", peso(180), peso(160),
                 peso(150), peso(140), peso(120)}});
    // L006 has two specimens, L001 and L002 have one each, and the remaining exams have none, so
    // all three cases are present. Each LabexamID is one of the exams inserted above.
    insertRows(db, QStringLiteral("BUILD_FILE.tbCoLabExamSpecimen"),
               {QStringLiteral("LabexamID"), QStringLiteral("Code"), QStringLiteral("Description")},
               {{"L001", "WB", "WHOLE BLOOD"},
                {"L002", "UR", "URINE"},
                {"L006", "BL", "BLOOD"},
                {"L006", "SP", "SPUTUM"}});
    // L008 is both an exam with its own rates and a profile made of L003 and L004, which are exams
    // in the list above.
    insertRows(db, QStringLiteral("BUILD_FILE.tbCoLabProfile"),
               {QStringLiteral("ProfileID"), QStringLiteral("ExamID")}, {{"L008", "L003"}, {"L008", "L004"}});

    // The imaging tables differ only in their name and in the name of their key column; the other
    // eleven columns are the same. Unlike the laboratory's list there is no section and no stat
    // column, so a laboratory row cannot be copied here unchanged.
    const auto imaging = [&](const QString& table, const QString& idColumn, const Rows& rows) {
        insertRows(db, table,
                   {idColumn, QStringLiteral("Description"), QStringLiteral("Isprocedure"),
                    QStringLiteral("Openquantity"), QStringLiteral("MaxQty"), QStringLiteral("Status"),
                    QStringLiteral("Common"), QStringLiteral("RateA"), QStringLiteral("RateB"),
                    QStringLiteral("RateC"), QStringLiteral("RateD"), QStringLiteral("RateE")},
                   rows);
    };
    // Each row has the key and eleven values. X004 is the only one not marked common.
    imaging(QStringLiteral("BUILD_FILE.tbCoXrayExam"), QStringLiteral("XrayexamID"),
            {{"X001", "CHEST PA", false, false, 1, "A", "Y", peso(450), peso(400), peso(380), peso(340),
              peso(300)},
             {"X002", "CHEST PA AND LATERAL", false, false, 1, "A", "Y", peso(750), peso(700), peso(650),
              peso(580), peso(520)},
             {"X003", "ABDOMEN SUPINE AND UPRIGHT", false, false, 1, "A", "Y", peso(800), peso(750),
              peso(700), peso(630), peso(560)},
             {"X004", "SKULL APL", false, false, 1, "A", "N", peso(700), peso(650), peso(600), peso(540),
              peso(480)}});
    // The rates are written out by hand, not computed by appendClassRates. RateD and RateE are
    // here 90 and 80 percent of RateC: 1900 gives 1710 and 1520.
    imaging(QStringLiteral("BUILD_FILE.tbCoUltraExam"), QStringLiteral("UltraexamID"),
            {{"U001", "WHOLE ABDOMEN", false, false, 1, "A", "Y", peso(2200), peso(2000), peso(1900),
              peso(1710), peso(1520)},
             {"U002", "KUB", false, false, 1, "A", "Y", peso(1500), peso(1400), peso(1300), peso(1170),
              peso(1040)},
             {"U003", "PELVIC (OB)", false, false, 1, "A", "Y", peso(1200), peso(1100), peso(1000), peso(900),
              peso(800)}});
    // The exams of the departments the chart reaches through their pickers.
    const auto otherExam = [](const char* dept, const char* code, const char* name, const char* status,
                              int rateA) {
        // Four values, then the eight rates appendClassRates adds, make the twelve columns of the
        // insert below.
        std::vector<db::Value> row{dept, code, name, status};
        appendClassRates(row, rateA);
        return row;
    };
    // E002 is the only exam with status I, all others having A, so that a list filtered by status
    // has something to leave out. HS, PT, NU and PA are among the departments whose flags
    // seedAssessment turns off.
    insertRows(
        db, QStringLiteral("BUILD_FILE.tbCoOtherExam"),
        {QStringLiteral("RevenueID"), QStringLiteral("ExamID"), QStringLiteral("Description"),
         QStringLiteral("Status"), QStringLiteral("RateA"), QStringLiteral("RateB"), QStringLiteral("RateC"),
         QStringLiteral("RateD"), QStringLiteral("RateE"), QStringLiteral("RateF"), QStringLiteral("RateG"),
         QStringLiteral("RateH")},
        {otherExam("CT", "C001", "CT SCAN BRAIN PLAIN", "A", 5500),
         otherExam("CT", "C002", "CT SCAN CHEST WITH CONTRAST", "A", 9500),
         otherExam("HS", "H001", "ECG 12 LEADS", "A", 450), otherExam("HS", "H002", "2D ECHO", "A", 3500),
         otherExam("PT", "P001", "CHEST PHYSIOTHERAPY", "A", 600),
         otherExam("PA", "R001", "NEBULIZATION", "A", 250), otherExam("PA", "R002", "SPIROMETRY", "A", 1200),
         otherExam("AU", "A001", "PURE TONE AUDIOMETRY", "A", 900),
         otherExam("NU", "N001", "THYROID SCAN", "A", 4500), otherExam("NE", "E001", "EEG", "A", 2500),
         otherExam("NE", "E002", "EMG NCV", "I", 3800)});
}

// What the code search lists beside the exams: other revenues of the
// departments the request and charge screens search, and dosages.
void seedOtherRevenuesAndDosages(sqlite3* db) {
    // The code comes before the department here, the reverse of otherExam, because the table's
    // columns stand in that order. Both are plain strings, so swapping them would compile and
    // store them in the wrong columns. The status is A for every row.
    const auto rated = [](const char* code, const char* dept, const char* name, int rateA) {
        std::vector<db::Value> row{code, dept, name, "A"};
        appendClassRates(row, rateA);
        return row;
    };
    // SU01's code, name and price of 250 are repeated as literals in seedAssessment's slips, so a
    // change here has to be made there as well.
    insertRows(
        db, QStringLiteral("BUILD_FILE.tbCoOtherRevenue"),
        {QStringLiteral("OtherRevenueID"), QStringLiteral("RevenueID"), QStringLiteral("OtherRevenue"),
         QStringLiteral("Status"), QStringLiteral("RateA"), QStringLiteral("RateB"), QStringLiteral("RateC"),
         QStringLiteral("RateD"), QStringLiteral("RateE"), QStringLiteral("RateF"), QStringLiteral("RateG"),
         QStringLiteral("RateH")},
        {rated("M001", "MI", "MRI BRAIN PLAIN", 9000), rated("M002", "MI", "MRI LUMBOSACRAL SPINE", 11000),
         rated("M003", "MI", "MRI KNEE (ONE SIDE)", 9500),
         rated("W001", "WC", "MAMMOGRAPHY (BOTH BREASTS)", 2500), rated("W002", "WC", "PAP SMEAR", 600),
         rated("W003", "WC", "BONE DENSITOMETRY", 1800), rated("O001", "OR", "MINOR OR FEE", 2000),
         rated("O002", "OR", "MAJOR OR FEE", 8000), rated("O003", "OR", "RECOVERY ROOM FEE", 1500),
         // What the ward itself charges.
         rated("SU01", "SU", "NEBULIZATION (WARD)", 250),
         rated("SU02", "SU", "CARDIAC MONITORING PER DAY", 800), rated("SU03", "SU", "WOUND DRESSING", 350),
         rated("SU04", "SU", "NASOGASTRIC TUBE INSERTION", 500)});
    // Frequency is the number of doses in a day: every 6 hours is 24 / 6 = 4, the same as QID. PRN
    // has no fixed number and is given 1.
    insertRows(db, QStringLiteral("BUILD_FILE.tbCoDosage"),
               {QStringLiteral("DosageID"), QStringLiteral("Dosage"), QStringLiteral("Frequency")},
               {{"OD", "ONCE A DAY", 1},
                {"BID", "TWICE A DAY", 2},
                {"TID", "THREE TIMES A DAY", 3},
                {"QID", "FOUR TIMES A DAY", 4},
                {"Q6", "EVERY 6 HOURS", 4},
                {"PRN", "AS NEEDED", 1}});
}

// Fills lists in four databases: packages and hospitals in BUILD_FILE, items and stock in
// INVENTORY, rooms in SCHEDULE and the dialysis choices in HEMODIALYSIS. The inventory tables must
// agree with one another on ItemID, GenericID and LocationID.
void seedPackagesAndItems(sqlite3* db) {
    insertRows(db, QStringLiteral("BUILD_FILE.tbCoADmPackage"),
               {QStringLiteral("PackageID"), QStringLiteral("Package")},
               {{"P01", "NORMAL DELIVERY PACKAGE"},
                {"P02", "CESAREAN SECTION PACKAGE"},
                {"P03", "APPENDECTOMY PACKAGE"}});
    // A table apart from the admission packages above, with codes that begin with E instead of P
    // and a name column called Description instead of Package.
    insertRows(db, QStringLiteral("BUILD_FILE.tbExecPackageCode"),
               {QStringLiteral("PackageID"), QStringLiteral("Description")},
               {{"E01", "EXECUTIVE CHECK-UP A"}, {"E02", "EXECUTIVE CHECK-UP B"}});
    insertRows(db, QStringLiteral("BUILD_FILE.tbCoHospital"),
               {QStringLiteral("HospitalID"), QStringLiteral("HospitalName")},
               {{"H01", "EASTERN VISAYAS MEDICAL CENTER"},
                {"H02", "DIVINE WORD HOSPITAL"},
                {"H03", "MOTHER OF MERCY HOSPITAL"},
                // Two names of one beginning, so "EASTERN" opens the pick window.
                {"H04", "EASTERN SAMAR PROVINCIAL HOSPITAL"}});
    // Single rows carry the special cases: PH0003 is both high alert and refrigerated, PH0004
    // alone has a classification, and PH0005 has no stock. Medicines are in section 20 and
    // supplies in 21. The codes 1001 to 1003 are strings like the others, not numbers.
    insertRows(db, QStringLiteral("INVENTORY.tbInvMaster"),
               {QStringLiteral("ItemID"), QStringLiteral("ItemName"), QStringLiteral("GenericID"),
                QStringLiteral("ItemClassificationID"), QStringLiteral("UnitPrice"), QStringLiteral("IsPNF"),
                QStringLiteral("HighAlert"), QStringLiteral("Refrigerated"), QStringLiteral("SectionID"),
                QStringLiteral("OnHand")},
               {{"PH0001", "PARACETAMOL 500MG TAB", "G001", "", peso(5), true, false, false, "20", 2000},
                {"PH0002", "CEFUROXIME 750MG VIAL", "G002", "", peso(380), true, false, false, "20", 150},
                {"PH0003", "INSULIN REGULAR 100IU/ML", "G003", "", peso(650), true, true, true, "20", 40},
                {"PH0004", "TRAMADOL 50MG CAP", "G004", "REG", peso(18), true, false, false, "20", 300},
                {"PH0005", "D5LR 1L", "G005", "", peso(95), true, false, false, "20", 0},
                // Codes a nurse types at the keyboard.
                {"1001", "AMOXICILLIN 500MG CAP", "G006", "", peso(12), true, false, false, "20", 800},
                {"1002", "OMEPRAZOLE 40MG CAP", "G007", "", peso(25), true, false, false, "20", 600},
                {"1003", "METFORMIN 500MG TAB", "G008", "", peso(6), true, false, false, "20", 1200},
                {"CS0001", "IV CANNULA G18", "", "", peso(75), false, false, false, "21", 500},
                {"CS0002", "SYRINGE 5CC", "", "", peso(12), false, false, false, "21", 1000}});
    // One generic for each of the eight medicines, matched by GenericID. The two supplies have an
    // empty GenericID and no row here, so an inner join on it would lose them.
    insertRows(
        db, QStringLiteral("INVENTORY.tbForGeneric"),
        {QStringLiteral("GenericID"), QStringLiteral("GenericName"), QStringLiteral("ClassificationName")},
        {{"G001", "PARACETAMOL", "ANALGESIC"},
         {"G002", "CEFUROXIME", "ANTIBIOTIC"},
         {"G003", "INSULIN HUMAN REGULAR", "ANTIDIABETIC"},
         {"G004", "TRAMADOL", "ANALGESIC"},
         {"G005", "LACTATED RINGER'S IN D5W", "IV FLUID"},
         {"G006", "AMOXICILLIN", "ANTIBIOTIC"},
         {"G007", "OMEPRAZOLE", "PROTON PUMP INHIBITOR"},
         {"G008", "METFORMIN", "ANTIDIABETIC"}});
    insertRows(db, QStringLiteral("INVENTORY.tbInvLocation"),
               {QStringLiteral("LocationID"), QStringLiteral("Location"), QStringLiteral("InventoryType")},
               {{"PH", "MAIN PHARMACY", "D"}, {"CS", "CENTRAL SUPPLY", "C"}});
    // What the stations charge from: the pharmacy's medicines and central supply's items.
    insertRows(db, QStringLiteral("INVENTORY.tbInvOnHand"),
               {QStringLiteral("ItemID"), QStringLiteral("LocationID"), QStringLiteral("OnHand")},
               {{"PH0001", "PH", 2000},
                {"PH0002", "PH", 150},
                {"PH0003", "PH", 40},
                {"PH0004", "PH", 300},
                {"PH0005", "PH", 0},
                {"1001", "PH", 800},
                {"1002", "PH", 600},
                {"1003", "PH", 1200},
                {"CS0001", "CS", 500},
                {"CS0002", "CS", 1000}});
    // The order is stored because sorting by name would put DELIVERY ROOM first.
    insertRows(db, QStringLiteral("SCHEDULE.tbORRoom"),
               {QStringLiteral("RoomName"), QStringLiteral("DisplayOrder")},
               {{"OR 1", 1}, {"OR 2", 2}, {"OR 3 (MINOR)", 3}, {"DELIVERY ROOM", 4}});
    // The choice of none is a row of its own with the code "0", a string like HD and PD; the
    // transplant types below do the same.
    insertRows(db, QStringLiteral("HEMODIALYSIS.tbHDDialysisType"),
               {QStringLiteral("DialysisID"), QStringLiteral("Description")},
               {{"0", "NONE"}, {"HD", "HEMODIALYSIS"}, {"PD", "PERITONEAL DIALYSIS"}});
    insertRows(db, QStringLiteral("HEMODIALYSIS.tbHDTransplantType"),
               {QStringLiteral("TransplantID"), QStringLiteral("Description")},
               {{"0", "NONE"}, {"KT", "KIDNEY TRANSPLANT"}});
}
}  // namespace

// Appends exactly eight values, RateA to RateH, so a caller must have filled every column before
// RateA and must name all eight rate columns last.
void appendClassRates(std::vector<db::Value>& row, int rateA) {
    // Each step takes a twentieth of RateA, 5 percent, off: 5500 gives 5500, 5225, 4950 and so on
    // down to 3575. The product is formed before the integer division, so the fraction is dropped
    // once per rate and does not add up: 450 gives 450 - 22 = 428, then 450 - 45 = 405.
    for (int step = 0; step < 8; ++step) row.push_back(peso(rateA - step * rateA / 20));
}

// Runs the four groups, the revenue codes ahead of the exams, revenues and items that refer to
// them. It only inserts and clears nothing first.
void seedCodes(sqlite3* db) {
    seedRevenueCodes(db);
    seedExams(db);
    seedOtherRevenuesAndDosages(db);
    seedPackagesAndItems(db);
}

}  // namespace localdb::demo
