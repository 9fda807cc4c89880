// Everything one run of a template reads: its queries' rows, its parameter
// values, the global texts and the moment it runs.
#pragma once

#include "platform/db/rows.h"
#include "platform/db/value.h"
#include "template.h"

#include <QDateTime>
#include <QHash>
#include <QStringList>
#include <algorithm>
#include <cstddef>
#include <vector>

namespace report {

// A query's rows as they were read, a block per batch: a list read a batch
// at a time grows without moving what it already holds.
class QueryRows {
public:
    std::size_t size() const { return count_; }
    bool empty() const { return count_ == 0; }
    db::ConstRow operator[](std::size_t row) const {
        // Rows are read mostly in order: the block of the last one asked for first.
        if (row < starts_[last_] || row >= starts_[last_] + blocks_[last_].size())
            last_ = std::size_t(std::upper_bound(starts_.begin(), starts_.end(), row) - starts_.begin()) - 1;
        return blocks_[last_][row - starts_[last_]];
    }
    db::ConstRow front() const { return (*this)[0]; }
    void append(db::Rows block) {
        if (block.empty()) return;
        starts_.push_back(count_);
        count_ += block.size();
        blocks_.push_back(std::move(block));
    }

private:
    std::vector<db::Rows> blocks_;
    std::vector<std::size_t> starts_;  // the first row of each block
    std::size_t count_ = 0;
    mutable std::size_t last_ = 0;
};

struct QueryData {
    QString name;
    QHash<QString, int> columns;  // lower-case name -> position
    QueryRows rows;
    int column(const QString& field) const { return columns.value(field.toLower(), -1); }
};

struct RunData {
    std::vector<QueryData> queries;   // in the template's order; the first feeds the detail band
    QVector<db::Value> parameters;    // one per parameter field, NULL where unset
    QHash<QString, QString> globals;  // lower-case name -> text
    QDateTime now;
};

}  // namespace report
