// The charge slip of frmCharge on paper: printed after a save on the paper
// the nurse chooses, printed again for a posted line, and never without a
// slip to print.
#include "charge_fixture.h"

#include "program_folder.h"
#include "rendered_viewer.h"

#include "chart/chart_header_values.h"
#include "shared/selected_patient.h"

#include <QLineEdit>
#include <QPushButton>

class ChargeSlipPrintTest : public ChargeTest {
protected:
    void SetUp() override {
        ChargeTest::SetUp();
        report::Report::setReportsFolder(ProgramReportsFolder());
        printSlips(true);
        // The chart's admission is paid by a company; the patient list points elsewhere.
        hospital.insert(
            "PATIENT_DATA..tbPatient",
            {{"IDNum", "A0001"}, {"HospNum", "H0001"}, {"AccountNum", "ACC-77"}, {"Company", "PHILAM LIFE"}});
        SelectedPatient.AccountCompany = QStringLiteral("PERSONAL");
        window->txtPatient->setText(QStringLiteral("DELA CRUZ, JUAN SANTOS"));
        window->txtAge->setText(QStringLiteral("45 "));
        window->txtSex->setText(QStringLiteral("M"));
        window->txtDoctor2->setText(QStringLiteral("DR. REYES, ANA"));
        // What the chart's header load gave the admission, as it hands it over.
        window->membership = QStringLiteral("PHILHEALTH MEMBER");
        window->admType = QStringLiteral("REGULAR");
    }

    void TearDown() override {
        CurrentReport.reset();
        report::Report::setReportsFolder({});
        ChargeTest::TearDown();
    }

    void printSlips(bool on) {
        connection().execute("DELETE FROM PATIENT_DATA..tbHospitalInfo");
        hospital.insert("PATIENT_DATA..tbHospitalInfo", {{"Company", "SAN LORENZO RUIZ MEDICAL CENTER"},
                                                         {"IsPrintChargeSlip", on},
                                                         {"IsShowAmount", true}});
    }

    static ui::Script::Entry validatedAs(const QString& user, const QString& name) {
        return ui::Script::dialog("frmTransaction_UserValidation", [user, name](QDialog&) {
            ValidatedUserID = user;
            ValidatedUserName = name;
            return int(QDialog::Accepted);
        });
    }
    static ui::Script::Entry paper(const char* question, int answer) {
        return {question, ui::vbYesNo + ui::vbInformation + ui::vbDefaultButton2, "Message", answer};
    }

    // A service and a stock item saved by N0200, the slip printed on blank paper.
    void postSlip() {
        typeLine("NU", "NU01", "2");
        typeLine("PH", "1001", "3");
        ui::Script boxes{confirmation(), validatedAs("N0200", "SANTOS, MARIA"),
                         paper("Print Charge Slip! [YES] Pre-printed Form [NO] Blank Paper", ui::vbNo),
                         viewer.entry()};
        window->Command1_Click(0);
        EXPECT_TRUE(boxes.allShown());
    }

    RenderedViewer viewer;
};

// Either answer prints the slip of the save's number: Yes on the hospital's
// pre-printed form (values only), No on blank paper (with its captions).
TEST_F(ChargeSlipPrintTest, ASavePrintsItsSlipOnThePaperChosen) {
    struct Case {
        int answer;
        const char* number;
        bool captions;
    };
    for (const Case& c : {Case{ui::vbYes, "C500B", false}, Case{ui::vbNo, "C501B", true}}) {
        SCOPED_TRACE(c.number);
        typeLine("NU", "NU01", "2");
        typeLine("PH", "1001", "3");
        ui::Script boxes{confirmation(), validatedAs("N0200", "SANTOS, MARIA"),
                         paper("Print Charge Slip! [YES] Pre-printed Form [NO] Blank Paper", c.answer),
                         viewer.entry()};
        window->Command1_Click(0);
        EXPECT_TRUE(boxes.allShown());
        EXPECT_EQ(viewer.caption, "Print ChargeSlip");
        const QString& slip = viewer.printed;
        for (const char* text :
             {"DELA CRUZ, JUAN SANTOS", "H0001", "A0001", "45 / M", "PHILHEALTH MEMBER", "REGULAR",
              "PHILAM LIFE", "DR. REYES, ANA", "12/12/2026 09:30:00 AM", "(N0200) SANTOS, MARIA",
              "ORIGINAL COPY", "NEBULIZATION", "PARACETAMOL 500MG", "300.00", "15.00", "315.00", c.number})
            EXPECT_TRUE(slip.contains(QLatin1String(text))) << text << "\n" << slip.toStdString();
        EXPECT_EQ(slip.contains("CHARGE SLIP"), c.captions);
        EXPECT_EQ(slip.contains("Nurse on Duty"), c.captions);
        // Only the lines of this slip: the first save's lines are not on the second.
        EXPECT_EQ(slip.count("NEBULIZATION"), 1);
        // Yesterday's, so that the same items are charged again without a question.
        connection().execute("UPDATE BILLING..tbBillDailyBill SET TransDate = '2026-12-11 09:30:00'");
    }
}

