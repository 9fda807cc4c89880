#include "station_fixture.h"

#include "platform/db/server_clock.h"
#include "shared/exam_checks.h"

#include <QRadioButton>
#include <QWidget>

class ExamChecksTest : public StationTest {
protected:
    void TearDown() override {
        RequestedMsgHead.clear();
        RequestedMsgTail.clear();
        StationTest::TearDown();
    }

    void logRequest(std::initializer_list<testing_hospital::Hospital::Field> fields) {
        hospital.insert("STATION..tbNurseLogBook", fields);
    }
};

TEST_F(ExamChecksTest, PendingRequestIsToldWithItsDateAndRefused) {
    RequestedMsgHead = QStringLiteral("The same exam had been requested at...");
    RequestedMsgTail = QStringLiteral("   and it is Pending...");
    logRequest({{"IdNum", "A0001"}, {"ItemID", "X001"}, {"RevenueID", "XR"}, {"RecordStatus", "X"}});
    {
        ui::Script noBox;  // a processed request is not pending
        EXPECT_FALSE(Check_ExamRequested("A0001", "X001", "XR"));
    }
    logRequest({{"IdNum", "A0001"},
                {"ItemID", "X001"},
                {"RevenueID", "XR"},
                {"RequestDate", QDateTime(QDate(2024, 1, 5), QTime(0, 0))}});
    ui::Script boxes{
        {"The same exam had been requested at...1/5/2024   and it is Pending...", ui::vbOKOnly, "Message "}};
    EXPECT_TRUE(Check_ExamRequested(" A0001 ", " X001", "XR "));
    EXPECT_TRUE(boxes.allShown());
}

TEST_F(ExamChecksTest, PendingRequestBeforeTheChartWasLoadedShowsTheDateAlone) {
    logRequest({{"IdNum", "A0001"},
                {"ItemID", "L001"},
                {"RevenueID", "LB"},
                {"RequestDate", QDateTime(QDate(2026, 12, 11), QTime(14, 5))}});
    ui::Script boxes{{"12/11/2026 2:05:00 PM", ui::vbOKOnly, "Message "}};
    EXPECT_TRUE(Check_ExamRequested("A0001", "L001", "LB"));
}

TEST_F(ExamChecksTest, ProcessedTodayIsRepeatedOnlyOnYes) {
    logRequest({{"IdNum", "A0001"},
                {"ItemID", "U001"},
                {"RevenueID", "US"},
                {"RecordStatus", "X"},
                {"ProcessDate", kServerNow.addSecs(-1800)}});
    const QString question = QStringLiteral(
        "This Request has been PROCCESSED TODAY AT 12/12/2026 9:00:00 AM! Do you wish to REPEAT it ?");
    for (const auto& [answer, dropped] : {std::pair{ui::vbYes, false}, {ui::vbNo, true}}) {
        ui::Script boxes{{question, ui::vbYesNo + ui::vbCritical, "Message ", answer}};
        EXPECT_EQ(Check_ExamPostedToday("A0001", "U001", "US"), dropped);
        EXPECT_TRUE(boxes.allShown());
    }
    ui::Script noBox;
    EXPECT_FALSE(Check_ExamPostedToday("A0001", "U002", "US"));
}

TEST_F(ExamChecksTest, DepartmentIsClearedOnlyByAClearanceDate) {
    EXPECT_FALSE(Check_DepartmentCleared("A0001", "PH"));
    hospital.insert("STATION..tbNurseDepartmentClearance", {{"IdNum", "A0001"}, {"RevenueID", "PH"}});
    EXPECT_FALSE(Check_DepartmentCleared("A0001", "PH"));
    connection().execute("UPDATE STATION..tbNurseDepartmentClearance SET ClearDate = getdate()");
    EXPECT_TRUE(Check_DepartmentCleared(" A0001 ", " PH "));
    EXPECT_FALSE(Check_DepartmentCleared("A0001", "CS"));
}

TEST_F(ExamChecksTest, RevokeIsRefusedForAnotherStationUnlessTransfersWithPendingRequestsAreAllowed) {
    logRequest({{"RequestNum", "R100"}, {"StationID", "ICU"}});
    for (bool allowed : {false, true}) {
        connection().execute("DELETE FROM PATIENT_DATA..tbHospitalInfo");
        hospital.insert("PATIENT_DATA..tbHospitalInfo", {{"IsAllowRoomTransferWithPendingRequest", allowed}});
        ui::Script boxes;
        if (!allowed)
            boxes.expect({"You can't revoked item(s)/exam(s) requested from station: ICU", ui::vbInformation,
                          "Message"});
        EXPECT_EQ(Check_RevokeRefused(" R100 "), !allowed);
        EXPECT_TRUE(boxes.allShown());
    }
}

