// The chart's orders: the orders reset, the picks in the laboratory, x-ray
// and ultrasound lists with their chain of checks, and taking a row out of
// the orders grid (which unticks its exam where it was ticked).
#include "exam_pickers.h"
#include "frm_final.h"
#include "frm_remarks.h"
#include "tabs/exam_lines.h"
#include "tabs/exam_list_sources.h"
#include "tabs/order_rules.h"
#include "tabs/orders_page.h"
#include "tabs/request_status_page.h"

#include "platform/inhouse/patient_search.h"
#include "platform/inhouse/user_right_numbers.h"
#include "platform/ui/check_list.h"
#include "platform/ui/flex_grid.h"
#include "platform/ui/msgbox.h"
#include "platform/vb/vb.h"
#include "shared/dialogs/frm_supervisor_access_code.h"
#include "shared/exam_checks.h"
#include "shared/exam_order_results.h"
#include "shared/globals.h"
#include "shared/hospital_query.h"
#include "shared/patient_status.h"
#include "shared/profile_grid.h"
#include "shared/user_rights.h"

#include <QLabel>
#include <QLineEdit>
#include <QToolButton>

using chart::OrdersPage;

namespace {

// The shared profile checks know the orders grid only by column number, so they are told here
// where the exam code stands.
constexpr int kCodeColumn = OrdersPage::kCode;

// The list belongs to its picker form, and cmdExit_Click unloads those forms. It is therefore
// fetched again at each use and not kept in a member.
template <class Picker>
ui::CheckList* pickerList() {
    return ui::forms().get<Picker>()->examList();
}

// The department pickers' lists in the order the reset fills them, after the chart's four.
QVector<ui::CheckList*> pickerLists() {
    // The order is fixed by resetOrders, which fills entry i from source 4 + i: frmPTFile from
    // source 4, frmNeuRoExams from source 10. Changing it would put one department's exams in
    // another's list.
    return {pickerList<frmPTFile>(),    pickerList<frmCTfile>(), pickerList<frmRTfile>(),
            pickerList<frmAudio>(),     pickerList<frmHeart>(),  pickerList<frmNuclear>(),
            pickerList<frmNeuRoExams>()};
}

}  // namespace

// The page only reports what was clicked; the work is done by the chart's methods. ordersPage must
// exist by now, since the callbacks are stored in it.
void frmFinal::wireOrders() {
    ordersPage->laboratoryClicked = [this] { lstListLaboratory_Click(); };
    ordersPage->xrayClicked = [this] { lstListXray_Click(); };
    ordersPage->ultrasoundClicked = [this] { lstListUltra_Click(); };
    ordersPage->othersClicked = [this] { lstListOthers_Click(); };
    ordersPage->ordersDoubleClicked = [this] { mshflexOrders_DblClick(); };
    ordersPage->deleteClicked = [this] { cmdDelete_Click(); };
    ordersPage->saveClicked = [this] { cmdSave_Click(); };
    ordersPage->reprintLabFormClicked = [this] { cmdReprintLabForm_Click(); };
    ordersPage->labMoreClicked = [this] { cmdLabMore_Click(); };
    ordersPage->xrayMoreClicked = [this] { cmdXrayMore_Click(); };
    ordersPage->ultraMoreClicked = [this] { cmdUltraMore_Click(); };
}

void frmFinal::Form_Initialize() {
    requestStatusPage->resetReports();
    resetOrders();
}

void frmFinal::resetOrders() {
    // A supervisor's by-pass belongs to the batch it was given for: it ends
    // first, whatever of the reset fails after.
    ordersByPass = {};
    // pickExam copies these into every order row, so a pick that sets none of them carries "0" and
    // nothing left from the batch before.
    SpecimenCode = TransplantID = DialysisID = QStringLiteral("0");
    Load_HospitalSettings();
    RequestedMsgHead = QStringLiteral("The same exam had been requested at...");
    RequestedMsgTail = QStringLiteral("   and it is Pending...");

    const QVector<chart::ExamSource>& sources = chart::ExamSources();
    // All four lists are read before the page is reset, so a read that throws leaves the page as
    // it was.
    chart::ChartExamLines chartLines{chart::ReadExamLines(sources[0]), chart::ReadExamLines(sources[1]),
                                     chart::ReadExamLines(sources[2]), chart::ReadExamLines(sources[3])};
    ordersPage->reset(IsShowAmount, chartLines);
    const QVector<ui::CheckList*> pickers = pickerLists();
    for (int i = 0; i < pickers.size(); ++i) {
        // Each picker is emptied before its source is read. Should a read throw, that picker stays
        // empty and the ones after it keep their old lines.
        pickers[i]->Clear();
        for (const QString& line : chart::ReadExamLines(sources[4 + i])) pickers[i]->AddItem(line);
    }
}

