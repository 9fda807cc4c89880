// The chart's orders on a hospital-sized database with years of requests: a
// tick in the x-ray list to its row in the orders grid (under 30 ms), and a
// send of ten rows in one transaction (under 100 ms).
#include "chart/frm_final.h"
#include "chart/frm_remarks.h"
#include "chart/tabs/orders_page.h"
#include "platform/inhouse/current_user.h"
#include "platform/inhouse/patient_search.h"
#include "platform/inhouse/search_objects.h"
#include "platform/ui/check_list.h"
#include "platform/ui/script.h"
#include "platform/vb/vb.h"
#include "shared/dialogs/frm_requesting_doctor.h"
#include "shared/globals.h"
#include "shared/reload_flags.h"
#include "shared/selected_patient.h"

#include "support/open_chart.h"
#include "support/sized_hospital.h"

#include <benchmark/benchmark.h>
#include <QApplication>
#include <QElapsedTimer>
#include <QTimer>

namespace {

using bench::OpenChart;
using bench::remarksEnter;
using bench::sizedHospital;

// One open chart serves every pass, so opening it is never in the time. A pass ticks the list's
// first line under the clock, checks that the orders page took a row, then unticks it.
void BM_TickToOrderRow_HospitalSized(benchmark::State& state) {
    OpenChart open(1);
    if (open.chart == nullptr) {
        state.SkipWithError("no admission in house");
        return;
    }
    ui::CheckList* xray = open.chart->lstListXray;
    if (xray->ListCount() == 0) {
        state.SkipWithError("no x-ray on the list");
        return;
    }
    for (auto _ : state) {
        // Made anew in each pass and before the clock starts, so setting up the script is not
        // timed.
        ui::Script boxes{remarksEnter()};
        QElapsedTimer clock;
        clock.start();
        xray->clickLine(0);
        // Manual time is given in seconds: 25,000,000 ns becomes 0.025 and is reported as 25 ms.
        state.SetIterationTime(double(clock.nsecsElapsed()) / 1e9);
        if (open.chart->ordersPage->holdsNoOrders()) state.SkipWithError("the tick was refused");
        // Off the clock, and needed: with the line left ticked, the next pass would time an untick
        // instead.
        xray->clickLine(0);  // untick: the row goes again
    }
}
BENCHMARK(BM_TickToOrderRow_HospitalSized)->UseManualTime()->Unit(benchmark::kMillisecond);

void BM_TenRowSend_HospitalSized(benchmark::State& state) {
    OpenChart open(2);
    if (open.chart == nullptr) {
        state.SkipWithError("no admission in house");
        return;
    }
    // Overwritten in each pass, so the counter tells the last send's statements, not a sum over
    // the passes.
    qint64 statements = 0;
    for (auto _ : state) {
        // The rows go in before the clock starts, with codes padded to three digits: B001 for 1,
        // B010 for 10.
        for (int i = 1; i <= 10; ++i)
            open.chart->ordersPage->appendOrder({"XR", QStringLiteral("B%1").arg(i, 3, 10, QLatin1Char('0')),
                                                 "BENCH VIEW", "1", " 400", "", "N", "", "lstListXray", "",
                                                 "", "0", "0", "0", "0", "0"});
        // Both dialogs are answered in code, so the measured time holds no wait for a person. Each
        // handler sets its globals before it returns Accepted.
        ui::Script boxes{ui::Script::dialog(QStringLiteral("frmTransaction_UserValidation"),
                                            [](QDialog&) {
                                                ValidatedUserID = QStringLiteral("N0102");
                                                return int(QDialog::Accepted);
                                            }),
                         ui::Script::dialog(QStringLiteral("frmRequestingDoctor"), [](QDialog&) {
                             RequestingDoctorCode = QStringLiteral("D01");
                             RequestingDoctorName = QStringLiteral("BENCH");
                             return int(QDialog::Accepted);
                         })};
        // Cleared after the rows are added, so the count covers the send alone.
        sizedHospital().clearStatementLog();
        QElapsedTimer clock;
        clock.start();
        open.chart->cmdSave_Click();
        state.SetIterationTime(double(clock.nsecsElapsed()) / 1e9);
        statements = sizedHospital().statementLog().size();
        // An empty page is the sign that the send went through. Rows left behind would also join
        // the next pass's ten.
        if (!open.chart->ordersPage->holdsNoOrders()) state.SkipWithError("the send failed");
    }
    state.counters["statements"] = double(statements);
}
BENCHMARK(BM_TenRowSend_HospitalSized)->UseManualTime()->Unit(benchmark::kMillisecond);

}  // namespace
