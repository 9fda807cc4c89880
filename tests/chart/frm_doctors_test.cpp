// The patient's doctors through the chart's button and the window itself:
// the rows it reads, the one-transaction save with the station log, a failure
// before and after its commit, rows an older procedure does not take, and the
// client layouts.
#include "after_commit_sweep.h"
#include "chart_fixture.h"
#include "statement_count.h"

#include "chart/frm_doctors.h"
#include "localdb/procedures/procedures.h"
#include "platform/db/sql_text.h"
#include "platform/db/sqlite/procedures.h"
#include "platform/inhouse/search_objects.h"
#include "platform/ui/flex_grid.h"
#include "shared/settings.h"
#include "unreadable_read.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QToolButton>

#include <algorithm>

namespace {

// The box a finished save shows, compared word for word; a test that scripts it expects the save
// to have been committed first.
const QString kUpdated = QStringLiteral("Successfully updated patient's doctors.");

}  // namespace

// Opens the doctors' window on patient A0001, whose doctors the set-up spreads over the rows: D04
// as the referring doctor and attending doctor 9, D03 as attending doctor 3. The tests either call
// the window's handlers directly or go through the chart's button, then compare the boxes shown,
// the statements sent and the rows left in the tables.
class DoctorsTest : public ChartTest {
protected:
    void SetUp() override {
        ChartTest::SetUp();
        // The search object gets its connection before the global pointer is set to it. The object
        // belongs to the fixture, so TearDown must clear the pointer again or it would outlive
        // what it points to.
        codeSearch_.Connection = &connection();
        CodeSearch = &codeSearch_;
        // ClientName is global and picks the window's layout; it is cleared before and after each
        // test so that one client's layout does not carry over into the next test.
        ClientName.clear();
        hospital.insert(
            "BUILD_FILE..tbCoDoctor",
            {{"DoctorID", "D04"}, {"LastName", "LIM"}, {"FirstName", "DINA"}, {"MiddleName", "GO"}});
        connection().execute(
            "UPDATE PATIENT_DATA..tbPatient SET ReferringDr = 'D04', AttendingDr3 = 'D03', "
            "AttendingDr9 = 'D04' WHERE IDNum = 'A0001'");
    }
    void TearDown() override {
        // The windows close first, while the search object and the base fixture's connection are
        // still there for them.
        ui::UnloadAllForms();
        CodeSearch = nullptr;
        ClientName.clear();
        localdb::registerDoctorProcedures();  // a test may have put an older procedure in place
        ChartTest::TearDown();
    }

    // Sets the patient before calling Form_Activate, because the load reads the doctors of IdNum.
    // The window is never shown modally here. A save that succeeds unloads it, so a pointer from
    // an earlier call must not be used after such a save; call this again instead.
    frmDoctors* openWindow(const QString& idNum = "A0001") {
        auto* window = ui::forms().get<frmDoctors>();
        window->IdNum = idNum;
        window->PName = "DELA CRUZ ,JUAN PEREZ";
        window->Form_Activate();
        return window;
    }

    QStringList codesOf(const frmDoctors& window) {
        QStringList codes;
        for (const QLineEdit* box : window.txtDoctor) codes << box->text();
        return codes;
    }

    inhouse::clsCodeSearch codeSearch_;
};

