// A keystroke in the entry grid must stay under 5 ms, also on a grid of
// many lines: a typed character, Enter (which stores, may add a row and
// moves the box), and a movement key, on the engine alone and on the view;
// and Enter on an exam code in the request entry, which looks the exam up
// and checks the admission's requests and postings on the hospital-sized
// data set (WARDSTATION_BENCH_SCALE=5 for five times its size).
#include "chart/frm_remarks.h"
#include "platform/ui/entry_grid/entry_grid_view.h"
#include "platform/ui/flex_grid.h"
#include "requests/frm_request.h"
#include "support/exam_master_files.h"
#include "support/open_chart.h"

#include <benchmark/benchmark.h>
#include <QApplication>
#include <QElapsedTimer>
#include <QLineEdit>
#include <QTest>

namespace {

ui::EntryGridConfig requestTables() {
    ui::EntryGridConfig config;
    config.formatString = QStringLiteral("|<CODE|<DESCRIPTION|>QTY|>AMOUNT|<SECTION|^STAT|<REMARKS|||||");
    config.cols = 13;
    config.maxLength = {0, 4, 45, 2, 6, 3, 1, 100};
    config.numeric = {false, false, false, true, false, false, false, false};
    config.exempt = {2, 4, 5, 0, 0, 0, 0, 0};
    config.hints = {{1, QStringLiteral("Type the Examination Code")},
                    {7, QStringLiteral("Type additional Remarks")}};
    config.requiredColumns = {1, 2, 3, 4};
    config.enterWork = [](ui::EntryGrid& grid, int row, int col) {
        grid.grid().setTextMatrix(row, col, grid.box().text);
        if (col == 1) {
            grid.grid().setTextMatrix(row, 2, QStringLiteral("COMPLETE BLOOD COUNT"));
            grid.grid().setTextMatrix(row, 4, QStringLiteral("350"));
        }
        return true;
    };
    return config;
}

// A grid of `lines` complete lines and the blank line after them.
void fillLines(ui::EntryGrid& grid, int lines) {
    grid.Load();
    for (int row = 1; row <= lines; ++row) {
        for (int col = 1; col <= 4; ++col)
            grid.grid().setTextMatrix(row, col, QStringLiteral("X%1").arg(col));
        grid.AddRow(row);
    }
}

// Blanks the line just typed (and takes away the row it added), so every
// iteration types into a grid of the same size.
void resetLastLine(ui::EntryGrid& grid, int rows) {
    ui::FlexGridModel& model = grid.grid();
    if (model.Rows() > rows) grid.DeleteRow(model.Rows() - 1);
    const int typed = model.Rows() - 1;
    for (int col = 1; col < model.Cols(); ++col) model.setTextMatrix(typed, col, QString());
    grid.setCol(1);
    grid.setRow(typed);
}

void BM_EngineLineTyped(benchmark::State& state) {
    ui::FlexGridModel model;
    ui::EntryGrid grid(model, requestTables());
    fillLines(grid, int(state.range(0)));
    grid.setRow(grid.grid().Rows() - 1);
    const int rows = model.Rows();
    for (auto _ : state) {
        // One line: code, Enter, quantity, Enter (to STAT), End, Enter: 7 keys.
        grid.setBoxText(QStringLiteral("L001"));
        grid.txtEntry_KeyDown(ui::kKeyReturn);
        grid.setBoxText(QStringLiteral("1"));
        grid.txtEntry_KeyDown(ui::kKeyReturn);
        grid.txtEntry_KeyDown(ui::kKeyEnd);
        grid.txtEntry_KeyDown(ui::kKeyReturn);
        grid.txtEntry_KeyDown(ui::kKeyUp);
        grid.txtEntry_KeyDown(ui::kKeyDown);
        benchmark::DoNotOptimize(grid.box().text);
        state.PauseTiming();
        resetLastLine(grid, rows);
        state.ResumeTiming();
    }
    state.counters["keys"] =
        benchmark::Counter(7.0 * double(state.iterations()), benchmark::Counter::kIsRate);
    state.counters["grid rows"] = model.Rows();
}
BENCHMARK(BM_EngineLineTyped)->Arg(10)->Arg(500)->Unit(benchmark::kMicrosecond);

// The view shown with `lines` complete lines, the box on the blank one after them.
struct ShownGrid {
    explicit ShownGrid(int lines) : view(requestTables()) {
        view.resize(900, 400);
        fillLines(view.engine(), lines);
        view.engine().setRow(view.mshflexEntry->Rows() - 1);
        rows = view.mshflexEntry->Rows();
        view.show();
        QApplication::processEvents();
    }
    ui::EntryGridView view;
    int rows = 0;
};

// One key on the shown view: the character typed and Enter, through Qt's
// events, the box moved and repainted.
void BM_ViewKeystroke(benchmark::State& state) {
    ShownGrid shown(int(state.range(0)));
    ui::EntryGridView& view = shown.view;
    const int rows = shown.rows;
    for (auto _ : state) {
        view.txtEntry->setFocus();
        QTest::keyClick(view.txtEntry, Qt::Key_R);
        QTest::keyClick(view.txtEntry, Qt::Key_Return);
        QApplication::processEvents();
        state.PauseTiming();
        resetLastLine(view.engine(), rows);
        state.ResumeTiming();
    }
    state.counters["grid rows"] = view.mshflexEntry->Rows();
}
BENCHMARK(BM_ViewKeystroke)->Arg(10)->Arg(500)->Unit(benchmark::kMicrosecond);

// The last Enter of a line on the shown view, the quantity's, which adds the
// next row; the code and its Enter before it are not timed.
void BM_ViewLineAdded(benchmark::State& state) {
    ShownGrid shown(int(state.range(0)));
    ui::EntryGridView& view = shown.view;
    const int rows = shown.rows;
    for (auto _ : state) {
        state.PauseTiming();
        view.txtEntry->setFocus();
        QTest::keyClick(view.txtEntry, Qt::Key_R);
        QTest::keyClick(view.txtEntry, Qt::Key_Return);
        QTest::keyClick(view.txtEntry, Qt::Key_1);
        QApplication::processEvents();
        state.ResumeTiming();
        QTest::keyClick(view.txtEntry, Qt::Key_Return);
        QApplication::processEvents();
        state.PauseTiming();
        if (view.mshflexEntry->Rows() != rows + 1) state.SkipWithError("no row was added");
        resetLastLine(view.engine(), rows);
        QApplication::processEvents();
        state.ResumeTiming();
    }
    state.counters["grid rows"] = rows;
}
BENCHMARK(BM_ViewLineAdded)->Arg(10)->Arg(500)->Unit(benchmark::kMicrosecond);

// The nurse types the next code: the event loop idles meanwhile, and the
// remarks dialog the next Enter opens is made then, as in the program.
void typeTheNextCode() {
    for (int waited = 0; waited < 1000 && !ui::forms().isMadeAhead<frmRemarks>(); waited += 10)
        QTest::qWait(10);
}

// Enter on a laboratory code typed in the request entry of a chart open on
// an admission with its history: the code search, the duplicate checks
// against the log-book and the day's postings, the profile look-up and the
// remarks dialog (closed with Enter at once). With the argument 0 the Enters
// come back to back, with no moment between them for the dialog to be made
// ahead (no hand types so fast).
void BM_RequestEntryCodeEnter_HospitalSized(benchmark::State& state) {
    const bool typing = state.range(0) != 0;
    bench::ensureExamMasterFiles(bench::sizedHospital());
    bench::OpenChart open(3);
    if (open.chart == nullptr) {
        state.SkipWithError("no admission in house");
        return;
    }
    frmRequest* window = ui::forms().get<frmRequest>();
    window->txtDept->setText(QStringLiteral("LB"));
    window->setDepartment(QStringLiteral("LB"));
    window->Form_Activate();
    window->show();
    QApplication::processEvents();
    ui::EntryGrid& grid = window->grid();
    const int rows = window->mshflexEntry->Rows();
    qint64 statements = 0;
    for (auto _ : state) {
        if (typing) typeTheNextCode();
        ui::Script boxes{bench::remarksEnter()};
        CurrentUser->sqlConnection().clearStatementLog();
        grid.setBoxText(QStringLiteral("L1234"));
        QElapsedTimer clock;
        clock.start();
        grid.txtEntry_KeyDown(ui::kKeyReturn);
        state.SetIterationTime(double(clock.nsecsElapsed()) / 1e9);
        statements = CurrentUser->sqlConnection().statementLog().size();
        if (window->mshflexEntry->TextMatrix(rows - 1, 1).isEmpty())
            state.SkipWithError("the code was refused");
        resetLastLine(grid, rows);
        // The dialog closed goes, as the event loop would take it after the Enter.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
    state.counters["statements"] = double(statements);
    ui::Unload(window);
}
// A fixed count: each Enter follows a pause for the typing.
BENCHMARK(BM_RequestEntryCodeEnter_HospitalSized)
    ->ArgName("typing")
    ->Arg(1)
    ->Iterations(20)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond);
BENCHMARK(BM_RequestEntryCodeEnter_HospitalSized)
    ->ArgName("typing")
    ->Arg(0)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond);

}  // namespace
