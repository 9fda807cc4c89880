/*
 * Checks what the chart window shows and shares after it is opened on an admission, reloaded with
 * F5, or closed and opened again. Opening another admission clears the header and starts Timer1;
 * the load at the next tick fills the boxes and also globals such as DaysAdmitted, Membership and
 * the doctors' codes. ChartHeaderReadFor() tells whether the header of a number was read whole,
 * and actions that depend on it refuse until it was. Some tests hold back the tick or lock the
 * tables for one read, to see the state between opening and load.
 */
#include "chart_fixture.h"

#include "hospital_in_files.h"
#include "locked_for_one_read.h"
#include "unread_header.h"

#include "chart/chart_header_values.h"
#include "chart/frm_ht_wt.h"
#include "shared/dialogs/frm_requesting_doctor.h"

#include <QLabel>
#include <QTabWidget>
#include <QTextEdit>
#include <functional>

using ChartHeaderTest = ChartTest;

// The header must not depend on the tab asked for, so choosing, opening, comparing and unloading
// are repeated for three tabs.
TEST_F(ChartHeaderTest, OpensOnTheRequestedTabWithTheAdmissionsHeader) {
    for (int tab : {frmFinal::kSendRequests, frmFinal::kResults, frmFinal::kClinicalSummary}) {
        SCOPED_TRACE(tab);
        select("A0001", "H0001");
        RequestChartReload(true);
        frmFinal* chart = open("A0001", "H0001", tab);
        EXPECT_EQ(chart->tabSSTab1->currentIndex(), tab);
        EXPECT_EQ(chart->txtPatient->text(), "DELA CRUZ ,JUAN PEREZ");
        EXPECT_EQ(chart->txtSex->text(), "M");
        EXPECT_EQ(chart->txtStatus->text(), "MARRIED");
        EXPECT_EQ(chart->txtDob->text(), "05/04/1980");
        EXPECT_EQ(chart->txtAge->text(), "46");
        EXPECT_EQ(chart->txtRoom->text(), "301");
        EXPECT_EQ(chart->txtDateAdmitted->text(), "12/11/2026 10:15:00 PM");
        EXPECT_EQ(chart->txtDateDischarged->text(), "");
        // The attending doctors D01 and D02 go into boxes 2 and 3, the admitting doctor D03 into
        // box 1.
        EXPECT_EQ(chart->txtDoctor2->text(), "Dr. ANA L. REYES");
        EXPECT_EQ(chart->txtDoctor3->text(), "Dr. BEN CRUZ") << "below the edge, filled all the same";
        EXPECT_EQ(chart->txtDoctor1->text(), "Dr. CARL T. SY");
        EXPECT_EQ(chart->txtBloodType->text(), "O+");
        EXPECT_EQ(chart->txtAdiet->text(), "SOFT DIET");
        EXPECT_EQ(chart->txtHt->text(), "165");
        EXPECT_EQ(chart->txtWt->text(), "60");
        EXPECT_EQ(chart->txtDiagnosis->toPlainText(), "PNEUMONIA");
        EXPECT_EQ(chart->txtImpression->text(), "CAP-MR");
        EXPECT_EQ(chart->txtMannerOfAdmission->text(), "EMERGENCY ROOM");
        EXPECT_EQ(chart->lblPhilhealth[1]->text(), " PENSIONER");
        EXPECT_EQ(DaysAdmitted, 1) << "admitted the evening before: one day boundary, not 24 hours";
        // The globals are compared apart from the boxes, because a right box would not reveal a
        // stale global.
        EXPECT_EQ(Membership, "PENSIONER");
        EXPECT_EQ(ADMType, "ER");
        EXPECT_EQ(AttendingDoctor1Code, "D01");
        EXPECT_EQ(AttendingDoctor2Code, "D02");
        EXPECT_EQ(AdmittingDoctorCode, "D03");
        EXPECT_EQ(HeaderAddress, "12 RIZAL ST.");
        EXPECT_EQ(SelectedPatient.RoomClassID, "B");
        EXPECT_EQ(SelectedPatient.RoomRate, "1500.00");
        EXPECT_EQ(SelectedPatient.AdmissionDate, "12/11/2026 10:15:00 PM");
        // admit() stores no account number, so the patient's own hospital number stands in; the
        // statement of account calls such an account PERSONAL.
        EXPECT_EQ(SelectedPatient.AccountNumber, "H0001");
        ui::Unload(chart);
        // Destroys the unloaded window now, so the next pass does not start with one still waiting
        // to be deleted.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
}

// Calls OpenAdmission directly because open() would run the tick and hide the empty header in
// between.
TEST_F(ChartHeaderTest, HeaderLoadsAtTheNextTickNotInsideTheOpener) {
    frmFinal* chart = ui::forms().get<frmFinal>();
    chart->OpenAdmission("H0001", "A0001", frmFinal::kSendRequests);
    EXPECT_EQ(chart->txtPatient->text(), "");
    EXPECT_TRUE(chart->Timer1->isActive());
    tick(chart);
    EXPECT_FALSE(chart->Timer1->isActive()) << "one tick, then the timer stays off";
    EXPECT_EQ(chart->txtPatient->text(), "DELA CRUZ ,JUAN PEREZ");
}

// An out-patient's PhilHealth is looked up in tbMaster2 by hospital number. "Y" gives WITH-PHIC,
// "0" and a NULL column give NON-PHIC, but a missing row gives WITH-PHIC, so NULL and no row must
// not be treated alike.
TEST_F(ChartHeaderTest, OutPatientRegistrationShowsItsPhilHealthFromThePatient) {
    const struct {
        const char* id;
        const char* philhealth;  // nullptr: no row in tbMaster2
        bool nullColumn;
        const char* label;
    } cases[] = {
        {"000010B", "Y", false, " WITH-PHIC"},
        {"000011b", "0", false, " NON-PHIC"},
        {"000012B", nullptr, true, " NON-PHIC"},
        {"000013B", nullptr, false, " WITH-PHIC"},
    };
    int n = 0;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.id);
        // H100 to H103, one patient per case, so that no case finds the tbMaster2 row of another.
        const QString hospNum = QStringLiteral("H10%1").arg(n++);
        hospital.insert(
            "PATIENT_DATA..tbMaster",
            {{"HospNum", hospNum}, {"LastName", "LIM"}, {"FirstName", "ROSA"}, {"MiddleName", ""}});
        // Stored in capitals while the chart is opened with the number as written: 000011b must
        // find the row 000011B.
        hospital.insert("PATIENT_DATA..tbOutPatient", {{"IDNum", QString(c.id).toUpper()},
                                                       {"HospNum", hospNum},
                                                       {"AdmDate", "2026-12-12 08:00:00"},
                                                       {"DoctorID", "D01"},
                                                       {"Diagnosis", "ACUTE GASTRITIS"}});
        if (c.philhealth != nullptr)
            hospital.insert("PATIENT_DATA..tbMaster2", {{"Hospnum", hospNum}, {"Philhealth", c.philhealth}});
        else if (c.nullColumn)
            hospital.insert("PATIENT_DATA..tbMaster2", {{"Hospnum", hospNum}, {"Philhealth", db::Value()}});
        frmFinal* chart = open(c.id, hospNum);
        EXPECT_EQ(chart->lblPhilhealth[1]->text(), c.label);
        // The blank at the end is the one that parts first and middle name; it stays when the
        // middle name is empty.
        EXPECT_EQ(chart->txtPatient->text(), "LIM ,ROSA ");
        EXPECT_EQ(chart->txtRoom->text(), "OPD");
        EXPECT_EQ(chart->txtDoctor2->text(), "Dr. ANA L. REYES");
        EXPECT_EQ(chart->txtDiagnosis->toPlainText(), "ACUTE GASTRITIS");
        EXPECT_EQ(DaysAdmitted, 0) << "registered today";
        ui::Unload(chart);
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
}

