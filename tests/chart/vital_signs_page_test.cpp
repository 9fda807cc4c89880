// The vital-signs tab through its page: the readings grid, the save stamped
// with the server's time, the key checks and the printed sheet.
#include "bedside_fixture.h"
#include "statement_count.h"

#include "chart/tabs/vital_signs_page.h"
#include "platform/inhouse/nursing_activity.h"
#include "platform/ui/flex_grid.h"

#include <QApplication>
#include <QClipboard>
#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QTest>

namespace {

// Drives the vital-signs page of an open chart through its own boxes and handlers, and checks the
// grid, the stored rows, the statements sent and the printed sheet. Readings that the grid should
// show at first are inserted before the tab is entered, because entering loads them. A save is
// then driven by filling the boxes and calling the save handler, with a ui::Script holding the
// messages expected. The row count shows whether something was stored, and a mark in the statement
// log separates the save from the loading before it.
class VitalSignsTest : public BedsideTest {
protected:
    // Writes straight to the table, past the page's checks, stamp and frequency. Call it before
    // enter(), or the grid will not have the row.
    void reading(const char* when, const char* pressure, const char* temperature) {
        hospital.insert("STATION..tbNurseVitalSigns", {{"IDNum", "A0001"},
                                                       {"Transdate", when},
                                                       {"BloodPressure", pressure},
                                                       {"Temperature", temperature},
                                                       {"UserID", "N0101"},
                                                       {"Status", "DONE"}});
    }
    // Selecting the tab makes the page load its readings, so whatever that load depends on has to
    // be prepared first. The page belongs to the chart; the pointer is just borrowed.
    chart::VitalSignsPage* enter() {
        chart->tabSSTab1->setCurrentIndex(frmFinal::kVitalSigns);
        return chart->vitalSignsPage;
    }
    // setText does not ask a box's validator, so this can also place text that the keys would
    // refuse. The pulse, respiratory rate, saturation and frequency are left as they were.
    static void fill(chart::VitalSignsPage* page, const QString& systolic, const QString& diastolic,
                     const QString& temperature) {
        page->txtBloodPressure[0]->setText(systolic);
        page->txtBloodPressure[1]->setText(diastolic);
        page->txtTemperature->setText(temperature);
    }
    // Counts the rows stored in the table, not those in the grid, so a refused save can be told
    // from one that merely failed to show.
    qint64 readings() { return hospital.count("STATION..tbNurseVitalSigns"); }
};

TEST_F(VitalSignsTest, TheGridListsEveryReadingOnARowOfItsOwn) {
    reading("2026-12-12 06:00:00", "118/76", "37.0");
    reading("2026-12-12 08:00:00", "120/80", "37.4");
    chart::VitalSignsPage* page = enter();
    ui::FlexGrid* grid = page->mshflexProcessed3;
    // A heading and two readings. The test stops on another count because the checks below read
    // both rows.
    ASSERT_EQ(grid->Rows(), 3);
    EXPECT_EQ(grid->Cols(), 13);
    EXPECT_EQ(grid->TextMatrix(0, 2).trimmed(), "Blood Pressure");
    // The 06:00 reading was inserted first, so finding the 08:00 one in row 1 proves that the list
    // is sorted by time, latest first.
    EXPECT_EQ(grid->TextMatrix(1, 2), "120/80") << "the latest first";
    EXPECT_EQ(grid->TextMatrix(2, 3), "37.0");
    // The row stores the user N0101; the grid shows the name that belongs to it.
    EXPECT_EQ(grid->TextMatrix(2, 7), "R. MACAPAGAL");
    EXPECT_EQ(grid->ColWidth(1), 1 + 1900);
    EXPECT_EQ(grid->ColWidth(9), 1) << "the object's own fields stay out of sight";
    EXPECT_TRUE(page->cmdPrintVitalSigns->isEnabled());
    // The shared flag must be down once the tab has loaded its readings.
    EXPECT_FALSE(ReloadVitalSigns);
}

// A list whose first reading came without its time.
struct FirstReadingUndated : inhouse::clsRequest {
    // Ignores its arguments and runs the query on the user's own connection, so the page gets a
    // genuine recordset. The date, the pressure and ten blanks make 12 fields, which fill columns
    // 1 to 12 of the 13-column grid. Both halves of a UNION need the same number of fields, hence
    // the shared tail.
    db::Recordset GetRequests(const QString&, const QString&, const QString&) override {
        const QString rest = ", '', '', '', '', '', '', '', '', '', ''";
        return CurrentUser->sqlConnection().execute(
            "SELECT NULL AS [DATE / TIME], '120/80' AS [BLOOD PRESSURE]" + rest +
            " UNION ALL SELECT convert(datetime, '2026-12-12 06:00'), '118/76'" + rest);
    }
};

TEST_F(VitalSignsTest, AReadingWithoutItsTimeStillHasARowOfItsOwn) {
    FirstReadingUndated undated;
    // The page asks this shared object for its list, so the replacement has to be in place before
    // enter() loads the tab.
    inhouse::clsRequest* program = std::exchange(NurseRequests, &undated);
    chart::VitalSignsPage* page = enter();
    ui::FlexGrid* grid = page->mshflexProcessed3;
    ASSERT_EQ(grid->Rows(), 3) << "the second reading did not take the first one's row";
    // A null time must come out as an empty cell. The row still counts as taken, so the next
    // reading goes to row 2.
    EXPECT_EQ(grid->TextMatrix(1, 1), "");
    EXPECT_EQ(grid->TextMatrix(1, 2), "120/80");
    EXPECT_EQ(grid->TextMatrix(2, 2), "118/76");
    NurseRequests = program;
}

TEST_F(VitalSignsTest, AnAdmissionWithoutReadingsShowsABlankRowAndNoPrint) {
    chart::VitalSignsPage* page = enter();
    // Heading and one blank row: the grid keeps a row to show even without readings, so the row
    // count alone does not mean that there is something to print.
    EXPECT_EQ(page->mshflexProcessed3->Rows(), 2);
    EXPECT_FALSE(page->cmdPrintVitalSigns->isEnabled());
}

TEST_F(VitalSignsTest, SaveSendsTheReadingStampedWithTheServersTimeAndTheLoggedInUser) {
    chart::VitalSignsPage* page = enter();
    // The blank before 80 must be dropped: the statement below expects '120/80'.
    fill(page, "120", " 80", "37.5");
    page->txtPulserate->setText("88");
    page->txtRespiratoryrate->setText("20");
    page->txtO2Sat->setText("98%");
    page->cmbProfile->setCurrentText("Every 4 hours");
    // Taken after the tab was entered, so the statements of the first load are not searched.
    const qsizetype mark = connection().statementLog().size();
    // An empty script: no message is expected from a save that succeeds.
    ui::Script none;
    page->cmdSaveVitalSign_Click();

    // The whole statement is compared, with the time taken from the server. The '4' after the
    // frequency is not its number of hours: "Every Hour" sends '2' in a later test.
    EXPECT_TRUE(sentSince(mark).contains(
        "STATION..Nurse_UpdateVitalSigns 'A0001','12/12/2026 09:30:00 AM','120/80','37.5','88','20','N0101',"
        "'98%','Every 4 hours','4','DONE'"));
    ASSERT_EQ(readings(), 1);
    EXPECT_EQ(page->mshflexProcessed3->TextMatrix(1, 2), "120/80") << "the reading saved shows in the grid";
    // The reading was stamped 09:30 AM, and four hours later is 01:30 PM.
    EXPECT_EQ(page->mshflexProcessed3->TextMatrix(1, 12), "12/12/2026 01:30 PM") << "the next one due";
    for (QLineEdit* box : {page->txtBloodPressure[0], page->txtBloodPressure[1], page->txtTemperature,
                           page->txtPulserate, page->txtRespiratoryrate, page->txtO2Sat})
        EXPECT_TRUE(box->text().isEmpty()) << box->objectName().toStdString();
    // The frequency stays chosen while the boxes are emptied, ready for the next reading at the
    // same interval.
    EXPECT_EQ(page->cmbProfile->currentText(), "Every 4 hours");
    EXPECT_FALSE(connection().inTransaction());
}

// The saturation box holds what STATION..tbNurseVitalSigns.O2Saturation holds,
// so the reading saved is the one the nurse sees, not one cut by the procedure.
TEST_F(VitalSignsTest, TheSaturationBoxHoldsItsColumnAndIsStoredWhole) {
    chart::VitalSignsPage* page = enter();
    fill(page, "120", "80", "37");
    // insert() obeys the box's length limit as typing does. The limit is 10 characters, blanks
    // included, so the text ends after the L.
    page->txtO2Sat->insert("98% ON 2 LPM NASAL CANNULA");
    EXPECT_EQ(page->txtO2Sat->text(), "98% ON 2 L");
    ui::Script none;
    page->cmdSaveVitalSign_Click();
    EXPECT_EQ(hospital.value("STATION..tbNurseVitalSigns", "O2Saturation", "IDNum = 'A0001'").toString(),
              "98% ON 2 L");
}

TEST_F(VitalSignsTest, TheFrequencyLastChosenIsSentWhileNoneIsChosen) {
    chart::VitalSignsPage* page = enter();
    const qsizetype mark = connection().statementLog().size();
    // A reading without its diastolic is accepted and stored with the slash alone, as '120/'. No
    // frequency has been chosen yet, so its name and number go out blank.
    fill(page, "120", "", "37");
    page->cmdSaveVitalSign_Click();
    page->cmbProfile->setCurrentText("Every Hour");
    fill(page, "120", "", "37");
    page->cmdSaveVitalSign_Click();
    // Takes the choice away without naming another. The page still remembers the name last chosen
    // but no longer its number, which is why the third save sends 'Every Hour' followed by a
    // blank.
    page->cmbProfile->setCurrentIndex(-1);
    fill(page, "120", "", "37");
    page->cmdSaveVitalSign_Click();
    // Each save also reads the list again, so the log is narrowed to the save procedure before it
    // is counted.
    const QStringList saves = sentSince(mark).filter("Nurse_UpdateVitalSigns");
    ASSERT_EQ(saves.size(), 3);
    EXPECT_TRUE(saves[0].endsWith("'120/','37','','','N0101','','','','DONE'")) << saves[0].toStdString();
    EXPECT_TRUE(saves[1].endsWith("'Every Hour','2','DONE'"));
    EXPECT_TRUE(saves[2].endsWith("'Every Hour','','DONE'"));
}

TEST_F(VitalSignsTest, AReadingWithoutTemperatureOrSystolicIsRefused) {
    chart::VitalSignsPage* page = enter();
    // The diastolic is filled both times, so the refusal can only come from the one value that is
    // missing.
    for (const auto& [systolic, temperature] : {std::pair{"", "37"}, std::pair{"120", ""}}) {
        fill(page, systolic, "80", temperature);
        ui::Script boxes{{"Can't Save Incomplete Vital Signs", ui::vbOKOnly}};
        page->cmdSaveVitalSign_Click();
        EXPECT_TRUE(boxes.allShown());
    }
    EXPECT_EQ(readings(), 0);
}

TEST_F(VitalSignsTest, ASaveFailingAtAnyStatementLeavesNothingKeepsTheValuesAndTellsTheNurse) {
    chart::VitalSignsPage* page = enter();
    // k counts the statements sent from the moment the failure is set, so each pass breaks the
    // save one step later.
    for (int k = 1; k <= 2; ++k) {  // the server's time, the reading
        fill(page, "120", "80", "37.2");
        connection().failStatement(k, db::Error("Connection lost."));
        ui::Script boxes{standardError("Connection lost.")};
        page->cmdSaveVitalSign_Click();
        EXPECT_TRUE(boxes.allShown()) << k;
        EXPECT_EQ(readings(), 0) << k;
        // A failed save must close its transaction, or the next save would begin inside the broken
        // one.
        EXPECT_FALSE(connection().inTransaction()) << k;
        EXPECT_EQ(page->txtTemperature->text(), "37.2") << k;
    }
    // Nothing is filled in again: the values kept after the failure are enough for a second try,
    // and exactly one row results.
    page->cmdSaveVitalSign_Click();
    EXPECT_EQ(readings(), 1);
}

// Typed or pasted, a reading box takes only what its keys let through, and
// the save refuses what the keys would: "-5a/80" is never a blood pressure.
TEST_F(VitalSignsTest, PastedTextGoesByTheKeysRuleAndTheSaveRefusesTheRest) {
    chart::VitalSignsPage* page = enter();
    QLineEdit* systolic = page->txtBloodPressure[0];
    systolic->setFocus();
    QApplication::clipboard()->setText("-5a");
    // A paste is accepted or refused as a whole: "-5a" leaves the box empty instead of leaving the
    // 5.
    systolic->paste();
    EXPECT_EQ(systolic->text(), "");
    QApplication::clipboard()->setText("120");
    systolic->paste();
    EXPECT_EQ(systolic->text(), "120");
    // Typing is judged key by key, unlike a paste: the a is dropped and the digits around it stay,
    // which gives 72.
    QTest::keyClicks(page->txtPulserate, "7a2");
    EXPECT_EQ(page->txtPulserate->text(), "72");

    // Put there around the boxes' rules: the save refuses it and writes nothing.
    for (const auto& [pressure, rate] : {std::pair{"-5a", "72"}, std::pair{"120", "7 2"}}) {
        SCOPED_TRACE(pressure);
        // setText gets past the validator, so the save is the last check. The first pass has a bad
        // pressure with a good rate, the second a good pressure with a blank inside the rate.
        fill(page, pressure, "80", "37");
        page->txtPulserate->setText(rate);
        ui::Script boxes{{"INVALID ENTRY.", ui::vbOKOnly}};
        page->cmdSaveVitalSign_Click();
        EXPECT_TRUE(boxes.allShown());
        EXPECT_EQ(readings(), 0);
    }
    fill(page, "120", "80", "37");
    page->txtPulserate->setText("72");
    page->cmdSaveVitalSign_Click();
    EXPECT_EQ(hospital.value("STATION..tbNurseVitalSigns", "BloodPressure").toString(), "120/80");
}

// Saved, then the readings cannot be read again: the nurse is told the reading
// was saved, and the boxes are empty for the next one.
TEST_F(VitalSignsTest, ReadingsThatFailAfterTheSaveSayTheReadingWasSaved) {
    chart::VitalSignsPage* page = enter();
    fill(page, "120", "80", "37.2");
    // Measures how many statements a full save sends, its reload included. It also stores the
    // first of the two readings counted at the end.
    const int save = StatementsOf(connection(), [page] { page->cmdSaveVitalSign_Click(); });
    const int reload = StatementsOf(connection(), [page] { page->Get_VitalSigns(); });
    fill(page, "118", "76", "37.0");
    // The reload comes last in a save, so its first statement is number save - reload + 1. If a
    // save sent 5 statements and the reload 3 of them, the third would fail, after the reading was
    // stored. Measuring keeps the test right when either number changes.
    connection().failStatement(save - reload + 1, db::Error("Connection lost."));
    ui::Script boxes{{"The vital signs were saved but the readings could not be read again: Connection lost.",
                      ui::vbInformation, "Notification"}};
    page->cmdSaveVitalSign_Click();
    EXPECT_TRUE(boxes.allShown());
    EXPECT_EQ(readings(), 2);
    // The boxes must be emptied even though the reload failed; values left there could be saved a
    // second time.
    EXPECT_EQ(page->txtTemperature->text(), "");
}

TEST_F(VitalSignsTest, EnterChecksEachReadingAgainstItsRange) {
    chart::VitalSignsPage* page = enter();
    const ui::Script::Entry question{"Is this Entry Correct ?", ui::vbYesNo + ui::vbQuestion, "Message"};
    // Values outside a range are questioned, not forbidden: Yes moves on and No stays. A missing
    // temperature is questioned too, while a missing respiratory rate passes.
    const struct {
        QLineEdit* box;
        const char* text;
        int answer;    // 0: no question expected
        bool movesOn;  // the Enter key taken and the focus sent on
    } cases[] = {
        {page->txtBloodPressure[0], "120", 0, true},
        {page->txtBloodPressure[0], "300", ui::vbYes, true},
        {page->txtBloodPressure[0], "60", ui::vbNo, false},
        {page->txtTemperature, "", ui::vbNo, false},
        {page->txtTemperature, "37", 0, true},
        {page->txtTemperature, "42.5", ui::vbYes, true},
        {page->txtRespiratoryrate, "", 0, true},
        {page->txtRespiratoryrate, "101", ui::vbNo, false},
        {page->txtPulserate, "50", 0, true},
        {page->txtPulserate, "111", ui::vbYes, true},
    };
    for (const auto& c : cases) {
        c.box->setText(c.text);
        ui::Script boxes;
        // A question is expected just where the case has an answer. Otherwise the script stays
        // empty, and a question would be unexpected.
        if (c.answer != 0) {
            ui::Script::Entry asked = question;
            asked.answer = c.answer;
            boxes.expect(asked);
        }
        // 13 is the Enter key. The handlers take it by reference and set it to 0 when they have
        // used it to move on; after a No it is still 13.
        int key = 13;
        if (c.box == page->txtBloodPressure[0]) page->txtBloodPressure_KeyPress(0, key);
        if (c.box == page->txtTemperature) page->txtTemperature_KeyPress(key);
        if (c.box == page->txtRespiratoryrate) page->txtRespiratoryrate_KeyPress(key);
        if (c.box == page->txtPulserate) page->txtPulserate_KeyPress(key);
        EXPECT_TRUE(boxes.allShown()) << c.box->objectName().toStdString() << " " << c.text;
        EXPECT_EQ(key == 0, c.movesOn) << c.box->objectName().toStdString() << " " << c.text;
    }
}

// The readings typed with Enter after each, as the chain leads: it ends on
// Save, and Enter there saves.
TEST_F(VitalSignsTest, EnterAlongTheReadingsEndsOnSaveAndSavesThere) {
    chart::VitalSignsPage* page = enter();
    chart->show();
    // Keyboard focus works only in a shown, active window, and the test follows the focus from box
    // to box.
    QApplication::setActiveWindow(chart);
    page->txtBloodPressure[0]->setFocus();
    // The order is systolic, diastolic, temperature, respiratory rate, pulse. The focused box is
    // asked for again before each key, so a broken chain would put a value in the wrong box; the
    // stored pulse of 88 would then differ.
    for (const char* typed : {"120", "80", "37.5", "20", "88"}) {
        QTest::keyClicks(QApplication::focusWidget(), typed);
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
    }
    // Checked before the last Enter, which would otherwise go to another control and save nothing.
    ASSERT_EQ(QApplication::focusWidget(), page->cmdSaveVitalSign);
    ui::Script none;
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
    ASSERT_EQ(readings(), 1);
    EXPECT_EQ(hospital.value("STATION..tbNurseVitalSigns", "BloodPressure").toString(), "120/80");
    EXPECT_EQ(hospital.value("STATION..tbNurseVitalSigns", "Pulserate").toString(), "88");
}

TEST_F(VitalSignsTest, ADiastolicAboveTheSystolicIsInvalid) {
    chart::VitalSignsPage* page = enter();
    fill(page, "80", "90", "");
    {
        ui::Script boxes{{"INVALID ENTRY.", ui::vbOKOnly}};
        int key = 13;
        // Index 1 is the diastolic box. The pair is compared when Enter leaves it, since both
        // values are known by then.
        page->txtBloodPressure_KeyPress(1, key);
        EXPECT_TRUE(boxes.allShown());
        // The key is not taken, so the focus stays on the diastolic for a correction.
        EXPECT_EQ(key, 13);
    }
    fill(page, "90", "90", "");
    ui::Script none;
    int key = 13;
    page->txtBloodPressure_KeyPress(1, key);
    EXPECT_EQ(key, 0) << "equal pressures pass";
}

TEST_F(VitalSignsTest, TypedKeysOtherThanDigitsPointAndSlashAreDropped) {
    chart::VitalSignsPage* page = enter();
    for (QLineEdit* box :
         {page->txtBloodPressure[0], page->txtTemperature, page->txtRespiratoryrate, page->txtPulserate}) {
        box->clear();
        // The letter and the blank are dropped, which leaves 37.5. The temperature box holds all
        // of it, while the others stop at three characters and end with "37.".
        QTest::keyClicks(box, "3a 7.5");
        EXPECT_EQ(box->text(), box == page->txtTemperature ? "37.5" : "37.")
            << box->objectName().toStdString();
    }
    QTest::keyClicks(page->txtO2Sat, "98 %");
    EXPECT_EQ(page->txtO2Sat->text(), "98 %") << "the oxygen saturation takes any text";
}

TEST_F(VitalSignsTest, TheSheetPrintsEveryReadingUnderThePatientOfTheHeader) {
    reading("2026-12-12 06:00:00", "118/76", "37.0");
    reading("2026-12-12 08:00:00", "120/80", "38.1");
    chart::VitalSignsPage* page = enter();
    ui::Script boxes{viewer()};
    page->cmdPrintVitalSigns_Click();
    EXPECT_TRUE(boxes.allShown());
    // Eight parameters are needed before fixed places in the list are read.
    ASSERT_EQ(ReportParams.size(), 8);
    EXPECT_EQ(ReportParams[0].toString(), "A0001");
    EXPECT_EQ(ReportParams[3].toString(), "A0001") << "the admission id twice";
    EXPECT_EQ(ReportParams[4].toString(), "H0001");
    EXPECT_EQ(viewerCaption, "Vital Signs");
    // The sheet gives the nurse's full name, where the grid shortens it to "R. MACAPAGAL".
    for (const char* seen : {"VITAL SIGNS SHEET", "DELA CRUZ ,JUAN PEREZ", "H0001", "301", "118/76", "38.1",
                             "ROSALINDA MACAPAGAL", "Readings: 2"})
        EXPECT_TRUE(printed.contains(seen)) << seen << "\n" << printed.toStdString();
    // The sheet runs from the oldest reading to the latest, the reverse of the grid, so the two
    // orders must not be taken from one another.
    EXPECT_LT(printed.indexOf("118/76"), printed.indexOf("120/80")) << "in the order taken";
}

}  // namespace
