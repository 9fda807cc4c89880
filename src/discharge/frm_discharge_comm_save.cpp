// The discharge list's save: its checks (the 24-hour PhilHealth stay, the
// discharge date, the final diagnosis, the codes and reasons), the user's
// validation, and the discharge or the recording of diagnosis and codes, all
// rows of one save in one transaction; and the PhilHealth override on F2.
#include "discharge/discharge_list_queries.h"
#include "discharge/discharge_list_rules.h"
#include "discharge/frm_discharge_comm.h"

#include "platform/db/atomically.h"
#include "platform/db/connection.h"
#include "platform/inhouse/current_user.h"
#include "platform/inhouse/patient_search.h"
#include "platform/ui/error_trap.h"
#include "platform/ui/form.h"
#include "platform/ui/modal.h"
#include "platform/ui/msgbox.h"
#include "platform/vb/vb.h"
#include "shared/dialogs/transaction_validation.h"
#include "shared/globals.h"

#include <QComboBox>
#include <QDateTimeEdit>
#include <QGroupBox>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QRadioButton>

using discharge::DischargeListQueries;

namespace {

const QString kNotification = QStringLiteral("Notification");
const QString kStationDateTime = QStringLiteral("MM/dd/yyyy hh:mm:ss AM/PM");

// Callers fetch the connection here rather than being handed it, so writeReasons and
// writeFinalDiagnosis write on the same connection on which atomically opened the save's
// transaction. A write sent over another connection would not be undone with the rest.
db::Connection& Database() {
    return CurrentUser->sqlConnection();
}

// The first chosen of a group as its code "1", "2"...; "" when none is chosen.
QString chosenCode(const QVector<QRadioButton*>& options) {
    // The code comes from the button's place, so the order of the buttons is part of what is
    // stored: optDisposition[1] gives "2", for which checkReasons asks the reason for transfer,
    // and optDisposition[4] gives "5", for which it asks the HAMA reason.
    for (int i = 0; i < options.size(); ++i)
        if (options[i]->isChecked()) return QString::number(i + 1);
    return {};
}

}  // namespace

bool frmDischargeComm::Check_DischargeDate(const QDateTime& dischargeDate) {
    const QDateTime admitted = PatientSearch ? PatientSearch->Admission.AdmissionDate : QDateTime();
    return discharge::IsDischargeDateWithinStay(admitted, dischargeDate, ServerDate);
}

// Runs the checks one after another, and the first that fails ends the save before any of its rows
// is written. The order matters: the stay check uses the override before it is cleared, and
// settleCodes must set cresult and cdisposition before checkReasons and the writers read them.
void frmDischargeComm::save() {
    // F2 reaches the save past the button.
    if (!saveAvailable_) return;
    // With nobody chosen (as a save leaves the window) nothing can be stored:
    // the answer is the window's own checks, with nothing read for it, so a
    // lock held elsewhere keeps the nurse waiting for nothing.
    const bool nobodyChosen = DcrIdNum.trimmed().isEmpty();
    // Unread, the PhilHealth stay and the reasons would not be asked.
    if (!nobodyChosen) Require_GatingSettings();
    // The option buttons are read directly because settleCodes has not run yet and cresult and
    // cdisposition may still hold codes from an earlier save. The flags are result 4 and
    // dispositions 2, 3 and 5. The chain stops at the first false, so the length of the stay is
    // looked up last.
    if (!nobodyChosen &&
        discharge::IsStayAsked(PHICOneDay, AllowPHICOverride,
                               {optResults[3]->isChecked(), optDisposition[1]->isChecked(),
                                optDisposition[2]->isChecked(), optDisposition[4]->isChecked()}) &&
        Check_ValidPHIC(DcrIdNum) && !Check_StayedOneDay(DcrIdNum))
        return;
    // An override serves one pass: it is spent here even when a check further down turns the save
    // back, so the next press of Save starts without it.
    AllowPHICOverride = false;
    const bool saveOnly = saveOnlyMode();
    if (!saveOnly && !Check_DischargeDate(dtpDCR[0]->dateTime())) {
        ui::MsgBox(QStringLiteral("Invalid discharge date."), ui::vbExclamation, kNotification);
        return;
    }
    if (discharge::FinalDiagnosisText(txtFinalDiagnosis->toPlainText()).isEmpty()) {
        ui::MsgBox(QStringLiteral("Please enter FINAL DIAGNOSIS."), ui::vbCritical, kNotification);
        txtFinalDiagnosis->setFocus();
        // The diagnosis known for the patient is put back in the box, but the save still ends
        // here, so the nurse sees the text before pressing Save again.
        if (!DcrDiagnosis.trimmed().isEmpty()) txtFinalDiagnosis->setPlainText(DcrDiagnosis);
        return;
    }
    if (nobodyChosen || !settleCodes() || !checkReasons()) return;
    if (saveOnly)
        saveWithoutDischarge();
    else
        dischargePatient();
}