TEST_F(DoctorsTest, RowsShowThisAdmissionsDoctorsEvenWhenTheListChoseAnotherPatient) {
    // The chart's selection is on A0002 while the window is given A0001, so a load that went by
    // the selection would show the wrong patient's doctors.
    select("A0002", "H0002");
    frmDoctors* window = openWindow();
    EXPECT_EQ(window->txtDoctor[0]->text(), "D01");
    EXPECT_EQ(window->lblDoctorName[0]->text(), "Dr. ANA L. REYES");
    EXPECT_EQ(window->txtDoctor[1]->text(), "D02");
    EXPECT_EQ(window->txtDoctor[2]->text(), "D03");
    EXPECT_EQ(window->lblDoctorName[2]->text(), "SY, CARL TAN");
    EXPECT_EQ(window->txtDoctor[5]->text(), "D03");
    EXPECT_EQ(window->txtDoctor[6]->text(), "D04");
    // Attending doctor 3 sits in row 2 but attending doctor 9 in row 10, so a row cannot be worked
    // out from the column's number by one fixed offset.
    EXPECT_EQ(window->txtDoctor[10]->text(), "D04") << "attending doctor 9";
    EXPECT_EQ(window->lblDoctorName[10]->text(), "LIM, DINA GO");
    EXPECT_EQ(window->txtDoctor[3]->text(), "");
    EXPECT_EQ(window->lblPatient[0]->text(), " Patient : DELA CRUZ ,JUAN PEREZ");
    // Row 0 can be neither typed in nor searched, yet its doctor is still sent with every save as
    // the first code.
    EXPECT_TRUE(window->txtDoctor[0]->isReadOnly());
    EXPECT_FALSE(window->cmdDoc[0]->isEnabled());
    // Row 16 is the last of the 17; with the current procedure it is saved too, unlike with the
    // shorter one tested further down.
    EXPECT_TRUE(window->rowSaved(16));
    EXPECT_FALSE(window->lblDateEncoded[1]->isVisibleTo(window)) << "the standard layout shows no dates";

    // A typed code loses its name until it is searched.
    window->txtDoctor[3]->setText("D0");
    EXPECT_EQ(window->lblDoctorName[3]->text(), "");
    window->txtDoctor[3]->setText("D02");
    window->txtDoctor_KeyDown(3, 13);
    // Names read last, first, middle, as in "LIM, DINA GO"; the space at the end stays when no
    // middle name follows.
    EXPECT_EQ(window->lblDoctorName[3]->text(), "CRUZ, BEN ");
}

TEST_F(DoctorsTest, SaveWritesTheDoctorsAndTheLogTogetherThenTheHeaderShowsThem) {
    frmFinal* chart = open("A0001", "H0001");
    // The log's length before the action; mid(mark) later gives just the statements sent from here
    // on.
    const qsizetype mark = connection().statementLog().size();
    // The entries are used up in order: the function stands in for the nurse once the chart opens
    // the window, and the validation and the notice are answered from inside it, when it calls
    // cmdOption_Click.
    ui::Script script{ui::Script::dialog("frmDoctors",
                                         [](QDialog& dialog) {
                                             auto& window = static_cast<frmDoctors&>(dialog);
                                             window.Form_Activate();
                                             window.txtDoctor[1]->setText("D03");
                                             window.txtDoctor[2]->clear();
                                             window.cmdOption_Click(0);
                                             return int(QDialog::Accepted);
                                         }),
                      validation("N0102"),
                      {kUpdated, ui::vbInformation, "Notification"}};
    chart->showPatientDoctors();
    EXPECT_TRUE(script.allShown());
    EXPECT_FALSE(ui::isLoaded<frmDoctors>());

    const QStringList sent = connection().statementLog().mid(mark);
    // All 17 rows are sent in row order after the patient's number, blanks included: row 1 now
    // D03, row 2 emptied, rows 5, 6 and 10 as they were loaded. Leaving out a blank would move
    // every later doctor one place up.
    EXPECT_TRUE(
        sent.contains(" STATION..sp_Nurse_Update_Patient_Doctors 'A0001','D01','D03','','','','D03','D04','',"
                      "'','','D04','','','','','',''"))
        << sent.join('\n').toStdString();
    // The log holds the same 17 codes joined by commas, so 16 commas even where rows are blank,
    // and is signed by the user validated for this save.
    EXPECT_TRUE(sent.contains(
        " STATION..sp_Save_Station_Logs 'A0001','D01,D03,,,,D03,D04,,,,D04,,,,,, - DOCTORS','N0102','TLM'"));
    EXPECT_EQ(hospital.value("PATIENT_DATA..tbPatient", "AttendingDr2", "IDNum = 'A0001'").toString(), "D03");
    // A cleared box is stored as NULL, not as an empty code.
    EXPECT_TRUE(hospital.value("PATIENT_DATA..tbPatient", "AttendingDr3", "IDNum = 'A0001'").isNull());
    EXPECT_EQ(hospital.value("STATION..tbStationLogs", "UserID", "Idnum = 'A0001'").toString(), "N0102");
    EXPECT_EQ(chart->txtDoctor3->text(), "Dr. CARL T. SY") << "the header reads the saved second attending";
}

