// The nursing-activity object's result lists: each department's results of
// one admission, one row a result, in the order they were taken.
#include "platform/inhouse/current_user.h"
#include "platform/inhouse/nursing_activity.h"

#include "hospital/hospital_fixture.h"
#include "platform/db/error.h"

namespace {

class ResultListsTest : public HospitalTest {
protected:
    void SetUp() override {
        HospitalTest::SetUp();
        user.adoptConnection(connection(), "N0101", "ROSALINDA S. MACAPAGAL", "RSM");
        hospital.insert(
            "BUILD_FILE..tbCoDoctor",
            {{"DoctorID", "D21"}, {"LastName", "OCHOA"}, {"FirstName", "LEO"}, {"MiddleName", "DIAZ"}});
    }

    QStringList column(db::Recordset list, const char* field) {
        QStringList values;
        for (; !list.eof(); list.moveNext()) values << list[field].toString();
        return values;
    }

    inhouse::clsCurrentuser user;
    inhouse::clsResults results;
};

TEST_F(ResultListsTest, EachRadiologyKindListsItsOwnDepartmentInTheOrderTaken) {
    const struct {
        const char* table;
        const char* kind;
    } departments[] = {
        {"RADIOLOGY..tbXRResult", "1"}, {"RADIOLOGY..tbUlResult", "2"}, {"RADIOLOGY..tbCTResult", "3"}};
    for (const auto& d : departments) {
        const QString t = QString::fromLatin1(d.table).mid(13, 2);
        hospital.insert(d.table, {{"Requestnum", t + "2"},
                                  {"IDNum", "A0001"},
                                  {"Examination", "LATER"},
                                  {"TransDate", "2026-12-11 10:00:00"},
                                  {"RadiologistID", "D21"},
                                  {"Interpretation", "Clear."}});
        hospital.insert(d.table, {{"Requestnum", t + "1"},
                                  {"IDNum", "A0001"},
                                  {"Examination", "FIRST"},
                                  {"TransDate", "2026-12-10 10:00:00"}});
        hospital.insert(d.table, {{"Requestnum", t + "9"}, {"IDNum", "A0002"}, {"TransDate", "2026-12-10"}});
    }
    for (const auto& d : departments) {
        const QString t = QString::fromLatin1(d.table).mid(13, 2);
        db::Recordset list = results.GetResults(connection().ConnectionString(), "A0001  ", d.kind);
        EXPECT_EQ(column(list, "TRANS. NO"), QStringList({t + "1", t + "2"})) << d.table;
        list.moveLast();
        EXPECT_EQ(list["EXAM. NAME"].toString(), "LATER");
        EXPECT_EQ(list["DR. LASTNAME"].toString() + "|" + list["DR. FIRSTNAME"].toString() + "|" +
                      list["Dr. MiddleName"].toString(),
                  "OCHOA|LEO|DIAZ");
        EXPECT_EQ(list["Interpretation"].toString(), "Clear.");
        EXPECT_EQ(list["TRANS. DATE"].toDateTime(), QDateTime(QDate(2026, 12, 11), QTime(10, 0)));
        list.moveFirst();
        EXPECT_TRUE(list["RESULT DATE"].isNull());
        EXPECT_TRUE(list["DR. LASTNAME"].isNull()) << "no reader yet";
    }
}

TEST_F(ResultListsTest, LaboratoryListsOneRowAnExamOfARequestWithItsSectionAndChargeSlip) {
    hospital.insert("BUILD_FILE..tbCoLabExam",
                    {{"LabexamID", "L001"}, {"Description", "COMPLETE BLOOD COUNT"}});
    hospital.insert("BUILD_FILE..tbCoLabSection", {{"SectionCode", "HEM"}, {"SectionName", "HEMATOLOGY"}});
    const auto line = [&](const char* request, const char* exam, const char* name, const char* when,
                          const char* status) {
        hospital.insert("LABORATORY..tbLabResult", {{"IDNum", "A0001"},
                                                    {"RequestNum", request},
                                                    {"ChargeSlip", "LB77"},
                                                    {"LabexamID", exam},
                                                    {"ExamName", name},
                                                    {"SectionCode", "HEM"},
                                                    {"ResultDate", when},
                                                    {"Status", status}});
    };
    line("R2", "L001", "HEMOGLOBIN", "2026-12-11 08:00:00", "V");
    line("R2", "L001", "WBC", "2026-12-11 08:05:00", "V");
    line("R1", "L009", "PLATELET", "2026-12-10 08:00:00", "V");
    line("R3", "L001", "HEMOGLOBIN", "2026-12-12 08:00:00", "");  // not verified yet
    db::Recordset list = results.GetResults(connection().ConnectionString(), "A0001", "4");
    EXPECT_EQ(column(list, "RequestNum"), QStringList({"R1", "R2"}));
    list.moveLast();
    EXPECT_EQ(list["LabExam"].toString(), "COMPLETE BLOOD COUNT");
    EXPECT_EQ(list["SectionName"].toString(), "HEMATOLOGY");
    EXPECT_EQ(list["Reference"].toString(), "LB77");
    EXPECT_EQ(list["Resultdate"].toDateTime(), QDateTime(QDate(2026, 12, 11), QTime(8, 5)));
    list.moveFirst();
    EXPECT_EQ(list["LabExam"].toString(), "PLATELET")
        << "an exam missing from the master keeps its line's name";
}

TEST_F(ResultListsTest, AnUnknownKindOrConnectionIsRefused) {
    EXPECT_THROW(results.GetResults(connection().ConnectionString(), "A0001", "5"), db::Error);
    EXPECT_THROW(results.GetResults("", "A0001", "1"), db::Error);
}

TEST_F(ResultListsTest, AnApostropheInTheAdmissionIdStaysInsideItsQuotes) {
    db::Recordset list = results.GetResults(connection().ConnectionString(), "A0'01", "1");
    EXPECT_TRUE(list.eof());
    EXPECT_TRUE(connection().statementLog().last().contains("'A0''01'"));
}

}  // namespace
