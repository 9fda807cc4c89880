// The cash assessment on a hospital-sized database with years of assessment
// slips: a line's item look-up and price (under 20 ms), the save of a ten-line
// slip in one transaction under one number (under 100 ms), and the list of the
// admission's assessments with their status (under 100 ms).
#include "assessment/frm_cash_assessment.h"
#include "chart/chart_windows.h"
#include "platform/db/sql_text.h"
#include "platform/inhouse/current_user.h"
#include "platform/inhouse/drug_objects.h"
#include "platform/inhouse/search_objects.h"
#include "platform/ui/entry_grid/entry_grid.h"
#include "platform/ui/flex_grid.h"
#include "platform/ui/form.h"
#include "platform/ui/msgbox.h"
#include "platform/ui/script.h"
#include "shared/globals.h"
#include "shared/settings.h"

#include "support/entry_window.h"
#include "support/hospital_setting.h"
#include "support/sized_hospital.h"

#include <benchmark/benchmark.h>
#include <QCoreApplication>
#include <QElapsedTimer>
#include <QLineEdit>
#include <QSet>

namespace {

using bench::sizedHospital;

// Ten slips of every admission of the data set, one of them paid and one revoked.
void ensureAssessmentHistory(db::Connection& hospital) {
    if (!hospital
             .execute(
                 QStringLiteral("SELECT TOP 1 Refnum FROM BILLING..tbCashAssessment WHERE Refnum LIKE 'SH%'"))
             .eof())
        return;
    QStringList slips;
    for (int n = 0; n < 10; ++n) slips << QStringLiteral("SELECT %1 AS N").arg(n);
    hospital.execute(
        QStringLiteral(
            "INSERT INTO BILLING..tbCashAssessment (Refnum, IDNum, HospNum, PatientName, RevenueID, "
            "ItemID, Description, Quantity, Amount, TransDate, UserID, StationID, RecordStatus) "
            "SELECT 'SH' + P.IDNum + '-' + CAST(S.N AS varchar(2)), P.IDNum, P.HospNum, '', 'SU', "
            "'SU01', 'NEBULIZATION (WARD)', 1, 250, P.AdmDate, 'N0101', P.StationID, "
            "CASE S.N WHEN 0 THEN 'P' WHEN 1 THEN 'R' ELSE NULL END "
            "FROM PATIENT_DATA..tbPatient P, (%1) S")
            .arg(slips.join(QStringLiteral(" UNION ALL "))));
    if (hospital.execute(QStringLiteral("SELECT AssessNum FROM STATION..tbRUVChargeSlip")).eof())
        hospital.execute(
            QStringLiteral("INSERT INTO STATION..tbRUVChargeSlip (ChargeSlip, AssessNum) VALUES (1, 1)"));
}

// A signed-in station with the cash assessment open on an admission in house,
// the assessment history made before it opens.
struct AssessmentHistory {
    AssessmentHistory() { ensureAssessmentHistory(sizedHospital()); }
};
struct OpenAssessment : AssessmentHistory, bench::OpenFromChart<frmCashAssessment> {};

// Enter on the item cell: the item found and checked, the line filled and priced.
void lookUpAndPrice(benchmark::State& state, const QString& department, const QString& item) {
    OpenAssessment open;
    if (open.window == nullptr) {
        state.SkipWithError("no admission in house");
        return;
    }
    bench::timeItemLookUp(state, *open.window, department, item);
}

void BM_AssessmentStockLineLookUpAndPrice_HospitalSized(benchmark::State& state) {
    lookUpAndPrice(state, QStringLiteral("PH"), QStringLiteral("PH0001"));
}
BENCHMARK(BM_AssessmentStockLineLookUpAndPrice_HospitalSized)->UseManualTime()->Unit(benchmark::kMillisecond);

void BM_AssessmentServiceLineLookUpAndPrice_HospitalSized(benchmark::State& state) {
    lookUpAndPrice(state, QStringLiteral("SU"), QStringLiteral("SU01"));
}
BENCHMARK(BM_AssessmentServiceLineLookUpAndPrice_HospitalSized)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond);

