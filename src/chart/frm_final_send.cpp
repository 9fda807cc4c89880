// The Save button of the orders: the room check, who sends and for which
// doctor, the one transaction of the log-book rows, the STAT requests, the
// by-pass notes and the direct charging, then the laboratory request form.
#include "exam_pickers.h"
#include "frm_final.h"
#include "lab_request_form.h"
#include "tabs/orders_page.h"
#include "tabs/orders_queries.h"
#include "tabs/request_status_page.h"

#include "platform/db/atomically.h"
#include "platform/inhouse/current_user.h"
#include "platform/inhouse/patient_search.h"
#include "platform/ui/modal.h"
#include "platform/ui/msgbox.h"
#include "platform/vb/vb.h"
#include "shared/dialogs/frm_requesting_doctor.h"
#include "shared/dialogs/frm_supervisor_access_code.h"
#include "shared/dialogs/transaction_validation.h"
#include "shared/exam_order_results.h"
#include "shared/globals.h"
#include "shared/hospital_query.h"
#include "shared/patient_status.h"
#include "shared/report_printing.h"

#include <QCoreApplication>
#include <QLineEdit>
#include <QPushButton>

using chart::OrdersQueries;
using hospital_query::Ask;

namespace {

const QString kMessage = QStringLiteral("Message");

template <class Picker>
void unloadPicker() {
    if (ui::forms().isLoaded<Picker>()) ui::Unload(ui::forms().get<Picker>());
}

// The pickers that hold this batch's ticks; the heart-station and neurology pickers only refill.
void unloadPickers() {
    unloadPicker<frmPTFile>();
    unloadPicker<frmCTfile>();
    unloadPicker<frmRTfile>();
    unloadPicker<frmAudio>();
    unloadPicker<frmNuclear>();
}

db::Connection& connection() {
    return CurrentUser->sqlConnection();
}

}  // namespace

void frmFinal::endOfBatch() {
    unloadPickers();
    Form_Initialize();
}

// The orders are in: the batch ends before anything is read again, so a
// failure to read cannot leave them in the grid for a second Save to send.
void frmFinal::endOfSentBatch() {
    unloadPickers();
    ordersPage->clearOrders();
    ordersByPass = {};
    AfterSave(QStringLiteral("The request(s) were sent but the lists could not be read again"), [this] {
        Get_CanPenProc();
        requestStatusPage->readReports();
        resetOrders();
    });
}

void frmFinal::Check_RoomTransferred() {
    IsRoomTransferred = false;
    db::Recordset moved = Ask(OrdersQueries::patientRoom(txtId->text(), txtPno->text(), txtRoom->text()));
    if (moved.eof()) return;
    ui::MsgBox(QStringLiteral("Patient is transfered to room ") + ui::Nz(moved[QStringLiteral("RoomID")]) +
               QStringLiteral("  -") + ui::Nz(moved[QStringLiteral("StationID")]));
    IsRoomTransferred = true;
}

void frmFinal::cmdSave_Click() {
    Trapped([this] {
        if (ordersPage->holdsNoOrders()) {
            ui::MsgBox(QStringLiteral("No data to save."), ui::vbInformation, QStringLiteral("Notification"));
            return;
        }
        if (refuseUnreadHeader()) return;
        Check_RoomTransferred();
        if (IsRoomTransferred) {
            endOfBatch();
            return;
        }
        for (;;) {
            ui::showModal(*ui::forms().get<frmTransaction_UserValidation>());
            if (!ValidatedUserID.isEmpty()) break;
            if (ui::MsgBox(QStringLiteral("Entered request(s) will not be save! ") + QLatin1Char('\n') +
                               QStringLiteral("Do you want to save and send the request(s)?"),
                           ui::vbInformation + ui::vbYesNo, kMessage) == ui::vbYes)
                continue;
            Get_CanPenProc();
            endOfBatch();
            return;
        }
        cmdSave->setEnabled(false);
        ui::showModal(*ui::forms().get<frmRequestingDoctor>());
        if (Send_Requests()) {
            endOfSentBatch();
            return;
        }
        // A send that failed keeps the nurse's orders for another try.
        Get_CanPenProc();
    });
    // Off from the validation to the reset, whatever became of the send.
    cmdSave->setEnabled(true);
}

