// The station reports: the date prompt, each report's parameters in order as
// they come out on paper, and the statements sent before printing.
#include "menus_fixture.h"

#include "held_elsewhere.h"
#include "platform/ui/program_look.h"
#include "shared/dialogs/frm_report.h"
#include "shared/selected_patient.h"
#include "shell/menus/station_report.h"

#include <QApplication>
#include <QDateEdit>
#include <QFontMetrics>
#include <QLayout>
#include <QPushButton>
#include <algorithm>

namespace {

// Answers the date prompt with the two dates and the button.
ui::Script::Entry prompt(QDate from, QDate to, int button, QDate* latest = nullptr) {
    // The lambda runs later, when the form is shown, so it copies the dates and the button.
    // `latest` is copied as a pointer: the caller's variable has to outlive the script.
    return ui::Script::dialog("frmReport", [=](QDialog& d) {
        auto& p = static_cast<frmReport&>(d);
        // Read before any date is set, so the caller gets the limit the prompt opened with.
        if (latest) *latest = p.dtpFrom->maximumDate();
        p.dtpFrom->setDate(from);
        p.dtpTo->setDate(to);
        // Button 0 takes the dates and button 1 cancels. The handler is called directly, and
        // Accepted is returned for both, so a cancel has to take effect through the click and not
        // through the dialog's result.
        p.cmdOption_Click(button);
        return int(QDialog::Accepted);
    });
}

}  // namespace

// The boundary case: From equal to To is a valid period of one day. The accepted dates are left in
// ReportDateFrom and ReportDateTo as month/day/year without leading zeros, 15 March 2024 becoming
// 3/15/2024.
TEST_F(MenusTest, DatePromptAcceptsEqualDatesAndNeverAfterTheServerDate) {
    QDate latest;
    ui::Script boxes{prompt(kNow.date(), kNow.date(), 0, &latest)};
    EXPECT_TRUE(AskReportDates("Enter Report Date for Income Report"));
    EXPECT_EQ(latest, kNow.date());
    EXPECT_EQ(ReportDateFrom, "3/15/2024");
    EXPECT_EQ(ReportDateTo, "3/15/2024");
}

// From is 14 March and To is 13 March, one day the wrong way round. The message box entry stands
// second in the script but is used while the first entry's lambda is still running, because the
// box comes up inside the click on button 0.
TEST_F(MenusTest, DatePromptRefusesFromAfterToAndStaysOpenUntilCancelled) {
    ui::Script boxes{ui::Script::dialog("frmReport",
                                        [](QDialog& d) {
                                            auto& p = static_cast<frmReport&>(d);
                                            p.dtpFrom->setDate(QDate(2024, 3, 14));
                                            p.dtpTo->setDate(QDate(2024, 3, 13));
                                            p.cmdOption_Click(0);
                                            // Checked between the two clicks: the refusal has
                                            // stored no date and the form is still loaded, so the
                                            // user can correct the dates. The click on button 1
                                            // then ends the prompt.
                                            EXPECT_TRUE(ReportDateFrom.isEmpty());
                                            EXPECT_TRUE(ui::isLoaded<frmReport>());
                                            p.cmdOption_Click(1);
                                            return int(QDialog::Rejected);
                                        }),
                     {"Invalid dates.", ui::vbInformation, "Notification"}};
    EXPECT_FALSE(AskReportDates("Enter Report Date for Income Report"));
    EXPECT_TRUE(boxes.allShown());
    EXPECT_TRUE(ReportDateTo.isEmpty());
}

TEST_F(MenusTest, DatePromptPickerCannotGoPastTheServerDate) {
    ui::Script boxes{ui::Script::dialog("frmReport", [](QDialog& d) {
        auto& p = static_cast<frmReport&>(d);
        // QDateEdit holds a date set beyond its maximum at that maximum, so asking for 16 March
        // leaves 15 March. No message is expected, since the wrong date never gets in.
        p.dtpTo->setDate(QDate(2024, 3, 16));
        EXPECT_EQ(p.dtpTo->date(), QDate(2024, 3, 15));
        p.cmdOption_Click(1);
        return int(QDialog::Rejected);
    })};
    EXPECT_FALSE(AskReportDates("ENTER Report Date"));
}