// The admission's assessment numbers as they stand.
QSet<QString> slipNumbers(const QString& idNum) {
    QSet<QString> numbers;
    for (db::Recordset row = sizedHospital().execute(
             QStringLiteral("SELECT DISTINCT Refnum FROM BILLING..tbCashAssessment WHERE IDNum = %1")
                 .arg(db::quote(idNum)));
         !row.eof(); row.moveNext())
        numbers.insert(row[0].toString());
    return numbers;
}

// Ten complete lines saved as one slip. The slips saved are taken away after,
// and the number counter put back, so the admission's list, and with it the
// next run's figures, stay as the data set was made.
void BM_AssessmentTenLineSave_HospitalSized(benchmark::State& state) {
    OpenAssessment open;
    if (open.window == nullptr) {
        state.SkipWithError("no admission in house");
        return;
    }
    // The slip itself is the report engine's (bench_report): it is left out, as
    // the print rows with it, and the setting is put back after.
    const bench::HeldHospitalSetting noSlip(QStringLiteral("IsPrintChargeSlip"), 0);
    const QSet<QString> before = slipNumbers(open.idNum);
    const db::Value counter =
        sizedHospital().execute(QStringLiteral("SELECT TOP 1 AssessNum FROM STATION..tbRUVChargeSlip"))[0];
    ui::FlexGrid& grid = *open.window->mshflexEntry;
    qint64 statements = 0;
    for (auto _ : state) {
        grid.setRows(12);
        for (int row = 1; row <= 10; ++row) {
            const bool stock = row % 2 == 1;
            const QStringList line{QString::number(row),
                                   stock ? "PH" : "SU",
                                   stock ? "PH0001" : "SU01",
                                   "ITEM",
                                   "2",
                                   "50",
                                   "100",
                                   stock ? "PH" : ""};
            for (int col = 0; col < line.size(); ++col) grid.setTextMatrix(row, col, line[col]);
        }
        ui::Script boxes{
            {QStringLiteral("Please verify that the item(s) entered are true and correct. Especially "
                            "the Department Code and the Item Code of the Procedure/Item.\n\rDo you "
                            "want to proceed in saving this charge(s)?"),
             ui::vbYesNo + ui::vbInformation, QStringLiteral("Important Message"), ui::vbYes},
            ui::Script::dialog(QStringLiteral("frmTransaction_UserValidation"),
                               [](QDialog&) {
                                   ValidatedUserID = QStringLiteral("N0102");
                                   return int(QDialog::Accepted);
                               }),
            ui::Script::dialog(QStringLiteral("frmReportViewer"),
                               [](QDialog&) { return int(QDialog::Rejected); })};
        sizedHospital().clearStatementLog();
        QElapsedTimer clock;
        clock.start();
        open.window->Command1_Click(0);
        state.SetIterationTime(double(clock.nsecsElapsed()) / 1e9);
        statements = sizedHospital().statementLog().size();
        if (grid.Rows() != 2) state.SkipWithError("the slip was not saved");
    }
    state.counters["statements"] = double(statements);
    for (const QString& number : slipNumbers(open.idNum) - before)
        sizedHospital().execute(
            QStringLiteral("DELETE BILLING..tbCashAssessment WHERE Refnum = %1").arg(db::quote(number)));
    sizedHospital().execute(
        QStringLiteral("UPDATE STATION..tbRUVChargeSlip SET AssessNum = %1").arg(db::sqlLiteral(counter)));
}
BENCHMARK(BM_AssessmentTenLineSave_HospitalSized)->UseManualTime()->Unit(benchmark::kMillisecond);

// The admission's assessments with their cashier status, as the window lists them.
void BM_AssessmentStatusList_HospitalSized(benchmark::State& state) {
    OpenAssessment open;
    if (open.window == nullptr) {
        state.SkipWithError("no admission in house");
        return;
    }
    for (auto _ : state) {
        QElapsedTimer clock;
        clock.start();
        open.window->Load_EntryList();
        state.SetIterationTime(double(clock.nsecsElapsed()) / 1e9);
    }
    state.counters["rows"] = double(open.window->mshflexList->Rows() - 1);
}
BENCHMARK(BM_AssessmentStatusList_HospitalSized)->UseManualTime()->Unit(benchmark::kMillisecond);

}  // namespace
