// Two stations posting back to back on the hospital's files at once, each a
// process of its own: 60 charges and 60 medicine requests each (5 each on the
// tiny data set), in turn, each in one client transaction, every posting
// waiting for the other's lock as a nurse's action does (5 s at most). The
// figure is how many of the 240 are refused with the lock's words (counter
// "refused"; none on a quiet machine), with a posting's mean and longest
// time; the time is the whole run's, the processes' start included. What is
// stored (whole, under numbers of their own) is the test's: TwoStations.
#include "back_to_back_postings.h"
#include "support/sized_hospital.h"

#include <benchmark/benchmark.h>
#include <QApplication>
#include <QElapsedTimer>
#include <algorithm>
#include <numeric>

namespace {

int PostingsEach() {
    return qgetenv("WARDSTATION_BENCH_SIZE") == "tiny" ? 5 : 60;
}

void BM_TwoStationsPostingBackToBack(benchmark::State& state) {
    db::Recordset admission = bench::sizedHospital().execute(
        QStringLiteral("SELECT TOP 1 IDNum, HospNum FROM PATIENT_DATA..tbPatient WHERE DischDate IS NULL "
                       "AND StationID = 'TLM' ORDER BY AdmDate DESC"));
    if (admission.eof()) {
        state.SkipWithError("no admission in house at TLM");
        return;
    }
    const back_to_back::Station first{bench::sizedHospitalFolder(), QStringLiteral("TLM"), PostingsEach(),
                                      admission["HospNum"].toString(), admission["IDNum"].toString()};
    back_to_back::Station second = first;
    second.id = QStringLiteral("SIC");
    int postings = 0, refused = 0;
    std::vector<double> milliseconds;
    for (auto _ : state) {
        QElapsedTimer clock;
        clock.start();
        const std::vector<back_to_back::Report> reports =
            back_to_back::RunStations({first, second}, {}, 600000);
        state.SetIterationTime(double(clock.nsecsElapsed()) / 1e9);
        for (const back_to_back::Report& report : reports) {
            if (!report.finished) {
                state.SkipWithError(qPrintable(QStringLiteral("a station failed: ") + report.output));
                return;
            }
            postings += int(report.milliseconds.size());
            refused += int(report.refusals.size());
            milliseconds.insert(milliseconds.end(), report.milliseconds.begin(), report.milliseconds.end());
        }
    }
    state.counters["postings"] = postings;
    state.counters["refused"] = refused;
    if (!milliseconds.empty()) {
        state.counters["posting_mean_ms"] =
            std::accumulate(milliseconds.begin(), milliseconds.end(), 0.0) / double(milliseconds.size());
        state.counters["posting_longest_ms"] = *std::max_element(milliseconds.begin(), milliseconds.end());
    }
}
BENCHMARK(BM_TwoStationsPostingBackToBack)->Iterations(1)->UseManualTime()->Unit(benchmark::kMillisecond);

}  // namespace

// Started by the benchmark as one of its stations, the process posts and ends.
int main(int argc, char** argv) {
    if (qgetenv("QT_QPA_PLATFORM").isEmpty()) qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    if (const auto station = back_to_back::StationOfThisProcess()) {
        back_to_back::RunStation(*station);
        return 0;
    }
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