// Every statement of the save failing in turn, the station log's and those its
// procedures run included: nothing stays, the nurse is told, the window keeps
// the edit, and saving again posts the change and its log once.
TEST_F(DoctorsTest, ASaveFailingAtAnyStatementLeavesNothingAndARetryPostsOnce) {
    const auto secondAttending = [this] {
        return hospital.value("PATIENT_DATA..tbPatient", "AttendingDr2", "IDNum = 'A0001'").toString();
    };
    // The statements of a whole save and of the admission read after its commit;
    // the change is put back after it.
    frmDoctors* window = openWindow();
    window->txtDoctor[1]->setText("D04");
    int whole = 0;
    {
        ui::Script script{validation("N0102"), {kUpdated, ui::vbInformation, "Notification"}};
        // Counts every statement of a save that works, the read after the commit included.
        whole = StatementsOf(connection(), [window] { window->cmdOption_Click(0); });
        EXPECT_TRUE(script.allShown());
    }
    // Counts that read alone, so that it can be taken off the total below.
    const int after = StatementsOf(connection(), [] { PatientSearch->Admission.Refresh(); });
    // The counts mean something only if the measured save really went through, so the test stops
    // here if it did not.
    ASSERT_EQ(hospital.count("STATION..tbStationLogs"), 1);
    // Puts back D02 and an empty log, the state each failed round below must be found in.
    connection().execute("UPDATE PATIENT_DATA..tbPatient SET AttendingDr2 = 'D02' WHERE IDNum = 'A0001'");
    connection().execute("DELETE FROM STATION..tbStationLogs");

    // The measured save unloaded its window, so the edit is made again in a new one.
    window = openWindow();
    window->txtDoctor[1]->setText("D04");
    // Goes through the statements before the read only: if a save sent 8 and the read 2, k would
    // run from 1 to 6. A failure in the read comes after the commit and is told differently, which
    // the next test covers.
    for (int k = 1; k <= whole - after; ++k) {
        SCOPED_TRACE(k);
        // The count starts at the next statement sent. The doctor is not typed again between
        // rounds, since the window has to keep the edit through each failure.
        connection().failStatement(k, db::Error(QStringLiteral("Lock request time out period exceeded.")));
        ui::Script script{validation("N0102"),
                          {"Lock request time out period exceeded.\n\nPlease notify your IT department.",
                           ui::vbInformation, "Notification"}};
        window->cmdOption_Click(0);
        EXPECT_TRUE(script.allShown());
        EXPECT_FALSE(connection().inTransaction());
        EXPECT_EQ(secondAttending(), "D02");
        EXPECT_EQ(hospital.count("STATION..tbStationLogs"), 0);
        // Stops the test if the window is gone, as the next line reads one of its boxes.
        ASSERT_TRUE(ui::isLoaded<frmDoctors>()) << "the window stays with the edit";
        EXPECT_EQ(window->txtDoctor[1]->text(), "D04");
    }
    ui::Script script{validation("N0102"), {kUpdated, ui::vbInformation, "Notification"}};
    window->cmdOption_Click(0);
    EXPECT_TRUE(script.allShown());
    EXPECT_EQ(secondAttending(), "D04");
    // One row after all the failed rounds and this save: none of the rounds left a log behind.
    EXPECT_EQ(hospital.count("STATION..tbStationLogs"), 1);
}

