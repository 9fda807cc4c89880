// The longest list a station prints: "Pending Requests All Station" over a
// log book whose pending requests run to hundreds of thousands (a hospital
// that never answered them; the generated hospital's requests age as a
// ward's, so the list is made here). Times the rows read alone, the first
// page in the viewer, the whole report laid out, and the whole list exported
// from the viewer; counts the memory the rows and the pages hold. Targets:
// the first page in the viewer under 300 ms; the window never held by the
// layout of the rest, nor by the export.
//
// WARDSTATION_BENCH_PENDING sets the number of requests (400,000 unless
// told; 2,000 for the tiny data set). Another station's save while the list
// is read is timed on these in files of their own, and on the
// hospital-sized data set (WARDSTATION_BENCH_SCALE=5 for 5x). Memory: "held_mb" is the heap the
// result holds while it is kept; "max_rss_mb" the process's peak, which is
// the benchmark's own only when it runs alone (--benchmark_filter).
#include "localdb/hospital.h"
#include "platform/db/connection.h"
#include "platform/db/lock_wait.h"
#include "platform/db/sqlite/sqlite_backend.h"
#include "platform/report/page_area.h"
#include "platform/report/query_rows_reader.h"
#include "platform/report/report.h"
#include "platform/report/report_view.h"
#include "support/sized_hospital.h"

#include <benchmark/benchmark.h>
#include <malloc.h>
#include <sqlite3.h>
#include <sys/resource.h>
#include <ctime>

#include <QApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <QTimer>
#include <algorithm>
#include <optional>
#include <thread>
#include <vector>