TEST_F(MenusTest, DatePromptIsWideEnoughForItsWholeCaption) {
    const QString caption = QStringLiteral("Enter Report Date for Income Report");
    int width = 0;
    ui::Script boxes{ui::Script::dialog("frmReport", [&](QDialog& d) {
        // Makes the layout apply its sizes now. Without it the width could be read before the
        // layout's minimum size has reached the dialog.
        d.layout()->activate();
        width = d.width();
        return int(QDialog::Rejected);
    })};
    // The answer is ignored, as the lambda rejects the prompt as soon as it has measured it.
    AskReportDates(caption);
    EXPECT_GE(width, ui::captionWidth(caption));
    // Keeps the check above meaningful: captionWidth has to allow more than the bare text takes in
    // the application's font, or a dialog just as wide as the text would pass.
    EXPECT_GT(ui::captionWidth(caption), QFontMetrics(QApplication::font()).horizontalAdvance(caption));
}

// The printed line needs all four tables: A0001 leads to H001 for the name and to diet SOFT, whose
// code leads to the words SOFT DIET. Station TLM on the patient row is what puts the patient on
// this station's list.
TEST_F(MenusTest, DietListPrintsTheStationsPatientsUnderItsTitle) {
    hospital.insert("PATIENT_DATA..tbMaster",
                    {{"HospNum", "H001"}, {"LastName", "DELA CRUZ"}, {"FirstName", "JUAN"}});
    hospital.insert("PATIENT_DATA..tbPatient",
                    {{"IDNum", "A0001"}, {"HospNum", "H001"}, {"RoomID", "301"}, {"StationID", "TLM"}});
    hospital.insert("PATIENT_DATA..tbPatient2", {{"IDNum", "A0001"}, {"DietID", "SOFT"}});
    hospital.insert("BUILD_FILE..tbCoDiet", {{"DietID", "SOFT"}, {"Diet", "SOFT DIET"}});
    ui::Script boxes{viewer()};
    window->mnuDiet_Click();
    EXPECT_TRUE(boxes.allShown());
    EXPECT_EQ(viewerCaption, "Diet List");
    // The menu must not leave the global pointing at a report once printing is over.
    EXPECT_EQ(CurrentReport, nullptr);
    // simplified() turns each run of blanks and line breaks into one blank, so the texts are found
    // however the report spaces them out.
    for (const char* text :
         {"VORNHALL GENERAL HOSPITAL", "12 Harbour Road, Vornhall", "Zerith Pelmar - VORNHALL - Diet List",
          "DELA CRUZ, JUAN", "SOFT DIET", "Page 1 of 1"})
        EXPECT_TRUE(printed.simplified().contains(QString::fromLatin1(text))) << text << "\n"
                                                                              << printed.toStdString();
}

TEST_F(MenusTest, DischargesOfTheDayReadTheServerDateAgainFirst) {
    // One day behind, 14 March. The statement expected below carries 03/15/2024, so the test fails
    // if the menu builds its parameter from the old value.
    ServerDate = kNow.addDays(-1);  // read before midnight
    hospital.insert("PATIENT_DATA..tbMaster",
                    {{"HospNum", "H002"}, {"LastName", "SANTOS"}, {"FirstName", "ANA"}});
    hospital.insert("PATIENT_DATA..tbPatient", {{"IDNum", "A0002"},
                                                {"HospNum", "H002"},
                                                {"StationID", "TLM"},
                                                {"DischDate", "2024-03-15T08:00:00"}});
    // The length of the log before the click, so that sentSince leaves out the statements sent
    // earlier.
    const qsizetype mark = connection().statementLog().size();
    ui::Script boxes{viewer()};
    window->mnuDischarge_Click();
    EXPECT_TRUE(boxes.allShown());
    // The station comes first and the date second, as month/day/year with leading zeros. The
    // census procedure takes them the other way round and with the year first, so the two calls
    // can't share one parameter list.
    EXPECT_TRUE(sentSince(mark).contains("STATION..Nurse_dischargeList 'TLM','03/15/2024'"));
    EXPECT_EQ(viewerCaption, "Discharged List");
    EXPECT_TRUE(printed.contains("SANTOS, ANA")) << printed.toStdString();
}

