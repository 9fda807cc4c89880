// The confinement objects: a patient's stays by date, and what one stay's
// pharmacy and radiology left, under the names the chart reads.
#include "platform/inhouse/confinement_objects.h"

#include "hospital/hospital_fixture.h"
#include "platform/db/connection.h"
#include "platform/inhouse/current_user.h"

namespace {

// Seeds a hospital with the stays of two patients and checks the two chart queries on it: one
// patient's list of stays, and what a single stay left in pharmacy and radiology. The query
// objects are handed only a connection string, so SetUp first lets a user object adopt the
// fixture's connection; the string then leads back to the seeded data. The first test reads the
// seeded stays alone. The second adds stock-card and radiology rows to stay A1 and reads them back
// by a kind code.
class ConfinementObjects : public HospitalTest {
protected:
    void SetUp() override {
        HospitalTest::SetUp();
        user_.adoptConnection(connection(), "N0101", "NURSE", "N");
        hospital.insert(
            "PATIENT_DATA..tbPatient",
            {{"IDNum", "A2"}, {"HospNum", "H1"}, {"AdmDate", "2026-12-10 08:00:00"}, {"RoomID", "301"}});
        hospital.insert("PATIENT_DATA..tbPatient", {{"IDNum", "A1"},
                                                    {"HospNum", "H1"},
                                                    {"AdmDate", "2025-01-10 08:00:00"},
                                                    {"DischDate", "2025-01-12 08:00:00"},
                                                    {"RoomID", "305"}});
        // H2's stay lies within the dates asked for below, so only the hospital number keeps it
        // out of H1's lists.
        hospital.insert("PATIENT_DATA..tbPatient",
                        {{"IDNum", "A9"}, {"HospNum", "H2"}, {"AdmDate", "2025-05-01"}});
        // An outpatient visit dated between H1's two inpatient stays: it lands in the middle only
        // if both tables are sorted together, not listed one after the other.
        hospital.insert("PATIENT_DATA..tbOutPatient",
                        {{"IDNum", "7B"}, {"HospNum", "H1"}, {"AdmDate", "2026-02-01"}});
    }
    QString connectionString() { return connection().ConnectionString(); }
    // Lives as long as the test, because a user object that goes takes its connection back and the
    // string would then open another one.
    inhouse::clsCurrentuser user_;
};

TEST_F(ConfinementObjects, StaysOfThePatientUpToTheDateLatestFirst) {
    inhouse::clsConfinement confinements;
    // The limit is exactly A2's admission time, so finding A2 shows that the limit itself is
    // included.
    db::Recordset stays = confinements.GetConfinementPeriod(connectionString(), "H1",
                                                            QDateTime(QDate(2026, 12, 10), QTime(8, 0)));
    QStringList ids;
    for (; !stays.eof(); stays.moveNext()) ids << stays["Admision No."].toString();
    EXPECT_EQ(ids, (QStringList{"A2", "7B", "A1"}));
    // The loop left the recordset past its end; the last row is A1, the only seeded stay with a
    // discharge date.
    stays.moveLast();
    EXPECT_EQ(stays["Discharged Date/Time"].toDateTime(), QDateTime(QDate(2025, 1, 12), QTime(8, 0)));
    EXPECT_EQ(stays["Room"].toString(), "305");
    // A null time with a valid date counts as midnight. Up to 2025-06-01 only A1 remains, as 7B
    // and A2 are of 2026.
    EXPECT_EQ(
        confinements.GetConfinementPeriod(connectionString(), "H1", QDateTime(QDate(2025, 6, 1), QTime()))
            .recordCount(),
        1);
    // An invalid date sets no limit, so H1's three stays come back.
    EXPECT_EQ(confinements.GetConfinementPeriod(connectionString(), "H1", QDateTime()).recordCount(), 3);
    EXPECT_THROW(confinements.GetConfinementPeriod("", "H1", QDateTime()), db::Error);
}

TEST_F(ConfinementObjects, MedicinesAndEachDepartmentsResultsOfOneStay) {
    hospital.insert("INVENTORY..tbInvMaster", {{"ItemID", "PH1"}, {"ItemName", "PARACETAMOL 500MG TAB"}});
    hospital.insert("INVENTORY..tbInvStockCard", {{"IdNum", "A1"},
                                                  {"ItemID", "PH1"},
                                                  {"RevenueID", "PH"},
                                                  {"Quantity", 4},
                                                  {"TransDate", "2025-01-10 09:00:00"}});
    // The return of the same four tablets. Netted against the issue it would give 4 - 4 = 0; the
    // query is expected to keep the issue row and drop this one.
    hospital.insert("INVENTORY..tbInvStockCard", {{"IdNum", "A1"},
                                                  {"ItemID", "PH1"},
                                                  {"RevenueID", "PH"},
                                                  {"Quantity", -4},
                                                  {"TransDate", "2025-01-11 09:00:00"}});
    // A supply charged to the same stay under another RevenueID, which must not show up among the
    // medicines.
    hospital.insert("INVENTORY..tbInvStockCard", {{"IdNum", "A1"},
                                                  {"ItemID", "CS1"},
                                                  {"RevenueID", "CS"},
                                                  {"Quantity", 1},
                                                  {"TransDate", "2025-01-10 09:00:00"}});
    // The examination's name carries its department, so a kind that read the wrong department's
    // rows would show in the text.
    for (const char* department : {"XR", "US", "CT"})
        hospital.insert("RADIOLOGY..tbRadResult", {{"IDNum", "A1"},
                                                   {"RevenueID", department},
                                                   {"Examination", QString(department) + " EXAM"},
                                                   {"ExamDate", "2025-01-11 10:00:00"},
                                                   {"Interpretation", "NORMAL"}});
    inhouse::clsConfinementResults results;
    db::Recordset medicines = results.GetConfinementResults(connectionString(), "A1", "1");
    ASSERT_EQ(medicines.recordCount(), 1) << "issued medicines only, not returns or supplies";
    EXPECT_EQ(medicines["Drug Name"].toString(), "PARACETAMOL 500MG TAB");
    // Nothing seeded holds a dosage; the column still exists and reads as null.
    EXPECT_TRUE(medicines["Dosage"].isNull());
    EXPECT_EQ(medicines["Transdate"].toDateTime(), QDateTime(QDate(2025, 1, 10), QTime(9, 0)));
    const std::pair<const char*, const char*> kinds[] = {
        {"2", "XR EXAM"}, {"3", "US EXAM"}, {"4", "CT EXAM"}};
    for (const auto& [kind, exam] : kinds) {
        db::Recordset found = results.GetConfinementResults(connectionString(), "A1", kind);
        ASSERT_EQ(found.recordCount(), 1) << kind;
        EXPECT_EQ(found["Examination"].toString(), exam);
        EXPECT_EQ(found["Interpretation"].toString(), "NORMAL");
        EXPECT_TRUE(found["Exam. Date"].toDateTime().isValid());
    }
    // An unknown kind gives an empty recordset and does not throw.
    EXPECT_EQ(results.GetConfinementResults(connectionString(), "A1", "9").recordCount(), 0);
}

}  // namespace
