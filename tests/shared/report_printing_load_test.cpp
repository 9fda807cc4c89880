/*
 * Loads report templates into the shared CurrentReport and checks its name, its values and what a
 * failed load leaves behind. Each test starts with one template on disk and no report loaded, so
 * Load_Report has to succeed before Load_Subreport or a read through CurrentReport. Values are
 * matched to fields by position, for the report and its subreport alike.
 */
#include "platform/db/error.h"
#include "report_printing_fixture.h"

namespace {

class LoadReport : public ReportPrintingTest {
protected:
    void SetUp() override {
        ReportPrintingTest::SetUp();
        writeTemplate(QStringLiteral("RequestLog.rpt"), QString::fromUtf8(kRequestLogTemplate));
    }
};

const db::Value kDay(QDateTime(QDate(2026, 3, 1), QTime(0, 0)));

// Values fill the fields in order; later fields stay unset, extra values are dropped.
TEST_F(LoadReport, ParameterValuesFillTheFieldsInOrder) {
    struct Case {
        const char* name;
        ReportParamArray values;
        ReportParamArray expected;
    };
    // The template has three fields, so each expected list has three entries: two values leave the
    // third as an unset db::Value(), and of five values the 5 and "ignored" go nowhere.
    const Case cases[] = {
        {"none", {}, {db::Value(), db::Value(), db::Value()}},
        {"fewer", {"R0001", kDay}, {"R0001", kDay, db::Value()}},
        {"as many", {"R0001", kDay, "STAT"}, {"R0001", kDay, "STAT"}},
        {"more", {"R0001", kDay, "STAT", 5, "ignored"}, {"R0001", kDay, "STAT"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Load_Report(QStringLiteral("RequestLog.rpt"), c.values);
        ASSERT_TRUE(CurrentReport);
        EXPECT_EQ(CurrentReport->parameters(), c.expected);
    }
}

TEST_F(LoadReport, FindsTheTemplateByTheProgramsPathWhateverItsCase) {
    // The template was written as RequestLog.rpt, so neither the directory nor the letter case
    // given here may count.
    Load_Report(QStringLiteral("C:\\Ward\\Reports\\REQUESTLOG.RPT"), {"R0001"});
    ASSERT_TRUE(CurrentReport);
    EXPECT_EQ(CurrentReport->name(), QStringLiteral("Request Log"));
}

TEST_F(LoadReport, EveryReportPrintsTheHospitalsName) {
    Load_Report(QStringLiteral("RequestLog.rpt"), {});
    EXPECT_EQ(CurrentReport->global(QStringLiteral("Company")), QStringLiteral("VORNHALL GENERAL HOSPITAL"));
    EXPECT_EQ(CurrentReport->subreport(QStringLiteral("Items")).global(QStringLiteral("Company")),
              QStringLiteral("VORNHALL GENERAL HOSPITAL"));
}

TEST_F(LoadReport, ASecondLoadReplacesTheFirst) {
    // The same template with only its title text changed, so the name shows which of the two loads
    // is current.
    writeTemplate(QStringLiteral("Other.rpt"),
                  QString::fromUtf8(kRequestLogTemplate)
                      .replace(QStringLiteral("Request Log"), QStringLiteral("Other")));
    Load_Report(QStringLiteral("RequestLog.rpt"), {"R0001"});
    Load_Report(QStringLiteral("Other.rpt"), {"R0002"});
    EXPECT_EQ(CurrentReport->name(), QStringLiteral("Other"));
    EXPECT_EQ(CurrentReport->parameters().first(), db::Value("R0002"));
}

TEST_F(LoadReport, AMissingTemplateReachesTheCallersTrapAndKeepsTheLastReport) {
    Load_Report(QStringLiteral("RequestLog.rpt"), {"R0001"});
    const report::Report* before = CurrentReport.get();
    // Scripted before the load, since inHandlerTrap turns the raised error into this box while it
    // runs.
    ui::Script boxes{
        {"The report template C:\\Ward\\Reports\\NursesNotes.rpt was not found\n\n"
         "Please notify your IT department.",
         ui::vbInformation, "Notification"}};
    inHandlerTrap([] { Load_Report(QStringLiteral("C:\\Ward\\Reports\\NursesNotes.rpt"), {"A0001"}); });
    EXPECT_TRUE(boxes.allShown());
    EXPECT_EQ(CurrentReport.get(), before);
}

// A refused value or a user without a connection leaves the last report as it was.
TEST_F(LoadReport, AFailedLoadKeepsTheLastReport) {
    Load_Report(QStringLiteral("RequestLog.rpt"), {"R0001"});
    const report::Report* before = CurrentReport.get();
    inhouse::clsCurrentuser loggedOut;
    struct Case {
        const char* name;
        inhouse::clsCurrentuser* user;
        ReportParamArray values;
    };
    // In the first case "R0002" fits its field and only the second value is refused; finding
    // "R0001" still in place shows that no part of the new list reached the old report.
    const Case cases[] = {
        {"a date field given a word", CurrentUser, {"R0002", "not a date"}},
        {"no user", nullptr, {"R0002"}},
        {"a user not logged in", &loggedOut, {"R0002"}},
    };
    // CurrentUser is shared with the fixture and is put back after the loop. The loop uses only
    // EXPECT checks, which do not return early, so that line is reached.
    inhouse::clsCurrentuser* station = CurrentUser;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        CurrentUser = c.user;
        EXPECT_THROW(Load_Report(QStringLiteral("RequestLog.rpt"), c.values), db::Error);
        EXPECT_EQ(CurrentReport.get(), before);
        EXPECT_EQ(CurrentReport->parameters().first(), db::Value("R0001"));
    }
    CurrentUser = station;
}

TEST_F(LoadReport, SubreportValuesFillItsOwnFields) {
    Load_Report(QStringLiteral("RequestLog.rpt"), {"R0001", kDay});
    // The lower-case name still finds "Items", which has two fields, so the third value is
    // dropped.
    Load_Subreport(QStringLiteral("items"), {"MED001", 2, "ignored"});
    EXPECT_EQ(CurrentReport->subreport(QStringLiteral("Items")).parameters(),
              (ReportParamArray{"MED001", 2}));
    EXPECT_EQ(CurrentReport->parameters(), (ReportParamArray{"R0001", kDay, db::Value()}));
    // An empty list writes nothing: MED001 and 2 from the earlier call stay.
    Load_Subreport(QStringLiteral("Items"), {});
    EXPECT_EQ(CurrentReport->subreport(QStringLiteral("Items")).parameters(),
              (ReportParamArray{"MED001", 2}));
}

TEST_F(LoadReport, AnUnknownSubreportOrNoReportRaises) {
    // Has to come before the load, while there is no report at all.
    EXPECT_THROW(Load_Subreport(QStringLiteral("Items"), {"MED001"}), db::Error);
    Load_Report(QStringLiteral("RequestLog.rpt"), {"R0001"});
    EXPECT_THROW(Load_Subreport(QStringLiteral("HospitalBill"), {"A0001"}), db::Error);
}

}  // namespace
