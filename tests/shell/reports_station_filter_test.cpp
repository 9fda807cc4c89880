// The station reports print this station's rows only, and the ledger the
// department it is asked for, however many stations share the tables.
#include "menus_fixture.h"

#include "shared/dialogs/frm_report.h"
#include "shared/selected_patient.h"

#include <QDateEdit>

namespace {

// Fills in the period dialog and presses its option 0. The dates are captured by value because the
// entry runs after this function has returned, and the cast is unchecked: it relies on the dialog
// named frmReport being a frmReport.
ui::Script::Entry period(QDate from, QDate to) {
    return ui::Script::dialog("frmReport", [=](QDialog& d) {
        auto& p = static_cast<frmReport&>(d);
        p.dtpFrom->setDate(from);
        p.dtpTo->setDate(to);
        p.cmdOption_Click(0);
        return int(QDialog::Accepted);
    });
}

}  // namespace

TEST_F(MenusTest, AuditAndMonthlyReportsListOnlyThisStationsCharges) {
    // The two charges differ only in station and description, so nothing but the station can keep
    // the second one out of a report.
    for (const auto& [station, description] :
         {std::pair{"TLM", "GAUZE OF THIS STATION"}, std::pair{"SIC", "GAUZE OF ANOTHER STATION"}})
        hospital.insert("BILLING..tbBillDailyBill", {{"IDNum", "A0001"},
                                                     {"RevenueID", "SU"},
                                                     {"Description", description},
                                                     {"Amount", "150.50"},
                                                     {"TransDate", "2024-03-14T10:00:00"},
                                                     {"StationID", station}});
    // Both menu entries are called through member pointers with the same rows and period, and must
    // differ only in the title printed.
    const struct {
        void (mdiOrMenu::*handler)();
        const char* title;
    } cases[] = {{&mdiOrMenu::mnuAudit_Click, "RUV AUDIT REPORT"},
                 {&mdiOrMenu::mnuMonthly_Click, "MONTHLY RUV REPORT"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.title);
        // Without this the second report could pass on the text that the first one left behind.
        printed.clear();
        // The charges are dated 14 March, inside the period from 1 to 15 March, so a missing row
        // cannot be put down to the dates.
        ui::Script boxes{period(QDate(2024, 3, 1), QDate(2024, 3, 15)), viewer()};
        (window.get()->*c.handler)();
        EXPECT_TRUE(boxes.allShown());
        EXPECT_TRUE(printed.contains(c.title)) << printed.toStdString();
        EXPECT_TRUE(printed.contains("GAUZE OF THIS STATION")) << printed.toStdString();
        EXPECT_FALSE(printed.contains("ANOTHER STATION")) << printed.toStdString();
        // The total is checked apart from the rows: counting the other station's charge without
        // listing it would give 2.
        EXPECT_TRUE(printed.contains("Total: 1")) << printed.toStdString();
    }
}

TEST_F(MenusTest, DischargesOfTheDayLeaveOutAnotherStationsList) {
    // Another station asked for its list this morning; its rows stay in the shared work table.
    hospital.insert("STATION..tbNurseDischargeReport", {{"StationID", "SIC"},
                                                        {"ReportDate", "2024-03-16T00:00:00"},
                                                        {"IDNum", "B0009"},
                                                        {"PatientName", "OTHER, WARD PATIENT"},
                                                        {"DischDate", "2024-03-16T07:00:00"}});
    hospital.insert("PATIENT_DATA..tbMaster",
                    {{"HospNum", "H002"}, {"LastName", "SANTOS"}, {"FirstName", "ANA"}});
    // This station's discharge is given only as an admission with a DischDate; the test puts no
    // row for it into the work table, so the report has to gather it when the menu entry runs.
    hospital.insert("PATIENT_DATA..tbPatient", {{"IDNum", "A0002"},
                                                {"HospNum", "H002"},
                                                {"StationID", "TLM"},
                                                {"DischDate", "2024-03-15T08:00:00"}});
    // Only the viewer is scripted, as this report opens without a period dialog.
    ui::Script boxes{viewer()};
    window->mnuDischarge_Click();
    EXPECT_TRUE(boxes.allShown());
    EXPECT_TRUE(printed.contains("SANTOS, ANA")) << printed.toStdString();
    EXPECT_FALSE(printed.contains("OTHER, WARD PATIENT")) << printed.toStdString();
    // The other station's row has a ReportDate of 16 March, so a heading taken from that row would
    // show the wrong day.
    EXPECT_TRUE(printed.contains("March 15, 2024")) << printed.toStdString();
    EXPECT_TRUE(printed.contains("Total discharged: 1")) << printed.toStdString();
}