TEST_F(ChartHeaderTest, InPatientWithoutMembershipIsNonPhic) {
    // Membership decides for an in-patient. H0002 has no row in tbMaster2, which for an
    // out-patient would have given WITH-PHIC.
    frmFinal* chart = open("A0002", "H0002");
    EXPECT_EQ(chart->lblPhilhealth[1]->text(), " NON-PHIC");
}

// Nothing of the patient before stays beside a number the hospital does not know.
TEST_F(ChartHeaderTest, UnknownAdmissionLeavesTheHeaderEmptySilently) {
    // A known patient is loaded first, or there would be nothing for the second opening to clear.
    frmFinal* chart = open("A0001", "H0001");
    ui::Script none;
    chart->OpenAdmission("H0009", "A0009", frmFinal::kSendRequests);
    tick(chart);
    EXPECT_EQ(chart->txtPatient->text(), "");
    EXPECT_EQ(chart->txtRoom->text(), "");
    EXPECT_EQ(DaysAdmitted, 0);
    EXPECT_EQ(Membership, "");
    EXPECT_EQ(AttendingDoctor1Code, "");
    EXPECT_EQ(chart->lblPhilhealth[1]->text(), " ");
    EXPECT_FALSE(ChartHeaderReadFor("A0009"));
    // The window now stands on another number, so its earlier read of A0001 no longer counts
    // either.
    EXPECT_FALSE(ChartHeaderReadFor("A0001"));
    EXPECT_TRUE(none.allShown());
}