// An order row stores the name of the list it came from, not a pointer, and this turns the name
// back into the list. The match is exact, and an unknown name gives null; the row is then removed
// with no exam to untick.
ui::CheckList* frmFinal::examListNamed(const QString& listName) {
    if (listName == QLatin1String("lstListUltra")) return lstListUltra;
    if (listName == QLatin1String("lstListXray")) return lstListXray;
    if (listName == QLatin1String("lstListLaboratory")) return lstListLaboratory;
    if (listName == QLatin1String("lstListAudio")) return pickerList<frmAudio>();
    if (listName == QLatin1String("lstListCT")) return pickerList<frmCTfile>();
    if (listName == QLatin1String("lstListHS")) return pickerList<frmHeart>();
    if (listName == QLatin1String("lstListNuclear")) return pickerList<frmNuclear>();
    if (listName == QLatin1String("lstListPT")) return pickerList<frmPTFile>();
    if (listName == QLatin1String("lstListRTS")) return pickerList<frmRTfile>();
    if (listName == QLatin1String("lstListNeuro")) return pickerList<frmNeuRoExams>();
    return nullptr;
}

// Undoes a pick from the grid's side: unticks the exam in its list, drops its profile rows, then
// removes the order. The row is read into line first, so the later steps do not depend on the
// grid, and a click outside the order rows, which start at 1, does nothing.
void frmFinal::mshflexOrders_DblClick() {
    Trapped([this] {
        ui::FlexGrid* grid = mshflexOrders;
        const int row = grid->Row();
        if (row < 1 || row >= grid->Rows()) return;
        const chart::OrderLine line = ordersPage->orderAt(row);
        if (ui::CheckList* list = examListNamed(line.list); list != nullptr && !line.index.isEmpty()) {
            // The row keeps the line's place at its tick; an earlier put-back may have moved it since.
            int at = ui::CInt(line.index);
            if (list->List(at) != line.string)
                for (int i = 0; i < list->ListCount(); ++i)
                    if (list->List(i) == line.string) at = i;
            list->RemoveItem(at);
            list->AddItem(line.string);
            list->Refresh();
        }
        RemoveProfileRows(ui::Trim(line.code), *mshflexProfileList);
        ordersPage->removeOrderRow(row);
    });
}

void frmFinal::cmdDelete_Click() {
    mshflexOrders_DblClick();
}

// Works on SelectedExamCode, which the caller must have set, and does nothing when no row has that
// code. The exam lists are left alone, because pickExam calls this after the user has already
// unticked the line.
void frmFinal::Remove_OrderByCode() {
    if (const int row = ordersPage->rowOfCode(SelectedExamCode); row > 0) ordersPage->removeOrderRow(row);
}

// The answer goes into the shared flag IsExamInOrders and is not returned, so the flag holds only
// for the code selected at the time of the call.
void frmFinal::Check_ExamInOrders() {
    IsExamInOrders = ordersPage->rowOfCode(SelectedExamCode) > 0;
}

void frmFinal::lstListLaboratory_Click() {
    pickExam(chart::LaboratoryPick(), lstListLaboratory);
}

void frmFinal::lstListXray_Click() {
    pickExam(chart::XrayPick(), lstListXray);
}

void frmFinal::lstListUltra_Click() {
    pickExam(chart::UltrasoundPick(), lstListUltra);
}

// The checks are handed over as functions, so the admission is read when a gate runs and not when
// the set is built. They hold department and admission by reference and must not outlive the call
// in pickExam.
chart::PickGates frmFinal::pickGates(const chart::PickDepartment& department) {
    const inhouse::clsAdmission& admission = PatientSearch->Admission;
    return {[] { return Check_UserRight(rights::RequestOrders); },
            // The patient list may have pointed the shared object at another patient meanwhile.
            [this] { PointPatientSearchAtChart(); },
            [this, &department] { return Check_DepartmentCleared(txtId->text(), department.code); },
            [&admission] { return admission.BillingDate.isValid(); },
            [&admission, &department] {
                const std::optional<bool>& okey = department.code == QLatin1String("LB") ? admission.OkeyLab
                                                  : department.code == QLatin1String("XR")
                                                      ? admission.OkeyXray
                                                      : admission.OkeyUltra;
                // An approval that was never recorded counts as not given.
                return okey.value_or(false);
            }};
}

// Removing the line and adding the same text again leaves it unticked, though its place may
// change. With no line selected nothing happens; a line not ticked is only noted in
// SelectedExamLine.
void frmFinal::putBackUnticked(ui::CheckList* list) {
    const int index = list->ListIndex();
    if (index < 0) return;
    SelectedExamLine = list->List(index);
    if (!list->Selected(index)) return;
    list->RemoveItem(index);
    list->AddItem(SelectedExamLine);
    list->Refresh();
}

