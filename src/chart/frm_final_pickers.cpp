// The other departments' list and the department pickers it opens: the
// gate a department line passes, the picker's ticks that add and take out
// rows of the orders grid, and the picker's Close that unticks the line.
#include "exam_pickers.h"
#include "frm_final.h"
#include "frm_remarks.h"
#include "stat_by_pass.h"
#include "tabs/exam_lines.h"
#include "tabs/order_rules.h"
#include "tabs/orders_page.h"
#include "tabs/other_departments.h"

#include "platform/inhouse/patient_search.h"
#include "platform/inhouse/user_right_numbers.h"
#include "platform/ui/check_list.h"
#include "platform/ui/modal.h"
#include "platform/ui/msgbox.h"
#include "platform/vb/vb.h"
#include "shared/errors.h"
#include "shared/exam_checks.h"
#include "shared/exam_order_results.h"
#include "shared/globals.h"
#include "shared/hospital_query.h"
#include "shared/user_rights.h"

#include <QLabel>
#include <QLineEdit>
#include <QToolButton>

using chart::OrdersPage;

namespace {

// The row the picker's line put into the orders grid, or 0.
int rowOfLine(const OrdersPage& page, const QString& line) {
    // Rows are counted from 1, which leaves 0 free to mean that no row matches. The match is on
    // the exact text of the list line, not on the exam code.
    for (int row = 1; row < page.orderRows(); ++row)
        if (page.orderAt(row).string == line) return row;
    return 0;
}

// A line put back is unticked and, the list being sorted, takes its old place.
void putLineBack(ui::CheckList* list, int index, const QString& line) {
    list->RemoveItem(index);
    list->AddItem(line);
    list->Refresh();
}

}  // namespace

// Serves both directions of a click: an untick removes the line's row, a tick checks the exam,
// asks for remarks and appends a row. The line's text ties list and grid together throughout.
void frmFinal::pickerLineClicked(ExamPicker& picker) {
    ui::CheckList* list = picker.examList();
    const int index = list->ListIndex();
    if (index < 0) return;
    const QString line = list->List(index);
    const bool ticked = list->Selected(index);
    // Means that the click was dealt with, not that a row was appended: the untick, the refused
    // exam and the row already there set it too. It stays false only when an exception cuts the
    // work short.
    bool rowWritten = false;
    Trapped([&] {
        const int existing = rowOfLine(*ordersPage, line);
        if (!ticked) {
            // A line without a row has nothing to remove, and its untick still counts as done.
            if (existing > 0) ordersPage->removeOrderRow(existing);
            rowWritten = true;
            return;
        }
        const QString code = picker.kind().code;
        const chart::ExamLinePieces pieces = chart::ReadExamLine(line, false);
        const QString idNum = txtId->text();
        // An exam already requested or posted today is refused before the remarks window opens.
        // The second check runs only when the first finds nothing.
        if (Check_ExamRequested(idNum, pieces.checkCode, code) ||
            Check_ExamPostedToday(idNum, pieces.checkCode, code)) {
            putLineBack(list, index, line);
            rowWritten = true;
            return;
        }
        // The existing row stays as it is: no second row for the same line, and no new remarks
        // asked.
        if (existing > 0) {
            rowWritten = true;
            return;
        }
        frmRemarks::DeptID = code;
        frmRemarks* remarks = ui::forms().get<frmRemarks>();
        remarks->lblSpecimen[1]->setEnabled(false);
        remarks->cmdSpecimen->setEnabled(false);
        // Modal, so the shared values copied into the row below are read only after the window has
        // closed.
        remarks->ShowModal();
        // Emptied first, so that a price lookup that fails cannot leave the previous exam's amount
        // behind.
        ExamAmount.clear();
        if (picker.kind().priced) ExamAmount = priceOf(pieces.department, pieces.code);

        chart::OrderLine row;
        row.dept = pieces.department;
        row.code = pieces.code;
        row.description = pieces.description;
        row.qty = QStringLiteral("1");
        row.amount = picker.kind().priced ? ExamAmount : QString();
        row.stat = picker.kind().statAsked ? ExamStat : QString();
        row.remarks = ExamRemarks;
        row.list = picker.kind().listName;
        // Must be the list's text unchanged: rowOfLine looks for it when the line is unticked or
        // ticked again.
        row.string = line;
        row.index = QString::number(index);
        row.specimen = SpecimenCode;
        row.transplant = TransplantID;
        row.dialysis = DialysisID;
        row.amPickUp = IsAMPickUp ? QStringLiteral("1") : QStringLiteral("0");
        row.portable = QStringLiteral("0");
        ordersPage->appendOrder(row);
        rowWritten = true;
    });
    // A tick whose row could not be written is taken back, so that the list
    // never shows an exam the orders grid does not hold.
    if (!rowWritten && ticked && index < list->ListCount() && list->Selected(index) &&
        rowOfLine(*ordersPage, line) == 0)
        putLineBack(list, index, line);
}

// Finds the line that opened the picker through the hidden box, which lstListOthers_Click filled
// before showing it. The comparison ignores outer spaces, but the box's own text goes back into
// the list.
void frmFinal::closePicker(ExamPicker& picker) {
    Trapped([&] {
        const QString box = picker.hiddenBox()->text();
        // Can be read once, because putLineBack takes one line out and adds one, leaving the count
        // unchanged.
        const int count = lstListOthers->ListCount();
        for (int i = 0; i < count; ++i) {
            if (ui::Trim(lstListOthers->List(i)) != ui::Trim(box)) continue;
            putLineBack(lstListOthers, i, box);
        }
    });
}