TEST_F(ChartHeaderTest, ValuesGoIntoTheStatementsQuoted) {
    frmFinal* chart = ui::forms().get<frmFinal>();
    connection().clearStatementLog();
    chart->OpenAdmission("H'1", "A'1", frmFinal::kSendRequests);
    // The row may come after OpenAdmission because the header is read at the tick. In the SQL
    // literal the apostrophe is doubled, A'1 becoming 'A''1'; passed as it is, it would end the
    // literal early.
    hospital.insert("PATIENT_DATA..tbPatient", {{"IDNum", "A'1"}, {"HospNum", "H'1"}});
    tick(chart);
    EXPECT_TRUE(connection().statementLog().filter("Idnum = 'A''1'").size() == 1)
        << connection().statementLog().join("\n").toStdString();
    EXPECT_EQ(connection().statementLog().filter("Hospnum = 'H''1'").size(), 0)
        << "in-patients skip the PhilHealth query";
}

// The opening of the chart and F5 are the nurse's own reads: another
// station's lock that outlasts her wait is told, never passed over.
TEST_F(UnreadHeaderTest, TheOpeningAndF5TellALockAndTheHeaderIsReadOnlyWhole) {
    frmFinal* chart = open("A0001", "H0001");
    EXPECT_TRUE(ChartHeaderReadFor("a0001 "));

    // Form_KeyDown takes the code by reference and sets it to 0, so each press needs a fresh
    // variable.
    const auto pressF5 = [chart] {
        int f5 = 116;
        chart->Form_KeyDown(f5, 0);
    };
    // F5 on the same admission: what it read stands, and stays its own.
    pressF5();
    ui::Script told{HeldForReading()};
    {
        // The key only started the timer; the read happens inside tick(), so the lock is held
        // around it. waited() proves that the read met the lock, without which the unchanged
        // header below would say nothing.
        const LockedForOneRead lock(connection(), folder.path(), QStringLiteral("PATIENT_DATA"));
        tick(chart);
        EXPECT_TRUE(lock.waited());
    }
    EXPECT_TRUE(told.allShown());
    EXPECT_EQ(chart->txtPatient->text(), "DELA CRUZ ,JUAN PEREZ");
    EXPECT_TRUE(ChartHeaderReadFor("A0001"));

    // Another admission: cleared at once, unread until F5 reads it.
    openAdmissionUnderALock(*chart, "H0002", "A0002");
    for (const QLineEdit* box : {chart->txtPatient, chart->txtRoom, chart->txtDoctor2, chart->txtDateAdmitted,
                                 chart->txtBloodType, chart->txtAdiet, chart->txtHt, chart->txtWt})
        EXPECT_EQ(box->text(), "") << box->objectName().toStdString();
    EXPECT_EQ(chart->txtDiagnosis->toPlainText(), "");
    EXPECT_EQ(chart->lblPhilhealth[1]->text(), " ");
    EXPECT_EQ(Membership, "");
    EXPECT_EQ(ADMType, "");
    EXPECT_EQ(AttendingDoctor1Code, "") << "the requesting doctor offers nobody's";
    EXPECT_EQ(HeaderAddress, "");
    EXPECT_EQ(PatientSearch->Admission.IDNumber, "") << "the patient object holds nobody, not DELA CRUZ";
    EXPECT_FALSE(ChartHeaderReadFor("A0002"));

    // Height and weight, open on the chart, save nothing against the number.
    auto* heightWeight = ui::forms().get<frmHtWt>();
    // 170 and 70 differ from the stored 165 and 60, so a save that slipped through would show in
    // the table.
    heightWeight->txtHeight[0]->setText("170");
    heightWeight->txtHeight[1]->setText("70");
    ui::Script refused{UnreadChartHeader()};
    heightWeight->cmdOption_Click(0);
    EXPECT_TRUE(refused.allShown());
    EXPECT_EQ(hospital.value("PATIENT_DATA..tbPatientHistory", "Height", "IDNum = 'A0002'").toString(),
              "165");

    ui::Script none;
    // The lock is gone, so the same key now loads the header, and the empty script expects no box.
    pressF5();
    tick(chart);
    EXPECT_EQ(chart->txtPatient->text(), "SANTOS ,JUAN PEREZ");
    EXPECT_TRUE(ChartHeaderReadFor("A0002"));
    EXPECT_TRUE(none.allShown());
    // ChartTest::TearDown unloads only frmFinal, so this window is unloaded here.
    ui::Unload(heightWeight);
}