namespace {

int pendingRequests() {
    const QByteArray told = qgetenv("WARDSTATION_BENCH_PENDING");
    if (!told.isEmpty()) return told.toInt();
    return qgetenv("WARDSTATION_BENCH_SIZE") == "tiny" ? 2000 : 400000;
}

// Ten requests an admission, an admission's requests at one station, 300 stations.
void fillLogBook(db::SqliteBackend& native) {
    const QString n = QString::number(pendingRequests());
    const QString admissions = QString::number((pendingRequests() + 9) / 10);
    native.executeNative(
        QStringLiteral("WITH RECURSIVE s(i) AS (SELECT 0 UNION ALL SELECT i + 1 FROM s WHERE i < 299) "
                       "INSERT INTO BUILD_FILE.tbCoStation (StationID, Station) "
                       "SELECT printf('S%03d', i), printf('STATION %03d', i) FROM s"));
    native.executeNative(QStringLiteral(
        "INSERT INTO BUILD_FILE.tbCoRevenueCode (RevenueID, ItemName) VALUES ('LB', 'LABORATORY'), "
        "('XR', 'X-RAY'), ('PH', 'PHARMACY')"));
    native.executeNative(QStringLiteral(
        "INSERT INTO STATION.tbNurseUsers (EmployeeID, FirstName, LastName) VALUES ('N0101', 'MARIA', "
        "'SANTOS')"));
    native.executeNative(
        QStringLiteral("WITH RECURSIVE a(i) AS (SELECT 0 UNION ALL SELECT i + 1 FROM a WHERE i < %1 - 1) "
                       "INSERT INTO PATIENT_DATA.tbPatient (IDNum, HospNum, RoomID) "
                       "SELECT printf('A%07d', i), printf('H%07d', i), printf('R%04d', i % 6000) FROM a")
            .arg(admissions));
    native.executeNative(
        QStringLiteral("WITH RECURSIVE a(i) AS (SELECT 0 UNION ALL SELECT i + 1 FROM a WHERE i < %1 - 1) "
                       "INSERT INTO PATIENT_DATA.tbMaster (HospNum, LastName, FirstName, MiddleName) "
                       "SELECT printf('H%07d', i), printf('DELA CRUZ %d', i), 'JUAN', 'REYES' FROM a")
            .arg(admissions));
    native.executeNative(
        QStringLiteral(
            "WITH RECURSIVE r(i) AS (SELECT 0 UNION ALL SELECT i + 1 FROM r WHERE i < %1 - 1) "
            "INSERT INTO STATION.tbNurseLogBook (RequestNum, IdNum, HospNum, RevenueID, Description, "
            "Quantity, RequestDate, RequestBy, StationID, Stat, RecordStatus) "
            "SELECT printf('Q%08d', i), printf('A%07d', i / 10), printf('H%07d', i / 10), "
            "CASE i % 3 WHEN 0 THEN 'LB' WHEN 1 THEN 'XR' ELSE 'PH' END, "
            "printf('COMPLETE BLOOD COUNT WITH PLATELET COUNT %d', i % 50), 1, "
            "printf('2024-%02d-%02d 08:%02d:00.000', 1 + i % 12, 1 + i % 28, i % 60), 'N0101', "
            "printf('S%03d', (i / 10) % 300), CASE WHEN i % 7 = 0 THEN 'Y' ELSE NULL END, NULL FROM r")
            .arg(n));
}

db::Connection& logBook() {
    static std::unique_ptr<db::Connection> conn = [] {
        localdb::install();
        auto c = db::Connection::open(QStringLiteral("Provider=Embedded;Data Source=:memory:"));
        fillLogBook(static_cast<db::SqliteBackend&>(c->backend()));
        return c;
    }();
    return *conn;
}

QString embeddedAt(const QString& folder) {
    return QStringLiteral("Provider=Embedded;Data Source=%1").arg(folder);
}

// The same log book in files, which another connection reaches.
QString logBookFolder() {
    static QTemporaryDir folder;
    static const bool filled = [] {
        localdb::install();
        auto c = db::Connection::open(embeddedAt(folder.path()));
        fillLogBook(static_cast<db::SqliteBackend&>(c->backend()));
        return true;
    }();
    (void)filled;
    return folder.path();
}

report::Report pendingList() {
    report::Report::setReportsFolder(QCoreApplication::applicationDirPath() + QStringLiteral("/../Reports"));
    report::Report r = report::Report::load(QStringLiteral("List_Of_All_PendingRequest_ByAll_Station.Rpt"));
    r.setGlobal(QStringLiteral("Company"), QStringLiteral("San Lorenzo Ruiz Medical Center"));
    r.setGlobal(QStringLiteral("Address"), QStringLiteral("Manila"));
    r.setParameters({db::Value(QString())});  // every station
    return r;
}

double heapInUseMb() {
    const struct mallinfo2 info = mallinfo2();
    return double(info.uordblks + info.hblkhd) / (1024.0 * 1024.0);
}

double threadCpuMs() {
    timespec now{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now);
    return double(now.tv_sec) * 1e3 + double(now.tv_nsec) / 1e6;
}

double maxResidentMb() {
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    return double(usage.ru_maxrss) / 1024.0;
}

// The viewer at the size of the program's window, the document given and its first page shown.
void showInTheViewer(report::ReportView& view, report::Document document) {
    view.resize(1280, 1000);
    view.show();
    view.setDocument(std::move(document));
    QApplication::processEvents();
}

// The template's query alone, its rows read whole (a station at a time) as the layout reads them.
void BM_PendingRowsRead(benchmark::State& state) {
    db::Connection& conn = logBook();
    const report::Report r = pendingList();
    double held = 0;
    qint64 rows = 0;
    for (auto _ : state) {
        const double before = heapInUseMb();
        const std::unique_ptr<db::RowStream> stream = report::openQueryRows(
            conn, r.definition().queries.front(), r.definition().parameters, r.parameters(), {});
        std::vector<db::Rows> read(1);
        while (stream->fetch(read.back(), std::size_t(report::Report::rowsPerRead()))) read.emplace_back();
        held = heapInUseMb() - before;
        rows = 0;
        for (const db::Rows& batch : read) rows += qint64(batch.size());
    }
    state.counters["rows"] = double(rows);
    state.counters["held_mb"] = held;
    state.counters["max_rss_mb"] = maxResidentMb();
}
BENCHMARK(BM_PendingRowsRead)->Unit(benchmark::kMillisecond);

// The nurse's click to the first page painted in the viewer (the rest not yet laid out).
void BM_PendingFirstPage(benchmark::State& state) {
    db::Connection& conn = logBook();
    const report::Report r = pendingList();
    int pages = 0;
    double held = 0;
    for (auto _ : state) {
        const double before = heapInUseMb();
        report::ReportView view;
        view.resize(1280, 1000);
        view.show();
        view.setDocument(r.begin(conn));
        view.pageArea()->viewport()->repaint();
        pages = view.pageCount();
        held = heapInUseMb() - before;
    }
    state.counters["pages"] = pages;
    state.counters["held_mb"] = held;
    state.counters["max_rss_mb"] = maxResidentMb();
}
BENCHMARK(BM_PendingFirstPage)->Unit(benchmark::kMillisecond)->Iterations(3);

// Turns of the event loop until the viewer has laid out the last page; the
// longest turn, and the window thread's own time in it.
void layOutTheRest(report::ReportView& view, double& longest, double& longestCpu) {
    QElapsedTimer turn;
    while (!view.document().isComplete()) {
        turn.start();
        const double cpuBefore = threadCpuMs();
        QApplication::processEvents();
        longest = std::max(longest, double(turn.nsecsElapsed()) / 1e6);
        longestCpu = std::max(longestCpu, threadCpuMs() - cpuBefore);
    }
}

// The viewer laying out the rest from the event loop: the time to the last
// page, and the longest the window thread is held at a time meanwhile
// ("longest_turn_ms": a turn of the event loop, the repaint of the page in
// view included; "longest_turn_cpu_ms" the window thread's own time in it,
// which a busy machine does not stretch).
void BM_PendingRestInTheViewer(benchmark::State& state) {
    db::Connection& conn = logBook();
    const report::Report r = pendingList();
    int pages = 0;
    double longest = 0, longestCpu = 0, held = 0;
    for (auto _ : state) {
        state.PauseTiming();
        const double before = heapInUseMb();
        report::ReportView view;
        showInTheViewer(view, r.begin(conn));
        state.ResumeTiming();
        layOutTheRest(view, longest, longestCpu);
        pages = view.pageCount();
        held = heapInUseMb() - before;
    }
    state.counters["pages"] = pages;
    state.counters["longest_turn_ms"] = longest;
    state.counters["longest_turn_cpu_ms"] = longestCpu;
    state.counters["held_mb"] = held;
    state.counters["max_rss_mb"] = maxResidentMb();
}
BENCHMARK(BM_PendingRestInTheViewer)->Unit(benchmark::kMillisecond)->Iterations(1);

// Every page laid out, as a print or an export needs them.
void BM_PendingWholeReport(benchmark::State& state) {
    db::Connection& conn = logBook();
    const report::Report r = pendingList();
    int pages = 0;
    double held = 0;
    for (auto _ : state) {
        const double before = heapInUseMb();
        const report::Document doc = r.run(conn);
        pages = doc.pageCount();
        held = heapInUseMb() - before;
    }
    state.counters["pages"] = pages;
    state.counters["held_mb"] = held;
    state.counters["max_rss_mb"] = maxResidentMb();
}
BENCHMARK(BM_PendingWholeReport)->Unit(benchmark::kMillisecond)->Iterations(3);

// The whole list exported to PDF from the viewer, as the nurse's Export
// does once every page is laid out: the time from the click to the file
// written, and the longest the window thread is held at a time meanwhile
// ("longest_turn_ms", measured as the longest gap between two ticks of a
// timer the event loop runs whenever it gets the thread back, the first from
// the click; "longest_turn_cpu_ms" the window thread's own time in it;
// "closing_turn_ms" the last, from the last tick to the file closed). Targets: no turn over 16 ms; the export
// no slower than the one step it was before by more than a tenth.
void exportFromTheViewer(benchmark::State& state, db::Connection& conn) {
    const report::Report r = pendingList();
    QTemporaryDir folder;
    const QString path = folder.filePath(QStringLiteral("pending.pdf"));
    report::ReportView::setSaveDialogHook([&](QWidget*, const QString&) { return path; });
    int pages = 0;
    double longest = 0, longestCpu = 0, closing = 0, closingCpu = 0, cpu = 0, megabytes = 0;
    for (auto _ : state) {
        state.PauseTiming();
        report::ReportView view;
        showInTheViewer(view, r.run(conn));
        QElapsedTimer gap;
        double cpuAtTick = 0;
        const auto tick = [&] {
            longest = std::max(longest, double(gap.nsecsElapsed()) / 1e6);
            longestCpu = std::max(longestCpu, threadCpuMs() - cpuAtTick);
            gap.start();
            cpuAtTick = threadCpuMs();
        };
        QTimer ticks;
        ticks.setInterval(0);
        QObject::connect(&ticks, &QTimer::timeout, tick);
        ticks.start();
        state.ResumeTiming();
        const double cpuBefore = threadCpuMs();
        gap.start();
        cpuAtTick = cpuBefore;
        view.exportToPdf();
        closing = double(gap.nsecsElapsed()) / 1e6;
        closingCpu = threadCpuMs() - cpuAtTick;
        cpu = threadCpuMs() - cpuBefore;
        state.PauseTiming();
        pages = view.pageCount();
        megabytes = double(QFileInfo(path).size()) / (1024.0 * 1024.0);
        QFile::remove(path);
        state.ResumeTiming();
    }
    report::ReportView::setSaveDialogHook({});
    state.counters["pages"] = pages;
    state.counters["export_cpu_ms"] = cpu;
    state.counters["file_mb"] = megabytes;
    state.counters["longest_turn_ms"] = longest;
    state.counters["longest_turn_cpu_ms"] = longestCpu;
    state.counters["closing_turn_ms"] = closing;
    state.counters["closing_turn_cpu_ms"] = closingCpu;
}

void BM_PendingExportFromTheViewer(benchmark::State& state) {
    exportFromTheViewer(state, logBook());
}
BENCHMARK(BM_PendingExportFromTheViewer)->Unit(benchmark::kMillisecond)->Iterations(1);

void BM_PendingExportFromTheViewer_HospitalSized(benchmark::State& state) {
    exportFromTheViewer(state, bench::sizedHospital());
}
BENCHMARK(BM_PendingExportFromTheViewer_HospitalSized)->Unit(benchmark::kMillisecond)->Iterations(1);

// The longest a statement of the connection held the files while it is
// watched: SQLite's own time from a statement's first step to its end (a
// list's statement holds its read lock that long, its pauses included).
class LongestHold {
public:
    explicit LongestHold(db::Connection& connection)
        : db_(static_cast<db::SqliteBackend&>(connection.backend()).handle()) {
        sqlite3_trace_v2(db_, SQLITE_TRACE_PROFILE, &LongestHold::profiled, this);
    }
    ~LongestHold() { sqlite3_trace_v2(db_, 0, nullptr, nullptr); }
    LongestHold(const LongestHold&) = delete;
    LongestHold& operator=(const LongestHold&) = delete;
    double ms() const { return double(longestNs_) / 1e6; }

private:
    static int profiled(unsigned, void* self, void*, void* ns) {
        auto* hold = static_cast<LongestHold*>(self);
        hold->longestNs_ = std::max(hold->longestNs_, *static_cast<sqlite3_int64*>(ns));
        return 0;
    }
    sqlite3* db_;
    sqlite3_int64 longestNs_ = 0;
};

// Another station saves a request (the log book written in a transaction)
// while the list is in the viewer: on a connection of its own, in a thread
// of its own, as soon as the first page is shown, waiting for the list's
// read lock as a nurse's action waits (5 s, then refused).
// "save_waited_min_ms" and "_max_ms" are how long the saves took, "stored"
// and "refused" what became of them; "longest_hold_ms" the longest the
// list held the files at a time (one statement: a station's rows, or the
// list of stations).
void saveDuringTheList(benchmark::State& state, db::Connection& reader, const QString& folder) {
    const report::Report r = pendingList();
    auto station = db::Connection::open(embeddedAt(folder));
    station->setLockWaitMs(db::kActionLockWaitMs);
    int saves = 0, stored = 0, refused = 0, pages = 0;
    std::vector<double> waited;
    double longest = 0, longestCpu = 0, longestHold = 0;
    for (auto _ : state) {
        const QString number = QStringLiteral("SAVE%1").arg(++saves);
        report::ReportView view;
        std::optional<LongestHold> watched(std::in_place, reader);
        showInTheViewer(view, r.begin(reader));
        QString refusal;
        std::thread save([&] {
            QElapsedTimer clock;
            clock.start();
            try {
                station->BeginTrans();
                station->execute(
                    QStringLiteral(
                        "INSERT INTO STATION..tbNurseLogBook (RequestNum, IdNum, RevenueID, Description, "
                        "Quantity, "
                        "RequestDate, RequestBy, StationID) VALUES ('%1', 'A0000001', 'LB', 'CBC', 1, "
                        "'2024-12-12 08:00:00', 'N0101', 'S001')")
                        .arg(number));
                station->CommitTrans();
            } catch (const db::Error& error) {
                refusal = error.description();
                if (station->inTransaction()) station->RollbackTrans();
            }
            waited.push_back(double(clock.nsecsElapsed()) / 1e6);
        });
        layOutTheRest(view, longest, longestCpu);
        save.join();
        longestHold = std::max(longestHold, watched->ms());
        watched.reset();
        pages = view.pageCount();
        state.PauseTiming();
        const int found = reader
                              .execute(QStringLiteral("SELECT count(*) AS n FROM STATION..tbNurseLogBook "
                                                      "WHERE RequestNum = '%1'")
                                           .arg(number))["n"]
                              .toInt();
        stored += found;
        if (!refusal.isEmpty()) ++refused;
        reader.execute(
            QStringLiteral("DELETE FROM STATION..tbNurseLogBook WHERE RequestNum = '%1'").arg(number));
        state.ResumeTiming();
    }
    state.counters["pages"] = pages;
    QStringList each;  // in the order the saves were made
    for (double ms : waited) each << QString::number(ms, 'f', 0);
    state.SetLabel(QStringLiteral("saves waited %1 ms").arg(each.join(QStringLiteral(", "))).toStdString());
    std::sort(waited.begin(), waited.end());
    state.counters["save_waited_min_ms"] = waited.empty() ? 0 : waited.front();
    state.counters["save_waited_max_ms"] = waited.empty() ? 0 : waited.back();
    state.counters["stored"] = stored;
    state.counters["refused"] = refused;
    state.counters["longest_hold_ms"] = longestHold;
    state.counters["longest_turn_ms"] = longest;
    state.counters["longest_turn_cpu_ms"] = longestCpu;
}

void BM_AnotherStationsSaveDuringTheList(benchmark::State& state) {
    static std::unique_ptr<db::Connection> reader = db::Connection::open(embeddedAt(logBookFolder()));
    saveDuringTheList(state, *reader, logBookFolder());
}
BENCHMARK(BM_AnotherStationsSaveDuringTheList)->Unit(benchmark::kMillisecond)->Iterations(3);

void BM_AnotherStationsSaveDuringTheList_HospitalSized(benchmark::State& state) {
    saveDuringTheList(state, bench::sizedHospital(), bench::sizedHospitalFolder());
}
BENCHMARK(BM_AnotherStationsSaveDuringTheList_HospitalSized)->Unit(benchmark::kMillisecond)->Iterations(3);

}  // namespace