TEST_F(MenusTest, DischargesOfADayWithoutDischargesStillNameTheDay) {
    // The only row in the work table belongs to SIC and to 10 March. With no row of its own to
    // read the day from, the report must still print 15 March and a total of 0.
    hospital.insert("STATION..tbNurseDischargeReport", {{"StationID", "SIC"},
                                                        {"ReportDate", "2024-03-10T00:00:00"},
                                                        {"PatientName", "OTHER, WARD PATIENT"}});
    ui::Script boxes{viewer()};
    window->mnuDischarge_Click();
    EXPECT_TRUE(boxes.allShown());
    EXPECT_TRUE(printed.contains("March 15, 2024")) << printed.toStdString();
    EXPECT_TRUE(printed.contains("Total discharged: 0")) << printed.toStdString();
}

TEST_F(MenusTest, LedgerListsOnlyTheStationsDepartment) {
    // The ledger takes its patient from this global selection, so it is set before the menu entry
    // is called.
    SelectedPatient.PatientIdNum = QStringLiteral("A0001");
    SelectedPatient.PatientHospNum = QStringLiteral("H001");
    // Both departments get a name, so that PHARMACY missing from the print is due to the filter
    // and not to a missing code.
    hospital.insert("BUILD_FILE..tbCoRevenueCode", {{"RevenueID", "SU"}, {"ItemName", "NURSING SERVICES"}});
    hospital.insert("BUILD_FILE..tbCoRevenueCode", {{"RevenueID", "PH"}, {"ItemName", "PHARMACY"}});
    for (const auto& [department, description, amount] :
         {std::tuple{"SU", "NEBULIZATION", "35.00"}, std::tuple{"PH", "PARACETAMOL 500MG", "12.00"}})
        hospital.insert("BILLING..tbBillDailyBill", {{"IDNum", "A0001"},
                                                     {"RevenueID", department},
                                                     {"Description", description},
                                                     {"Amount", amount},
                                                     {"TransDate", "2024-03-14T10:00:00"}});
    // Another admission's charge of the same department stays out too.
    hospital.insert("BILLING..tbBillDailyBill", {{"IDNum", "A0002"},
                                                 {"RevenueID", "SU"},
                                                 {"Description", "OXYGEN"},
                                                 {"Amount", "99.00"},
                                                 {"TransDate", "2024-03-14T11:00:00"}});
    ui::Script boxes{viewer()};
    window->mnuLedger_Click();
    EXPECT_TRUE(boxes.allShown());
    EXPECT_TRUE(printed.contains("NEBULIZATION")) << printed.toStdString();
    EXPECT_TRUE(printed.contains("NURSING SERVICES")) << printed.toStdString();
    // Each text belongs to a charge that must stay out: PARACETAMOL, PHARMACY and 12.00 to the
    // other department, OXYGEN to the other admission.
    for (const char* absent : {"PARACETAMOL", "PHARMACY", "OXYGEN", "12.00"})
        EXPECT_FALSE(printed.contains(absent)) << absent << "\n" << printed.toStdString();
    // Of the three charges only one is both of department SU and of admission A0001. Filtering by
    // department alone would count 2, and so would filtering by admission alone.
    EXPECT_TRUE(printed.contains("Total charges: 1")) << printed.toStdString();
    // The selection is global and would carry over into later tests. The checks above are all
    // EXPECTs, which go on after a failure, so a failed one does not skip this reset.
    SelectedPatient = {};
}
