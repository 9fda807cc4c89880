// frmReturn's Post: the complete lines taken back under one credit-memo
// number (stock cards, log book, the pharmacy's copy and the bill's
// adjustment, all of them or none), then the credit memo printed.
#include "credit_memo_print.h"
#include "frm_list_posted.h"
#include "frm_pending_returned_items.h"
#include "frm_return.h"
#include "return_queries.h"

#include "platform/db/atomically.h"
#include "platform/db/column_widths.h"
#include "platform/db/error.h"
#include "platform/inhouse/current_user.h"
#include "platform/inhouse/drug_objects.h"
#include "platform/ui/flex_grid.h"
#include "platform/ui/modal.h"
#include "platform/ui/msgbox.h"
#include "platform/vb/vb.h"
#include "shared/approval_scope.h"
#include "shared/dialogs/frm_supervisor_access_code.h"
#include "shared/dialogs/transaction_validation.h"
#include "shared/globals.h"
#include "shared/introspection.h"
#include "shared/parameters.h"
#include "shared/patient_checks.h"
#include "shared/pharmacy_checks.h"
#include "shared/selected_patient.h"
#include "shared/settings.h"

#include <QLabel>
#include <QPushButton>

using namespace returns;

namespace {

const QString kConfirmation = QStringLiteral("Confirmation");

void run(const QString& statement) {
    CurrentUser->sqlConnection().execute(statement);
}

bool validated() {
    for (;;) {
        frmTransaction_UserValidation& dialog = *ui::forms().get<frmTransaction_UserValidation>();
        dialog.setPostOrCancel(1, db::width::kCancelReturnReason);
        ui::showModal(dialog);
        if (!ValidatedUserID.isEmpty()) return true;
        if (ui::MsgBox(
                QStringLiteral("Selected transaction(s) will not be saved. \r\nAre you sure you want to "
                               "return this medicine(s)?"),
                ui::vbQuestion + ui::vbYesNo, kConfirmation) != ui::vbYes)
            return false;
    }
}

bool supervisorApproves() {
    // No supervisor asked: the post's ApprovalScope left SupervisorID empty.
    if (!IsAllowSupervisorCodeForCancellationOfCharges) return true;
    for (;;) {
        ui::showModal(*ui::forms().get<frmSupervisorAccessCode>());
        if (!ui::Trim(SupervisorID).isEmpty()) return true;
        if (ui::MsgBox(
                QStringLiteral("Selected transaction(s) will not be saved. \r\nAre you sure you want to "
                               "save/continue this transaction(s)?"),
                ui::vbQuestion + ui::vbYesNo, kConfirmation) != ui::vbYes)
            return false;
    }
}

// The number the post takes: the counter's, once this station holds the
// counter row (another station may have taken the one shown meanwhile), past
// every number a stock card already carries. No counter row, no number.
QString confirmedNumber() {
    DrugClass->ChargeSlip.HoldCreditMemo();
    QString number = DrugClass->ChargeSlip.CurrentCreditMemo();
    while (!number.isEmpty() && Check_CreditMemoUsed(number)) {
        DrugClass->ChargeSlip.UpdateCreditMemo();
        number = DrugClass->ChargeSlip.CurrentCreditMemo();
    }
    if (number.isEmpty())
        throw db::Error(QStringLiteral("The pharmacy keeps no credit memo number. Nothing was posted."));
    return number;
}

}  // namespace

bool frmReturn::validateForPost() {
    if (Check_AccountClosed()) return false;
    if (!validated()) return false;
    return supervisorApproves();
}

void frmReturn::cmdPrintSave_Click() {
    // The supervisor and the reason are this post's, up to its print, and no later action's.
    const ApprovalScope approval;
    // Unread, the supervisor's code would not be asked and supplies would go straight back.
    Require_GatingSettings();
    if (!takeQuantityLeftInBox()) return;
    if (!validateForPost()) return;
    cmdPrintSave->setEnabled(false);
    posting_ = true;
    for (int line = 1; line <= kReturnLines; ++line) {
        if (!holdsItem(line) || CompleteLine(line)) continue;
        if (ui::MsgBox(
                QStringLiteral("Row ") + QString::number(line) +
                    QStringLiteral(" can't be saved. Please enter the quantity to be returned. Do you want "
                                   "to enter the quantity now?"),
                ui::vbCritical + ui::vbYesNo, kConfirmation) == ui::vbYes) {
            flexMSEntry->setFocus();
            return;
        }
    }
    Load_ReturnDrugs();
    // Every line answered No to: nothing to post, and no memo.
    if (ui::Trim(mshflexReturnDrugs->TextMatrix(1, kChargeSlip)).isEmpty()) return;
    try {
        Save_ReturnedItems();
    } catch (...) {
        // Nothing of the post stayed: the lines are as they were, to post again.
        setPostButtons();
        throw;
    }
    // The memo is posted: what fails from here on cannot undo it, and the nurse
    // must not take it for a failed post and post the lines again.
    lblPatInfo[6]->setText(QString());
    const QString number = label(5);
    // The number told is the one to re-print from the list of posted items.
    const ui::AfterCommit committed(
        QStringLiteral("The credit memo ") + number + QStringLiteral(" was posted"),
        ui::AfterCommit::OneBoxAtEnd{});
    committed.then(
        QStringLiteral("could not be printed"), [&] { printCreditMemo(number); },
        QStringLiteral("To print it, click its returned line in the List of Posted ") + kindWord() +
            QStringLiteral(" and press Reprint CM."));
    committed.then(QStringLiteral("the window could not be loaded again"), [this] { Form_Load(); });
}

