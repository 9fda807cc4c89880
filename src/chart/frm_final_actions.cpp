// The chart's twelve action buttons and the gates before the windows that
// charge the patient's account: each task checks the nurse's right and, where
// it touches the account, the department's clearance, the closed account and
// the cash basis before its window opens.
#include "chart_action_queries.h"
#include "chart_action_rules.h"
#include "chart_header_queries.h"
#include "chart_header_values.h"
#include "chart_windows.h"
#include "frm_check_data.h"
#include "frm_final.h"
#include "frm_ht_wt.h"

#include "platform/inhouse/patient_search.h"
#include "platform/ui/flex_grid.h"
#include "platform/ui/modal.h"
#include "platform/ui/msgbox.h"
#include "platform/vb/vb.h"
#include "shared/errors.h"
#include "shared/exam_checks.h"
#include "shared/globals.h"
#include "shared/hospital_query.h"
#include "shared/user_rights.h"

#include <QLineEdit>
#include <QPushButton>
#include <QTextEdit>

using chart::ChartWindow;
using chart::openWindow;
namespace rules = chart_rules;

namespace {

// Title of the message boxes here unless a caller of tell passes its own; an empty string passed
// on purpose is handed to the box as it is and does not fall back to this one.
const QString kMessage = QStringLiteral("Message");

void tell(const QString& text, int icon, const QString& title = kMessage) {
    ui::MsgBox(text, icon, title);
}

// The texts are copied out of the two boxes at the moment of the call, so the hand-over does not
// follow later changes on the chart. The revenue code is what tells one use of a shared window
// from another, "PH" or "CS" for the request window; left out, it stays empty.
chart::WindowHandOver admissionHandOver(const QLineEdit* idNum, const QLineEdit* hospNum,
                                        const QString& revenue = {}) {
    chart::WindowHandOver handOver;
    handOver.IdNum = idNum->text();
    handOver.HospNum = hospNum->text();
    handOver.SetRevenue = revenue;
    return handOver;
}

}  // namespace

// The index is the button's place in the row, 0 to 11, and any other value does nothing. Most
// tasks test the nurse's right themselves, but Open_PostCharges and Open_CashAssessment do not, so
// their rights are tested here before the call.
void frmFinal::cmdNextPatient_Click(int index) {
    // A failure inside a task leaves the chart usable, with the standard message.
    Trapped([&] {
        switch (index) {
            case 0:
                // The height and weight window is not shown over a header that was not read. After
                // it returns, the admission is read again; only that re-reading is wanted, so the
                // answer about the account is dropped.
                if (refuseUnreadHeader()) break;
                ui::showModal(*ui::forms().get<frmHtWt>());
                (void)refreshedAccountClosed();
                break;
            case 1:
                requestPharmacy();
                break;
            case 2:
                requestCentralSupply();
                break;
            case 3:
                changeDiet();
                break;
            case 4:
                dischargeOrTransfer();
                break;
            case 5:
                if (!refuseWithoutRight(rights::PostCharges, QStringLiteral("Post Charges")))
                    Open_PostCharges();
                break;
            case 6:
                sendClearance();
                break;
            case 7:
                // Spelled out instead of going through refuseWithoutRight, whose sentence is built
                // with "access right to" where this one says "access right for".
                if (!Check_UserRight(rights::AssessmentEntry)) {
                    tell(QStringLiteral("Sorry you don't have access right for Assessment Entry."),
                         ui::vbInformation);
                    break;
                }
                Open_CashAssessment();
                break;
            case 8:
                openWindow(ChartWindow::NotificationForHemodialysis, admissionHandOver(txtId, txtPno));
                break;
            case 9:
                openWindow(ChartWindow::AdministeredMeds);
                break;
            case 10:
                showPatientDoctors();
                break;
            case 11:
                openClinicalAssessment();
                break;
            default:
                break;
        }
    });
}

