#include "platform/db/rows.h"

#include <gtest/gtest.h>

namespace {

using db::Value;

// Enough rows of long texts and datetimes that the block grows many times.
db::Rows manyRows(int count) {
    db::Rows rows;
    for (int r = 0; r < count; ++r)
        rows.push_back({Value(QStringLiteral("a text longer than a short one, row %1").arg(r)),
                        Value::utf8Text("short", 5), Value(qint64(r)),
                        Value::dateTimeFields(2026, 12, 1, 8, 30, 0, r % 1000)});
    return rows;
}

TEST(Rows, KeepEveryValueAsTheBlockGrowsAndCopiesStandAlone) {
    db::Rows rows = manyRows(5000);
    ASSERT_EQ(rows.size(), 5000u);
    EXPECT_EQ(rows[4321][0].toString(), "a text longer than a short one, row 4321");
    EXPECT_EQ(rows.back()[2].toInt(), 4999);
    EXPECT_EQ(rows.at(17).at(3).toDateTime().time().msec(), 17);

    db::Rows copy = rows;
    EXPECT_EQ(copy, rows);
    copy[0][1] = Value(QStringLiteral("changed"));
    EXPECT_EQ(rows[0][1].toString(), "short");
    db::Rows moved = std::move(copy);
    EXPECT_EQ(moved[0][1].toString(), "changed");

    std::size_t seen = 0;
    for (const auto& row : rows) seen += row.size();
    EXPECT_EQ(seen, 5000u * 4);
}

TEST(Rows, RefuseARowOfAnotherWidthAndOutOfRangeReads) {
    db::Rows rows;
    rows.push_back({Value(1), Value(2)});
    EXPECT_THROW(rows.push_back({Value(1)}), std::invalid_argument);
    EXPECT_THROW(rows.at(1), std::out_of_range);
    EXPECT_THROW(rows[0].at(2), std::out_of_range);
    EXPECT_EQ(rows.size(), 1u);
}

// A value that cannot be read leaves no half row behind.
TEST(Rows, AReadFailingInARowLeavesTheRowsBefore) {
    db::Rows rows = manyRows(3);
    EXPECT_THROW(rows.appendRow(4,
                                [](std::size_t i) {
                                    if (i == 2) throw std::runtime_error("unreadable");
                                    return Value(QStringLiteral("a text longer than a short one"));
                                }),
                 std::runtime_error);
    EXPECT_EQ(rows, manyRows(3));
    rows.appendRow(4, [](std::size_t i) { return Value(qint64(i)); });
    EXPECT_EQ(rows.size(), 4u);
    EXPECT_EQ(rows.back()[3].toInt(), 3);
}

// Reordered in place: cycles of every length, a row left where it was, the
// fields past the new width dropped and the kept ones (long texts among them)
// intact; a list that is not an order of the rows is refused untouched.
TEST(Rows, ReorderMovesEachRowOnceAndDropsTheFieldsPastTheWidth) {
    db::Rows rows = manyRows(7);
    // 0 stays, 1<->2, 3->4->5->6->3
    const std::vector<std::uint32_t> order{0, 2, 1, 6, 3, 4, 5};
    rows.reorder(order, 3);
    ASSERT_EQ(rows.size(), 7u);
    ASSERT_EQ(rows.width(), 3u);
    const db::Rows before = manyRows(7);
    for (std::size_t i = 0; i < order.size(); ++i) {
        ASSERT_EQ(rows[i].size(), 3u);
        for (std::size_t f = 0; f < 3; ++f) EXPECT_EQ(rows[i][f], before[order[i]][f]) << i << ' ' << f;
    }
    rows.push_back({Value(1), Value(2), Value(3)});
    EXPECT_EQ(rows.back()[2].toInt(), 3);

    for (const auto& bad : {std::vector<std::uint32_t>{0, 0, 1}, {0, 1, 3}, {0, 1}}) {
        db::Rows three = manyRows(3);
        EXPECT_THROW(three.reorder(bad, 2), std::invalid_argument);
        EXPECT_EQ(three, manyRows(3));
    }
    db::Rows three = manyRows(3);
    EXPECT_THROW(three.reorder({0, 1, 2}, 5), std::invalid_argument);
    db::Rows none;
    none.reorder({}, 2);
    EXPECT_TRUE(none.empty());
}

// Narrowed in place: each row keeps its first fields (long texts among them)
// in its order, a row added after has the new width, and a width past the
// rows' own is refused untouched.
TEST(Rows, NarrowingKeepsEachRowsFirstFields) {
    db::Rows rows = manyRows(5);
    const db::Rows before = manyRows(5);
    rows.narrowTo(2);
    ASSERT_EQ(rows.size(), 5u);
    ASSERT_EQ(rows.width(), 2u);
    for (std::size_t r = 0; r < 5; ++r)
        for (std::size_t f = 0; f < 2; ++f) EXPECT_EQ(rows[r][f], before[r][f]) << r << ' ' << f;
    rows.push_back({Value(1), Value(2)});
    EXPECT_EQ(rows.back()[1].toInt(), 2);
    EXPECT_THROW(rows.narrowTo(3), std::invalid_argument);
    EXPECT_EQ(rows.width(), 2u);
    EXPECT_EQ(rows[4][0], before[4][0]);
}

// Widened in place: each row gets NULL fields at the place given, its own
// fields (long texts among them) around them in their order, in a block with
// room to spare and in one that must grow; a place past the last field is
// refused untouched.
TEST(Rows, InsertedColumnsAreNullAndTheFieldsKeepTheirOrder) {
    const db::Rows before = manyRows(40);
    for (const std::size_t at : {std::size_t(0), std::size_t(2), std::size_t(4)}) {
        db::Rows roomy = manyRows(40);
        roomy.narrowTo(3);
        roomy.insertColumns(at < 4 ? at : 3, 1);
        db::Rows tight = manyRows(40);
        tight.shrinkToFit();
        tight.insertColumns(at, 2);
        ASSERT_EQ(tight.width(), 6u);
        ASSERT_EQ(roomy.width(), 4u);
        for (std::size_t r = 0; r < 40; ++r) {
            for (std::size_t f = 0; f < 6; ++f) {
                const bool inserted = f >= at && f < at + 2;
                if (inserted)
                    EXPECT_TRUE(tight[r][f].isNull()) << at << ' ' << r << ' ' << f;
                else
                    EXPECT_EQ(tight[r][f], before[r][f < at ? f : f - 2]) << at << ' ' << r << ' ' << f;
            }
            const std::size_t blank = at < 4 ? at : 3;
            for (std::size_t f = 0; f < 4; ++f)
                if (f == blank)
                    EXPECT_TRUE(roomy[r][f].isNull());
                else
                    EXPECT_EQ(roomy[r][f], before[r][f < blank ? f : f - 1]);
        }
    }
    db::Rows rows = manyRows(2);
    EXPECT_THROW(rows.insertColumns(5, 1), std::out_of_range);
    EXPECT_EQ(rows, manyRows(2));
}

// Rows and columns put before in one pass: the new rows and each row's new
// first fields are NULL, every row's own fields (long texts among them)
// follow in their order, in a block with room to spare and in one that must grow.
TEST(Rows, RowsAndColumnsInsertedBeforeAreNullAndTheRowsFollow) {
    const db::Rows before = manyRows(40);
    for (const auto& [rowsBefore, columnsBefore] :
         {std::pair<std::size_t, std::size_t>{1, 1}, {2, 0}, {0, 2}, {3, 2}}) {
        SCOPED_TRACE(testing::Message() << rowsBefore << " rows, " << columnsBefore << " columns");
        db::Rows roomy = manyRows(40);
        roomy.narrowTo(3);
        db::Rows tight = manyRows(40);
        tight.shrinkToFit();
        roomy.insertBefore(rowsBefore, columnsBefore);
        tight.insertBefore(rowsBefore, columnsBefore);
        for (const auto& [rows, ownFields] :
             {std::pair<const db::Rows*, std::size_t>{&roomy, 3}, {&tight, 4}}) {
            ASSERT_EQ(rows->size(), 40 + rowsBefore);
            ASSERT_EQ(rows->width(), ownFields + columnsBefore);
            for (std::size_t r = 0; r < rows->size(); ++r)
                for (std::size_t f = 0; f < rows->width(); ++f)
                    if (r < rowsBefore || f < columnsBefore)
                        EXPECT_TRUE((*rows)[r][f].isNull()) << r << ' ' << f;
                    else
                        EXPECT_EQ((*rows)[r][f], before[r - rowsBefore][f - columnsBefore]) << r << ' ' << f;
        }
    }
}

// Rows put in and taken out in the middle, at the ends and all at once: the
// rows around them keep their values (long texts among them), the new rows
// are NULL, and a place past the last row is refused untouched.
TEST(Rows, InsertedRowsAreNullAndErasedRowsCloseTheGap) {
    const db::Rows before = manyRows(6);
    db::Rows rows = manyRows(6);
    rows.insertRows(2, 3, 4);
    rows.insertRows(0, 1, 4);
    rows.insertRows(rows.size(), 2, 4);
    ASSERT_EQ(rows.size(), 12u);
    const std::vector<int> from{-1, 0, 1, -1, -1, -1, 2, 3, 4, 5, -1, -1};  // -1: a new row
    for (std::size_t r = 0; r < from.size(); ++r)
        for (std::size_t f = 0; f < 4; ++f)
            EXPECT_EQ(rows[r][f], from[r] < 0 ? Value() : before[std::size_t(from[r])][f]) << r << ' ' << f;

    rows.eraseRows(3, 3);
    rows.eraseRows(0, 1);
    rows.resize(6, 4);
    EXPECT_EQ(rows, before);
    EXPECT_THROW(rows.insertRows(7, 1, 4), std::out_of_range);
    EXPECT_THROW(rows.eraseRows(5, 2), std::out_of_range);
    EXPECT_THROW(rows.insertRows(0, 1, 3), std::invalid_argument);
    EXPECT_EQ(rows, before);

    rows.clearKeepingRoom();
    EXPECT_TRUE(rows.empty());
    rows.resize(2, 3);  // no rows left: any width
    EXPECT_EQ(rows.width(), 3u);
    EXPECT_EQ(rows[1][2], Value());
}

}  // namespace