TEST_F(MenusTest, CensusPreparesTheDayWithTheDateFirstThenPrintsIt) {
    hospital.insert("PATIENT_DATA..tbMaster",
                    {{"HospNum", "H003"}, {"LastName", "REYES"}, {"FirstName", "LUZ"}});
    // Admitted on 10 March and given no discharge date, so the patient counts as present on 15
    // March.
    hospital.insert("PATIENT_DATA..tbPatient", {{"IDNum", "A0003"},
                                                {"HospNum", "H003"},
                                                {"StationID", "TLM"},
                                                {"RoomID", "302"},
                                                {"AdmDate", "2024-03-10T10:00:00"}});
    const qsizetype mark = connection().statementLog().size();
    ui::Script boxes{viewer()};
    window->mnuCensus_Click();
    EXPECT_TRUE(boxes.allShown());
    // The exact text matters: date first, as year/month/day, then the station. Swapped parameters
    // would still be two strings, so the statement itself is compared and not just the procedure's
    // name.
    EXPECT_TRUE(sentSince(mark).contains("PATIENT_DATA..sp_Adm_CensusByStation '2024/03/15','TLM'"));
    EXPECT_EQ(viewerCaption, "Census Report by Station");
    EXPECT_TRUE(printed.contains("REYES, LUZ")) << printed.toStdString();
    EXPECT_TRUE(printed.contains("March 15, 2024")) << printed.toStdString();
}

// Each menu goes through three rounds: without the right it shows its refusal and no prompt, with
// the right but a cancelled prompt it prints nothing, and with accepted dates it prints.
TEST_F(MenusTest, IncomeReportsNeedTheirRightAndPrintTheChosenPeriod) {
    struct Case {
        // A pointer to the menu's handler, so that both menus run through the same steps below.
        void (mdiOrMenu::*handler)();
        const char* right;
        const char* refusal;
        const char* caption;
    };
    const Case cases[] = {
        {&mdiOrMenu::mnuDetailed_Click, "|18",
         "Sorry you don't have access right to view Detailed Income Report.", "Income Report (Detailed)"},
        {&mdiOrMenu::mnuSummary_Click, "|21",
         "Sorry you don't have access right to view Summary Income Report.", "Income Report (Summary)"},
    };
    hospital.insert("BUILD_FILE..tbCoRevenueCode", {{"RevenueID", "SU"}, {"ItemName", "CENTRAL SUPPLY"}});
    // The charge is made at 10:00 on 14 March, the last day of the period asked for. It must still
    // be printed, so a period that ended at midnight at the start of that day would lose it and
    // fail the test.
    hospital.insert("BILLING..tbBillDailyBill", {{"IDNum", "A0001"},
                                                 {"RevenueID", "SU"},
                                                 {"Description", "GAUZE"},
                                                 {"Quantity", "2"},
                                                 {"Amount", "150.50"},
                                                 {"TransDate", "2024-03-14T10:00:00"},
                                                 {"StationID", "TLM"}});
    // The summary reloads the settings first, so the amounts are shown by the hospital's own switch.
    hospital.insert("PATIENT_DATA..tbHospitalInfo",
                    {{"Company", Company}, {"Address1", Address1}, {"IsShowAmount", "1"}});
    // Set in memory too, so that amounts are shown whether or not a report reloads the settings
    // before it prints.
    IsShowAmount = true;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.caption);
        // Takes away the right granted for the previous case, so the second menu also starts from
        // a user with no rights.
        hospital.connection().execute("DELETE FROM STATION..tbNurseUserRights");
        {
            // The block ends this script before the next one is made; each round has its own list
            // of expected boxes.
            ui::Script boxes{{QString::fromLatin1(c.refusal), ui::vbInformation, "Message"}};
            (window.get()->*c.handler)();
            EXPECT_TRUE(boxes.allShown());
        }
        grant("N0101", QString::fromLatin1(c.right));
        {
            // Button 1 cancels although both dates are valid. The script has no viewer entry, as
            // no report may open.
            ui::Script boxes{prompt(QDate(2024, 3, 1), QDate(2024, 3, 14), 1)};
            (window.get()->*c.handler)();  // cancelled: nothing printed
            EXPECT_TRUE(boxes.allShown());
        }
        ui::Script boxes{prompt(QDate(2024, 3, 1), QDate(2024, 3, 14), 0), viewer()};
        (window.get()->*c.handler)();
        EXPECT_TRUE(boxes.allShown());
        EXPECT_EQ(viewerCaption, QString::fromLatin1(c.caption));
        // The period is printed in words from the prompt's dates, 1 and 14 March, and not from the
        // date of the charge.
        EXPECT_TRUE(printed.contains("March 1, 2024 to March 14, 2024")) << printed.toStdString();
        EXPECT_TRUE(printed.contains("CENTRAL SUPPLY"));
        EXPECT_TRUE(printed.contains("150.50")) << printed.toStdString();
    }
}