// True means refused and already told, so a caller only has to leave. The task is dropped into the
// sentence: "Post Charges" gives "Sorry you don't have access right to Post Charges."
bool frmFinal::refuseWithoutRight(const QString& right, const QString& task) {
    if (Check_UserRight(right)) return false;
    tell(QStringLiteral("Sorry you don't have access right to %1.").arg(task), ui::vbInformation);
    return true;
}

// The list may have pointed the shared object at another patient meanwhile:
// the account asked about is the chart's own.
bool frmFinal::refreshedAccountClosed() {
    // Pointing the object at the chart's admission is tried first; the plain refresh is made only
    // when that fails.
    if (!PointPatientSearchAtChart()) PatientSearch->Admission.Refresh();
    const QDateTime& billed = PatientSearch->Admission.BillingDate;
    // A closed account is one with a real billing date: a missing date and the zero date both
    // count as open.
    return billed.isValid() && !ui::IsZeroDate(billed);
}

bool frmFinal::refuseMedicineRequests() {
    return refuseWithoutRight(rights::RequestOrders, QStringLiteral("Request Medicines"));
}

bool frmFinal::refuseSupplyRequests() {
    return refuseWithoutRight(rights::RequestOrders, QStringLiteral("Request Central Supplies"));
}

void frmFinal::requestPharmacy() {
    // The right comes first, and the header is not tested once the right is refused.
    if (refuseMedicineRequests() || refuseUnreadHeader()) return;
    if (Check_DepartmentCleared(txtId->text(), QStringLiteral("PH"))) {
        tell(rules::DepartmentClearedMessage(QStringLiteral("Pharmacy"), QStringLiteral("requests")),
             ui::vbInformation);
        Get_CanPenProc();
        return;
    }
    // Only a notice: the request goes on to the account gate whatever it says.
    if (Get_PatientsMed(txtId->text())) tell(rules::kPatientsMedicineNotice, ui::vbInformation);
    if (refreshedAccountClosed()) {
        tell(rules::AccountClosedMessage(QStringLiteral("charges")), ui::vbExclamation);
        Get_CanPenProc();
        return;
    }
    // "PH" marks the request as the pharmacy's; requestCentralSupply opens the same window with
    // "CS".
    openWindow(ChartWindow::PharmacyRequest, admissionHandOver(txtId, txtPno, QStringLiteral("PH")));
    Get_CanPenProc();
}

void frmFinal::requestCentralSupply() {
    if (refuseSupplyRequests() || refuseUnreadHeader()) return;
    if (Check_DepartmentCleared(txtId->text(), QStringLiteral("CS"))) {
        tell(rules::DepartmentClearedMessage(QStringLiteral("Central Supply"), QStringLiteral("requests")),
             ui::vbInformation);
    } else if (refreshedAccountClosed()) {
        tell(rules::AccountClosedMessage(QStringLiteral("charges")), ui::vbExclamation);
    } else {
        openWindow(ChartWindow::PharmacyRequest, admissionHandOver(txtId, txtPno, QStringLiteral("CS")));
    }
    // One call serves all three outcomes, both refusals and the opened window; only the gates at
    // the top leave without it.
    Get_CanPenProc();
}

void frmFinal::changeDiet() {
    if (refuseWithoutRight(rights::PostDietAndDischargeOrder, QStringLiteral("Post New Diet"))) return;
    if (Check_DepartmentCleared(txtId->text(), QStringLiteral("DT"))) {
        tell(rules::DepartmentClearedMessage(QStringLiteral("Dietary"), QStringLiteral("requests")),
             ui::vbInformation);
        return;
    }
    // With no opener for the window there is nothing to re-read, so the diet box keeps its text.
    if (!chart::hasWindowOpener(ChartWindow::PostDiet)) return;
    openWindow(ChartWindow::PostDiet);
    // Only the diet is read again after the window, not the whole header. An admission without a
    // diet row empties the box.
    db::Recordset diet = hospital_query::Ask(chart_header::dietQuery(txtId->text()));
    txtAdiet->setText(diet.eof() ? QString() : ui::Nz(diet[QStringLiteral("Diet")]));
}