// The read belongs to the chart window that made it: a chart closed (by its
// Exit, or by a room transfer's unload) and opened again on the same patient
// under another station's lock is unread, and what copies its header waits.
TEST_F(UnreadHeaderTest, AChartOpenedAgainOnTheSamePatientIsUnreadUntilItsOwnLoad) {
    // Exit asks first and is answered Yes, the other way unloads without a question; both must
    // drop the read.
    const struct {
        const char* how;
        std::function<void(frmFinal&)> close;
    } closings[] = {
        {"Exit",
         [](frmFinal& chart) {
             ui::Script asked{{"Do you want to Exit?", ui::vbYesNo + ui::vbQuestion, "Message", ui::vbYes}};
             chart.cmdExit->click();
             EXPECT_TRUE(asked.allShown());
         }},
        {"room transfer", [](frmFinal& chart) { ui::Unload(&chart); }},
    };
    for (const auto& [how, close] : closings) {
        SCOPED_TRACE(how);
        close(*open("A0001", "H0001"));
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        EXPECT_FALSE(ChartHeaderReadFor("A0001"));

        frmFinal* chart = ui::forms().get<frmFinal>();
        // With the same number again, a read remembered by number alone would pass off the closed
        // window's values as current.
        openAdmissionUnderALock(*chart, "H0001", "A0001");
        EXPECT_EQ(chart->txtPatient->text(), "");
        EXPECT_FALSE(ChartHeaderReadFor("A0001"));
        EXPECT_EQ(Membership, "") << "nothing the window before read stands for this one";
        ui::Script refused{UnreadChartHeader()};
        chart->cmdNextPatient_Click(0);
        EXPECT_TRUE(refused.allShown());
        EXPECT_FALSE(ui::isLoaded<frmHtWt>());
        ui::Unload(chart);
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
}