// The admission read again after the doctors are committed: whatever fails
// there, the nurse reads that they were saved, and the change is logged once.
TEST_F(DoctorsTest, EveryStatementAfterTheCommitFailingOrLockedIsToldAsSaved) {
    frmDoctors* window = nullptr;
    // The sweep is handed the steps to open and edit, to save, and to count the log rows. The
    // window pointer is captured by reference so that the save works on the window the opening
    // step made last.
    SweepAfterCommit(connection(), {"patient's doctors",
                                    [this, &window] {
                                        window = openWindow();
                                        window->txtDoctor[1]->setText("D04");
                                    },
                                    [&window] { window->cmdOption_Click(0); },
                                    [this] { return hospital.count("STATION..tbStationLogs"); },
                                    {validation("N0102")},
                                    QStringLiteral("The patient's doctors were saved")});
}

TEST_F(DoctorsTest, GivingUpTheValidationWritesNothingAndKeepsTheWindow) {
    frmDoctors* window = openWindow();
    window->txtDoctor[1]->setText("D04");
    const qsizetype mark = connection().statementLog().size();
    // An empty user stands for a validation the nurse gave up.
    ui::Script script{validation("")};
    window->cmdOption_Click(0);
    EXPECT_TRUE(script.allShown());
    // Not one statement goes out, so the user is asked before the save touches the database.
    EXPECT_TRUE(connection().statementLog().mid(mark).isEmpty());
    EXPECT_TRUE(ui::isLoaded<frmDoctors>());
    EXPECT_EQ(window->txtDoctor[1]->text(), "D04");
}

TEST_F(DoctorsTest, RowsAnOlderProcedureCannotTakeAreLockedAndItGetsTenDoctors) {
    // A hospital whose procedure still takes the admission and the first ten doctors only.
    std::vector<db::ProcParam> params{{"@IdNum", db::ParamType::VarChar, 15, {}, false}};
    // With @IdNum this makes 11 parameters, which leaves room for ten doctors, rows 0 to 9.
    for (int i = 1; i <= 10; ++i)
        params.push_back({QString("@Dr%1").arg(i), db::ParamType::VarChar, 10, {}, false});
    // Takes the place of the current procedure of that name until TearDown registers it again. It
    // must be in place before the window opens, because the load is what finds out how many
    // doctors the update takes.
    db::ProcedureRegistry::instance().add(
        {"STATION", "sp_Nurse_Update_Patient_Doctors", params, [](db::ProcContext& context) {
             // Writing one column is enough here, as the test looks at the call sent and not at
             // the other doctors stored.
             context.exec(
                 "UPDATE PATIENT_DATA..tbPatient SET AttendingDr2 = " + db::quote(context.text("@Dr2")) +
                 " WHERE IDNum = " + db::quote(context.text("@IdNum")));
             return db::ResultSet();
         }});
    frmDoctors* window = openWindow();
    for (int row = 10; row < 17; ++row) {
        EXPECT_TRUE(window->txtDoctor[row]->isReadOnly()) << row;
        EXPECT_FALSE(window->cmdDoc[row]->isEnabled()) << row;
    }
    EXPECT_FALSE(window->txtDoctor[9]->isReadOnly());
    EXPECT_EQ(window->txtDoctor[10]->text(), "D04") << "still shown";
    window->txtDoctor_KeyDown(10, 13);  // a locked row opens no search either

    const qsizetype mark = connection().statementLog().size();
    ui::Script script{validation("N0102"), {kUpdated, ui::vbInformation, "Notification"}};
    window->cmdOption_Click(0);
    EXPECT_TRUE(script.allShown());
    // Ten codes follow the patient's number, so the D04 of row 10 is shown but not sent; with all
    // 17 the procedure would be given more arguments than it has.
    EXPECT_TRUE(connection().statementLog().mid(mark).contains(
        " STATION..sp_Nurse_Update_Patient_Doctors 'A0001','D01','D02','D03','','','D03','D04','','',''"));
}

