// The handlers of the main window's menu bar and toolbar buttons.
#include "charges/frm_charge_slip_verification.h"
#include "discharge/discharge_windows.h"
#include "platform/db/sql_text.h"
#include "platform/inhouse/current_user.h"
#include "platform/ui/modal.h"
#include "platform/ui/msgbox.h"
#include "receivables/frm_recievable.h"
#include "receivables/frm_search_recievable.h"
#include "shared/dialogs/frm_user_rights.h"
#include "shared/dialogs/transaction_validation.h"
#include "shared/globals.h"
#include "shared/selected_patient.h"
#include "shared/user_rights.h"
#include "shell/mdi_or_menu.h"
#include "shell/menus/frm_info.h"
#include "shell/menus/patient_list_opener.h"
#include "shell/menus/station_report.h"

#include <QAction>
#include <QCoreApplication>
#include <QDir>
#include <QMenu>
#include <QPointer>

using shell::PrintStationReport;

void mdiOrMenu::mnuOpen_Click() {
    shell::OpenPatientList();
}

void mdiOrMenu::mnuChargeSlip_Click() {
    Trapped([] {
        ui::showModal(*ui::forms().get<frmTransaction_UserValidation>());
        // An empty ValidatedUserID tests the logged-in user.
        if (Check_UserRight(rights::ChargeSlipSetting, ValidatedUserID)) {
            ui::showModal(*ui::forms().get<frmChargeSlipVerification>());
            return;
        }
        ui::MsgBox(QStringLiteral("Sorry you don't have access right for Charge Slip Setting."),
                   ui::vbInformation, QStringLiteral("Message"));
    });
}

void mdiOrMenu::mnuUser_Click() {
    Trapped([] {
        if (CurrentUser->checkusersettings()) {
            ui::showModal(*ui::forms().get<frmUserRights>());
            return;
        }
        ui::MsgBox(QStringLiteral("Invalid Password"), ui::vbCritical);
        // The second sign-in's answer opens nothing.
        (void)CurrentUser->checkusersettings();
    });
}

void mdiOrMenu::mnuDiet_Click() {
    Trapped([] {
        PrintStationReport(QStringLiteral("Diet_List.Rpt"),
                           {CurrentStationID, Company.trimmed(), Address1.trimmed(),
                            StationTitle.trimmed() + QStringLiteral(" - Diet List")},
                           {false, QStringLiteral("Diet List")});
    });
}

void mdiOrMenu::mnuDischarge_Click() {
    Trapped([] {
        // Read the clock again: a date read before midnight would list yesterday's discharges.
        Get_ServerDate();
        FillReportWorkRows(QStringLiteral("STATION..Nurse_dischargeList %1,%2")
                               .arg(db::quote(CurrentStationID.trimmed()),
                                    db::quote(ServerDate.toString(QStringLiteral("MM/dd/yyyy")))));
        PrintStationReport(QStringLiteral("NurseDischargeReport.rpt"),
                           {StationTitle.trimmed(), Company.trimmed(), Address1.trimmed()},
                           {false, QStringLiteral("Discharged List")});
    });
}

void mdiOrMenu::mnuCF4_Click() {
    Trapped([] {
        // A fresh object each time, so nothing of the last patient's entry carries over.
        ReleaseObject(CF4Class);
        CF4Class = CurrentUser->PELMARClasses().clsCF4().release();
        inhouse::clsCF4* form = CF4Class;
        form->IdNum = SelectedPatient.PatientIdNum;
        form->StationID = CurrentStationID;
        form->Title = QStringLiteral("PhilHealth CF4 Entries ") + QStringLiteral(" - ") +
                      SelectedPatient.PatientFullName + QStringLiteral(" ( ") + SelectedPatient.PatientIdNum +
                      QStringLiteral(" )");
        form->ShowPrint = false;
        form->HospitalName = Company;
        form->HospitalAddress = Address1;
        form->ReportPath = QDir(QCoreApplication::applicationDirPath()).filePath(QStringLiteral("Reports"));
        form->EmployeeCode = CurrentUser->EmployeeCode;
        form->ShowEntry();
    });
}

void mdiOrMenu::mnuDischargeNoticeStatus_Click() {
    Trapped([] {
        PrintStationReport(QStringLiteral("PatientDischargeNoticeStatus.RPT"), {CurrentStationID},
                           {false, QStringLiteral("Patient Discharge Notice Status")});
    });
}

void mdiOrMenu::mnuInfo_Click() {
    ui::showModal(*ui::forms().get<frmInfo>());
}

void mdiOrMenu::mnuRS_Click() {
    Trapped([] {
        PrintStationReport(QStringLiteral("List_of_RequestOrders.Rpt"),
                           {SelectedPatient.PatientIdNum.trimmed()}, {true, QString()});
    });
}

void mdiOrMenu::mnuRecvbles_Click() {
    Trapped([this] {
        if (!Check_UserRight(rights::ReceivableEntry)) {
            ui::MsgBox(QStringLiteral("Sorry you don't have access right for Receivable Entry."),
                       ui::vbInformation, QStringLiteral("Message"));
            return;
        }
        // The receivable screens rewrite the selected patient, so the items that
        // read it wait for the patient list's next click.
        mnuInfo->setEnabled(false);
        mnuLedger->setEnabled(false);
        mnuRS->setEnabled(false);
        // A choice in the receivable list lets the ledger and request status print
        // its patient; closing the list takes the three items away again.
        frmSearchRecievable::SwitchPatientMenus = [menu = QPointer<mdiOrMenu>(this)](bool chosen) {
            if (menu == nullptr) return;
            if (!chosen) menu->mnuInfo->setEnabled(false);
            menu->mnuLedger->setEnabled(chosen);
            menu->mnuRS->setEnabled(chosen);
        };
        ui::forms().get<frmRecievable>()->showFromMenu();
    });
}

void mdiOrMenu::mnuChange_Click() {
    Trapped([] { discharge::ShowChangeMaintainedRoom(); });
}

void mdiOrMenu::mnuCancel_Click() {
    Trapped([] { discharge::ShowCancelMaintainedRoom(); });
}

void mdiOrMenu::mnuExitApps_Click() {
    close();
}

void mdiOrMenu::Toolbar1_ButtonClick(const QString& key) {
    // The faces of "View Reports" and "Exit App." do nothing; their drop-downs act.
    if (key == QLatin1String("Open")) mnuOpen_Click();
}
