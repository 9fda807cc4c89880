// A code search must answer under 50 ms. The benchmark data generator makes
// doctors but no exam or other-revenue master files, so those are filled
// here at five times a large hospital's master files (2,000 laboratory
// exams, 600 x-ray and 300 ultrasound exams, 1,500 other revenues).
#include "localdb/hospital.h"
#include "platform/db/connection.h"
#include "platform/inhouse/search_objects.h"
#include "platform/ui/flex_grid.h"
#include "support/sized_hospital.h"

#include <benchmark/benchmark.h>
#include <QTemporaryDir>

namespace {

constexpr int kFiveTimes = 5;

void fillExams(db::Connection& c, const QString& table, const QString& idColumn, const QString& prefix,
               int count, const QStringList& words) {
    for (int i = 0; i < count; ++i) {
        const QString name = words[i % words.size()] + QStringLiteral(" %1").arg(i);
        c.execute(
            QStringLiteral("INSERT INTO %1 (%2, Description, Status, RateA, RateB, RateC, RateD, RateE) "
                           "VALUES ('%3%4', '%5', 'A', 500, 450, 400, 350, 300)")
                .arg(table, idColumn, prefix)
                .arg(i, 4, 10, QLatin1Char('0'))
                .arg(name));
    }
}

db::Connection& masterFiles() {
    static QTemporaryDir folder;
    static std::unique_ptr<db::Connection> connection = [] {
        localdb::install();
        auto c = db::Connection::open(QStringLiteral("Provider=Embedded;Data Source=") + folder.path());
        const QStringList words{QStringLiteral("COMPLETE BLOOD COUNT"), QStringLiteral("CHEST PA"),
                                QStringLiteral("CREATININE"), QStringLiteral("MRI BRAIN"),
                                QStringLiteral("PAP SMEAR")};
        c->BeginTrans();
        fillExams(*c, QStringLiteral("BUILD_FILE..tbCoLabExam"), QStringLiteral("LabexamID"),
                  QStringLiteral("L"), 400 * kFiveTimes, words);
        fillExams(*c, QStringLiteral("BUILD_FILE..tbCoXrayExam"), QStringLiteral("XrayexamID"),
                  QStringLiteral("X"), 120 * kFiveTimes, words);
        fillExams(*c, QStringLiteral("BUILD_FILE..tbCoUltraExam"), QStringLiteral("UltraexamID"),
                  QStringLiteral("U"), 60 * kFiveTimes, words);
        for (int i = 0; i < 300 * kFiveTimes; ++i)
            c->execute(QStringLiteral(
                           "INSERT INTO BUILD_FILE..tbCoOtherRevenue (OtherRevenueID, RevenueID, "
                           "OtherRevenue, Status, RateA, RateH) VALUES ('O%1', '%2', '%3 %1', 'A', 900, 700)")
                           .arg(i, 4, 10, QLatin1Char('0'))
                           .arg(i % 3 == 0 ? QStringLiteral("MI") : QStringLiteral("OR"))
                           .arg(words[i % words.size()]));
        c->CommitTrans();
        return c;
    }();
    return *connection;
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
