// The post charges window on a hospital-sized database with years of posted
// charges and stock cards: a line's item look-up and price (under 20 ms, a
// stock item through the drug object and a service by room class), and the
// posting of a ten-line slip in one transaction under one number (under 100 ms).
#include "charges/frm_charge.h"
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

#include "support/charge_posting.h"
#include "support/entry_window.h"
#include "support/hospital_setting.h"
#include "support/sized_hospital.h"

#include <benchmark/benchmark.h>
#include <QCoreApplication>
#include <QElapsedTimer>
#include <QLineEdit>

namespace {

using bench::sizedHospital;

// A supply and a service no admission has been charged yet, so the look-up
// never stops to ask about a repeat of today's charge (nor, a supply, for a dosage).
void ensureBenchItems(db::Connection& hospital) {
    if (!hospital
             .execute(QStringLiteral("SELECT ItemID FROM INVENTORY..tbInvMaster WHERE ItemID = 'BENCHCS1'"))
             .eof())
        return;
    hospital.execute(
        QStringLiteral("INSERT INTO INVENTORY..tbInvMaster (ItemID, ItemName, UnitPrice, SectionID) "
                       "VALUES ('BENCHCS1', 'BENCH SUPPLY', 12, '21')"));
    hospital.execute(
        QStringLiteral("INSERT INTO INVENTORY..tbInvOnHand (ItemID, LocationID, OnHand) VALUES "
                       "('BENCHCS1', 'CS', 1000000)"));
    hospital.execute(QStringLiteral("DELETE BUILD_FILE..tbCoOtherRevenue WHERE OtherRevenueID = 'BENCHS1'"));
    hospital.execute(
        QStringLiteral("INSERT INTO BUILD_FILE..tbCoOtherRevenue (OtherRevenueID, RevenueID, OtherRevenue, "
                       "Status, RateA, RateB, RateC, RateD, RateE, RateF, RateG, RateH) VALUES ('BENCHS1', "
                       "'SU', 'BENCH SERVICE', 'A', 100, 100, 100, 100, 100, 100, 100, 100)"));
}

// A signed-in station with the post charges window open on an admission in house.
// The bench's items are made before the window opens.
struct BenchItems {
    BenchItems() { ensureBenchItems(sizedHospital()); }
};
struct OpenCharges : BenchItems, bench::OpenFromChart<frmCharge> {};

// Enter on the item cell: the item found and checked, the line filled and priced.
void lookUpAndPrice(benchmark::State& state, const QString& department, const QString& item) {
    OpenCharges open;
    if (open.window == nullptr) {
        state.SkipWithError("no admission in house");
        return;
    }
    bench::timeItemLookUp(state, *open.window, department, item);
}

void BM_StockLineLookUpAndPrice_HospitalSized(benchmark::State& state) {
    lookUpAndPrice(state, QStringLiteral("CS"), QStringLiteral("BENCHCS1"));
}
BENCHMARK(BM_StockLineLookUpAndPrice_HospitalSized)->UseManualTime()->Unit(benchmark::kMillisecond);

void BM_ServiceLineLookUpAndPrice_HospitalSized(benchmark::State& state) {
    lookUpAndPrice(state, QStringLiteral("SU"), QStringLiteral("BENCHS1"));
}
BENCHMARK(BM_ServiceLineLookUpAndPrice_HospitalSized)->UseManualTime()->Unit(benchmark::kMillisecond);

// Ten complete lines, five from stock and five services, saved as one slip.
void BM_TenLinePosting_HospitalSized(benchmark::State& state) {
    OpenCharges open;
    if (open.window == nullptr) {
        state.SkipWithError("no admission in house");
        return;
    }
    // The slip's print waits for the nurse's choice of paper: it is timed apart
    // from the save (the setting is read again by the save's own load).
    const bench::HeldHospitalSetting noSlip(QStringLiteral("IsPrintChargeSlip"), 0);
    // What earlier runs posted goes, so every run posts to a stay of the same size.
    const QString idNum = db::quote(open.window->txtId->text());
    sizedHospital().execute(
        QStringLiteral("DELETE BILLING..tbBillDailyBill WHERE IDNum = %1 AND UserID = 'N0102'").arg(idNum));
    sizedHospital().execute(
        QStringLiteral("DELETE INVENTORY..tbInvStockCard WHERE IdNum = %1 AND UserID = 'N0102'").arg(idNum));
    sizedHospital().execute(
        QStringLiteral("DELETE STATION..tbNurseLogBook WHERE IdNum = %1 AND RequestBy = 'N0102'").arg(idNum));
    open.window->Load_EntryList();
    ui::FlexGrid& grid = *open.window->mshflexEntry;
    qint64 statements = 0;
    for (auto _ : state) {
        bench::FillTenChargeLines(grid);
        ui::Script boxes;
        bench::AnswerSave(boxes, QStringLiteral("N0102"));
        sizedHospital().clearStatementLog();
        QElapsedTimer clock;
        clock.start();
        open.window->Command1_Click(0);
        state.SetIterationTime(double(clock.nsecsElapsed()) / 1e9);
        statements = sizedHospital().statementLog().size();
        if (grid.Rows() != 2) state.SkipWithError("the slip was not posted");
    }
    state.counters["statements"] = double(statements);
}
BENCHMARK(BM_TenLinePosting_HospitalSized)->UseManualTime()->Unit(benchmark::kMillisecond);

}  // namespace