TEST_F(MenusTest, LedgerPrintsTheSelectedPatientsAccount) {
    // The trailing blank is deliberate: the bill is stored under A0001 without one, and the ledger
    // must still find it.
    SelectedPatient.PatientIdNum = QStringLiteral("A0001 ");
    SelectedPatient.PatientHospNum = QStringLiteral("H001");
    SelectedPatient.PatientFullName = QStringLiteral("DELA CRUZ, JUAN");
    SelectedPatient.AccountNumber = QStringLiteral("H001");
    SelectedPatient.AccountCompany = QStringLiteral("PERSONAL");
    hospital.insert("BILLING..tbBillDailyBill", {{"IDNum", "A0001"},
                                                 {"RevenueID", "SU"},
                                                 {"Description", "SYRINGE"},
                                                 {"Amount", "35.00"},
                                                 {"TransDate", "2024-03-14T10:00:00"}});
    ui::Script boxes{viewer()};
    window->mnuLedger_Click();
    EXPECT_TRUE(boxes.allShown());
    for (const char* text : {"PATIENT'S RUV LEDGER", "DELA CRUZ, JUAN", "PERSONAL", "SYRINGE", "35.00"})
        EXPECT_TRUE(printed.contains(QString::fromLatin1(text))) << text;
    // SelectedPatient is a global that outlives the test, so it is emptied for the tests that
    // follow.
    SelectedPatient = {};
}

// Each request of the admission printed with where it stands.
TEST_F(MenusTest, RequestStatusListsTheAdmissionsRequests) {
    // Here the blank leads instead of trailing, and the requests stored under A0001 must be found
    // all the same.
    SelectedPatient.PatientIdNum = QStringLiteral(" A0001");
    // Each row pairs a stored status with the word expected on paper: none gives PENDING, X gives
    // PROCESSED, R gives REVOKED and C gives CANCELLED.
    const struct {
        const char* number;
        const char* description;
        const char* status;
        const char* printed;
    } requests[] = {{"R100", "CHEST PA", "", "PENDING"},
                    {"R101", "COMPLETE BLOOD COUNT", "X", "PROCESSED"},
                    {"R102", "PELVIS AP", "R", "REVOKED"},
                    {"C500B", "WOUND DRESSING", "C", "CANCELLED"}};
    // An empty status goes in as a default db::Value and not as empty text, which is how a request
    // not yet acted on is set up here.
    for (const auto& r : requests)
        hospital.insert("STATION..tbNurseLogBook",
                        {{"IdNum", "A0001"},
                         {"RevenueID", "XR"},
                         {"Description", r.description},
                         {"RequestNum", r.number},
                         {"Quantity", "1"},
                         {"RecordStatus", *r.status ? db::Value(r.status) : db::Value()}});
    ui::Script boxes{viewer()};
    window->mnuRS_Click();
    EXPECT_TRUE(boxes.allShown());
    // Searched line by line, so that the number and its word must stand on the same line. A search
    // of the whole text would pass even with two statuses swapped.
    const QStringList lines = printed.split(QLatin1Char('\n'));
    for (const auto& r : requests) {
        const auto line = std::find_if(lines.begin(), lines.end(),
                                       [&](const QString& l) { return l.contains(QLatin1String(r.number)); });
        // Has to be an ASSERT, since the next check dereferences the iterator.
        ASSERT_NE(line, lines.end()) << r.number << "\n" << printed.toStdString();
        EXPECT_TRUE(line->contains(QLatin1String(r.printed))) << line->toStdString();
    }
    SelectedPatient = {};
}

