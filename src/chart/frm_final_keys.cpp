// The chart's function keys F5 to F11, the apostrophe it never lets through,
// and the way back to the patient list with the orders not yet sent.
#include "chart_action_rules.h"
#include "chart_windows.h"
#include "frm_final.h"
#include "frm_message.h"

#include "platform/inhouse/current_user.h"
#include "platform/inhouse/patient_search.h"
#include "platform/inhouse/search_objects.h"
#include "platform/inhouse/user_right_numbers.h"
#include "platform/ui/flex_grid.h"
#include "platform/ui/modal.h"
#include "platform/ui/msgbox.h"
#include "platform/vb/vb.h"
#include "shared/errors.h"
#include "shared/globals.h"
#include "shared/user_rights.h"

#include <QApplication>
#include <QCoreApplication>
#include <QDir>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QTimer>

namespace {

constexpr int kF5 = 116;
constexpr int kF11 = 122;

// F5 to F11 reach the chart before the control that has the focus; every
// other key goes on to the control (the chart's controls have no key-down
// handlers of their own, so typing and the editing keys work as usual).
class FunctionKeyFilter : public QObject {
public:
    explicit FunctionKeyFilter(frmFinal* chart) : QObject(chart), chart_(chart) {
        qApp->installEventFilter(this);
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() != QEvent::KeyPress && event->type() != QEvent::ShortcutOverride) return false;
        const int key = static_cast<QKeyEvent*>(event)->key();
        if (key < Qt::Key_F5 || key > Qt::Key_F11) return false;
        auto* widget = qobject_cast<QWidget*>(watched);
        if (widget == nullptr || (widget != chart_ && !chart_->isAncestorOf(widget))) return false;
        if (event->type() == QEvent::ShortcutOverride) {
            event->accept();  // a key, not some control's shortcut
            return true;
        }
        int keyCode = kF5 + (key - Qt::Key_F5);
        chart_->Form_KeyDown(keyCode, 0);
        return true;
    }

private:
    frmFinal* chart_;
};

// The department exam pickers that the chart opens and closes with itself.
const QStringList kPickers{QStringLiteral("frmPTFile"),    QStringLiteral("frmCTfile"),
                           QStringLiteral("frmRTfile"),    QStringLiteral("frmAudio"),
                           QStringLiteral("frmHeart"),     QStringLiteral("frmNuclear"),
                           QStringLiteral("frmNeuRoExams")};

// AllowReportPrint is the viewer's, for the time one statement is shown.
class ReportPrintRight {
public:
    explicit ReportPrintRight(bool allowed) { AllowReportPrint = allowed; }
    ~ReportPrintRight() { AllowReportPrint = true; }
    ReportPrintRight(const ReportPrintRight&) = delete;
    ReportPrintRight& operator=(const ReportPrintRight&) = delete;
};

}  // namespace

void frmFinal::installFunctionKeys() {
    new FunctionKeyFilter(this);
}

void frmFinal::Form_KeyDown(int& keyCode, int shift) {
    (void)shift;
    Trapped([&] {
        switch (keyCode) {
            case kF5:
                openingMetLock_ = false;
                Timer1->start();
                break;
            case kF5 + 1:
                if (!refuseMedicineRequests()) Open_PharmacyEntry();
                break;
            case kF5 + 2:
                if (!refuseSupplyRequests()) CSR();
                break;
            case kF5 + 3:
                if (!refuseDischargeOrTransfer() && !refuseUnreadHeader()) presetDischargeMenu();
                break;
            case kF5 + 4:
                if (!refuseClearance() && !refuseUnreadHeader()) chart::openWindow(chart::ChartWindow::HBPS);
                break;
            case kF5 + 5:
                DiagnosisSearch->ValidateICDCode();
                break;
            case kF11:
                showStatementOfAccount();
                break;
            default:
                break;
        }
    });
    keyCode = 0;
}

void frmFinal::Form_KeyPress(int& keyAscii) {
    if (keyAscii == 39) keyAscii = 0;
}

