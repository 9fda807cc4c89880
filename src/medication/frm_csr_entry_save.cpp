// The Save button of the central-supply request: the account and list checks,
// the requesting doctor and the validating user, then every complete row in
// one transaction, the slip, and the window goes.
#include "frm_csr_entry.h"

#include "supply_request_queries.h"

#include "chart/frm_final.h"
#include "platform/db/atomically.h"
#include "platform/db/connection.h"
#include "platform/db/error.h"
#include "platform/inhouse/current_user.h"
#include "platform/ui/entry_grid/entry_grid_view.h"
#include "platform/ui/error_trap.h"
#include "platform/ui/flex_grid.h"
#include "platform/ui/modal.h"
#include "platform/ui/msgbox.h"
#include "platform/vb/vb.h"
#include "shared/dialogs/frm_requesting_doctor.h"
#include "shared/dialogs/transaction_validation.h"
#include "shared/exam_checks.h"
#include "shared/exam_order_results.h"
#include "shared/globals.h"

#include <QLineEdit>

using medication::supply::SupplyRow;

namespace {

const QString kNotification = QStringLiteral("Notification");

// The chart's header boxes the request is written for.
struct ChartPatient {
    QString hospNum, idNum, patient, age, sex, room;
};

// The values are matched to ChartPatient by position, so their order must follow the struct's
// fields. The chart and its header boxes have to exist when this is called.
ChartPatient chartPatient() {
    const frmFinal* chart = ui::forms().get<frmFinal>();
    return {chart->txtPno->text(), chart->txtId->text(),  chart->txtPatient->text(),
            chart->txtAge->text(), chart->txtSex->text(), chart->txtRoom->text()};
}

}  // namespace

// The requesting doctor is cleared on each press, Delete and Close included, so the doctor of an
// earlier request cannot pass into the next one. An index other than kSave or kDelete closes the
// window.
void frmCSREntry::cmdMedOption_Click(int index) {
    RequestingDoctorCode.clear();
    RequestingDoctorName.clear();
    try {
        switch (index) {
            case kSave:
                save();
                return;
            case kDelete:
                deleteCurrentRow();
                return;
            default:
                closeWindow();
                return;
        }
    } catch (const std::exception& error) {
        // Told after the roll-back, so no poll runs while the transaction is open.
        ui::MsgBox(QStringLiteral("Error while saving requested supplies.  ") + ui::ErrorDescription(error),
                   ui::vbCritical, QStringLiteral("Warning"));
    }
}

// Copies the rows below the heading, the blank last one included; postRequests leaves out those
// that are not complete. The local enum must keep the same numbers as the grid's Column enum, and
// the cells are given in the order of SupplyRow's fields.
QVector<SupplyRow> frmCSREntry::rows() const {
    enum { kCode = 1, kDescription, kDosage, kQuantity, kAmount, kRemarks, kUnitPrice, kStat };
    const ui::FlexGridModel& grid = entryGrid->engine().grid();
    QVector<SupplyRow> list;
    for (int row = 1; row < grid.Rows(); ++row)
        list.append({grid.TextMatrix(row, kCode), grid.TextMatrix(row, kDescription),
                     grid.TextMatrix(row, kQuantity), grid.TextMatrix(row, kAmount),
                     grid.TextMatrix(row, kRemarks), grid.TextMatrix(row, kStat)});
    return list;
}

// The checks run before either dialog opens, so a refused request asks the nurse for nothing. Each
// early return leaves the typed list as it was.
void frmCSREntry::save() {
    // A quantity left in the box is requested as Enter would take it, or refused.
    if (!engine().commitPendingEntry()) return;
    // Unread, a request after the final notice would go through.
    if (!Trapped([] { Require_GatingSettings(); })) return;
    const ChartPatient patient = chartPatient();
    if (RefuseUnreadChartHeader(patient.idNum)) return;
    if (Check_AccountClosed()) return;
    if (Check_DepartmentCleared(patient.idNum, QStringLiteral("CS"))) {
        ui::MsgBox(QStringLiteral("Patient is already cleared by (Central Supply Department). If you have "
                                  "requests to make, notify the Billing staff immediately for further "
                                  "instructions."),
                   ui::vbInformation, kNotification);
        return;
    }
    // The discharge notice is looked up only when the setting forbids requests after it.
    if (NoRequestingAfterFinalNotice && Check_DischargeNotice(patient.idNum)) {
        ui::MsgBox(QStringLiteral("Final discharge order was already sent for ") + patient.patient +
                       QStringLiteral("."),
                   ui::vbCritical, kNotification);
        return;
    }
    // The rows are read once, and this same list is both checked and posted.
    const QVector<SupplyRow> list = rows();
    if (const auto refusal = medication::supply::SupplyListRefusal(list)) {
        ui::MsgBox(refusal->refusal.message, refusal->refusal.icon, kNotification);
        if (refusal->emptiesBox) engine().mshflexEntry_LeaveCell();
        return;
    }
    // The dialog's outcome is not tested. The request goes out with what RequestingDoctorCode and
    // RequestingDoctorName hold afterwards, blank if nothing filled them.
    ui::showModal(*ui::forms().get<frmRequestingDoctor>());
    if (!askValidatedUser()) return;
    postRequests(list);
    // Reached only once the rows are posted. If postRequests throws, this is skipped and the typed
    // rows stay for another try.
    startList();
    if (PrintPHCSRequest) Print_Request();
    closeWindow();
}