// A read of the window's load that fails: which procedure reads the rows, how
// many doctors the update takes, the rows themselves. Each decides what Save
// would send, so the window closes after the standard error, and the doctor
// the nurse would have added is never reported saved.
TEST_F(DoctorsTest, AFailedReadOfTheLoadClosesTheWindowWithTheStandardError) {
    const QString timeOut = QStringLiteral("Lock request time out period exceeded.");
    // The load's statements as a clean opening sends them.
    connection().clearStatementLog();
    // A clean opening records the order of the load's statements, from which the place of each
    // read is taken.
    openWindow();
    const QStringList load = connection().statementLog();
    ui::UnloadAllForms();
    for (const char* read :
         {"select 1 from sys.procedures", "select COUNT(1) as ParamCount", "STATION..Nurse_LoadPxDoctors"}) {
        SCOPED_TRACE(read);
        const auto at = std::find_if(load.begin(), load.end(), [&](const QString& statement) {
            return statement.startsWith(QLatin1String(read));
        });
        // If a read is worded differently one day, the test stops here instead of failing some
        // other statement.
        ASSERT_NE(at, load.end()) << load.join('\n').toStdString();
        frmFinal* chart = open("A0001", "H0001");
        const qsizetype mark = connection().statementLog().size();
        ui::Script script{ui::Script::dialog("frmDoctors",
                                             [&](QDialog& dialog) {
                                                 auto& window = static_cast<frmDoctors&>(dialog);
                                                 // Set inside the window's function, after the chart
                                                 // has opened, so that the chart's own statements do
                                                 // not use up the count. The place is counted from 1,
                                                 // hence the + 1: a read found at index 0 is
                                                 // statement 1.
                                                 connection().failStatement(int(at - load.begin()) + 1,
                                                                            db::Error(timeOut));
                                                 window.Form_Activate();
                                                 // A closed window must not be touched. The lines
                                                 // below run only if it wrongly stayed open; they try
                                                 // the save, which the check of the sent statements
                                                 // would then catch.
                                                 if (!ui::isLoaded<frmDoctors>())
                                                     return int(QDialog::Rejected);
                                                 window.txtDoctor[11]->setText("D02");
                                                 window.cmdOption_Click(0);
                                                 return int(QDialog::Accepted);
                                             }),
                          StandardErrorOf(timeOut)};
        chart->showPatientDoctors();
        EXPECT_TRUE(script.allShown());
        EXPECT_FALSE(ui::isLoaded<frmDoctors>());
        for (const QString& sent : connection().statementLog().mid(mark))
            EXPECT_FALSE(sent.contains("STATION..sp_Nurse_Update_Patient_Doctors")) << sent.toStdString();
        EXPECT_EQ(hospital.count("STATION..tbStationLogs"), 0);
        ui::UnloadAllForms();
    }
}

TEST_F(DoctorsTest, AClientHospitalSeesTheChangeDatesAndItsOwnLabels) {
    // Set before the window opens, since the load lays out the rows by it.
    ClientName = QStringLiteral("ZOLB");
    // The log's column numbers are not the row numbers: DR2 dates row 1, but DR16 dates row 5.
    hospital.insert("STATION..tbUpdateDrLogs",
                    {{"IDNUM", "A0001"}, {"DR2", "2026-12-10 08:00:00"}, {"DR16", "2026-12-11 09:00:00"}});
    frmDoctors* window = openWindow();
    EXPECT_EQ(window->lblDoctors[0]->text(), "Attending Dr.");
    EXPECT_EQ(window->lblDoctors[1]->text(), "Referral 1");
    EXPECT_EQ(window->lblDoctors[16]->text(), "Referral 14");
    // Row 0 carries the heading of the date column in place of a date.
    EXPECT_EQ(window->lblDateEncoded[0]->text(), "DATE REFERRED");
    EXPECT_EQ(window->lblDateEncoded[1]->text(), "12/10/2026");
    EXPECT_EQ(window->lblDateEncoded[5]->text(), "12/11/2026");
    EXPECT_EQ(window->lblDateEncoded[2]->text(), "");
    EXPECT_TRUE(window->lblDateEncoded[1]->isVisibleTo(window));
    EXPECT_FALSE(window->txtDoctor[6]->isVisibleTo(window)) << "no referring doctor row";
    // Hiding the row must not empty it, because a save sends every row and a blank would wipe the
    // referring doctor.
    EXPECT_EQ(window->txtDoctor[6]->text(), "D04") << "but its doctor is kept for the save";
    EXPECT_FALSE(window->txtCPNo[1]->isVisibleTo(window));
}