// A re-print is of the posted line's slip, dated as the line was posted and
// printed in the name of whoever is signed in.
TEST_F(ChargeSlipPrintTest, AReprintNamesTheSignedInUserAndThePostedDate) {
    postSlip();
    connection().execute("UPDATE BILLING..tbBillDailyBill SET TransDate = '2026-12-01 14:05:09'");
    window->Load_EntryList();
    window->mshflexList->setRow(2);
    window->mshflexList_Click();
    ASSERT_TRUE(window->cmdOption[0]->isEnabled());
    connection().clearStatementLog();
    ui::Script boxes{paper("Re-print Charge Slip! [YES] Pre-printed Form [NO] Blank Paper", ui::vbNo),
                     viewer.entry()};
    window->cmdOption_Click(0);
    EXPECT_TRUE(boxes.allShown());
    EXPECT_TRUE(connection().statementLog().contains("STATION..sp_RUV_ReprintChargeSlip 'C500B'"));
    EXPECT_EQ(viewer.caption, "Reprint ChargeSlip");
    const QString& slip = viewer.printed;
    for (const char* text : {"REPRINTED COPY", "(N0101) ROSALINDA S. MACAPAGAL", "12/01/2026 02:05:09 PM",
                             "NEBULIZATION", "PARACETAMOL 500MG", "C500B"})
        EXPECT_TRUE(slip.contains(QLatin1String(text))) << text << "\n" << slip.toStdString();
    EXPECT_FALSE(slip.contains("SANTOS, MARIA"));
    EXPECT_FALSE(slip.contains("ORIGINAL COPY"));
    EXPECT_EQ(hospital.count("STATION..tbRUVChargePrint", "Refnum = 'C500B'"), 1);
}

// Without slip printing nothing is asked and Reprint stays disabled; with it,
// a save that posts nothing prints nothing either.
TEST_F(ChargeSlipPrintTest, NoSlipIsPrintedWithoutPrintingOrWithoutALine) {
    {
        ui::Script boxes{{"Can't save a blank charge. Enter a charge first.", ui::vbExclamation}};
        window->Command1_Click(0);
        EXPECT_TRUE(boxes.allShown());
    }
    printSlips(false);
    typeLine("NU", "NU01", "2");
    {
        ui::Script boxes{confirmation(), validatedAs("N0200", "SANTOS, MARIA")};
        window->Command1_Click(0);
        EXPECT_TRUE(boxes.allShown());
    }
    window->mshflexList->setRow(1);
    window->mshflexList_Click();
    EXPECT_FALSE(window->cmdOption[0]->isEnabled());
    // Printing switched off after the list was clicked: the button does nothing.
    printSlips(true);
    window->mshflexList_Click();
    printSlips(false);
    ui::Script nothing;
    window->cmdOption_Click(0);
    EXPECT_TRUE(nothing.shown().empty());
}

// A line cancelled after the save is no longer on the slip printed again:
// neither listed nor counted in the total.
TEST_F(ChargeSlipPrintTest, AReprintAfterACancelCountsOnlyTheLinesThatStand) {
    hospital.insert("STATION..tbNurseUserRights", {{"EmployeeID", "N0200"}, {"EmployeeRights", "|3|22"}});
    postSlip();
    ASSERT_TRUE(viewer.printed.contains("315.00"));
    window->Load_EntryList();
    window->mshflexList->setRow(1);
    window->mshflexList_Click();
    {
        ui::Script boxes{
            {"Are you sure you want to Cancel this Charge?", ui::vbYesNo + ui::vbQuestion, "", ui::vbYes},
            ui::Script::dialog("frmTransaction_UserValidation", [](QDialog&) {
                ValidatedUserID = QStringLiteral("N0200");
                ValidationRemarks = QStringLiteral("WRONG PATIENT");
                return int(QDialog::Accepted);
            })};
        window->mshflexList_DblClick();
        ASSERT_TRUE(boxes.allShown());
    }
    window->mshflexList->setRow(2);
    window->mshflexList_Click();
    ui::Script boxes{paper("Re-print Charge Slip! [YES] Pre-printed Form [NO] Blank Paper", ui::vbYes),
                     viewer.entry()};
    window->cmdOption_Click(0);
    EXPECT_TRUE(boxes.allShown());
    const QString& slip = viewer.printed;
    EXPECT_TRUE(slip.contains("PARACETAMOL 500MG")) << slip.toStdString();
    EXPECT_TRUE(slip.contains("15.00"));
    for (const char* gone : {"NEBULIZATION", "300.00", "315.00", "-2"})
        EXPECT_FALSE(slip.contains(QLatin1String(gone))) << gone << "\n" << slip.toStdString();
}