void frmFinal::lstListOthers_Click() {
    Trapped([this] {
        ui::CheckList* list = lstListOthers;
        const int index = list->ListIndex();
        if (index < 0) return;
        const QString line = list->List(index);
        const chart::OtherDepartment department = chart::OtherDepartmentOf(line);
        // A department served by the request window gets no picker; the null pointer later tells
        // openOtherDepartment which window to open.
        ExamPicker* picker =
            department.window == chart::OtherWindow::Request ? nullptr : PickerOfDepartment(department.code);
        const auto intoHiddenBox = [&] {
            if (picker != nullptr) picker->hiddenBox()->setText(line);
        };
        const QString idNum = txtId->text();
        // The gates are matched by position, so their order here must follow the fields of
        // PickGates. They are passed as functions, leaving it to FirstGateRefusal which of them to
        // run.
        const chart::PickGates gates{[] { return Check_UserRight(rights::RequestOrders); },
                                     [this] { PointPatientSearchAtChart(); },
                                     [&] { return Check_DepartmentCleared(idNum, department.code); },
                                     [] {
                                         // A zero date counts as no billing date, so a valid date
                                         // alone is not enough to call the account billed.
                                         return PatientSearch->Admission.BillingDate.isValid() &&
                                                !ui::IsZeroDate(PatientSearch->Admission.BillingDate);
                                     },
                                     [] { return true; }};
        if (const std::optional<chart::PickRefusal> refusal =
                chart::FirstGateRefusal(chart::OtherDepartmentPick(department), gates)) {
            ui::MsgBox(refusal->text, refusal->icon, QStringLiteral("Message"));
            if (refusal->untick) {
                intoHiddenBox();
                putBackUnticked(list);
            }
            return;
        }
        // An untick passes through the gates as well and ends here, without opening a window.
        if (!list->Selected(index)) return;

        // Must come before the picker opens, since closePicker reads the box to know which line to
        // untick.
        intoHiddenBox();
        // Neurology opens without the cash-basis question that the other departments go through
        // below.
        if (department.window == chart::OtherWindow::Neurology) {
            openOtherDepartment(department, picker);
            return;
        }
        QString departmentName;
        const std::optional<bool> charges = chargesOtherDepartment(department, departmentName);
        if (!charges) return;  // the department knows nothing of this admission
        if (*charges) {
            openOtherDepartment(department, picker);
            // With no picker there is no closePicker to untick the line, so it is done here.
            if (picker == nullptr) putBackUnticked(list);
            return;
        }
        ui::MsgBox(chart::OtherCashBasisRefusal(department, departmentName), ui::vbExclamation,
                   QStringLiteral("Message"));
        putBackUnticked(list);

        // The flag is shared, so it is cleared before the offer lest an earlier by-pass still
        // count.
        IsStatByPass = false;
        if (!IsAllowByPassClinicalDepartmentCashBasis) return;
        chart::OfferStatByPass(chart::kStatByPassOffer, [&](const Approval& byPass) {
            // Kept before the window opens, so that it is in place when the orders are saved:
            // Send_Requests writes a by-pass note for each row of the batch while it is given.
            ordersByPass = byPass;
            openOtherDepartment(department, picker);
        });
    });
}

// Whether the department may charge the admission; nothing when it has no
// word on it.
std::optional<bool> frmFinal::chargesOtherDepartment(const chart::OtherDepartment& department,
                                                     QString& departmentName) {
    const inhouse::clsAdmission& admission = PatientSearch->Admission;
    const QString& code = department.code;
    if (department.window == chart::OtherWindow::Picker) {
        // Each picker department has its own flag on the admission; a code not named here falls to
        // OkeyRTS.
        const std::optional<bool>& okey = code == QLatin1String("PT")   ? admission.OkeyPT
                                          : code == QLatin1String("CT") ? admission.OkeyCT
                                          : code == QLatin1String("NU") ? admission.OkeyNU
                                          : code == QLatin1String("HS") ? admission.OkeyHS
                                          : code == QLatin1String("AU") ? admission.OkeyAU
                                                                        : admission.OkeyRTS;
        // A flag that was never set counts as a refusal. For CT with no OkeyCT the answer is
        // false, not nothing, so the caller shows the cash-basis message and may offer the
        // by-pass.
        return okey.value_or(false);
    }
    const QString idNum = txtId->text();
    if (code == QLatin1String("MI") || code == QLatin1String("WC")) {
        db::Recordset okey =
            hospital_query::Ask(code == QLatin1String("MI") ? chart::MriCashBasisQuery(idNum)
                                                            : chart::WomensCentreCashBasisQuery(idNum));
        if (okey.eof()) return std::nullopt;
        // Both queries give their answer under this column name, the one for WC included.
        return okey[QStringLiteral("OkeyMRI")].toBool();
    }
    db::Recordset check = hospital_query::Ask(chart::OtherDeptCashBasisQuery(idNum, code));
    if (check.eof()) return std::nullopt;
    departmentName = ui::Trim(check[QStringLiteral("Department")].toString());
    // The column says the opposite of what is returned: CashBasis true means the department may
    // not charge, so the answer is false. Only this path fills departmentName.
    return !check[QStringLiteral("CashBasis")].toBool();
}

// Shows the picker when there is one; otherwise the request window opens with the patient's
// numbers and the department handed over.
void frmFinal::openOtherDepartment(const chart::OtherDepartment& department, ExamPicker* picker) {
    if (picker != nullptr) {
        ui::showModal(*picker);
        return;
    }
    chart::WindowHandOver handOver;
    handOver.IdNum = ui::Trim(txtId->text());
    handOver.HospNum = ui::Trim(txtPno->text());
    handOver.caption = department.caption;
    handOver.lblDeptCode = ui::Trim(department.code);
    chart::openWindow(chart::ChartWindow::Request, handOver);
}