// Fills cresult and cdisposition from the combo boxes or from the option buttons, as
// Check_ShowNewResult decides. On false the two may be half set, for instance a valid cresult
// beside an empty cdisposition, so the caller must stop there.
bool frmDischargeComm::settleCodes() {
    if (Check_ShowNewResult()) {
        if (cboResult->currentText().trimmed().isEmpty() ||
            cboDisposition->currentText().trimmed().isEmpty()) {
            ui::MsgBox(QStringLiteral("Please provide RESULT and DISPOSITION."), ui::vbCritical,
                       kNotification);
            return false;
        }
        cresult = Find_ResultID(cboResult->currentText());
        cdisposition = Find_DispositionID(cboDisposition->currentText());
        if (cresult.isEmpty()) {
            ui::MsgBox(QStringLiteral("Invalid selection for RESULT."), ui::vbCritical, kNotification);
            return false;
        }
        if (cdisposition.isEmpty()) {
            ui::MsgBox(QStringLiteral("Invalid selection for DISPOSITION."), ui::vbCritical, kNotification);
            return false;
        }
        return true;
    }
    cresult = chosenCode(optResults);
    if (cresult.isEmpty()) {
        ui::MsgBox(QStringLiteral("Please choose discharge result for the patient."), ui::vbInformation,
                   kNotification);
        return false;
    }
    cdisposition = chosenCode(optDisposition);
    if (cdisposition.isEmpty()) {
        ui::MsgBox(QStringLiteral("Please choose discharge disposition for the patient."), ui::vbInformation,
                   kNotification);
        return false;
    }
    return true;
}

// Codes "2" and "5" are tested the same way whether they came from the combo boxes or the buttons,
// so the IDs behind the combo boxes have to agree with the button positions. Other dispositions
// pass without a question, and so do these two when their parameter is off.
bool frmDischargeComm::checkReasons() {
    const clsParameters& parameters = clsParameters::instance();
    if (cdisposition == QStringLiteral("2") && parameters.AskForReasonTransfer()) {
        if (!Check_ReasonText(QStringLiteral("reason for transfer"))) return false;
        if (txtTransferTo->text().trimmed().isEmpty()) {
            ui::MsgBox(QStringLiteral("Please provide where patient was transferred to."), ui::vbCritical,
                       kNotification);
            frReason->show();
            return false;
        }
    }
    if (cdisposition == QStringLiteral("5") && parameters.AskForHAMADetails() &&
        !Check_ReasonText(QStringLiteral("reason for DAMA/HAMA")))
        return false;
    return true;
}

// Shows the login dialog until it leaves a ValidatedUserID or the nurse gives up. Yes to the
// question opens the dialog again and No ends with false; the ID stays in the global, from which
// the callers take it for the log row.
bool frmDischargeComm::validateUser(const QString& question, const QString& title) {
    for (;;) {
        ui::showModal(*ui::forms().get<frmTransaction_UserValidation>());
        if (!ValidatedUserID.trimmed().isEmpty()) return true;
        if (ui::MsgBox(question, ui::vbYesNo + ui::vbQuestion, title) != ui::vbYes) return false;
    }
}

