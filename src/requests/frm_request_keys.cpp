// What Enter does in each column of the typed request entry: the exam code is
// looked up, priced and checked for duplicates, its remarks asked; a
// quantity is held to the exam's limit; STAT and remarks are taken as typed.
#include "frm_request.h"
#include "request_queries.h"

#include "chart/frm_final.h"
#include "chart/frm_remarks.h"
#include "chart/tabs/order_rules.h"
#include "chart/tabs/orders_page.h"

#include "platform/inhouse/patient_search.h"
#include "platform/ui/flex_grid.h"
#include "platform/ui/msgbox.h"
#include "platform/vb/vb.h"
#include "shared/exam_checks.h"
#include "shared/exam_order_results.h"
#include "shared/globals.h"
#include "shared/profile_grid.h"

#include <QLabel>
#include <QLineEdit>
#include <QToolButton>

using namespace requests;

namespace {

frmFinal& chartWindow() {
    return *ui::forms().get<frmFinal>();
}

QString flag(bool on) {
    return on ? QStringLiteral("1") : QStringLiteral("0");
}

}  // namespace

bool frmRequest::enterWork(int row, int col) {
    switch (col) {
        case kCode:
            return enterCode(row);
        case kQty:
            return enterQuantity(row);
        case kStat:
        case kRemarks:
            mshflexEntry->setTextMatrix(row, col, grid().box().text);
            return true;
        default:
            return true;
    }
}

bool frmRequest::enterCode(int row) {
    ui::EntryGrid& engine = grid();
    const RequestDepartment department = DepartmentOf(txtDept->text());
    const std::optional<FoundExam> exam = RequestQueries::findExam(department, ui::Trim(engine.box().text));
    if (!exam) return false;

    const auto put = [&](int col, const QString& text) { mshflexEntry->setTextMatrix(row, col, text); };
    engine.showInBox(exam->code);
    put(kCode, exam->code);
    put(kDescription, exam->name);
    QString rate =
        RoomClassRate(exam->rates, PatientSearch->Admission.Room.RoomClassID, department.lastRateLetter);
    // An exam without a rate for the room class stays without one for a foreigner too.
    if (clsParameters::instance().AllowInternationalRate() &&
        Check_International(chartWindow().txtId->text()))
        rate = chart::InternationalAmount(rate);
    put(kAmount, rate);
    put(kUnitRate, rate);
    if (department.writesSection) put(kSection, exam->section);
    put(kQty, QStringLiteral("1"));
    put(kStat, IsStatByPass ? QStringLiteral("Y") : QStringLiteral("N"));

    const QString idNum = chartWindow().txtId->text();
    const QString code = ui::Trim(exam->code);
    const Duplicate duplicate =
        FirstDuplicate({[&] { return engine.Check_Code(exam->code); },
                        [&] {
                            return ui::EntryGrid::Check_Code_Exist(exam->code, txtDept->text(),
                                                                   chartWindow().mshflexOrders->grid());
                        },
                        [&] { return Check_ExamRequested(idNum, code, department.code); },
                        [&] { return Check_ExamPostedToday(idNum, code, department.code); }});
    if (duplicate != Duplicate::None) {
        if (const QString message = DuplicateMessage(duplicate); !message.isEmpty()) {
            ui::MsgBox(message, ui::vbExclamation, QStringLiteral("Message"));
            engine.showInBox(QString());
        }
        clearRow(row);
        return false;
    }
    if (department.code == QLatin1String("LB") && laboratoryProfileRefused(row, code)) return false;

    openRemarks(department, code);
    put(kStat, ExamStat);
    put(kRemarks, OneLineRemarks(ExamRemarks));
    put(kSpecimen, SpecimenCode);
    put(kTransplant, TransplantID);
    put(kDialysis, DialysisID);
    put(kAMPickUp, flag(IsAMPickUp));
    put(kPortable, flag(UsePortable));

    if (department.limitsQuantity)
        LimitExemptions(engine.ExcemptColumns, RequestQueries::quantityLimit(department, code));
    return true;
}

// A profile and its own members are never ordered together: a profile typed
// after some of its members takes those out (and waits for Enter again); a
// member of a profile already taken is refused.
bool frmRequest::laboratoryProfileRefused(int row, const QString& code) {
    frmFinal& chart = chartWindow();
    // Enter again on a profile looks it up anew: its members are listed once.
    RemoveProfileRows(code, *mshflexProfileList);
    if (Load_ProfileList(ui::Trim(grid().box().text), *mshflexProfileList)) {
        if (Check_OrderInProfile(*mshflexProfileList, *mshflexEntry, kCode)) {
            const int rowsBefore = mshflexEntry->Rows();
            RemoveProfileExams(*mshflexProfileList, *mshflexEntry, kCode, nullptr);
            followProfileRow(code, rowsBefore - mshflexEntry->Rows());
            return true;
        }
        if (Check_OrderInProfile(*mshflexProfileList, *chart.mshflexOrders, chart::OrdersPage::kCode)) {
            RemoveProfileExams(*mshflexProfileList, *chart.mshflexOrders, chart::OrdersPage::kCode,
                               chart.lstListLaboratory);
            return true;
        }
        return false;
    }
    if (Check_ExamInProfile(code, *mshflexProfileList) ||
        Check_ExamInProfile(code, *chart.mshflexProfileList)) {
        clearRow(row);
        return true;
    }
    return false;
}

// The rows above the profile's moved up: the box stays with the profile's
// row, and the row labels count the rows that are left.
void frmRequest::followProfileRow(const QString& code, int removed) {
    ui::EntryGrid& engine = grid();
    engine.RowCounter = qint16(engine.RowCounter - removed);
    for (int r = 1; r < mshflexEntry->Rows(); ++r) {
        mshflexEntry->setTextMatrix(r, 0, r == 1 ? QString() : ui::Str(r));
        if (ui::Trim(mshflexEntry->TextMatrix(r, kCode)) == code) mshflexEntry->setRow(r);
    }
}

void frmRequest::openRemarks(const RequestDepartment& department, const QString& code) {
    if (department.code == QLatin1String("LB")) {
        frmRemarks::ExamID = code;
        frmRemarks::DeptID = department.code;
        ui::forms().get<frmRemarks>()->ShowModal();
        return;
    }
    frmRemarks* remarks = ui::forms().get<frmRemarks>();
    remarks->lblSpecimen[1]->setEnabled(false);
    remarks->cmdSpecimen->setEnabled(false);
    frmRemarks::DeptID = department.remarksDept;
    remarks->ShowModal();
}

bool frmRequest::enterQuantity(int row) {
    const RequestDepartment department = DepartmentOf(Department());
    if (!department.limitsQuantity) return true;
    const double limit = RequestQueries::quantityLimit(department, mshflexEntry->TextMatrix(row, kCode));
    const QString typed = grid().box().text;
    if (const QString refusal = QuantityRefusal(ui::Val(typed), limit); !refusal.isEmpty()) {
        ui::MsgBox(refusal, ui::vbOKOnly);
        grid().mshflexEntry_EnterCell();
        return false;
    }
    mshflexEntry->setTextMatrix(row, kQty, typed);
    mshflexEntry->setTextMatrix(row, kAmount, LineAmount(typed, mshflexEntry->TextMatrix(row, kUnitRate)));
    return true;
}

void frmRequest::clearRow(int row) {
    for (int col = kCode; col <= kAMPickUp; ++col) mshflexEntry->setTextMatrix(row, col, QString());
    mshflexEntry->setTextMatrix(row, kUnitRate, QString());
}
