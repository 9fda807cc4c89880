// The chart's small dialogs: height and weight, and the missing information
// of the admission's history.
#include "chart_fixture.h"

#include "chart/frm_check_data.h"
#include "chart/frm_ht_wt.h"
#include "platform/inhouse/search_objects.h"

#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTest>
#include <QTextEdit>

// Drives the height and weight dialog and the missing-information dialog against an open chart for
// admission A0001. Each save is checked in the database rows and in the chart's header, which must
// agree after a success and both stay unchanged after a failure. Some tests open the dialog
// through the chart's button and a scripted box, others fetch the form directly and call its
// handlers. The diet lookups go through the global CodeSearch, which the fixture points at its own
// member for the length of a test.
class ChartDialogsTest : public ChartTest {
protected:
    void SetUp() override {
        ChartTest::SetUp();
        codeSearch_.Connection = &connection();
        CodeSearch = &codeSearch_;
        // A second diet to change to: the admission starts on SD, so a saved NPO can only come
        // from the test.
        hospital.insert("BUILD_FILE..tbCoDiet", {{"DietID", "NPO"}, {"Diet", "NOTHING BY MOUTH"}});
        chart = open("A0001", "H0001");
    }
    void TearDown() override {
        // Tests may end with a dialog still loaded, so these are unloaded here, before CodeSearch
        // is cleared and the base fixture takes down the rest. The chart itself is left to the
        // base.
        for (ui::FormBase* form : ui::forms().loaded())
            if (form->widget() != chart) ui::Unload(form);
        CodeSearch = nullptr;
        ChartTest::TearDown();
    }

    // Reads the stored row, not the header, so a test can tell a real save from a screen that was
    // merely refreshed.
    QString history(const char* column) {
        return hospital.value("PATIENT_DATA..tbPatientHistory", column, "IDNum = 'A0001'").toString();
    }
    QString dietID() {
        return hospital.value("PATIENT_DATA..tbPatient2", "DietID", "IDNum = 'A0001'").toString();
    }

    frmFinal* chart = nullptr;
    inhouse::clsCodeSearch codeSearch_;
};

TEST_F(ChartDialogsTest, HeightAndWeightStartFromTheHeaderAndGoBackToItOnSave) {
    // The lambda plays the nurse while the dialog is up. The message box listed second appears
    // inside it, during the save click, so both entries must be in place before the button is
    // pressed.
    ui::Script boxes{ui::Script::dialog("frmHtWt",
                                        [](QDialog& d) {
                                            auto& w = static_cast<frmHtWt&>(d);
                                            EXPECT_EQ(w.txtHeight[0]->text(), "165");
                                            EXPECT_EQ(w.txtHeight[1]->text(), "60");
                                            w.txtHeight[0]->setText("170.5");
                                            w.txtHeight[1]->setText("");
                                            w.cmdOption_Click(0);
                                            EXPECT_TRUE(ui::isLoaded<frmHtWt>()) << "a save leaves it open";
                                            w.cmdOption_Click(1);
                                            return int(QDialog::Rejected);
                                        }),
                     {"Data Successfully Saved! ", ui::vbOKOnly, ""}};
    // Empties the log so that the call found below can only come from this save.
    connection().clearStatementLog();
    chart->cmdNextPatient[0]->click();
    EXPECT_TRUE(boxes.allShown());
    EXPECT_TRUE(
        connection().statementLog().contains("STATION..sp_Nurse_Save_Patient_HTWT 'A0001','170.5',''"));
    EXPECT_EQ(history("Height"), "170.5");
    EXPECT_EQ(history("Weight"), "");
    EXPECT_EQ(chart->txtHt->text(), "170.5");
    EXPECT_EQ(chart->txtWt->text(), "");
    EXPECT_FALSE(ui::isLoaded<frmHtWt>());
}

TEST_F(ChartDialogsTest, HeightAndWeightTakeDigitsThePointAndTheSlashOnly) {
    // Character codes: 8 is backspace, 46 the point, 47 the slash, 48 and 57 the digits 0 and 9.
    // The refused ones are Enter, space, comma, minus, A and a.
    for (int key : {8, 46, 47, 48, 57}) EXPECT_TRUE(frmHtWt::txtHeight_KeyPress(key)) << key;
    for (int key : {13, 32, 44, 45, 65, 97}) EXPECT_FALSE(frmHtWt::txtHeight_KeyPress(key)) << key;
    frmHtWt* w = ui::forms().get<frmHtWt>();
    w->txtHeight[0]->clear();
    // The filter drops a, the space, the minus, the comma and the quote, leaving 1 2 / . 3 4 as
    // six characters; the 5 and 6 are valid keys but no longer fit.
    QTest::keyClicks(w->txtHeight[0], "1a2 -/,.34'56");
    EXPECT_EQ(w->txtHeight[0]->text(), "12/.34") << "six characters at most";
}

TEST_F(ChartDialogsTest, AFailedHeightSaveTellsTheNurseAndLeavesTheHeaderAlone) {
    frmHtWt* w = ui::forms().get<frmHtWt>();
    w->txtHeight[0]->setText("171");
    // Arms a failure for the next statement only, so the second click below goes through without
    // any reset.
    connection().failStatement(1, db::Error(QStringLiteral("Connection lost")));
    {
        ui::Script boxes{
            {"Connection lost\n\nPlease notify your IT department.", ui::vbInformation, "Notification"}};
        w->cmdOption_Click(0);
        EXPECT_TRUE(boxes.allShown());
    }
    EXPECT_EQ(chart->txtHt->text(), "165");
    EXPECT_EQ(history("Height"), "165");
    ui::Script boxes{{"Data Successfully Saved! ", ui::vbOKOnly, ""}};
    w->cmdOption_Click(0);
    EXPECT_EQ(history("Height"), "171");
    // The retry must change the existing history row, not add another beside it.
    EXPECT_EQ(hospital.count("PATIENT_DATA..tbPatientHistory", "IDNum = 'A0001'"), 1);
}