// Call this inside the save's transaction and after settleCodes: it opens no transaction of its
// own and reads cdisposition. Both the transfer and the HAMA statement run whatever the
// disposition is; ReasonsToWrite settles which texts they carry and which goes first.
void frmDischargeComm::writeReasons() {
    const discharge::ReasonWrites writes =
        discharge::ReasonsToWrite(cdisposition, txtReason->toPlainText(), txtTransferTo->text());
    db::Connection& connection = Database();
    const auto transfer = [&] {
        const QString hospitalID = Get_HospitalID(writes.transferredTo);
        connection.execute(DischargeListQueries::saveTransferInfo(DcrIdNum, writes.transferReason,
                                                                  writes.transferredTo, hospitalID));
    };
    const auto hama = [&] {
        connection.execute(DischargeListQueries::saveHAMAReason(DcrIdNum, writes.hamaReason));
    };
    if (writes.transferFirst) {
        transfer();
        hama();
    } else {
        hama();
        transfer();
    }
}

// Diagnosis, codes, reasons and the log row stand together or not at all,
// and the nurse hears of success only once they are committed.
void frmDischargeComm::saveWithoutDischarge() {
    // The login is settled before atomically begins, so no transaction stays open while the dialog
    // waits for the nurse.
    if (!validateUser(QStringLiteral("Do you really want to save this information?"),
                      QStringLiteral("Confirmation")))
        return;
    db::Connection& connection = Database();
    const QString diagnosis = txtFinalDiagnosis->toPlainText();
    // False does not undo the transaction: codes and reasons are kept, the log remark is given the
    // flag, and afterSave tells the nurse that the diagnosis was not stored.
    bool diagnosisStored = true;
    db::atomically(connection, [&] {
        diagnosisStored = writeFinalDiagnosis(diagnosis);
        connection.execute(DischargeListQueries::saveCodes(DcrIdNum, cdisposition, cresult));
        writeReasons();
        connection.execute(StationLogStatement(
            DcrIdNum,
            discharge::DischargeLogRemark(cresult, diagnosis.trimmed(), diagnosisStored, cdisposition,
                                          txtReason->toPlainText(), txtTransferTo->text()),
            ValidatedUserID, CurrentStationID));
    });
    afterSave(QStringLiteral("The information was saved"), QStringLiteral("Information successfully saved."),
              diagnosisStored);
}

void frmDischargeComm::dischargePatient() {
    const QString dischargeDate = ui::Format(dtpDCR[0]->dateTime(), kStationDateTime);
    if (ui::MsgBox(QStringLiteral("The patient is about to be discharged. Do you want to proceed?"),
                   ui::vbYesNo + ui::vbCritical, QStringLiteral("WARNING")) != ui::vbYes)
        return;
    if (!validateUser(QStringLiteral("Selected patient will not be discharged. \r\nAre you sure you want to "
                                     "discharge this patient?"),
                      QStringLiteral("Confirmation")))
        return;
    // Check_DischargeDate passes a missing patient object on to its rule as a null admission date,
    // so the pointer is tested here before Admission is used below. The throw comes before the
    // transaction is opened.
    if (!PatientSearch) throw db::Error(QStringLiteral("The patient object is not available."));
    db::Connection& connection = Database();
    const QString diagnosis = txtFinalDiagnosis->toPlainText();
    bool discharged = false;
    bool diagnosisStored = true;
    db::atomically(connection, [&] {
        // DischargePatient is given local copies, so whatever it does to these arguments, cresult
        // and cdisposition still hold the settled codes for writeReasons and the log remark.
        QString result = cresult, disposition = cdisposition, doctor = DcrDoctorCode;
        discharged = PatientSearch->Admission.DischargePatient(DcrIdNum, dischargeDate, result, disposition,
                                                               ValidatedUserID.trimmed(), DcrRoom, doctor);
        // A refusal comes back as false, not as an exception: the rows below are then skipped, the
        // transaction ends in the ordinary way, and Form_Load refreshes the window instead of
        // afterSave.
        if (discharged) {
            diagnosisStored = writeFinalDiagnosis(diagnosis);
            if (AutoBillingDate) connection.execute(DischargeListQueries::saveBillingDate(DcrIdNum));
            writeReasons();
            connection.execute(StationLogStatement(
                DcrIdNum,
                discharge::DischargeLogRemark(cresult, diagnosis.trimmed(), diagnosisStored, cdisposition,
                                              txtReason->toPlainText(), txtTransferTo->text()),
                ValidatedUserID, CurrentStationID));
        }
    });
    if (!discharged) {
        Form_Load();
        return;
    }
    afterSave(QStringLiteral("The patient was discharged"),
              QStringLiteral("Patient successfully discharged."), diagnosisStored);
}