TEST_F(ExamChecksTest, RevokeOfThisStationsRequestDependsOnItsStatus) {
    const QDateTime at(QDate(2026, 12, 11), QTime(15, 4, 5));
    logRequest({{"RequestNum", "R1"},
                {"StationID", "TLM"},
                {"RecordStatus", "R"},
                {"RevokeBy", "N0102"},
                {"RevokeDate", at}});
    logRequest({{"RequestNum", "R2"},
                {"StationID", "TLM "},
                {"RecordStatus", "X"},
                {"ProcessBy", "LAB01"},
                {"ProcessDate", at}});
    logRequest({{"RequestNum", "R3"}, {"StationID", "TLM"}});
    const struct {
        const char* request;
        const char* message;  // nullptr: may be revoked
    } cases[] = {
        {"R1", "Item(s)/exam(s) requested has been revoked By: N0102 at 12/11/2026 03:04:05 PM"},
        {"R2", "Item(s)/exam(s) requested has been processed By: LAB01 at 12/11/2026 03:04:05 PM"},
        {"R3", nullptr},
        {"R404", nullptr},
    };
    for (const auto& c : cases) {
        ui::Script boxes;
        if (c.message) boxes.expect({c.message, ui::vbInformation, "Message"});
        EXPECT_EQ(Check_RevokeRefused(c.request), c.message != nullptr) << c.request;
        EXPECT_TRUE(boxes.allShown()) << c.request;
    }
}

TEST_F(ExamChecksTest, SpecimenLookupCountsTheExamsSpecimens) {
    hospital.insert("BUILD_FILE..tbCoLabExamSpecimen",
                    {{"LabexamID", "L001"}, {"Code", "WB"}, {"Description", "WHOLE BLOOD"}});
    for (const char* code : {"BL", "SP", "UR"})
        hospital.insert("BUILD_FILE..tbCoLabExamSpecimen", {{"LabexamID", "L006"}, {"Code", code}});
    const struct {
        const char* exam;
        const char* description;
        const char* code;
        bool multiple;
    } cases[] = {
        {"L002", "None", "0", false}, {" L001 ", "WHOLE BLOOD", "WB", false}, {"L006", "", "", true}};
    for (const auto& c : cases) {
        QString callersCode = QStringLiteral("stale");
        EXPECT_EQ(Get_LabSpecimen(c.exam, callersCode), c.description) << c.exam;
        EXPECT_EQ(callersCode, c.code) << c.exam;
        EXPECT_EQ(SpecimenCode, c.code) << c.exam;
        EXPECT_EQ(MultipleSpecimens, c.multiple) << c.exam;
    }
}

// The remarks window's Option1(0) "Routine" and Option1(1) "Stat".
class StatOptionTest : public ExamChecksTest {
protected:
    StatOptionTest()
        : routine(new QRadioButton(QStringLiteral("Routine"), &window)),
          stat(new QRadioButton(QStringLiteral("Stat"), &window)) {}
    void TearDown() override {
        db::ServerClock::setFixed(kServerNow);
        ExamChecksTest::TearDown();
    }

    void exam(const char* id, const db::Value& statFlag) {
        hospital.insert("BUILD_FILE..tbCoLabExam", {{"LabexamID", id}, {"stat", statFlag}});
    }

    QWidget window;
    QRadioButton* routine;
    QRadioButton* stat;
    QVector<QRadioButton*> Option1{routine, stat};
};

TEST_F(StatOptionTest, OpenExamGoesStatOnSaturdaysAndAfterFivePmServerTime) {
    exam("L003", db::Value());
    exam("L004", "");
    const QDate thursday(2026, 12, 10), saturday(2026, 12, 12), sunday(2026, 12, 13);
    const struct {
        QDate day;
        QTime time;
        bool isStat;
    } cases[] = {
        {thursday, QTime(16, 59), false},  {thursday, QTime(17, 0, 0), false},
        {thursday, QTime(17, 0, 1), true}, {thursday, QTime(17, 1), true},
        {thursday, QTime(23, 59), true},   {thursday, QTime(0, 0), false},
        {saturday, QTime(9, 30), true},    {sunday, QTime(9, 30), false},
        {sunday, QTime(18, 0), true},
    };
    for (const char* id : {"L003", "L004"}) {
        for (const auto& c : cases) {
            db::ServerClock::setFixed(QDateTime(c.day, c.time));
            routine->setEnabled(false);
            stat->setEnabled(false);
            SetStatOption(id, Option1);
            const auto at = (c.day.toString() + QLatin1Char(' ') + c.time.toString()).toStdString();
            EXPECT_EQ(stat->isChecked(), c.isStat) << id << " " << at;
            EXPECT_EQ(routine->isChecked(), !c.isStat) << id << " " << at;
            EXPECT_TRUE(routine->isEnabled() && stat->isEnabled()) << id << " " << at;
        }
    }
}

