// The discharge list and its neighbours on a hospital-sized database with
// years of discharges, instructions sheets and hemodialysis requests: the
// discharge list opening (under 100 ms), a discharge from it, the save of a
// discharge instructions sheet and a hemodialysis request (each under 50 ms).
// Every run puts back what it changed, off the clock.
#include "discharge/frm_dcr_instruction_medication_sheet.h"
#include "discharge/frm_discharge_comm.h"
#include "discharge/frm_notification_for_hemodialysis.h"
#include "platform/db/recordset.h"
#include "platform/inhouse/current_user.h"
#include "platform/inhouse/patient_search.h"
#include "platform/ui/flex_grid.h"
#include "platform/ui/form.h"
#include "platform/ui/msgbox.h"
#include "platform/ui/script.h"
#include "shared/globals.h"

#include "support/sized_hospital.h"
#include "support/waits.h"

#include <benchmark/benchmark.h>
#include <QCoreApplication>
#include <QElapsedTimer>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QRadioButton>
#include <initializer_list>
#include <memory>

namespace {

using bench::sizedHospital;

// A signed-in station with a patient of its own ready for discharge.
struct Station {
    // CurrentUser and PatientSearch point at these two members while the Station lives, so it has
    // to outlive the windows opened on it, and two Stations must not overlap.
    inhouse::clsCurrentuser user;
    inhouse::clsPatientSearch patients;
    // Stays empty when no admission qualifies; the save benchmarks test for that before they time
    // anything.
    QString idNum;