void frmFinal::presetDischargeMenu() {
    if (!PointPatientSearchAtChart()) PatientSearch->Admission.Refresh();
    const QDateTime admitted = PatientSearch->Admission.AdmissionDate;
    chart::WindowHandOver handOver;
    handOver.txtADMDate = ui::Format(admitted, QStringLiteral("MM/DD/YYYY"));
    handOver.txtADMTime = ui::Format(admitted, QStringLiteral("hh:mm:ss AM/PM"));
    chart::openWindow(chart::ChartWindow::DischargeMenu, handOver);
}

void frmFinal::showStatementOfAccount() {
    if (!Check_UserRight(rights::ViewStatementOfAccount)) {
        ui::MsgBox(QStringLiteral("Sorry you don't have access right to View Statement Of Account."),
                   ui::vbInformation, QStringLiteral("Message"));
        return;
    }
    if (refuseUnreadHeader()) return;
    const ReportPrintRight printRight(Check_UserRight(rights::PrintStatementOfAccount));
    // The statement is of the chart's patient, whatever the list selected since.
    if (!PointPatientSearchAtChart()) PatientSearch->Admission.Refresh();
    const inhouse::clsPatientMaster& master = PatientSearch->PatientMaster;
    (void)PatientSearch->PatientMaster.LoadPatient(txtPno->text());
    chart_rules::StatementValues values;
    values.idNum = txtId->text();
    values.address1 = Address1;
    values.patient = txtPatient->text();
    values.completeAddress = master.Address.CompleteAddress;
    values.accountNumber = master.Account.AccountNumber;
    values.company = master.Account.Company;
    values.hospNum = txtPno->text();
    values.dateAdmitted = txtDateAdmitted->text();
    values.dateDischarged = txtDateDischarged->text();
    values.room = txtRoom->text();
    values.roomRate = db::Value(PatientSearch->Admission.Room.RoomRate);
    values.employeeName = CurrentUser->EmployeeName;
    values.attendingDoctor = txtDoctor2->text();
    ReportParams = chart_rules::StatementOfAccountParams(values);
    Load_Report(ProgramReportPath(QStringLiteral("StatementOfAccountPatientsLedgerByDepartment.RPT")),
                ReportParams);
    Load_Subreport(QStringLiteral("HospitalBill"), {db::Value(txtId->text())});
    Load_Subreport(QStringLiteral("MedicalFee"), {db::Value(txtId->text())});
    Show_Report(false, QStringLiteral("Statement Of Accounts"), false, false);
}

bool frmFinal::holdsUnsentOrders() {
    return chart_rules::HoldsUnsentOrders(mshflexOrders->Rows(), mshflexOrders->TextMatrix(1, 1));
}

bool frmFinal::confirmLeaving() {
    QString question = QStringLiteral("Do you want to Exit?");
    if (holdsUnsentOrders()) {
        ui::showModal(*ui::forms().get<frmMessage>());
        if (MessageAnswer) {
            // The list may have pointed the patient object at another patient since;
            // the orders go out under this chart's admission and account.
            if (ui::Trim(PatientSearch->Admission.IDNumber)
                    .compare(ui::Trim(txtId->text()), Qt::CaseInsensitive) != 0)
                PointPatientSearchAtChart();
            tabSSTab1->setCurrentIndex(kSendRequests);
            cmdSave->click();  // as if the nurse pressed "S&ave" on the orders tab
        }
        question = QStringLiteral("Do you want to exit?");
    }
    return ui::MsgBox(question, ui::vbYesNo + ui::vbQuestion, QStringLiteral("Message")) == ui::vbYes;
}

void frmFinal::cmdExit_Click() {
    Trapped([&] {
        if (!confirmLeaving()) return;
        for (ui::FormBase* form : ui::forms().loaded())
            if (kPickers.contains(form->widget()->objectName())) ui::Unload(form);
        ui::Unload(this);
        Q_EMIT backToPatientList();
    });
}