// The stored code F must come out as the words FINAL NOTICE.
TEST_F(MenusTest, DischargeNoticeStatusListsTheStationsNotices) {
    hospital.insert("STATION..tbNurseDischargeNotice",
                    {{"IDNum", "A0001"}, {"RecordStatus", "F"}, {"StationID", "TLM"}});
    ui::Script boxes{viewer()};
    window->mnuDischargeNoticeStatus_Click();
    EXPECT_TRUE(boxes.allShown());
    EXPECT_EQ(viewerCaption, "Patient Discharge Notice Status");
    EXPECT_TRUE(printed.contains("FINAL NOTICE"));
}

TEST_F(MenusTest, AFailingReportEndsInTheStandardMessage) {
    report::Report::setReportsFolder(scratch.path());  // no templates there
    // The box holds the report's own error, a blank line and the request to notify IT. No viewer
    // is expected after it.
    ui::Script boxes{{"The report template " + shell::StationReportPath("Diet_List.Rpt") +
                          " was not found\n\nPlease notify your IT department.",
                      ui::vbInformation, "Notification"}};
    window->mnuDiet_Click();
    EXPECT_TRUE(boxes.allShown());
}

// A report held by another station's lock writes nothing: the nurse reads
// that it could not be read now (not that nothing was written), not sent to IT.
TEST_F(MenusTest, AReportHeldByAnotherStationSaysItCouldNotBeReadNow) {
    // Counted from this call: the next statement sent is the one that fails, so the diet list
    // meets the lock at its first read.
    connection().failStatement(1, HeldElsewhere());
    ui::Script boxes{HeldForReading()};
    window->mnuDiet_Click();
    EXPECT_TRUE(boxes.allShown());
}

// The census and the day's discharges have the hospital write their work rows
// first: held by another station there too, they could only not be read now.
TEST_F(MenusTest, AReportWhoseWorkRowsAreHeldByAnotherStationSaysItCouldNotBeReadNow) {
    // The handler and the procedure it calls before printing, paired so that one body tests both
    // menus.
    for (const auto& [menu, procedure] : {std::pair{&mdiOrMenu::mnuCensus_Click, "sp_Adm_CensusByStation"},
                                          std::pair{&mdiOrMenu::mnuDischarge_Click, "Nurse_dischargeList"}}) {
        SCOPED_TRACE(procedure);
        const qsizetype mark = connection().statementLog().size();
        // Statement 1 reads the server's clock and succeeds; statement 2 is the procedure call and
        // is refused. A further statement sent before the procedure would move the failure and
        // break the test.
        connection().failStatement(2, HeldElsewhere());  // the first after the server's clock
        ui::Script boxes{HeldForReading()};
        (window.get()->*menu)();
        EXPECT_TRUE(boxes.allShown());
        // The lock met the work rows' procedure, and the action stopped there.
        EXPECT_TRUE(sentSince(mark).constLast().contains(QLatin1String(procedure)));
    }
}