void frmReturn::Save_ReturnedItems() {
    if (saved_) return;
    const QString revenue = isCSRMode ? QStringLiteral("CC") : QStringLiteral("PC");
    const QString id = ui::Trim(PatientID);
    cmdPrintSave->setEnabled(false);
    QString number = label(5);
    db::atomically(CurrentUser->sqlConnection(), [&] {
        if (posting_) EraseCreditMemo(ValidatedUserID, id, number);
        for (int row = 1; row < mshflexReturnDrugs->Rows(); ++row) {
            if (row == 1) number = confirmedNumber();
            saveLine(row, number, row == 1);
        }
    });
    setCreditMemoLabel(QStringLiteral(" ") + number);
    saved_ = true;
}

void frmReturn::saveLine(int row, const QString& number, bool firstRow) {
    const auto staged = [&](int column) { return mshflexReturnDrugs->TextMatrix(row, column); };
    ReturnPosting line;
    line.hospNum = label(0);
    line.idNum = label(9);
    line.revenueID = isCSRMode ? QStringLiteral("CC") : QStringLiteral("PC");
    line.itemCode = staged(kCode);
    line.chargeSlip = staged(kChargeSlip);
    line.quantityIssued = staged(kQtyIssued);
    line.quantityReturned = staged(kQtyReturned);
    line.amount = staged(kAmount);
    line.creditMemo = number;
    line.userID = ValidatedUserID;
    line.stationID = CurrentStationID;
    line.supervisorID = SupervisorID;
    line.remarks = ValidationRemarks;
    const bool direct = !clsParameters::instance().NoDirectReturnSupplies();
    if (direct) {
        Get_ServerDate();
        inhouse::ReturnStockCardEntry card;
        card.hospNum = line.hospNum;
        card.idNum = line.idNum;
        card.itemCode = line.itemCode;
        card.transDate = ui::Format(ServerDate, QStringLiteral("mm/dd/yyyy hh:mm:ss"));
        card.chargeSlip = ui::Trim(line.chargeSlip);
        card.quantity = ui::Val(line.quantityReturned);
        card.issuedQuantity = ui::Val(line.quantityIssued);
        card.amount = ui::Val(line.amount);
        card.userID = ValidatedUserID;
        card.doctor = label(3);
        card.section = isCSRMode ? QStringLiteral("21") : QStringLiteral("20");
        card.room = label(4);
        card.revenueID = line.revenueID;
        card.creditMemo = number;
        card.encodedBy = ValidatedUserID;
        DrugClass->AppendStockCard(card);
        run(ReturnQueries::LogBookUpdate(line));
    }
    // Read inside the post's transaction: a count that cannot be read stops the
    // memo whole, never sends the pharmacy's copy without the nurse's reason.
    const bool withRemarks =
        Get_ProcParamCount(QStringLiteral("STATION"),
                           QStringLiteral("sp_Nurse_Save_CreditMemo_CommunicationFile")) > 12;
    run(ReturnQueries::CommunicationFile(line, withRemarks));
    if (direct) {
        run(ReturnQueries::BillAdjustment(line));
        if (!ui::Trim(ValidationRemarks).isEmpty())
            run(ReturnQueries::StockCardRemarks(ui::Trim(ValidationRemarks), number));
    }
    if (firstRow) DrugClass->ChargeSlip.UpdateCreditMemo();
}

void frmReturn::printCreditMemo(const QString& number) {
    // The memo's lines as posted, put into the print buffer the template reads.
    FillCreditMemoLines(ValidatedUserID, PatientID, number, isCSRMode);
    ReportParams = {label(2),
                    ui::Trim(PatientID),
                    label(4),
                    label(0),
                    QStringLiteral("INITIAL"),
                    ui::Trim(ValidatedUserName),
                    ui::Trim(ValidatedUserID),
                    number,
                    SelectedPatient.PatientHospNum,
                    Address1,
                    ui::Trim(ValidationRemarks)};
    ShowCreditMemo(ReportParams);
}

void frmReturn::cmdSave_Click() {
    // The older save's button is never shown; Post is the one way to post.
}

void frmReturn::cmdPosted_Click() {
    frmListPosted& list = *ui::forms().get<frmListPosted>();
    list.isCSRMode = isCSRMode;
    list.IdNum = ui::Trim(PatientID);
    list.Form_Show();
    ui::showModal(list);
}

void frmReturn::cmdRevoke_Click() {
    frmPendingReturnedItems& pending = *ui::forms().get<frmPendingReturnedItems>();
    pending.setIdNum(lblPatInfo[9]->text());
    pending.HospNo = lblPatInfo[0]->text();
    pending.Room = lblPatInfo[4]->text();
    pending.Station = lblPatInfo[1]->text();
    pending.PName = lblPatInfo[2]->text();
    pending.Doctor = lblPatInfo[3]->text();
    pending.Age = lblPatInfo[7]->text();
    pending.Sex = lblPatInfo[8]->text();
    pending.Form_Show();
    ui::showModal(pending);
}