// Either right is enough to pass; the message appears only when the nurse has neither.
bool frmFinal::refuseDischargeOrTransfer() {
    if (Check_UserRight(rights::DischargePatients) || Check_UserRight(rights::TransferRoom)) return false;
    tell(QStringLiteral("Sorry you don't have access right to Discharge and Transfer Room of Patient."),
         ui::vbInformation);
    return true;
}

// The right asked for is the same one changeDiet needs, so granting or withdrawing it affects both
// tasks.
bool frmFinal::refuseClearance() {
    return refuseWithoutRight(rights::PostDietAndDischargeOrder,
                              QStringLiteral("Send Clearance/Discharge Order"));
}

void frmFinal::dischargeOrTransfer() {
    if (refuseDischargeOrTransfer() || refuseUnreadHeader()) return;
    openWindow(ChartWindow::DischargeMenu);
}

// The gates run in a fixed order: right, header, cut-off time, pending requests, remote control
// charges. The first that fails shows its message and ends the task, so the nurse sees one reason
// at a time.
void frmFinal::sendClearance() {
    if (refuseClearance() || refuseUnreadHeader()) return;
    // Unread, the cut-off would let a late clearance through.
    Load_GatingSettings();
    // The cut-off counts only while its switch is on, and it is compared with ServerDate.
    if (IsCutoffClearance && rules::ClearanceCutOffReached(ServerDate, CutoffClearanceTime)) {
        tell(rules::ClearanceCutOffMessage(CutoffClearanceTime), ui::vbInformation);
        return;
    }
    Get_CanPenProc();
    // Row 1, column 1 of the second grid decides, and it is read after Get_CanPenProc has run;
    // keep that order.
    if (rules::HasPendingRequests(mshflexProcessed[1]->TextMatrix(1, 1))) {
        tell(rules::kPendingRequestsMessage, ui::vbInformation);
        return;
    }
    {
        // The recordset has a block of its own, so it is gone before the clearance window opens.
        db::Recordset charges = hospital_query::Ask(chart_actions::remoteControlChargesQuery(txtId->text()));
        const db::Value amount = charges.eof() ? db::Value() : charges[QStringLiteral("Amount")];
        // Only an amount above zero stops the clearance: 0.01 does, while 0, a negative sum, Null
        // or no row at all let it pass.
        if (!amount.isNull() && amount.toDecimal() > db::Decimal()) {
            tell(rules::kRemoteControlMessage, ui::vbInformation);
            return;
        }
    }
    if (!chart::hasWindowOpener(ChartWindow::HBPS)) return;
    openWindow(ChartWindow::HBPS);
    (void)refreshedAccountClosed();
}

void frmFinal::openMissingInformation() {
    Trapped([&] { ui::showModal(*ui::forms().get<frmCheckData>()); });
}

void frmFinal::openClinicalAssessment() {
    if (refuseUnreadHeader()) return;
    // Comes before the department query is built, because that query takes a hospital-wide flag as
    // its argument.
    Load_HospitalSettings();
    openWindow(ChartWindow::AssessmentClinical,
               departmentsHandOver(chart_actions::clinicalDepartmentsQuery(
                                       txtId->text(), IsAllowClinicalAssessmentWithoutValidation),
                                   QString()));
}

void frmFinal::Open_PostCharges() {
    if (refuseUnreadHeader()) return;
    // Read ahead of the clearance test although it is judged after it. The call also brings the
    // admission up to date for the room class tested further down.
    const bool closed = refreshedAccountClosed();
    if (Check_DepartmentCleared(txtId->text(), QStringLiteral("SU"))) {
        tell(rules::DepartmentClearedMessage(QStringLiteral("TOLM"), QStringLiteral("charges")),
             ui::vbInformation);
        return;
    }
    if (closed) {
        tell(rules::AccountClosedMessage(QStringLiteral("charges")), ui::vbExclamation);
        return;
    }
    if (Check_StationCashBasis(txtId->text())) {
        tell(rules::CashBasisMessage(QStringLiteral("TOLM")), ui::vbExclamation);
        return;
    }
    // A room class of blanks only counts as missing, because the text is trimmed first.
    if (ui::Trim(PatientSearch->Admission.Room.RoomClassID).isEmpty()) {
        tell(rules::kIncompleteRoomMessage, ui::vbCritical);
        return;
    }
    if (!chart::hasWindowOpener(ChartWindow::Charge)) return;
    openWindow(ChartWindow::Charge,
               departmentsHandOver(chart_actions::chargingCodesQuery(), QStringLiteral("POST CHARGES")));
}

