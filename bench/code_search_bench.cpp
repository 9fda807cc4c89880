// A code search must answer under 50 ms, on the hospital-sized data set
// (WARDSTATION_BENCH_SCALE=5 for five times its size) with the exam and
// other-revenue master files at five times a large hospital's.
#include "platform/db/connection.h"
#include "platform/inhouse/search_objects.h"
#include "platform/ui/flex_grid.h"
#include "support/exam_master_files.h"
#include "support/sized_hospital.h"

#include <benchmark/benchmark.h>

namespace {

// The master files at five times a large hospital's, in the hospital-sized
// data set with its years of history.
db::Connection& masterFiles() {
    db::Connection& hospital = bench::sizedHospital();
    bench::ensureExamMasterFiles(hospital);
    return hospital;
}

// A typed code that settles without the window.
void BM_TypedCode(benchmark::State& state) {
    inhouse::clsCodeSearch search;
    search.Connection = &masterFiles();
    search.OtherSectionID = QStringLiteral("MI");
    const int kind = int(state.range(0));
    const QString code = kind == inhouse::kLabExamListing    ? QStringLiteral("L1234")
                         : kind == inhouse::kXrayExamListing ? QStringLiteral("X0400")
                                                             : QStringLiteral("O0300");
    for (auto _ : state)
        if (!search.SearchListing(code, kind)) state.SkipWithError("not found");
}
BENCHMARK(BM_TypedCode)
    ->Arg(inhouse::kLabExamListing)
    ->Arg(inhouse::kXrayExamListing)
    ->Arg(inhouse::kOtherRevenueListing)
    ->Unit(benchmark::kMillisecond);

// The first letters of a name listed in the search window: a fifth of the
// laboratory's exams begin with "C".
void BM_ListedInTheWindow(benchmark::State& state) {
    const inhouse::CodeSearchKind& kind = *inhouse::codeSearchKind(inhouse::kLabExamListing);
    inhouse::CodeSearchWindow window(masterFiles(), kind, QString());
    for (auto _ : state) window.Search(QStringLiteral("COMP"));
    state.counters["rows"] = window.grdCodes->Rows() - 1;
}
BENCHMARK(BM_ListedInTheWindow)->Unit(benchmark::kMillisecond);

// The doctors of the generated hospital, by the beginning of a last name.
void BM_DoctorsOfTheSizedHospital(benchmark::State& state) {
    inhouse::clsCodeSearch search;
    search.Connection = &bench::sizedHospital();
    for (auto _ : state) {
        inhouse::CodeSearchDoctor doctor;
        benchmark::DoNotOptimize(
            inhouse::SearchDoctors(*search.Connection, QStringLiteral("GD0399"), doctor));
    }
}
BENCHMARK(BM_DoctorsOfTheSizedHospital)->Unit(benchmark::kMillisecond);

}  // namespace