// Shows the validation dialog again and again until ValidatedUserID is filled, which gives true,
// or until the question is answered with something other than Yes, which gives false and saves
// nothing.
bool frmCSREntry::askValidatedUser() {
    for (;;) {
        ui::showModal(*ui::forms().get<frmTransaction_UserValidation>());
        if (!ValidatedUserID.isEmpty()) return true;
        if (ui::MsgBox(QStringLiteral("You entered invalid user information. Entered request(s) will not be "
                                      "saved. ") +
                           QLatin1Char('\n') + QStringLiteral("Do you want to save the request(s)?"),
                       ui::vbQuestion + ui::vbYesNo, QStringLiteral("Confirmation")) != ui::vbYes)
            return false;
    }
}

void frmCSREntry::postRequests(const QVector<SupplyRow>& list) {
    const ChartPatient patient = chartPatient();
    db::Connection& connection = CurrentUser->sqlConnection();
    // Called before the save record is built, because ServerDate goes into it. The date is taken
    // once, so the rows of one request share it.
    Get_ServerDate();
    const medication::supply::SupplySave save{patient.hospNum,      patient.idNum,        ServerDate,
                                              RequestingDoctorCode, RequestingDoctorName, ValidatedUserID,
                                              CurrentStationID};
    // The rows stand or fall together: if the third of three fails, the first two are rolled back
    // as well.
    db::atomically(connection, [&] {
        for (const SupplyRow& row : list) {
            if (!row.complete()) continue;
            connection.execute(medication::supply::SupplyRequestQueries::appendLogBook(save, row));
            // Without the STAT by-pass the log book entry is all a row needs; what follows writes
            // the by-pass note.
            if (!IsStatByPass) continue;
            // The request number is read back by patient and item code, so this query has to come
            // after the row's own insert. If it finds nothing, the note is still written, with an
            // empty number.
            db::Recordset request = connection.execute(
                medication::supply::SupplyRequestQueries::requestNumOfRow(patient.idNum, row.code));
            const QString requestNum = request.eof() ? QString() : request.field("Requestnum").toString();
            connection.execute(medication::supply::SupplyRequestQueries::byPassNote(
                patient.idNum, row, SupervisorID, requestNum, ValidationRemarks));
        }
    });
}

// A slip that cannot be printed leaves the requests saved.
void frmCSREntry::Print_Request() {
    ui::AfterSave(QStringLiteral("The request(s) were sent but the request slip could not be printed"), [] {
        const ChartPatient patient = chartPatient();
        // The report takes its values by position, so the blank entries must stay to keep the
        // later ones in place. Age and sex share one value, for example "34/F".
        ReportParams = {db::Value(QStringLiteral("ORIGINAL COPY")),
                        db::Value(patient.patient),
                        db::Value(patient.hospNum),
                        db::Value(patient.age + QLatin1Char('/') + patient.sex),
                        db::Value(QString()),
                        db::Value(QString()),
                        db::Value(patient.room),
                        db::Value(ValidatedUserName),
                        db::Value(QStringLiteral("CS")),
                        db::Value(patient.idNum),
                        db::Value(ValidatedUserID),
                        db::Value(false),
                        db::Value(QString())};
        Load_Report(ProgramReportPath(QStringLiteral("PHCSRequest.RPT")), ReportParams);
        Show_Report(false, QStringLiteral("CSSR REQUEST FORM"), false, false);
    });
}