void frmFinal::Open_PharmacyEntry() {
    if (refuseUnreadHeader()) return;
    if (refreshedAccountClosed()) {
        // This one box carries the program's title, not "Message".
        tell(rules::AccountClosedMessage(QStringLiteral("charges")), ui::vbExclamation, QString());
        return;
    }
    // Only a set flag lets the pharmacy charge the account; Null is cash, as False.
    if (!PatientSearch->Admission.OkeyPH.value_or(false)) {
        tell(rules::CashBasisMessage(QStringLiteral("Pharmacy")), ui::vbExclamation);
        return;
    }
    openWindow(ChartWindow::PHEntry, admissionHandOver(txtId, txtPno));
    Get_CanPenProc();
}

void frmFinal::Open_CashAssessment() {
    if (refuseUnreadHeader()) return;
    const QString idNum = txtId->text();
    // Either condition is enough: a registration for cash, or a station on cash basis, which is
    // asked only when the first fails. This is the reverse of Open_PostCharges, where the
    // station's cash basis closes the way.
    if (!rules::IsRegistrationForCash(idNum) && !Check_StationCashBasis(idNum)) {
        tell(rules::kNotCashBasisMessage, ui::vbExclamation);
        return;
    }
    if (!chart::hasWindowOpener(ChartWindow::CashAssessment)) return;
    openWindow(ChartWindow::CashAssessment, departmentsHandOver(chart_actions::chargingCodesQuery(),
                                                                QStringLiteral("Cash Assessment Entry")));
}

// What a window charging by department is handed: the departments the query
// lists (appended to the window's list as they come), the station, the
// chart's header; an empty caption leaves the window's own.
chart::WindowHandOver frmFinal::departmentsHandOver(const QString& departmentsQuery,
                                                    const QString& caption) const {
    chart::WindowHandOver handOver;
    // A query without rows leaves the department list empty, and the window is still handed the
    // rest.
    for (db::Recordset rows = hospital_query::Ask(departmentsQuery); !rows.eof(); rows.moveNext())
        handOver.departments.append(
            {ui::Nz(rows[QStringLiteral("RevenueID")]), ui::Nz(rows[QStringLiteral("ItemName")])});
    handOver.lblDeptCode = CurrentStationID;
    handOver.caption = caption;
    handOver.headerBoxes = headerBoxes();
    // Tells the window which admission the copied boxes belong to; Load_PatientHeader clears this
    // value while it loads and sets it again as its last step.
    handOver.headerReadFor = ChartAdmission.HeaderReadFor;
    handOver.membership = Membership;
    handOver.admType = ADMType;
    return handOver;
}

// Pairs each box's object name with its text, so renaming a box changes the key the window
// receives. The order is the two numbers, the fifteen patient boxes, then the diagnosis: 2 + 15 +
// 1 = 18 pairs.
QVector<QPair<QString, QString>> frmFinal::headerBoxes() const {
    QVector<QPair<QString, QString>> boxes;
    for (const QLineEdit* box : QVector<QLineEdit*>{txtId, txtPno} + patientBoxes())
        boxes.append({box->objectName(), box->text()});
    // Added by hand because the diagnosis is a multi-line text box and cannot stand in the list of
    // line edits.
    boxes.append({txtDiagnosis->objectName(), txtDiagnosis->toPlainText()});
    return boxes;
}
