/*
 * Checks how db::odbc::readBatch reduces a batch of several results to one ResultSet. A scripted
 * stream plays back a list of pieces, answering for the piece it stands on until nextResult steps
 * to the next. The tests expect the rows of the first result that has columns, together with the
 * last row count that is not -1, wherever in the batch that count stands.
 */
#include "platform/db/odbc/result_stream.h"

#include <gtest/gtest.h>

using db::odbc::ResultStream;

namespace {
// A batch as a server would send it: each entry a row count (no columns) or a result set.
struct Piece {
    qint64 rowCount = -1;
    std::vector<QString> values;  // one column; empty with rowCount >= 0 or for a result without rows
    bool hasColumns = false;
};

class ScriptedBatch : public ResultStream {
public:
    explicit ScriptedBatch(std::vector<Piece> pieces) : pieces_(std::move(pieces)) {}
    int columnCount() override { return current().hasColumns ? 1 : 0; }
    qint64 rowCount() override { return current().rowCount; }
    void readInto(db::ResultSet& result) override {
        ++reads;
        result.columns = {{QStringLiteral("x"), db::Kind::Text}};
        for (const QString& v : current().values) result.rows.push_back({db::Value(v)});
    }
    // Steps first and tests afterwards, so once this returns false at_ is past the last piece and
    // current() must not be called again. The list needs at least one piece, since at_ starts at
    // 0.
    bool nextResult() override { return ++at_ < pieces_.size(); }
    int reads = 0;

private:
    const Piece& current() const { return pieces_[at_]; }
    std::vector<Piece> pieces_;
    std::size_t at_ = 0;
};

Piece count(qint64 n) {
    return {n, {}, false};
}
Piece result(std::vector<QString> values) {
    return {-1, std::move(values), true};
}
}  // namespace

TEST(ReadBatch, SkipsLeadingCountsAndEmptyResultsToTheFirstResultWithColumns) {
    ScriptedBatch batch({count(3), count(-1), result({QStringLiteral("a"), QStringLiteral("b")}),
                         result({QStringLiteral("later")}), count(2), count(-1)});
    const db::ResultSet rs = db::odbc::readBatch(batch);
    ASSERT_EQ(rs.rows.size(), 2u);
    EXPECT_EQ(rs.rows[1][0], db::Value(QStringLiteral("b")));
    // The second result with columns is stepped over to reach the counts behind it, but its rows
    // are not read.
    EXPECT_EQ(batch.reads, 1);
    EXPECT_EQ(rs.rowsAffected, 2);  // the last data-changing statement, even after the result
}

TEST(ReadBatch, AResultWithColumnsButNoRowsIsTheResult) {
    ScriptedBatch batch({count(1), result({}), result({QStringLiteral("second")})});
    const db::ResultSet rs = db::odbc::readBatch(batch);
    EXPECT_EQ(rs.columns.size(), 1u);
    EXPECT_TRUE(rs.rows.empty());
    EXPECT_EQ(rs.rowsAffected, 1);
}

TEST(ReadBatch, OnlyCountsGiveNoColumnsAndTheLastCount) {
    const struct {
        std::vector<Piece> pieces;
        qint64 affected;
    } cases[] = {
        {{count(5), count(0)}, 0},
        {{count(-1)}, -1},
        {{count(4), count(-1)}, 4},
    };
    for (const auto& c : cases) {
        ScriptedBatch batch(c.pieces);
        const db::ResultSet rs = db::odbc::readBatch(batch);
        EXPECT_TRUE(rs.columns.empty());
        EXPECT_EQ(rs.rowsAffected, c.affected);
    }
}
