// The station's report items of the "R&eports" menu, the toolbar's report
// drop-down, and the reports that ask for dates first.
#include "platform/db/sql_text.h"
#include "platform/ui/msgbox.h"
#include "shared/dialogs/frm_report.h"
#include "shared/globals.h"
#include "shared/selected_patient.h"
#include "shared/user_rights.h"
#include "shell/mdi_or_menu.h"
#include "shell/menus/station_report.h"

using shell::PrintStationReport;

namespace {

// False (after the refusal) when the logged-in user lacks the right.
bool Granted(const QString& right, const QString& refusal) {
    // The refusal is shown here, so a caller that gets false has only to return.
    if (Check_UserRight(right)) return true;
    ui::MsgBox(refusal, ui::vbInformation, QStringLiteral("Message"));
    return false;
}

// The common end of both income reports. A false answer from the date question ends it with
// nothing printed; otherwise the dates are read from the shared ReportDateFrom and ReportDateTo.
// Call it inside Trapped, since errors in printing are left to the caller.
void PrintIncomeReport(const QString& templateName, const QString& caption) {
    if (!AskReportDates(QStringLiteral("Enter Report Date for Income Report"))) return;
    PrintStationReport(templateName, {ReportDateFrom, ReportDateTo, CurrentStationID, IsShowAmount},
                       {false, caption});
}

}  // namespace

// The keys are those addToolbarButtons gives its drop-down entries; an unknown key does nothing.
// Each one runs the menu item's own handler, so both ways in make the same checks.
void mdiOrMenu::Toolbar1_ButtonMenuClick(const QString& key) {
    if (key == QLatin1String("Audit"))
        mnuAudit_Click();
    else if (key == QLatin1String("Month"))
        mnuMonthly_Click();
    else if (key == QLatin1String("Diet"))
        mnuDiet_Click();
    else if (key == QLatin1String("Census"))
        mnuCensus_Click();
    else if (key == QLatin1String("Discharge"))
        mnuDischarge_Click();
    else if (key == QLatin1String("Exit"))
        mnuExitApps_Click();
}

void mdiOrMenu::mnuAudit_Click() {
    Trapped([] {
        if (!AskReportDates(QStringLiteral("Enter Report Date for Audit Report"))) return;
        PrintStationReport(
            QStringLiteral("Audit_report.RPT"),
            {ReportDateFrom, ReportDateTo, Company, Address1, QStringLiteral("RUV AUDIT REPORT")},
            {false, QString()});
    });
}

void mdiOrMenu::mnuMonthly_Click() {
    Trapped([] {
        if (!AskReportDates(QStringLiteral("Enter Report Date for Monthly Report"))) return;
        // Parameters go by position. This template takes the dates last, while the audit report
        // takes them first, so the two lists cannot be swapped or shared.
        PrintStationReport(
            QStringLiteral("Monthly_Report.RPT"),
            {Company, Address1, QStringLiteral("MONTHLY RUV REPORT"), ReportDateFrom, ReportDateTo},
            {false, QString()});
    });
}

void mdiOrMenu::mnuDetailed_Click() {
    Trapped([] {
        // The right is tested before the dates are asked for, so a refused user never reaches the
        // date question.
        if (!Granted(QStringLiteral("18"),
                     QStringLiteral("Sorry you don't have access right to view Detailed Income Report.")))
            return;
        PrintIncomeReport(QStringLiteral("Nurse_Station_Income_Detailed.RPT"),
                          QStringLiteral("Income Report (Detailed)"));
    });
}

void mdiOrMenu::mnuSummary_Click() {
    Trapped([] {
        if (!Granted(QStringLiteral("21"),
                     QStringLiteral("Sorry you don't have access right to view Summary Income Report.")))
            return;
        // Runs after the right is granted and before PrintIncomeReport gathers its parameters; the
        // detailed report has no such step.
        Load_HospitalSettings();
        PrintIncomeReport(QStringLiteral("Nurse_Station_Income_Summary.RPT"),
                          QStringLiteral("Income Report (Summary)"));
    });
}

void mdiOrMenu::mnuCensus_Click() {
    Trapped([] {
        // Reads the date afresh, so a program left running past midnight still asks for the
        // current day's census.
        Get_ServerDate();
        // The work rows must be filled before the report is shown: the station goes only to this
        // procedure, and the report receives just the date. The same day is written two ways,
        // 2024/03/05 here and 03/05/2024 for the report.
        FillReportWorkRows(QStringLiteral("PATIENT_DATA..sp_Adm_CensusByStation %1,%2")
                               .arg(db::quote(ServerDate.toString(QStringLiteral("yyyy/MM/dd"))),
                                    db::quote(CurrentStationID.trimmed())));
        PrintStationReport(QStringLiteral("CensusByStation_DUR.rpt"),
                           {ServerDate.toString(QStringLiteral("MM/dd/yyyy"))},
                           {false, QStringLiteral("Census Report by Station")});
    });
}

void mdiOrMenu::mnuLedger_Click() {
    Trapped([] {
        const SelectedPatientRecord& p = SelectedPatient;
        // Sixteen values matched by position. The hospital and admission numbers each appear
        // twice, the second time in the opposite order, so neither pair can be dropped without
        // shifting what follows.
        PrintStationReport(
            QStringLiteral("Patient_Ledger.RPT"),
            {Company, Address1, QString(), QStringLiteral("PATIENT'S RUV LEDGER"), p.PatientFullName,
             p.PatientAddress, p.AccountNumber, p.AccountCompany, p.PatientIdNum.trimmed(),
             p.PatientHospNum.trimmed(), p.AdmissionDate, p.DischargeDate, p.RoomID,
             p.PatientHospNum.trimmed(), p.PatientIdNum.trimmed(), QStringLiteral("SU")},
            {false, QString()});
    });
}