bool frmFinal::Send_Requests() {
    // A form printed for this send must never carry an earlier send's number.
    LastReferenceNum.clear();
    db::Connection& db = connection();
    bool laboratorySent = false;
    try {
        // Reads first: the transaction holds the writes only. Unread, direct
        // charging would send the orders without their charges.
        Get_ServerDate();
        Load_GatingSettings();
        db::atomically(db, [&] {
            const chart::SendContext send{txtPno->text(),       txtId->text(),        ValidatedUserID,
                                          RequestingDoctorCode, RequestingDoctorName, CurrentStationID,
                                          TransplantID,         DialysisID,           ServerDate};
            db.execute(OrdersQueries::clearStatRequests(ValidatedUserID));
            db.execute(OrdersQueries::clearDepartmentCharging(ValidatedUserID));

            QSet<QString> departmentsSent;
            // Only the by-pass given for these orders: an approval some other
            // action was given is never noted as one.
            const Approval byPass = ordersByPass;
            for (int row = 1; row < ordersPage->orderRows(); ++row) {
                const chart::OrderLine line = ordersPage->orderAt(row);
                const QString dept = ui::Trim(line.dept);
                db.execute(OrdersQueries::appendLogBook(send, line));
                if (dept == QLatin1String("LB")) {
                    db.execute(OrdersQueries::saveStatRequest(send, line));
                    laboratorySent = true;
                }
                departmentsSent.insert(dept);
                if (byPass.given()) {
                    db::Recordset request = db.execute(OrdersQueries::requestNumOfRow(txtId->text(), line));
                    const QString requestNum =
                        request.eof() ? QString() : ui::Nz(request[QStringLiteral("Requestnum")]);
                    db.execute(OrdersQueries::byPassNote(txtId->text(), line, byPass.supervisorID, requestNum,
                                                         byPass.remarks));
                }
            }

            if (IsLBDirectCharging) {
                if (laboratorySent) {
                    db::Recordset numbers = db.execute(
                        OrdersQueries::requestAndReference(txtId->text(), ValidatedUserID, {}, {}));
                    if (!numbers.eof()) LastRequestNum = ui::Nz(numbers[QStringLiteral("RequestNum")]);
                    db.execute(OrdersQueries::printToWard(ServerDate, CurrentStationID));
                    db.execute(OrdersQueries::laboratoryCharging(txtId->text()));
                    db::Recordset reference = db.execute(OrdersQueries::requestAndReference(
                        txtId->text(), ValidatedUserID, LastRequestNum, QStringLiteral("X")));
                    if (!reference.eof())
                        LastReferenceNum = ui::Nz(reference[QStringLiteral("ReferenceNum")]);
                }
            }
            const std::pair<const char*, bool> charging[] = {{"XR", IsXRDirectCharging},
                                                             {"US", IsUSDirectCharging},
                                                             {"CT", IsCTDirectCharging},
                                                             {"HS", IsHSDirectCharging}};
            for (const auto& [dept, on] : charging)
                if (on && departmentsSent.contains(QLatin1String(dept)))
                    db.execute(OrdersQueries::departmentCharging(QLatin1String(dept), txtId->text(),
                                                                 ValidatedUserID));
        });
    } catch (const std::exception& error) {
        // Rolled back already (atomically): nothing else runs inside the failed transaction.
        ui::MsgBox(QStringLiteral("Error While Saving Request  ") + ErrorDescription(error));
        return false;
    }
    // Sent: a failure from here on is the form's alone.
    if (!laboratorySent) return true;
    AfterSave(QStringLiteral("The request(s) were sent but the laboratory request form could not be saved"),
              [this] { Save_LabRequestForm(); });
    return true;
}

void frmFinal::Save_LabRequestForm() {
    chart::SetLabFormStatusTexts(TransplantID, DialysisID);

    const QString employee = CurrentUser->EmployeeCode;
    db::Recordset rows = Ask(OrdersQueries::labRequestRows(txtId->text(), employee, LastReferenceNum));
    if (rows.eof()) return;
    QVector<OrdersQueries::LabFormRow> lines;
    for (; !rows.eof(); rows.moveNext())
        lines.append({ui::Nz(rows[QStringLiteral("ExamID")]), ui::Nz(rows[QStringLiteral("SpecimenID")]),
                      ui::Nz(rows[QStringLiteral("SectionID")]), ui::Nz(rows[QStringLiteral("Stat")]),
                      ui::Nz(rows[QStringLiteral("RequestNum")])});
    // The laboratory reads the form as it stands: all of its lines or none.
    db::Connection& db = connection();
    db::atomically(db, [&] {
        db.execute(OrdersQueries::cleanUpLabRequestForm(employee));
        for (const OrdersQueries::LabFormRow& row : lines)
            db.execute(OrdersQueries::saveLabRequestForm(row, employee,
                                                         PatientSearch->PatientMaster.Account.AccountNumber,
                                                         RequestingDoctorCode, ServerDate));
    });
    Print_LabRequestForm(lines.back().stat, lines.back().sectionID);
}

void frmFinal::Print_LabRequestForm(const QString& stat, const QString& sectionID) {
    AfterSave(QStringLiteral("The request(s) were sent but the laboratory request form could not be printed"),
              [&] {
                  ReportParams = chart::LabRequestFormParams(
                      {txtPno->text(), txtId->text(), txtPatient->text(), txtAge->text(), txtSex->text(),
                       txtRoom->text(), PatientSearch->Admission.Room.Accomodation.Description,
                       LastReferenceNum, stat, RequestingDoctorName, sectionID});
                  Load_Report(
                      QCoreApplication::applicationDirPath() + QStringLiteral("/Reports/LabRequestForm.RPT"),
                      ReportParams);
                  Show_Report(false, QStringLiteral("LABORATORY REQUEST FORM"), false, false);
              });
}

void frmFinal::cmdReprintLabForm_Click() {
    Trapped([this] {
        // The form prints the header's patient: never blanks, nor the patient before.
        if (refuseUnreadHeader()) return;
        // The form reads the admission's doctor and account from the patient object.
        if (!PointPatientSearchAtChart()) return;
        chart::WindowHandOver handOver;
        handOver.IdNum = txtId->text();
        handOver.HospNum = txtPno->text();
        chart::openWindow(chart::ChartWindow::ReprintLabForm, handOver);
    });
}
