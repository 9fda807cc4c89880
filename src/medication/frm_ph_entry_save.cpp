// The medicine request window's save: the account and content checks, the
// requesting doctor, the S2 licence, the user's validation, then one
// transaction of log-book rows and the request slip.
#include "frm_ph_entry.h"

#include "chart/frm_final.h"
#include "platform/db/atomically.h"
#include "platform/inhouse/current_user.h"
#include "platform/ui/flex_grid.h"
#include "platform/ui/modal.h"
#include "platform/ui/msgbox.h"
#include "platform/vb/vb.h"
#include "shared/dialogs/frm_requesting_doctor.h"
#include "shared/dialogs/transaction_validation.h"
#include "shared/errors.h"
#include "shared/exam_checks.h"
#include "shared/exam_order_results.h"
#include "shared/globals.h"
#include "shared/parameters.h"
#include "shared/patient_checks.h"
#include "shared/pharmacy_checks.h"
#include "shared/report_printing.h"
#include "shared/settings.h"

#include <QLineEdit>

using medication::PHEntryQueries;
using medication::RequestLine;

namespace {
const QString kNotification = QStringLiteral("Notification");

// A header box of the chart the window was opened from; "" without a chart.
QString chartHeader(QLineEdit* frmFinal::*box) {
    // The pointer to member lets one helper read any of the chart's boxes. Whether the chart is
    // loaded is asked first, because getting a form that is not open would load it.
    return ui::isLoaded<frmFinal>() ? (ui::forms().get<frmFinal>()->*box)->text() : QString();
}

void notify(const QString& text, int icon = ui::vbInformation) {
    ui::MsgBox(text, icon, kNotification);
}
}  // namespace

// The values fill RequestLine by position, so their order must match its fields. Column 8, the
// price kept for working out Amount, is not part of a request.
RequestLine frmPHEntry::lineOf(int row) const {
    const ui::FlexGrid& cells = *mshflexEntry;
    return {cells.TextMatrix(row, 1), cells.TextMatrix(row, 2), cells.TextMatrix(row, 3),
            cells.TextMatrix(row, 4), cells.TextMatrix(row, 5), cells.TextMatrix(row, 6),
            cells.TextMatrix(row, 7), cells.TextMatrix(row, 9)};
}

QVector<RequestLine> frmPHEntry::completeLines() const {
    QVector<RequestLine> lines;
    for (int row = 1; row < mshflexEntry->Rows(); ++row) {
        const RequestLine line = lineOf(row);
        // A row is sent only when all four cells hold something, which drops the blank row at the
        // end of the list. A generic row's amount of "0" is not empty, so it passes.
        if (!line.code.isEmpty() && !line.frequency.isEmpty() && !line.quantity.isEmpty() &&
            !line.amount.isEmpty())
            lines << line;
    }
    return lines;
}

double frmPHEntry::Get_RequestTotal() const {
    double total = 0;
    // Val reads a blank cell as 0, so an unfilled last row adds nothing: 25, 10.5 and a blank give
    // 35.5.
    for (int row = 1; row < mshflexEntry->Rows(); ++row) total += ui::Val(mshflexEntry->TextMatrix(row, 5));
    return total;
}

// True means the save stops. The patient's account is checked before the content of the list, and
// the credit limit comes last, when the rows are known to have their dosage and quantity.
bool frmPHEntry::refusedBeforeDoctor() {
    // The slip and the request carry the chart's header.
    if (RefuseUnreadChartHeader(IdNum)) return true;
    if (Check_AccountClosed()) return true;
    if (Check_DepartmentCleared(IdNum, QStringLiteral("PH"))) {
        notify(QStringLiteral(
            "Patient is already cleared by (Pharmacy Department). If you have requests to make, "
            "notify the Billing staff immediately for further instructions."));
        return true;
    }
    if (NoRequestingAfterFinalNotice && Check_DischargeNotice(IdNum)) {
        notify(QStringLiteral("Final discharge order was already sent for ") +
                   chartHeader(&frmFinal::txtPatient) + QStringLiteral("."),
               ui::vbCritical);
        return true;
    }
    // The first row stands for the whole list: without a description there, nothing counts as
    // entered.
    if (ui::Trim(mshflexEntry->TextMatrix(1, 2)).isEmpty()) {
        notify(QStringLiteral("Please enter medicines to request."));
        return true;
    }
    for (int row = 1; row < mshflexEntry->Rows(); ++row) {
        const RequestLine line = lineOf(row);
        if (ui::Trim(line.frequency).isEmpty() && !ui::Trim(line.description).isEmpty()) {
            notify(QStringLiteral("Please provide dosage for ") + line.description + QStringLiteral("."));
            return true;
        }
        if (!line.description.isEmpty() && line.quantity.isEmpty()) {
            notify(QStringLiteral("Please enter quantity to request for ") + line.description +
                   QStringLiteral("."));
            grid().mshflexEntry_LeaveCell();
            return true;
        }
    }
    const clsParameters& parameters = clsParameters::instance();
    // The limit is not applied to a patient for whom Check_HMO answers true.
    if (parameters.UsePHCreditLimit() && !Check_HMO(IdNum)) {
        const double total = Get_TotalPHCharges(IdNum).toDouble() + Get_RequestTotal();
        // What is already charged and this request count together, and reaching the limit exactly
        // is allowed. With a limit of 5000 and charges of 4800, a request of 200 passes and one of
        // 200.50 is refused.
        if (total > parameters.PHCreditLimit()) {
            notify(QStringLiteral(
                       "Pharmacy credit limit for this patient is not enough to accomodate your requests."),
                   ui::vbCritical);
            return true;
        }
    }
    return false;
}