TEST_F(ChartDialogsTest, MissingInformationKeepsTheDietWhenNoneWasSearched) {
    // The doubled quote is SQL escaping for one apostrophe. The text must survive being loaded,
    // put back into a quoted call and stored again, as the checks after the save show.
    connection().execute(
        "UPDATE PATIENT_DATA..tbPatientHistory SET ADMDiagnosis = 'CHILD''S PNEUMONIA' "
        "WHERE IDNum = 'A0001'");
    frmCheckData* w = ui::forms().get<frmCheckData>();
    EXPECT_EQ(w->txtEntry[0]->toPlainText(), "CHILD'S PNEUMONIA");
    EXPECT_EQ(w->txtEntry[1]->toPlainText(), "COUGH");
    EXPECT_EQ(w->txtDiet[0]->text(), "SOFT DIET");
    w->txtEntry[1]->setPlainText("COUGH AND FEVER");
    w->cmdOption_Click(0);
    // No lookup was made, so the code on file has to outlast a save that changes only the
    // complaint.
    EXPECT_EQ(dietID(), "SD");
    EXPECT_EQ(history("ADMDiagnosis"), "CHILD'S PNEUMONIA");
    EXPECT_EQ(history("ChiefComplaint"), "COUGH AND FEVER");
    EXPECT_EQ(chart->txtChiefComplaints->text(), "COUGH AND FEVER");
    EXPECT_EQ(chart->txtDiagnosis->toPlainText(), "CHILD'S PNEUMONIA");
    EXPECT_EQ(chart->txtAdiet->text(), "SOFT DIET");
    EXPECT_FALSE(ui::isLoaded<frmCheckData>());
}

TEST_F(ChartDialogsTest, MissingInformationTakesTheDietSearchedAndRefusesABlankOne) {
    frmCheckData* w = ui::forms().get<frmCheckData>();
    w->txtDiet[0]->clear();
    {
        ui::Script boxes{{"Can't Save a Blank Diet.", ui::vbExclamation, "Message"}};
        w->cmdOption_Click(0);
        EXPECT_TRUE(boxes.allShown());
    }
    EXPECT_TRUE(ui::isLoaded<frmCheckData>());
    // Typed in lower case and shown in capitals. Return then runs the lookup, where NOTHING is
    // enough to find NOTHING BY MOUTH; the name lands in the first box and its code, NPO, in the
    // second.
    QTest::keyClicks(w->txtDiet[0], "nothing");
    EXPECT_EQ(w->txtDiet[0]->text(), "NOTHING");
    QTest::keyClick(w->txtDiet[0], Qt::Key_Return);
    EXPECT_EQ(w->txtDiet[0]->text(), "NOTHING BY MOUTH");
    EXPECT_EQ(w->txtDiet[1]->text(), "NPO");
    connection().clearStatementLog();
    w->cmdOption_Click(0);
    // The first statement logged is the save itself, carrying the code and not the diet's name,
    // with the two untouched entries passed along as loaded.
    EXPECT_EQ(connection().statementLog().value(0),
              "STATION..Nurse_UpdatePatientHistory 'A0001','NPO','PNEUMONIA','COUGH'");
    EXPECT_EQ(dietID(), "NPO");
    EXPECT_EQ(chart->txtAdiet->text(), "NOTHING BY MOUTH");
}

// The save is one call whose procedure writes the diet and then the history:
// failing any of the three statements leaves both as they were, tells the
// nurse and keeps the dialog open; the retry then posts once.
TEST_F(ChartDialogsTest, AFailedMissingInformationSaveRollsBackAndStaysOpen) {
    frmCheckData* w = ui::forms().get<frmCheckData>();
    // Fills both diet boxes straight from the lookup record, since setting text does not press
    // Return and so starts no search.
    ASSERT_TRUE(CodeSearch->SearchListing("NPO", inhouse::kDietListing));
    w->txtDiet[0]->setText(CodeSearch->DietRecord.Diet);
    w->txtDiet[1]->setText(CodeSearch->DietRecord.ResultCode);
    w->txtEntry[0]->setPlainText("DENGUE FEVER");
    // The same dialog serves all three rounds, so its entries must also survive each failure for
    // the final save to post them.
    for (int k = 1; k <= 3; ++k) {
        SCOPED_TRACE(k);
        connection().failStatement(k, db::Error(QStringLiteral("Connection lost")));
        ui::Script boxes{
            {"Connection lost\n\nPlease notify your IT department.", ui::vbInformation, "Notification"}};
        w->cmdOption_Click(0);
        EXPECT_TRUE(boxes.allShown());
        // A transaction left open here would swallow the next round's save and hide whether the
        // rollback happened.
        EXPECT_FALSE(connection().inTransaction());
        EXPECT_EQ(dietID(), "SD");
        EXPECT_EQ(history("ADMDiagnosis"), "PNEUMONIA");
        EXPECT_TRUE(ui::isLoaded<frmCheckData>());
        EXPECT_EQ(chart->txtAdiet->text(), "SOFT DIET");
    }
    // No failure is armed any more, so this click stores the entries kept since before the loop.
    w->cmdOption_Click(0);
    EXPECT_EQ(dietID(), "NPO");
    EXPECT_EQ(history("ADMDiagnosis"), "DENGUE FEVER");
    EXPECT_EQ(hospital.count("PATIENT_DATA..tbPatientHistory", "IDNum = 'A0001'"), 1);
    EXPECT_EQ(chart->txtDiagnosis->toPlainText(), "DENGUE FEVER");
}