// Stored: the window forgets the patient before anything that can fail (her
// line on the list too, which a list not read again would offer still), so
// that Save pressed again stores nothing twice. The nurse reads one box: that
// it was stored, or that it was and what failed after.
void frmDischargeComm::afterSave(const QString& whatStands, const QString& told, bool diagnosisStored) {
    forgetSavedPatient();
    if (ui::AfterSave(ui::But(whatStands, QStringLiteral("the list could not be read again")),
                      [this] { resetWindow(); }))
        ui::MsgBox(told, ui::vbInformation, kNotification);
    if (!diagnosisStored) tellDiagnosisNotStored();
}

// The diagnosis goes to the admission's history row; an admission without one
// would keep it nowhere, and the nurse must not take it for stored.
bool frmDischargeComm::writeFinalDiagnosis(const QString& diagnosis) {
    db::Connection& connection = Database();
    // The statement answers with a count of changed rows in its first field. No row back, or a
    // count of 0, is reported as not stored.
    db::Recordset changed = connection.execute(DischargeListQueries::saveFinalDiagnosis(DcrIdNum, diagnosis));
    return !changed.eof() && changed[0].toInt() > 0;
}

void frmDischargeComm::tellDiagnosisNotStored() {
    ui::MsgBox(QStringLiteral("The final diagnosis was not saved: this admission has no patient history "
                              "record.\n\nPlease notify your IT department."),
               ui::vbExclamation, kNotification);
}

void frmDischargeComm::Form_KeyDown(int keyCode, Qt::KeyboardModifiers shift) {
    (void)shift;
    // Each key that reaches this handler withdraws an earlier override, so a grant lasts from the
    // F2 that asked for it to the save started below in the same call. Without PHICOneDay, F2 does
    // nothing further.
    AllowPHICOverride = false;
    if (keyCode != Qt::Key_F2 || !PHICOneDay) return;
    Trapped([this] {
        ui::showModal(*ui::forms().get<frmTransaction_UserValidation>());
        const bool granted = !ValidatedUserID.isEmpty();
        AllowPHICOverride = granted;
        // Written for a refusal as well as a grant, and outside the save's transaction, so the
        // entry stands even if the nurse answers No below or the save is turned back.
        Database().execute(
            DischargeListQueries::overrideLog(DcrIdNum, granted, ValidatedUserID, CurrentStationID));
        if (!granted) return;
        if (ui::MsgBox(
                QStringLiteral(
                    "Using this feature will allow you to discharge PhilHealth or non-PhilHealth patients. "
                    "\r\nPhilHealth requires that patients be confined for at least 24 hours in order "
                    "to avail PhilHealth benefits.\r\n\r\nPlease verify first from the patient if "
                    "he/she has PhilHealth benefits before discharging.\r\n\r\nTo proceed, click Yes. "
                    "You will have to provide again your login information for verification."),
                ui::vbYesNo + ui::vbExclamation + ui::vbDefaultButton2,
                QStringLiteral("Important Message")) != ui::vbYes) {
            AllowPHICOverride = false;
            return;
        }
        // The override bears on the stay check alone: date, diagnosis, codes and reasons are
        // checked as usual, and validateUser asks for a login a second time.
        save();
    });
}