// Runs for both ticking and unticking. A tick must pass the gates, the checks for an exam already
// requested, posted or listed, and for the laboratory the profile check; only then come the
// remarks, the price and the new row. A tick that fails after the gates is put back and adds no
// row.
void frmFinal::pickExam(const chart::PickDepartment& department, ui::CheckList* list) {
    Trapped([&] {
        // Cleared before the gates, so a refusal does not leave the previous pick's code behind.
        SelectedExamCode.clear();
        const QString idNum = txtId->text();
        if (const std::optional<chart::PickRefusal> refusal =
                chart::FirstGateRefusal(department, pickGates(department))) {
            ui::MsgBox(refusal->text, refusal->icon, QStringLiteral("Message"));
            if (refusal->untick) putBackUnticked(list);
            return;
        }

        const int index = list->ListIndex();
        SelectedExamLine = list->List(index);
        // The code is the last four characters of the line without blanks: a line ending in "  87"
        // gives "87". Exam lines must keep the code at their end for this to hold.
        SelectedExamCode = ui::Trim(ui::Right(SelectedExamLine, 4));
        if (!list->Selected(index)) {
            if (department.laboratory) RemoveProfileRows(SelectedExamCode, *mshflexProfileList);
            Remove_OrderByCode();
            return;
        }

        Check_ExamInOrders();
        if (Check_ExamRequested(idNum, SelectedExamCode, department.code) ||
            Check_ExamPostedToday(idNum, SelectedExamCode, department.code)) {
            putBackUnticked(list);
            return;
        }
        if (IsExamInOrders) {
            ui::MsgBox(QStringLiteral("Examination is already in the Orders List."), ui::vbExclamation,
                       QStringLiteral("Message"));
            putBackUnticked(list);
            return;
        }
        if (department.laboratory) {
            // When a profile is loaded for the code, single exams it covers are taken out of the
            // orders. Otherwise the exam is checked against the profiles already loaded and put
            // back if one includes it, so that it is not ordered twice.
            if (Load_ProfileList(SelectedExamCode, *mshflexProfileList)) {
                if (Check_OrderInProfile(*mshflexProfileList, *mshflexOrders, kCodeColumn))
                    RemoveProfileExams(*mshflexProfileList, *mshflexOrders, kCodeColumn, lstListLaboratory);
            } else if (Check_ExamInProfile(SelectedExamCode, *mshflexProfileList)) {
                putBackUnticked(list);
                return;
            }
        }

        const chart::ExamLinePieces pieces = chart::ReadExamLine(SelectedExamLine, department.laboratory);
        // The dialog is modal and has to come before the row is filled: the urgency, remarks,
        // specimen and pick-up values are read from shared variables once it has closed.
        openRemarks(department, pieces.code);
        ExamAmount = priceOf(pieces.department, pieces.code);

        chart::OrderLine row;
        row.dept = pieces.department;
        row.code = pieces.code;
        row.description = pieces.description;
        row.qty = QStringLiteral("1");
        row.amount = ExamAmount;
        row.section = pieces.section;
        row.stat = ExamStat;
        row.remarks = ExamRemarks;
        row.list = department.listName;
        row.string = SelectedExamLine;
        // The place at the time of the tick, which later changes to the list can make stale;
        // mshflexOrders_DblClick compares it with the stored text before using it.
        row.index = QString::number(index);
        row.specimen = SpecimenCode;
        row.transplant = TransplantID;
        row.dialysis = DialysisID;
        row.amPickUp = IsAMPickUp ? QStringLiteral("1") : QStringLiteral("0");
        // The portable machine ticked for an x-ray goes with its row to the department.
        row.portable = UsePortable ? QStringLiteral("1") : QStringLiteral("0");
        ordersPage->appendOrder(row);
    });
}

void frmFinal::openRemarks(const chart::PickDepartment& department, const QString& examCode) {
    if (department.laboratory) {
        // Exam and department are set before the form is fetched, so they are already there if
        // fetching loads it.
        frmRemarks::ExamID = examCode;
        frmRemarks::DeptID = department.code;
        ui::forms().get<frmRemarks>()->ShowModal();
        return;
    }
    // Touching the specimen row loads the dialog before the department is named.
    frmRemarks* remarks = ui::forms().get<frmRemarks>();
    remarks->lblSpecimen[1]->setEnabled(false);
    remarks->cmdSpecimen->setEnabled(false);
    if (department.code == QLatin1String("XR")) frmRemarks::DeptID = department.code;
    remarks->ShowModal();
}

// Gives an empty text when no price is found or the amount is null, which keeps "no price" apart
// from a price of zero. The room class is read from the shared patient object, so that object must
// already point at this chart.
QString frmFinal::priceOf(const QString& dept, const QString& examCode) {
    // Priced by the room class of the chart's own admission, not of whoever the list points at.
    const QString roomClass = PatientSearch->Admission.Room.RoomClassID;
    db::Recordset price = hospital_query::Ask(chart::OrdersQueries::examAmount(dept, roomClass, examCode));
    QString amount;
    if (!price.eof()) {
        const db::Value& value = price[QStringLiteral("Amount")];
        if (!value.isNull()) amount = chart::ExamAmountText(value.toDecimal());
    }
    // The hospital's setting is asked first, so the patient is not looked up where international
    // rates are off.
    if (clsParameters::instance().AllowInternationalRate() && Check_International(txtId->text()))
        amount = chart::InternationalAmount(amount);
    return amount;
}
