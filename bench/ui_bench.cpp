// Filling a flex grid from a large result must stay well under 100 ms for
// 10,000 rows of 10 columns.
#include "platform/db/recordset.h"
#include "platform/ui/flex_grid_model.h"

#include <benchmark/benchmark.h>

namespace {

// Every column is declared Text, yet the cells cycle by column number: integers in 0, 3, 6 and 9,
// strings in 1, 4 and 7, decimals in 2, 5 and 8, so binding meets all three kinds.
db::ResultSet wideResult(int rows, int cols) {
    db::ResultSet result;
    for (int c = 0; c < cols; ++c)
        result.columns.push_back({QStringLiteral("Field%1").arg(c), db::Kind::Text});
    for (int r = 0; r < rows; ++r) {
        std::vector<db::Value> row;
        for (int c = 0; c < cols; ++c) {
            if (c % 3 == 0)
                row.emplace_back(qint64(r * cols + c));
            else if (c % 3 == 1)
                row.emplace_back(QStringLiteral("Text %1").arg(r));
            else
                row.emplace_back(db::Decimal::fromUnits(r * 12345LL));
        }
        result.rows.push_back(std::move(row));
    }
    return result;
}

void BM_BindTenThousandRows(benchmark::State& state) {
    // Built once, outside the timed loop, so the time covers the grid and its binding but not the
    // making of 100,000 values.
    const db::Recordset records(wideResult(10000, 10));
    for (auto _ : state) {
        ui::FlexGridModel grid;
        grid.bindRecordset(records);
        benchmark::DoNotOptimize(grid.Rows());
    }
}
BENCHMARK(BM_BindTenThousandRows)->Unit(benchmark::kMillisecond);

void BM_AddItemThousandRows(benchmark::State& state) {
    for (auto _ : state) {
        ui::FlexGridModel grid;
        // Ten columns, to match the ten tab-separated fields, a to j, of each added line.
        grid.setCols(10);
        for (int r = 0; r < 1000; ++r) grid.AddItem(QStringLiteral("a\tb\tc\td\te\tf\tg\th\ti\tj"));
        benchmark::DoNotOptimize(grid.Rows());
    }
}
BENCHMARK(BM_AddItemThousandRows)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