    Station() {
        db::Connection& hospital = sizedHospital();
        user.adoptConnection(hospital, QStringLiteral("N0102"), QString(), QString());
        patients.InitConnection(hospital, QString());
        CurrentUser = &user;
        PatientSearch = &patients;
        // The templates the build puts beside the program, one folder up from the benchmarks.
        report::Report::setReportsFolder(QCoreApplication::applicationDirPath() +
                                         QStringLiteral("/../Reports"));
        Get_ServerDate();
        // Takes an admission still in house and more than two full days old: at 14:00 on the 10th
        // it must date from before 14:00 on the 8th. The order by IDNum picks the same patient for
        // each benchmark, as long as the discharges are undone.
        db::Recordset row =
            hospital.execute(QStringLiteral("SELECT TOP 1 P.IDNum FROM PATIENT_DATA..tbPatient P WHERE "
                                            "P.StationID = 'TLM' AND P.DischDate IS NULL "
                                            "AND P.AdmDate < dateadd(day, -2, getdate()) ORDER BY P.IDNum"));
        if (row.eof()) return;
        idNum = row["IDNum"].toString();
        // Deleting first leaves the admission with exactly one notice after the insert, also when
        // an earlier Station has already written one; the destructor does not remove it.
        hospital.execute(
            QStringLiteral("DELETE FROM STATION..tbNurseDischargeNotice WHERE IDNum = '%1'").arg(idNum));
        hospital.execute(
            QStringLiteral("INSERT INTO STATION..tbNurseDischargeNotice (IDNum, RecordStatus, NoticeDate, "
                           "StationID, GoodUpTo) VALUES ('%1', 'P', getdate(), 'TLM', getdate())")
                .arg(idNum));
    }
    // The members are destroyed after this body has run, so the globals are cleared while their
    // targets still exist and are not left dangling.
    ~Station() {
        CurrentUser = nullptr;
        PatientSearch = nullptr;
        report::Report::setReportsFolder({});
    }
};

template <class Form>
void unload() {
    // The test keeps get from making a new window when the form has already closed itself, as it
    // may after a save.
    if (ui::isLoaded<Form>()) ui::Unload(ui::forms().get<Form>());
    // Without this the closed window would wait for an event loop to delete it and could still be
    // there when the next iteration opens its own.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

// Answers the validation dialog as the same user the Station signs in, by setting the global and
// returning Accepted; nothing is typed into the dialog.
ui::Script::Entry validation() {
    return ui::Script::dialog(QStringLiteral("frmTransaction_UserValidation"), [](QDialog&) {
        ValidatedUserID = QStringLiteral("N0102");
        return int(QDialog::Accepted);
    });
}

// Finds the patient by the trimmed text of column 1. The search starts below the heading in row 0,
// so a patient on the third line gives 3, and -1 means not listed.
int rowOf(const ui::FlexGrid& grid, const QString& idNum) {
    for (int row = 1; row < grid.Rows(); ++row)
        if (grid.TextMatrix(row, 1).trimmed() == idNum) return row;
    return -1;
}

void BM_DischargeListOpens_HospitalSized(benchmark::State& state) {
    Station station;
    bench::timeWaits(
        state, sizedHospital(),
        [&] {
            frmDischargeComm& window = *ui::forms().get<frmDischargeComm>();
            // Looks for the patient whose notice the Station wrote, so a list that opens without
            // its rows fails instead of giving a good time.
            if (rowOf(*window.mshFlexDcrList, station.idNum) < 0)
                state.SkipWithError("the patient is not listed");
        },
        [] { unload<frmDischargeComm>(); });
}
BENCHMARK(BM_DischargeListOpens_HospitalSized)->UseManualTime()->Unit(benchmark::kMillisecond);

// The click on "Discharge" with everything answered: the patient object's
// discharge and the list's own rows in one transaction, then the list again.
void BM_DischargeSave_HospitalSized(benchmark::State& state) {
    Station station;
    if (station.idNum.isEmpty()) return state.SkipWithError("no patient in house");
    db::Connection& hospital = sizedHospital();
    frmDischargeComm* window = nullptr;
    // Held by pointer because the script spans three steps: it is made before the click, answers
    // the boxes during it, and is checked and dropped after it. A local in one lambda would be
    // gone too early.
    std::unique_ptr<ui::Script> boxes;
    bench::timeClicks(
        state, hospital,
        [&] {
            window = ui::forms().get<frmDischargeComm>();
            // The row is looked up afresh each time, since the window is new in every iteration
            // and the patient's place in the list is not fixed.
            window->loadRow(rowOf(*window->mshFlexDcrList, station.idNum));
            window->optResults[1]->setChecked(true);
            window->optDisposition[0]->setChecked(true);
            window->txtFinalDiagnosis->setPlainText(QStringLiteral("PNEUMONIA, MODERATE RISK"));
            // The entries follow the order of the click: the warning answered with Yes, the
            // validation, then the closing message.
            boxes = std::make_unique<ui::Script>(std::initializer_list<ui::Script::Entry>{
                {QStringLiteral("The patient is about to be discharged. Do you want to proceed?"),
                 ui::vbYesNo + ui::vbCritical, QStringLiteral("WARNING"), ui::vbYes},
                validation(),
                {QStringLiteral("Patient successfully discharged."), ui::vbInformation,
                 QStringLiteral("Notification")}});
        },
        [&] { window->lblExit_Click(1); },
        [&] {
            // Checked off the clock. A discharge that stops early leaves later entries unused,
            // such as the success message, so allShown tells a finished one from a refused one.
            if (!boxes->allShown()) state.SkipWithError("the discharge was refused");
            boxes.reset();
            unload<frmDischargeComm>();
            // The discharge date stands in both patient tables and is cleared in both. Left in
            // tbPatient, it would also keep the next Station from choosing this admission, as its
            // query wants DischDate to be null.
            hospital.execute(
                QStringLiteral("UPDATE PATIENT_DATA..tbPatient SET DischDate = NULL, DischargedBy = NULL "
                               "WHERE IDNum = '%1'")
                    .arg(station.idNum));
            hospital.execute(
                QStringLiteral("UPDATE PATIENT_DATA..tbPatient2 SET DischDate = NULL WHERE IDNum = '%1'")
                    .arg(station.idNum));
            // Log rows are removed by admission, so the table does not grow with the number of
            // iterations.
            hospital.execute(
                QStringLiteral("DELETE FROM STATION..tbStationLogs WHERE Idnum = '%1'").arg(station.idNum));
        });
}
BENCHMARK(BM_DischargeSave_HospitalSized)->UseManualTime()->Unit(benchmark::kMillisecond);

void BM_DischargeInstructionsOpen_HospitalSized(benchmark::State& state) {
    Station station;
    // The opening alone is timed: the window is made and nothing is looked up in it, so unlike the
    // discharge list this run does not depend on the patient being listed.
    bench::timeWaits(
        state, sizedHospital(), [] { ui::forms().get<frmDCRInstructionMedicationSheet>(); },
        [] { unload<frmDCRInstructionMedicationSheet>(); });
}
BENCHMARK(BM_DischargeInstructionsOpen_HospitalSized)->UseManualTime()->Unit(benchmark::kMillisecond);

// "Save & Print" with the viewer closed at once: the sheet's one statement,
// the report made ready, and the list read again.
void BM_DischargeInstructionsSave_HospitalSized(benchmark::State& state) {
    Station station;
    if (station.idNum.isEmpty()) return state.SkipWithError("no patient in house");
    db::Connection& hospital = sizedHospital();
    frmDCRInstructionMedicationSheet* window = nullptr;
    std::unique_ptr<ui::Script> boxes;
    bench::timeClicks(
        state, hospital,
        [&] {
            window = ui::forms().get<frmDCRInstructionMedicationSheet>();
            // Opening the row comes before the texts are set, so that what the row loads cannot
            // overwrite them.
            window->openRow(rowOf(*window->mshFlexDcrList, station.idNum));
            window->txtDCRInstructions->setPlainText(
                QStringLiteral("Rest at home. Soft diet for three days."));
            window->txtDCRMedications->setPlainText(QStringLiteral("CEFUROXIME 500MG TAB twice a day"));
            // The report viewer comes up between the validation and the closing message. Its
            // callback returns Rejected at once, so the time holds the making of the report but no
            // reading of it.
            boxes = std::make_unique<ui::Script>(std::initializer_list<ui::Script::Entry>{
                validation(),
                ui::Script::dialog(QStringLiteral("frmReportMedicationsheet"),
                                   [](QDialog&) { return int(QDialog::Rejected); }),
                {QStringLiteral("Data successfully saved."), ui::vbInformation, QStringLiteral("Message")}});
        },
        [&] { window->lblExit_Click(1); },
        [&] {
            if (!boxes->allShown()) state.SkipWithError("the sheet was not saved");
            boxes.reset();
            unload<frmDCRInstructionMedicationSheet>();
            // The report is held in a global and would outlive the window; it is released here so
            // that the next iteration makes its own.
            CurrentReport.reset();
            // Removes the admission's sheets, so each iteration saves into the same state, with no
            // sheet there from the one before.
            hospital.execute(
                QStringLiteral("DELETE FROM STATION..tbNurseDischargeInstructions WHERE IDNum = '%1'")
                    .arg(station.idNum));
        });
}
BENCHMARK(BM_DischargeInstructionsSave_HospitalSized)->UseManualTime()->Unit(benchmark::kMillisecond);

// "Save & Send" of a request: the pending check, the clock and the send.
void BM_HemodialysisRequestSave_HospitalSized(benchmark::State& state) {
    Station station;
    if (station.idNum.isEmpty()) return state.SkipWithError("no patient in house");
    db::Connection& hospital = sizedHospital();
    // Clears requests left from before the run, which the pending check would otherwise meet in
    // the first iteration; the undo step does the same for the later ones.
    hospital.execute(QStringLiteral("DELETE FROM HEMODIALYSIS..tbHemo_Communication WHERE IDNum = '%1'")
                         .arg(station.idNum));
    frmNotificationforHemodialysis* window = nullptr;
    std::unique_ptr<ui::Script> boxes;
    bench::timeClicks(
        state, hospital,
        [&] {
            window = ui::forms().get<frmNotificationforHemodialysis>();
            // The window is opened directly and not from a patient's chart, so the identifiers are
            // handed over here and the patient is loaded by an explicit call before the duration
            // is filled in.
            window->setIdNum(station.idNum);
            window->setHospNum(QStringLiteral("GH"));
            window->Load_HemodialysisPatient(station.idNum);
            window->txtDuration->setText(QStringLiteral("4 HRS"));
            boxes = std::make_unique<ui::Script>(std::initializer_list<ui::Script::Entry>{
                {QStringLiteral("Data Successfully Saved."), ui::vbOKOnly, QStringLiteral("Message")}});
        },
        [&] { window->cmdOption_Click(0); },
        [&] {
            if (!boxes->allShown()) state.SkipWithError("the request was refused");
            boxes.reset();
            unload<frmNotificationforHemodialysis>();
            // A request left behind would be found by the pending check of the next save, and that
            // iteration would no longer time a plain send.
            hospital.execute(
                QStringLiteral("DELETE FROM HEMODIALYSIS..tbHemo_Communication WHERE IDNum = '%1'")
                    .arg(station.idNum));
        });
}
BENCHMARK(BM_HemodialysisRequestSave_HospitalSized)->UseManualTime()->Unit(benchmark::kMillisecond);

}  // namespace
