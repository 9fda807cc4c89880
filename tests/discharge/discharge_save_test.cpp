// The discharge list's save: the road from a sent order to a discharged
// patient, the 24-hour PhilHealth rule and its F2 override, the refusals,
// the save-only mode, and each statement of a save failing in turn.
#include "after_commit_sweep.h"
#include "discharge_list_fixture.h"

#include "localdb/procedures/procedures.h"
#include "statement_count.h"
#include "unreadable_read.h"
#include "unreadable_settings.h"

#include <QComboBox>
#include <QGroupBox>
#include <QLineEdit>
#include <QMap>
#include <QRadioButton>
#include <QTabWidget>
#include <QTest>

namespace {

const QString kStayMessage = QStringLiteral(
    "PhilHealth requires a 24 hour hospital stay: you may not proceed until the time has expired.");
const QString kWarning = QStringLiteral("The patient is about to be discharged. Do you want to proceed?");
const QString kNotValidated = QStringLiteral(
    "Selected patient will not be discharged. \r\nAre you sure you want to discharge this patient?");
const QString kDischarged = QStringLiteral("Patient successfully discharged.");
const QString kOverrideWarning = QStringLiteral(
    "Using this feature will allow you to discharge PhilHealth or non-PhilHealth patients. \r\nPhilHealth "
    "requires that patients be confined for at least 24 hours in order to avail PhilHealth benefits.\r\n\r\n"
    "Please verify first from the patient if he/she has PhilHealth benefits before discharging.\r\n\r\nTo "
    "proceed, click Yes. You will have to provide again your login information for verification.");

class DischargeSaveTest : public DischargeListTest {
protected:
    // The station's patient list: each admission with its discharge date ("" while in house).
    QMap<QString, QString> stationList() {
        db::Recordset rs =
            connection().execute(QStringLiteral("STATION..sp_Get_NIRA_PatientList 'C','','',''"));
        QMap<QString, QString> listed;
        for (; !rs.eof(); rs.moveNext())
            listed.insert(rs[QStringLiteral("ADM. Num.")].toString().trimmed(),
                          rs[QStringLiteral("Discharged Date")].isNull()
                              ? QString()
                              : rs[QStringLiteral("Discharged Date")].toDateTime().toString(Qt::ISODate));
        return listed;
    }
    bool waitsForDischarge() {
        return !connection()
                    .execute(QStringLiteral("Station..sp_Nurse_Get_Patient_ForDischarge 'TLM'"))
                    .eof();
    }
    db::Value patientColumn(const char* column, const QString& idNum = QStringLiteral("A0001")) {
        return hospital.value("PATIENT_DATA..tbPatient", column, QStringLiteral("IDNum = '%1'").arg(idNum));
    }
    void insured() {
        connection().execute(
            QStringLiteral("UPDATE PATIENT_DATA..tbPatient2 SET PHICMember = 1 WHERE IDNum = 'A0001'"));
        setStationSetting(QStringLiteral("PHICOneDay"), true);
    }
    // Result "Improved", disposition "Discharged".
    frmDischargeComm& readyToDischarge() {
        frmDischargeComm& window = loadPatient();
        window.optResults[1]->click();
        window.optDisposition[0]->click();
        return window;
    }
    static ui::Script::Entry yes(const QString& prompt, int style, const QString& title) {
        return {prompt, style, title, ui::vbYes};
    }
    // A0002's discharge notice, so that the list holds a second row.
    void listSecondPatient() {
        hospital.insert("STATION..tbNurseDischargeNotice", {{"IDNum", "A0002"},
                                                            {"RecordStatus", "P"},
                                                            {"NoticeDate", "2026-12-12 07:00:00"},
                                                            {"StationID", "TLM"},
                                                            {"GoodUpTo", "2026-12-12 09:45:00"}});
    }
    // The save answered as the nurse does: Yes to the warning, a validated user, told it is done.
    void discharge(frmDischargeComm& window) {
        ui::Script boxes{yes(kWarning, ui::vbYesNo + ui::vbCritical, "WARNING"),
                         validation(),
                         {kDischarged, ui::vbInformation, kNotification}};
        window.lblExit_Click(1);
        EXPECT_TRUE(boxes.allShown());
    }
};

TEST_F(DischargeSaveTest, TheSentOrderLeadsToADischargedPatientWhoLeavesTheStationsLists) {
    ASSERT_EQ(stationList().value("A0001", "absent"), "");
    frmDischargeComm& window = readyToDischarge();
    window.txtFinalDiagnosis->setPlainText(QStringLiteral("PNEUMONIA, MODERATE RISK; PATIENT'S ASTHMA"));
    discharge(window);
    EXPECT_EQ(patientColumn("DischDate").toDateTime(), kServerNow);
    EXPECT_EQ(patientColumn("ResultID").toString(), "2");
    EXPECT_EQ(patientColumn("DispositionID").toString(), "1");
    EXPECT_EQ(patientColumn("DischargedBy").toString(), "N0101");
    EXPECT_FALSE(patientColumn("BillingDate").isNull());
    EXPECT_EQ(
        hospital.value("PATIENT_DATA..tbPatientHistory", "FinalDiagnosis", "IDNum = 'A0001'").toString(),
        "PNEUMONIA, MODERATE RISK; PATIENT'S ASTHMA");
    EXPECT_EQ(
        stationLogs("Idnum = 'A0001' AND UserID = 'N0101' AND StationID = 'TLM' AND Remarks = "
                    "'Discharged patient; Saved Result: 2;Saved Final Diagnosis: PNEUMONIA, MODERATE RISK; "
                    "PATIENT''S ASTHMA;Saved Disposition: 1;Saved Reason: ;Saved TransferTo: '"),
        1);
    // No longer among those in house: listed with its discharge until the day after.
    EXPECT_EQ(stationList().value("A0001"), "2026-12-12T09:30:00");
    EXPECT_FALSE(waitsForDischarge());
    // Back at the list, which is empty now.
    EXPECT_EQ(window.DcrIdNum, "");
    EXPECT_FALSE(window.mshFlexDcrList->isEnabled());
}

TEST_F(DischargeSaveTest, AnInsuredPatientUnderADayIsRefusedUntilTheOverrideOnF2) {
    insured();
    frmDischargeComm& window = readyToDischarge();
    {
        ui::Script boxes{{kStayMessage, ui::vbInformation, kNotification}};
        window.lblExit_Click(1);
        EXPECT_TRUE(boxes.allShown());
        EXPECT_TRUE(patientColumn("DischDate").isNull());
    }
    ui::Script boxes{
        validation(QStringLiteral("N0102")),
        yes(kOverrideWarning, ui::vbYesNo + ui::vbExclamation + ui::vbDefaultButton2, "Important Message"),
        yes(kWarning, ui::vbYesNo + ui::vbCritical, "WARNING"),
        validation(),
        {kDischarged, ui::vbInformation, kNotification}};
    window.Form_KeyDown(Qt::Key_F2, Qt::NoModifier);
    EXPECT_TRUE(boxes.allShown());
    EXPECT_EQ(
        stationLogs("Idnum = 'A0001' AND UserID = 'N0102' AND Remarks = 'ALLOW DISCHARGE PHIC PATIENT LESS "
                    "THAN ONE DAY STAY: ALLOWED'"),
        1);
    EXPECT_EQ(patientColumn("DischDate").toDateTime(), kServerNow);
    EXPECT_FALSE(window.AllowPHICOverride);
}

// Whether the patient is insured cannot be read: the 24-hour rule cannot be
// passed over on that, so the save stops with the error, unwritten.
TEST_F(DischargeSaveTest, AnUnreadablePhilHealthCheckStopsTheSaveWithTheStandardError) {
    insured();
    frmDischargeComm& window = readyToDischarge();
    const UnreadableProcedure unreadable(QStringLiteral("STATION..CheckIfValidPHICPatient"));
    connection().clearStatementLog();
    ui::Script boxes{unreadable.standardError()};
    window.lblExit_Click(1);
    EXPECT_TRUE(boxes.allShown());
    EXPECT_TRUE(patientColumn("DischDate").isNull());
    EXPECT_EQ(stationLogs(), 0);
    // Past the settings' reads, only the failed question was sent.
    EXPECT_EQ(WritesIn(connection().statementLog()),
              QStringList{QStringLiteral("STATION..CheckIfValidPHICPatient 'A0001'")});
}

TEST_F(DischargeSaveTest, TheStayIsNotAskedOfAPatientWhoDiedOrLeftOtherwise) {
    insured();
    struct Case {
        int result;
        int disposition;
    } cases[] = {{3, 0}, {1, 1}, {1, 2}, {1, 4}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.disposition);
        frmDischargeComm& window = loadPatient();
        window.optResults[c.result]->click();
        window.optDisposition[c.disposition]->click();
        window.txtReason->setPlainText(QStringLiteral("THE FAMILY ASKED FOR IT"));
        window.txtTransferTo->setText(QStringLiteral("CEBU DOCTORS"));
        // The stay is not asked: the save goes on to its warning.
        ui::Script boxes{{kWarning, ui::vbYesNo + ui::vbCritical, "WARNING", ui::vbNo}};
        window.lblExit_Click(1);
        EXPECT_TRUE(boxes.allShown());
        ui::Unload(&window);
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
}

TEST_F(DischargeSaveTest, F2CancelledIsLoggedAsDeniedAndF2ThenNoClearsTheOverride) {
    insured();
    frmDischargeComm& window = openList();
    {
        ui::Script boxes{validation(QString())};
        window.Form_KeyDown(Qt::Key_F2, Qt::NoModifier);
        EXPECT_TRUE(boxes.allShown());
    }
    EXPECT_EQ(
        stationLogs("isnull(Idnum, '') = '' AND isnull(UserID, '') = '' AND Remarks = 'ALLOW DISCHARGE PHIC "
                    "PATIENT LESS THAN ONE DAY STAY: DENIED'"),
        1);
    EXPECT_FALSE(window.AllowPHICOverride);
    ui::Script boxes{validation(),
                     {kOverrideWarning, ui::vbYesNo + ui::vbExclamation + ui::vbDefaultButton2,
                      "Important Message", ui::vbNo}};
    window.Form_KeyDown(Qt::Key_F2, Qt::NoModifier);
    EXPECT_TRUE(boxes.allShown());
    EXPECT_EQ(stationLogs("Remarks LIKE '%ALLOWED'"), 1);
    EXPECT_FALSE(window.AllowPHICOverride);
}

TEST_F(DischargeSaveTest, EachRefusalStopsTheSaveWithItsOwnWords) {
    struct Case {
        const char* name;
        std::function<void(frmDischargeComm&)> arrange;
        QString message;
        int style;
    } cases[] = {
        {"no final diagnosis", [](frmDischargeComm& w) { w.txtFinalDiagnosis->setPlainText("\r\n  \r\n"); },
         "Please enter FINAL DIAGNOSIS.", ui::vbCritical},
        {"no result",
         [](frmDischargeComm& w) {
             w.tabDcr->setCurrentIndex(0);
             w.tabDcr_Click();
             w.mshFlexDcrList_DblClick();
         },
         "Please choose discharge result for the patient.", ui::vbInformation},
        {"no disposition",
         [](frmDischargeComm& w) {
             w.tabDcr->setCurrentIndex(0);
             w.tabDcr_Click();
             w.mshFlexDcrList_DblClick();
             w.optResults[0]->click();
         },
         "Please choose discharge disposition for the patient.", ui::vbInformation},
        {"discharge after the server's clock",
         [](frmDischargeComm& w) {
             w.dtpDCR[0]->setMaximumDateTime(kServerNow.addDays(1));
             w.dtpDCR[0]->setDateTime(kServerNow.addSecs(1));
         },
         "Invalid discharge date.", ui::vbExclamation},
        {"transfer without a reason",
         [](frmDischargeComm& w) {
             w.optDisposition[1]->click();
             w.txtTransferTo->setText("CEBU DOCTORS");
         },
         "Please provide reason for transfer.", ui::vbInformation},
        {"a reason of seven letters",
         [](frmDischargeComm& w) {
             w.optDisposition[1]->click();
             w.txtReason->setPlainText("  NO BED  ");
         },
         "Length of reason for transfer too short.", ui::vbInformation},
        {"transfer nowhere",
         [](frmDischargeComm& w) {
             w.optDisposition[1]->click();
             w.txtReason->setPlainText("NO ICU BED");
         },
         "Please provide where patient was transferred to.", ui::vbCritical},
        {"dama without a reason", [](frmDischargeComm& w) { w.optDisposition[4]->click(); },
         "Please provide reason for DAMA/HAMA.", ui::vbInformation},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        frmDischargeComm& window = readyToDischarge();
        c.arrange(window);
        ui::Script boxes{{c.message, c.style, kNotification}};
        window.lblExit_Click(1);
        EXPECT_TRUE(boxes.allShown());
        EXPECT_TRUE(patientColumn("DischDate").isNull());
        EXPECT_EQ(stationLogs(), 0);
        ui::Unload(&window);
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
}

// Each setting the save is gated by, on when last read and unreadable now:
// the save stops with the standard error and discharges no one.
struct DischargeGate {
    const char* setting;
    const QString* table;
    std::function<void(db::Connection&, frmDischargeComm&)> arrange;
};

class DischargeGateTest : public DischargeSaveTest, public ::testing::WithParamInterface<DischargeGate> {};

TEST_P(DischargeGateTest, AnUnreadableGateStopsTheSaveWithTheStandardError) {
    const DischargeGate& gate = GetParam();
    frmDischargeComm& window = readyToDischarge();
    gate.arrange(connection(), window);
    const UnreadableSettings unreadable(connection(), *gate.table);
    const ui::Script::Entry standardError = unreadable.standardError();
    connection().clearStatementLog();
    ui::Script boxes{standardError};
    window.lblExit_Click(1);
    EXPECT_TRUE(boxes.allShown());
    EXPECT_TRUE(patientColumn("DischDate").isNull());
    EXPECT_EQ(stationLogs(), 0);
    EXPECT_EQ(WritesIn(connection().statementLog()), QStringList());
}

INSTANTIATE_TEST_SUITE_P(
    Settings, DischargeGateTest,
    ::testing::Values(
        // An insured patient admitted 11 hours before.
        DischargeGate{"PHICOneDay", &kNursingSettingsTable,
                      [](db::Connection& connection, frmDischargeComm&) {
                          connection.execute(QStringLiteral(
                              "UPDATE PATIENT_DATA..tbPatient2 SET PHICMember = 1 WHERE IDNum = 'A0001'"));
                          connection.execute(
                              QStringLiteral("UPDATE STATION..tbNursing_Settings SET PHICOneDay = 1"));
                      }},
        DischargeGate{"AskForReasonTransfer", &kNurseSetupTable,
                      [](db::Connection&, frmDischargeComm& w) {
                          w.optDisposition[1]->click();
                          w.txtTransferTo->setText(QStringLiteral("CEBU DOCTORS"));
                      }},
        DischargeGate{"AskForHAMADetails", &kNurseSetupTable,
                      [](db::Connection&, frmDischargeComm& w) { w.optDisposition[4]->click(); }}),
    [](const ::testing::TestParamInfo<DischargeGate>& info) { return std::string(info.param.setting); });

TEST_F(DischargeSaveTest, AReasonOfEightLettersPasses) {
    frmDischargeComm& window = readyToDischarge();
    window.optDisposition[1]->click();
    window.txtReason->setPlainText(QStringLiteral("  NO ROOMS "));
    window.txtTransferTo->setText(QStringLiteral("CEBU DOCTORS"));
    ui::Script boxes{{kWarning, ui::vbYesNo + ui::vbCritical, "WARNING", ui::vbNo}};
    window.lblExit_Click(1);
    EXPECT_TRUE(boxes.allShown());
}

// A row shows only its own admission's codes: one with none stored selects no
// option and no reason, whatever the row loaded before it showed, so the save
// cannot store the other patient's.
TEST_F(DischargeSaveTest, ARowWithNoStoredCodesShowsNoneOfThePatientBefore) {
    connection().execute(QStringLiteral(
        "UPDATE PATIENT_DATA..tbPatient SET ResultID = '2', DispositionID = '2', "
        "ReasonReferredTo = 'NEEDS DIALYSIS UNIT', ReferredTo = 'CEBU DOCTORS' WHERE IDNum = 'A0001'"));
    connection().execute(QStringLiteral(
        "UPDATE PATIENT_DATA..tbPatient SET ResultID = NULL, DispositionID = NULL WHERE IDNum = 'A0002'"));
    listSecondPatient();
    frmDischargeComm& window = loadPatient();
    window.show();
    ASSERT_TRUE(window.optResults[1]->isChecked());
    ASSERT_TRUE(window.optDisposition[1]->isChecked());
    ASSERT_EQ(window.txtReason->toPlainText(), "NEEDS DIALYSIS UNIT");

    loadPatient(QStringLiteral("A0002"));
    EXPECT_EQ(window.DcrIdNum, "A0002");
    for (QRadioButton* option : window.optResults + window.optDisposition)
        EXPECT_FALSE(option->isChecked()) << option->objectName().toStdString();
    EXPECT_EQ(window.txtReason->toPlainText(), "");
    EXPECT_EQ(window.txtTransferTo->text(), "");
    EXPECT_TRUE(window.frReason->isHidden());
}

TEST_F(DischargeSaveTest, ListModeRefusesEmptyListsAndNamesWithoutARow) {
    connection().execute(QStringLiteral("UPDATE STATION..tbNursing_Settings SET isAllowShowNewResult = 1"));
    frmDischargeComm& window = loadPatient();
    {
        ui::Script boxes{{"Please provide RESULT and DISPOSITION.", ui::vbCritical, kNotification}};
        window.lblExit_Click(1);
        EXPECT_TRUE(boxes.allShown());
    }
    window.cboResult->setCurrentIndex(0);
    window.cboDisposition->setCurrentIndex(0);
    connection().execute(
        QStringLiteral("UPDATE PATIENT_DATA..tbAdmResult SET Result = 'WELL' WHERE ResultID = '1'"));
    ui::Script boxes{{"Invalid selection for RESULT.", ui::vbCritical, kNotification},
                     {"Invalid selection for RESULT.", ui::vbCritical, kNotification}};
    window.lblExit_Click(1);
    EXPECT_TRUE(boxes.allShown());
}

// Whether the lists are on cannot be read at the save: the hidden options,
// which hold the admission's old codes, must not be stored in place of the
// result the nurse chose from the list.
TEST_F(DischargeSaveTest, AnUnreadableListSettingStopsTheSaveWithTheStandardError) {
    connection().execute(QStringLiteral("UPDATE STATION..tbNursing_Settings SET isAllowShowNewResult = 1"));
    connection().execute(QStringLiteral(
        "UPDATE PATIENT_DATA..tbPatient SET ResultID = '2', DispositionID = '1' WHERE IDNum = 'A0001'"));
    frmDischargeComm& window = loadPatient();
    ASSERT_TRUE(window.optResults[1]->isChecked()) << "the hidden options hold the old result";
    window.cboResult->setCurrentIndex(window.cboResult->findText(QStringLiteral("DIED")));
    window.cboDisposition->setCurrentIndex(window.cboDisposition->findText(QStringLiteral("DISCHARGED")));
    const UnreadableTable unreadable(connection(), QStringLiteral("STATION..TBNURSING_SETTINGS"));
    connection().clearStatementLog();
    ui::Script boxes{unreadable.standardError()};
    window.lblExit_Click(1);
    EXPECT_TRUE(boxes.allShown());
    EXPECT_TRUE(patientColumn("DischDate").isNull());
    EXPECT_EQ(patientColumn("ResultID").toString(), "2");
    EXPECT_EQ(stationLogs(), 0);
    EXPECT_EQ(WritesIn(connection().statementLog()), QStringList());
}

// A row that fails part way through its load leaves nothing of the patient
// loaded before it: with each read of the load failing in turn, the entry is
// emptied and neither the Discharge button nor the save on F2 stores anything
// until a row loads whole.
TEST_F(DischargeSaveTest, ARowThatFailsToLoadLeavesNothingOfThePatientBeforeToSave) {
    connection().execute(QStringLiteral("UPDATE STATION..tbNursing_Settings SET isAllowShowNewResult = 1"));
    setStationSetting(QStringLiteral("PHICOneDay"), true);
    connection().execute(QStringLiteral(
        "UPDATE PATIENT_DATA..tbPatient SET ResultID = '4', DispositionID = '4' WHERE IDNum = 'A0001'"));
    listSecondPatient();
    const auto unloadList = [] {
        ui::Unload(ui::forms().get<frmDischargeComm>());
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    };
    struct Case {
        const char* stored;
        const char* columns;
    } cases[] = {
        {"nothing stored", "ResultID = NULL"},
        {"a stored transfer",
         "ResultID = '2', DispositionID = '2', ReasonReferredTo = 'NEEDS DIALYSIS UNIT', "
         "ReferredTo = 'CEBU DOCTORS'"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.stored);
        connection().execute(
            QStringLiteral("UPDATE PATIENT_DATA..tbPatient SET %1 WHERE IDNum = 'A0002'").arg(c.columns));
        const QString result = patientColumn("ResultID", "A0002").toString();
        const QString disposition = patientColumn("DispositionID", "A0002").toString();
        loadPatient();
        connection().clearStatementLog();
        loadPatient(QStringLiteral("A0002"));
        const qsizetype reads = connection().statementLog().size();
        unloadList();
        for (int k = 1; k <= reads; ++k) {
            SCOPED_TRACE(k);
            frmDischargeComm& window = loadPatient();
            ASSERT_EQ(window.cboResult->currentText(), "DIED");
            ASSERT_EQ(window.cboDisposition->currentText(), "AUTOPSIED");
            window.show();
            connection().failStatement(k, db::Error(QStringLiteral("Connection lost")));
            {
                ui::Script boxes{StandardErrorOf(QStringLiteral("Connection lost"))};
                loadPatient(QStringLiteral("A0002"));
                EXPECT_TRUE(boxes.allShown());
            }
            EXPECT_EQ(window.DcrIdNum, "");
            EXPECT_TRUE(window.lblPatient->isHidden());
            EXPECT_EQ(window.cboResult->currentIndex(), -1);
            EXPECT_EQ(window.cboDisposition->currentIndex(), -1);
            for (QRadioButton* option : window.optResults + window.optDisposition)
                EXPECT_FALSE(option->isChecked()) << option->objectName().toStdString();
            for (const QString& text :
                 {window.txtFinalDiagnosis->toPlainText(), window.txtReason->toPlainText(),
                  window.txtTransferTo->text(), window.txtADMDate->text()})
                EXPECT_EQ(text, "");
            EXPECT_TRUE(window.frReason->isHidden());
            EXPECT_FALSE(window.lblExit[1]->isEnabled());
            EXPECT_FALSE(window.tabDcr->isTabEnabled(1));
            {
                // Signed as the nurse would sign it, should the save go on.
                ui::Script boxes{validation()};
                QTest::mouseClick(window.lblExit[1], Qt::LeftButton);
                window.lblExit_Click(1);
                EXPECT_TRUE(boxes.shown().empty());
            }
            {
                ui::Script boxes{validation(),
                                 yes(kOverrideWarning, ui::vbYesNo + ui::vbExclamation + ui::vbDefaultButton2,
                                     "Important Message")};
                window.Form_KeyDown(Qt::Key_F2, Qt::NoModifier);
                EXPECT_TRUE(boxes.allShown());
                EXPECT_EQ(boxes.shown().size(), 2u);
            }
            EXPECT_TRUE(patientColumn("DischDate", "A0002").isNull());
            EXPECT_EQ(patientColumn("ResultID", "A0002").toString(), result);
            EXPECT_EQ(patientColumn("DispositionID", "A0002").toString(), disposition);
            EXPECT_EQ(stationLogs("Idnum = 'A0002'"), 0);
            unloadList();
        }
    }
    // The row loaded whole opens the entry and the button again, with its own codes.
    frmDischargeComm& window = loadPatient();
    connection().failStatement(1, db::Error(QStringLiteral("Connection lost")));
    {
        ui::Script boxes{StandardErrorOf(QStringLiteral("Connection lost"))};
        loadPatient(QStringLiteral("A0002"));
        EXPECT_TRUE(boxes.allShown());
    }
    loadPatient(QStringLiteral("A0002"));
    EXPECT_EQ(window.DcrIdNum, "A0002");
    EXPECT_EQ(window.cboResult->currentText(), "IMPROVED");
    EXPECT_EQ(window.cboDisposition->currentText(), "TRANSFERRED");
    EXPECT_EQ(window.txtReason->toPlainText(), "NEEDS DIALYSIS UNIT");
    EXPECT_TRUE(window.lblExit[1]->isEnabled());
    EXPECT_TRUE(window.tabDcr->isTabEnabled(1));
    window.txtFinalDiagnosis->setPlainText(QStringLiteral("CHRONIC KIDNEY DISEASE"));
    discharge(window);
    EXPECT_EQ(patientColumn("DischDate", "A0002").toDateTime(), kServerNow);
    EXPECT_EQ(patientColumn("ResultID", "A0002").toString(), "2");
    EXPECT_EQ(patientColumn("DispositionID", "A0002").toString(), "2");
}

TEST_F(DischargeSaveTest, ATransferIsDischargedWithItsReasonAndTheHospitalsID) {
    frmDischargeComm& window = readyToDischarge();
    window.optDisposition[1]->click();
    window.txtReason->setPlainText(QStringLiteral("NEEDS THE FAMILY'S CHOSEN CARDIOLOGIST"));
    window.txtTransferTo->setText(QStringLiteral("ST. LUKE'S MEDICAL CENTER"));
    discharge(window);
    EXPECT_EQ(patientColumn("ReasonReferredTo").toString(), "NEEDS THE FAMILY'S CHOSEN CARDIOLOGIST");
    EXPECT_EQ(patientColumn("ReferredTo").toString(), "ST. LUKE'S MEDICAL CENTER");
    EXPECT_EQ(patientColumn("HospID").toString(), "H02");
    EXPECT_EQ(patientColumn("DispositionID").toString(), "2");
}

// A transfer stored with line breaks and a Tab (by another program, or
// before the boxes kept to the rule) and saved back from the window: the words
// stay apart, the one-line box's line break a blank, the reason's kept.
TEST_F(DischargeSaveTest, ATransferLoadedWithLineBreaksIsSavedBackWithItsWordsApart) {
    connection().execute(QStringLiteral(
        "UPDATE PATIENT_DATA..tbPatient SET ResultID = '2', DispositionID = '2', ReasonReferredTo = "
        "'NEEDS\r\nDIALYSIS\tUNIT', ReferredTo = 'CEBU\r\nDOCTORS\tHOSPITAL', HospID = NULL "
        "WHERE IDNum = 'A0001'"));
    frmDischargeComm& window = loadPatient();
    EXPECT_EQ(window.txtTransferTo->text(), "CEBU DOCTORS HOSPITAL");
    EXPECT_EQ(window.txtReason->toPlainText(), "NEEDS\nDIALYSIS UNIT");
    window.txtFinalDiagnosis->setPlainText(QStringLiteral("CHRONIC KIDNEY DISEASE"));
    discharge(window);
    EXPECT_EQ(patientColumn("DischDate").toDateTime(), kServerNow);
    EXPECT_EQ(patientColumn("ReferredTo").toString(), "CEBU DOCTORS HOSPITAL");
    EXPECT_EQ(patientColumn("ReasonReferredTo").toString(), "NEEDS\nDIALYSIS UNIT");
}

TEST_F(DischargeSaveTest, ADAMAWithTheLongestDiagnosisAndReasonIsDischargedWithItsLogCutToItsColumn) {
    // Each as long as its own column holds; together they overflow the log's remark.
    const auto filled = [](const QString& words) {
        QString text;
        while (text.size() < 500) text += words;
        return text.left(499) + QLatin1Char('.');
    };
    const QString diagnosis = filled(QStringLiteral("CHRONIC KIDNEY DISEASE, PATIENT'S ANEMIA; "));
    const QString reason = filled(QStringLiteral("FAMILY WILL CARE FOR HIM AT HOME IN THE PROVINCE "));
    frmDischargeComm& window = readyToDischarge();
    window.optDisposition[4]->click();
    window.txtFinalDiagnosis->setPlainText(diagnosis);
    window.txtReason->setPlainText(reason);
    discharge(window);
    EXPECT_EQ(patientColumn("DischDate").toDateTime(), kServerNow);
    EXPECT_EQ(
        hospital.value("PATIENT_DATA..tbPatientHistory", "FinalDiagnosis", "IDNum = 'A0001'").toString(),
        diagnosis);
    EXPECT_EQ(hospital.value("PATIENT_DATA..tbPatientHistory", "HAMAReason", "IDNum = 'A0001'").toString(),
              reason);
    const QString remark = QStringLiteral("Discharged patient; Saved Result: 2;Saved Final Diagnosis: ") +
                           diagnosis + QStringLiteral(";Saved Disposition: 5;Saved Reason: ") + reason;
    EXPECT_EQ(hospital.value("STATION..tbStationLogs", "Remarks", "Idnum = 'A0001'").toString(),
              remark.left(1000));
}

// A diagnosis pasted to the box's limit keeps whole characters only: the
// accented letter before the limit, not the emoji that would cross it; the
// history and the station's log store exactly what the box showed.
TEST_F(DischargeSaveTest, ADiagnosisAtItsLimitIsStoredWithWholeCharactersOnly) {
    const QString accented = QString(497, QLatin1Char('A')) + QStringLiteral("e") + QChar(0x0301);
    frmDischargeComm& window = readyToDischarge();
    window.txtFinalDiagnosis->clear();
    window.txtFinalDiagnosis->insertPlainText(accented + QString::fromUtf8("\xF0\x9F\x98\x80"));
    ASSERT_EQ(window.txtFinalDiagnosis->toPlainText(), accented);
    discharge(window);
    EXPECT_EQ(
        hospital.value("PATIENT_DATA..tbPatientHistory", "FinalDiagnosis", "IDNum = 'A0001'").toString(),
        accented);
    EXPECT_TRUE(hospital.value("STATION..tbStationLogs", "Remarks", "Idnum = 'A0001'")
                    .toString()
                    .contains(QStringLiteral("Saved Final Diagnosis: ") + accented + QStringLiteral(";")));
}

TEST_F(DischargeSaveTest, EachStatementOfTheDischargeFailingLeavesNothingAndARetryDischargesOnce) {
    connection().execute(QStringLiteral(
        "UPDATE PATIENT_DATA..tbPatientHistory SET HAMAReason = 'OLD REASON' WHERE IDNum = 'A0001'"));
    frmDischargeComm& window = readyToDischarge();
    window.optDisposition[1]->click();
    window.txtReason->setPlainText(QStringLiteral("NO ICU BED FOR THE PATIENT"));
    window.txtTransferTo->setText(QStringLiteral("ST. LUKE'S MEDICAL CENTER"));
    window.txtFinalDiagnosis->setPlainText(QStringLiteral("SEPSIS"));
    // The patient object's read and two writes, the diagnosis with the count of the rows it took
    // (one batch), the billing date, the hospital's id and the transfer, the DAMA/HAMA reason, the
    // station log.
    constexpr int kStatements = 9;
    for (int k = 1; k <= kStatements; ++k) {
        SCOPED_TRACE(k);
        ui::Script boxes{
            yes(kWarning, ui::vbYesNo + ui::vbCritical, "WARNING"),
            validation(
                QStringLiteral("N0101"),
                [this, k] { connection().failStatement(k, db::Error(QStringLiteral("Connection lost"))); }),
            {"Connection lost\n\nPlease notify your IT department.", ui::vbInformation, kNotification}};
        window.lblExit_Click(1);
        EXPECT_TRUE(boxes.allShown());
        EXPECT_FALSE(connection().inTransaction());
        EXPECT_TRUE(patientColumn("DischDate").isNull());
        EXPECT_TRUE(patientColumn("BillingDate").isNull());
        EXPECT_TRUE(patientColumn("ReasonReferredTo").isNull());
        EXPECT_EQ(
            hospital.value("PATIENT_DATA..tbPatientHistory", "HAMAReason", "IDNum = 'A0001'").toString(),
            "OLD REASON");
        EXPECT_EQ(
            hospital.value("PATIENT_DATA..tbPatientHistory", "FinalDiagnosis", "IDNum = 'A0001'").toString(),
            "COMMUNITY ACQUIRED PNEUMONIA");
        EXPECT_EQ(stationLogs(), 0);
        EXPECT_EQ(window.DcrIdNum, "A0001");  // the entry stays for another try
    }
    discharge(window);
    EXPECT_EQ(patientColumn("DischDate").toDateTime(), kServerNow);
    EXPECT_EQ(patientColumn("ReferredTo").toString(), "ST. LUKE'S MEDICAL CENTER");
    EXPECT_EQ(hospital.value("PATIENT_DATA..tbPatientHistory", "HAMAReason", "IDNum = 'A0001'").toString(),
              "");
    EXPECT_EQ(stationLogs(), 1);
}

TEST_F(DischargeSaveTest, SaveOnlyModeRecordsTheCodesAndSaysSoOnlyAfterTheCommit) {
    setStationSetting(QStringLiteral("NurseResultDispositionOnly"), true);
    frmDischargeComm& window = readyToDischarge();
    window.optDisposition[4]->click();
    window.txtReason->setPlainText(QStringLiteral("WANTS TO GO HOME TO HIS FAMILY'S HOUSE"));
    // Diagnosis with the count of the rows it took (one batch), codes, the hospital's id and the
    // transfer cleared, the DAMA/HAMA reason, the log.
    constexpr int kStatements = 6;
    for (int k = 1; k <= kStatements; ++k) {
        SCOPED_TRACE(k);
        ui::Script boxes{
            validation(
                QStringLiteral("N0101"),
                [this, k] { connection().failStatement(k, db::Error(QStringLiteral("Connection lost"))); }),
            {"Connection lost\n\nPlease notify your IT department.", ui::vbInformation, kNotification}};
        window.lblExit_Click(1);
        EXPECT_TRUE(boxes.allShown());
        EXPECT_FALSE(connection().inTransaction());
        EXPECT_TRUE(patientColumn("DispositionID").isNull());
        EXPECT_TRUE(
            hospital.value("PATIENT_DATA..tbPatientHistory", "HAMAReason", "IDNum = 'A0001'").isNull());
        EXPECT_EQ(stationLogs(), 0);
    }
    ui::Script boxes{
        validation(QString()),
        yes("Do you really want to save this information?", ui::vbYesNo + ui::vbQuestion, "Confirmation"),
        validation(),
        {"Information successfully saved.", ui::vbInformation, kNotification}};
    window.lblExit_Click(1);
    EXPECT_TRUE(boxes.allShown());
    EXPECT_EQ(patientColumn("DispositionID").toString(), "5");
    EXPECT_EQ(patientColumn("ResultID").toString(), "2");
    EXPECT_TRUE(patientColumn("DischDate").isNull());
    EXPECT_EQ(hospital.value("PATIENT_DATA..tbPatientHistory", "HAMAReason", "IDNum = 'A0001'").toString(),
              "WANTS TO GO HOME TO HIS FAMILY'S HOUSE");
    EXPECT_EQ(stationLogs(), 1);
    EXPECT_EQ(window.DcrIdNum, "");
}

// An admission without its history row keeps the diagnosis nowhere: the
// discharge (or the codes of save-only mode) stands, and the nurse reads that
// the diagnosis was not saved rather than believe it was.
TEST_F(DischargeSaveTest, ADiagnosisWithNoHistoryRowToGoToIsToldNotSaved) {
    const ui::Script::Entry notSaved{
        "The final diagnosis was not saved: this admission has no patient history record.\n\nPlease "
        "notify your IT department.",
        ui::vbExclamation, kNotification};
    connection().execute(QStringLiteral("DELETE FROM PATIENT_DATA..tbPatientHistory WHERE IDNum = 'A0001'"));
    for (const bool saveOnly : {true, false}) {
        SCOPED_TRACE(saveOnly);
        setStationSetting(QStringLiteral("NurseResultDispositionOnly"), saveOnly);
        openList().Form_Load();
        frmDischargeComm& window = readyToDischarge();
        window.txtFinalDiagnosis->setPlainText(QStringLiteral("SEPSIS"));
        ui::Script boxes;
        if (saveOnly) {
            boxes.expect(validation());
            boxes.expect({"Information successfully saved.", ui::vbInformation, kNotification});
        } else {
            boxes.expect(yes(kWarning, ui::vbYesNo + ui::vbCritical, "WARNING"));
            boxes.expect(validation());
            boxes.expect({kDischarged, ui::vbInformation, kNotification});
        }
        boxes.expect(notSaved);
        connection().clearStatementLog();
        window.lblExit_Click(1);
        EXPECT_TRUE(boxes.allShown());
        EXPECT_EQ(patientColumn("ResultID").toString(), "2");
        EXPECT_EQ(patientColumn("DischDate").isNull(), saveOnly);
        EXPECT_EQ(stationLogs(), saveOnly ? 1 : 2);
        // The log says what was stored: the diagnosis typed, as not saved.
        EXPECT_EQ(stationLogs("Remarks LIKE '%Saved Final Diagnosis%'"), 0);
        EXPECT_EQ(
            stationLogs("Remarks LIKE 'Discharged patient; Saved Result: 2;Final Diagnosis Not Saved (no "
                        "patient history record): SEPSIS;Saved Disposition: %'"),
            saveOnly ? 1 : 2);
        // The count is the update's own, read in its batch.
        EXPECT_TRUE(
            connection().statementLog().contains("Update PATIENT_DATA..tbPatientHistory Set FinalDiagnosis "
                                                 "='SEPSIS' Where IDNum = 'A0001'; SELECT "
                                                 "@@ROWCOUNT AS Changed"))
            << connection().statementLog().join("\n").toStdString();
        EXPECT_EQ(window.DcrIdNum, "");
    }
}

// The list read again after a discharge, failing statement by statement: the
// patient stays discharged, and the nurse reads that he was, never that the
// discharge failed.
TEST_F(DischargeSaveTest, AListFailingAfterTheDischargeSaysThePatientWasDischarged) {
    const auto inHouseAgain = [this] {
        connection().execute(QStringLiteral(
            "UPDATE PATIENT_DATA..tbPatient SET DischDate = NULL, BillingDate = NULL WHERE IDNum = 'A0001'"));
        connection().execute(
            QStringLiteral("UPDATE PATIENT_DATA..tbPatient2 SET DischDate = NULL WHERE IDNum = 'A0001'"));
        openList().Form_Load();
    };
    int whole = 0;
    {
        frmDischargeComm& window = readyToDischarge();
        ui::Script boxes{yes(kWarning, ui::vbYesNo + ui::vbCritical, "WARNING"),
                         validation(),
                         {kDischarged, ui::vbInformation, kNotification}};
        whole = StatementsOf(connection(), [&] { window.lblExit_Click(1); });
        ASSERT_TRUE(boxes.allShown());
    }
    const int reset = StatementsOf(connection(), [this] { openList().Form_Load(); });
    // The settings it reads first keep the values read last when they fail, as everywhere.
    const int settings = StatementsOf(connection(), [] { Load_HospitalSettings(); });
    ASSERT_GT(reset, settings);
    for (int k = whole - reset + settings + 1; k <= whole; ++k) {
        SCOPED_TRACE(k);
        inHouseAgain();
        frmDischargeComm& window = readyToDischarge();
        // One box: it says he was discharged.
        ui::Script boxes{yes(kWarning, ui::vbYesNo + ui::vbCritical, "WARNING"),
                         validation(),
                         {"The patient was discharged but the list could not be read again: Connection lost",
                          ui::vbInformation, "Notification"}};
        connection().failStatement(k, db::Error(QStringLiteral("Connection lost")));
        window.lblExit_Click(1);
        EXPECT_TRUE(boxes.allShown());
        EXPECT_FALSE(SpendArmedFault(connection(), whole));
        EXPECT_EQ(patientColumn("DischDate").toDateTime(), kServerNow);
    }
}

TEST_F(DischargeSaveTest, SaveOnlyModeGivenUpWritesNothing) {
    setStationSetting(QStringLiteral("NurseResultDispositionOnly"), true);
    frmDischargeComm& window = readyToDischarge();
    ui::Script boxes{validation(QString()),
                     {"Do you really want to save this information?", ui::vbYesNo + ui::vbQuestion,
                      "Confirmation", ui::vbNo}};
    window.lblExit_Click(1);
    EXPECT_TRUE(boxes.allShown());
    EXPECT_TRUE(patientColumn("DispositionID").isNull());
    EXPECT_EQ(stationLogs(), 0);
}

TEST_F(DischargeSaveTest, AValidationGivenUpInDischargeModeAsksAgainOrStops) {
    frmDischargeComm& window = readyToDischarge();
    ui::Script boxes{yes(kWarning, ui::vbYesNo + ui::vbCritical, "WARNING"),
                     validation(QString()),
                     yes(kNotValidated, ui::vbYesNo + ui::vbQuestion, "Confirmation"),
                     validation(QString()),
                     {kNotValidated, ui::vbYesNo + ui::vbQuestion, "Confirmation", ui::vbNo}};
    window.lblExit_Click(1);
    EXPECT_TRUE(boxes.allShown());
    EXPECT_TRUE(patientColumn("DischDate").isNull());
}

TEST_F(DischargeSaveTest, APatientDischargedMeanwhileIsLeftAsHeIsAndTheListReset) {
    frmDischargeComm& window = readyToDischarge();
    connection().execute(QStringLiteral(
        "UPDATE PATIENT_DATA..tbPatient SET DischDate = '2026-12-12 08:00:00' WHERE IDNum = 'A0001'"));
    ui::Script boxes{yes(kWarning, ui::vbYesNo + ui::vbCritical, "WARNING"), validation()};
    window.lblExit_Click(1);
    EXPECT_TRUE(boxes.allShown());
    EXPECT_EQ(patientColumn("DischDate").toDateTime(), QDateTime(QDate(2026, 12, 12), QTime(8, 0)));
    EXPECT_EQ(stationLogs(), 0);
    EXPECT_EQ(window.DcrIdNum, "");
}

}  // namespace

// Every statement after the commit of a discharge, or of the save-only
// mode's information, failing in turn or meeting another station's lock (the
// settings read again among them): told as done and what failed, the patient
// discharged, or his information logged, once.
TEST_F(DischargeSaveTest, EveryStatementAfterTheSaveFailingOrLockedIsToldAsDone) {
    frmDischargeComm* window = nullptr;
    const auto ready = [this, &window](bool saveOnly) {
        setStationSetting(QStringLiteral("NurseResultDispositionOnly"), saveOnly);
        connection().execute(QStringLiteral(
            "UPDATE PATIENT_DATA..tbPatient SET DischDate = NULL, BillingDate = NULL WHERE IDNum = 'A0001'"));
        connection().execute(
            QStringLiteral("UPDATE PATIENT_DATA..tbPatient2 SET DischDate = NULL WHERE IDNum = 'A0001'"));
        openList().Form_Load();
        window = &readyToDischarge();
    };
    const SaveAfterCommit saves[] = {
        {"discharge",
         [&ready] { ready(false); },
         [&window] { window->lblExit_Click(1); },
         [this] {
             return hospital.count("PATIENT_DATA..tbPatient", "IDNum = 'A0001' AND DischDate IS NOT NULL");
         },
         {yes(kWarning, ui::vbYesNo + ui::vbCritical, "WARNING"), validation()},
         QStringLiteral("The patient was discharged")},
        {"information saved without a discharge",
         [&ready] { ready(true); },
         [&window] { window->lblExit_Click(1); },
         [this] { return stationLogs(); },
         {validation()},
         QStringLiteral("The information was saved")},
    };
    for (const SaveAfterCommit& save : saves) SweepAfterCommit(connection(), save);
}