TEST_F(StatOptionTest, ExamsFlagDecidesAndLocksTheOtherChoice) {
    exam("L001", "Y");
    exam("L008", "N");
    db::ServerClock::setFixed(QDateTime(QDate(2026, 12, 10), QTime(10, 0)));  // a weekday morning
    SetStatOption("L001", Option1);
    EXPECT_TRUE(stat->isChecked());
    EXPECT_TRUE(stat->isEnabled());
    EXPECT_FALSE(routine->isEnabled());

    db::ServerClock::setFixed(QDateTime(QDate(2026, 12, 12), QTime(20, 0)));  // Saturday evening
    SetStatOption("L008", Option1);
    EXPECT_TRUE(routine->isChecked());
    EXPECT_TRUE(routine->isEnabled());
    EXPECT_FALSE(stat->isEnabled());
}

TEST_F(StatOptionTest, UnknownExamLeavesTheChoicesAsTheyWere) {
    stat->setChecked(true);
    routine->setEnabled(false);
    SetStatOption("NOSUCH", Option1);
    EXPECT_TRUE(stat->isChecked());
    EXPECT_FALSE(routine->isEnabled());
    EXPECT_TRUE(stat->isEnabled());
}

TEST_F(ExamChecksTest, QuantityLimitNeedsBothProcedureAndOpenQuantity) {
    using Limit = double (*)(const QString&);
    const struct {
        const char* table;
        const char* idColumn;
        Limit limit;
    } departments[] = {{"BUILD_FILE..tbCoLabExam", "LabexamID", Get_LabMaxQty},
                       {"BUILD_FILE..tbCoXrayExam", "XrayexamID", Get_XrayMaxQty},
                       {"BUILD_FILE..tbCoUltraExam", "UltraexamID", Get_UltrasoundMaxQty}};
    const struct {
        const char* id;
        db::Value procedure, open, maxQty;
        double limit;
    } cases[] = {
        {"E1", true, true, 5, 5},        {"E2", false, true, 5, 1}, {"E3", true, false, 5, 1},
        {"E4", db::Value(), true, 5, 1}, {"E5", true, true, 0, 0},  {"E6", false, false, db::Value(), 1},
    };
    for (const auto& department : departments) {
        const QString table = QString::fromLatin1(department.table);
        for (const auto& c : cases)
            hospital.insert(table, {{QString::fromLatin1(department.idColumn), c.id},
                                    {"Isprocedure", c.procedure},
                                    {"Openquantity", c.open},
                                    {"MaxQty", c.maxQty}});
        for (const auto& c : cases)
            EXPECT_EQ(department.limit(QStringLiteral(" %1 ").arg(QLatin1String(c.id))), c.limit)
                << department.table << " " << c.id;
        EXPECT_EQ(department.limit(QStringLiteral("NOSUCH")), 1) << department.table;
        // An open-quantity procedure without its limit is an error for the caller's handler.
        hospital.insert(table, {{QString::fromLatin1(department.idColumn), "E7"},
                                {"Isprocedure", true},
                                {"Openquantity", true}});
        EXPECT_THROW(department.limit(QStringLiteral("E7")), std::exception) << department.table;
    }
}

TEST(StatRule, ExamFlagLocksOtherwiseTheDayAndHourDecide) {
    const struct {
        const char* flag;
        int dayOfWeek;  // Sunday = 1
        bool afterFive;
        StatPreset expected;
    } cases[] = {
        {"Y", 2, false, {true, false, true}}, {"Y", 7, true, {true, false, true}},
        {"N", 7, true, {false, true, false}}, {"N", 2, false, {false, true, false}},
        {"", 2, false, {false, true, true}},  {"", 2, true, {true, true, true}},
        {"", 7, false, {true, true, true}},   {"", 1, false, {false, true, true}},
        {"y", 2, false, {false, true, true}},  // only the capital letters lock
    };
    for (const auto& c : cases) {
        const StatPreset preset = DecideStatOption(QString::fromLatin1(c.flag), c.dayOfWeek, c.afterFive);
        const auto what = std::string(c.flag) + " day " + std::to_string(c.dayOfWeek) +
                          (c.afterFive ? " after five" : " before five");
        EXPECT_EQ(preset.stat, c.expected.stat) << what;
        EXPECT_EQ(preset.routineEnabled, c.expected.routineEnabled) << what;
        EXPECT_EQ(preset.statEnabled, c.expected.statEnabled) << what;
    }
}