// Can run only after the doctor has been chosen, since the licence is looked up by
// RequestingDoctorCode. The first regulated drug without a licence stops the whole save, not just
// its own row.
bool frmPHEntry::refusedForS2License() {
    if (!clsParameters::instance().CheckS2LicenseForRegulatedDrugs()) return false;
    for (int row = 1; row < mshflexEntry->Rows(); ++row) {
        const QString code = ui::Trim(mshflexEntry->TextMatrix(row, 1));
        if (code.isEmpty()) continue;
        // The licence is read only for a regulated drug, so a list without one passes whatever the
        // doctor's licence.
        if (CheckRegulatedDrug(code) && !CheckS2License(RequestingDoctorCode)) {
            notify(QStringLiteral("Sorry, can't save regulated drug ") + mshflexEntry->TextMatrix(row, 2) +
                   QStringLiteral(" because S2 License Number of Dr. ") + RequestingDoctorName +
                   QStringLiteral(" was not found.\r\n\r\nPlease contact the concerned doctor."));
            return true;
        }
    }
    return false;
}

void frmPHEntry::saveRequests() {
    // A quantity left in the box is requested as Enter would take it, or refused.
    if (!grid().commitPendingEntry()) return;
    // Unread, a request after the final notice or without the S2 licence would go through.
    if (!Trapped([] { Require_GatingSettings(); })) return;
    if (refusedBeforeDoctor()) return;
    // No result is taken from the dialog itself; the licence check and the saved rows read the
    // doctor from RequestingDoctorCode and RequestingDoctorName.
    ui::showModal(*ui::forms().get<frmRequestingDoctor>());
    // A licence check that cannot be read refuses as surely as one that says no.
    bool refused = true;
    if (!Trapped([&] { refused = refusedForS2License(); }) || refused) return;
    // Repeats until a user is validated or the nurse answers No. Yes opens the validation again,
    // and No returns to the window with the typed list untouched.
    for (;;) {
        ui::showModal(*ui::forms().get<frmTransaction_UserValidation>());
        if (!ValidatedUserID.isEmpty()) break;
        if (ui::MsgBox(
                QStringLiteral("Entered request(s) will not be saved. \r\nDo you want to save and send the "
                               "request(s)?"),
                ui::vbYesNo | ui::vbQuestion, QStringLiteral("Confirmation")) != ui::vbYes)
            return;
    }
    // If this throws, nothing below runs: the list stays as typed for another try, and
    // cmdMedOption_Click shows the error.
    postRequests();
    startList();
    // Printing comes after the requests are stored, so a failure here is reported as a slip that
    // was not printed and not as a failed save.
    if (PrintPHCSRequest)
        AfterSave(QStringLiteral("The request(s) were sent but the request slip could not be printed"),
                  [this] { Print_Request(); });
    ui::Unload(this);
}

void frmPHEntry::postRequests() {
    // Fetched before the lines are built, so that all of them carry the same date.
    Get_ServerDate();
    const medication::RequestSave save{
        chartHeader(&frmFinal::txtPno).isEmpty() ? HospNum : chartHeader(&frmFinal::txtPno),
        IdNum,
        ServerDate,
        RequestingDoctorCode,
        RequestingDoctorName,
        ValidatedUserID,
        CurrentStationID};
    const QVector<RequestLine> lines = completeLines();
    db::Connection& db = CurrentUser->sqlConnection();
    // All lines go in together or not at all: if the third of three inserts fails, the first two
    // are undone and the list can be saved again without duplicates.
    db::atomically(db, [&] {
        for (const RequestLine& line : lines) {
            db.execute(PHEntryQueries::appendLogBook(save, line));
            if (!IsStatByPass) continue;
            // The request number is read back from the row just inserted, inside the same
            // transaction. When none is found, the bypass note is still written, with an empty
            // number.
            db::Recordset request = db.execute(PHEntryQueries::requestNumOfRow(IdNum, line.code));
            const QString requestNum =
                request.eof() ? QString() : request[QStringLiteral("RequestNum")].toString();
            db.execute(PHEntryQueries::byPassNote(IdNum, line, SupervisorID, requestNum, ValidationRemarks));
        }
    });
}

void frmPHEntry::Print_Request() {
    // The report takes its parameters by position, so the empty ones hold places and must stay.
    // The values come from the chart and the validated user, not from the grid, which startList
    // has already emptied by the time the save prints.
    ReportParams = {
        db::Value(QStringLiteral("ORIGINAL COPY")),
        db::Value(chartHeader(&frmFinal::txtPatient)),
        db::Value(chartHeader(&frmFinal::txtPno)),
        db::Value(chartHeader(&frmFinal::txtAge) + QStringLiteral("/") + chartHeader(&frmFinal::txtSex)),
        db::Value(QString()),
        db::Value(QString()),
        db::Value(chartHeader(&frmFinal::txtRoom)),
        db::Value(ValidatedUserName),
        db::Value(QStringLiteral("PH")),
        db::Value(chartHeader(&frmFinal::txtId)),
        db::Value(ValidatedUserID),
        db::Value(false),
        db::Value(QString())};
    Load_Report(ProgramReportPath(QStringLiteral("PHCSRequest.rpt")), ReportParams);
    Show_Report(false, QStringLiteral("PHARMACY REQUEST FORM"), false, false);
}
