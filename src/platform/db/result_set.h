// What a backend hands back for one statement: the first result that has
// columns, read whole (the client-side cursor the screens rely on).
#pragma once

#include "rows.h"
#include "value.h"

#include <QString>
#include <cstddef>
#include <initializer_list>
#include <memory>
#include <vector>

namespace db {

struct Column {
    QString name;
    Kind kind = Kind::Text;  // the declared kind; a value may still be NULL
};

// A result's columns. Every run of one statement gives the same list, so
// results share it: a copy costs a count, and a change copies a shared list
// first.
class Columns {
public:
    using const_iterator = std::vector<Column>::const_iterator;

    Columns() = default;
    Columns(std::vector<Column> columns)  // NOLINT: a list converts as a vector would
        : list_(std::make_shared<std::vector<Column>>(std::move(columns))) {}
    Columns(std::initializer_list<Column> columns) : Columns(std::vector<Column>(columns)) {}

    std::size_t size() const { return list_ ? list_->size() : 0; }
    bool empty() const { return size() == 0; }
    const Column& operator[](std::size_t i) const { return (*list_)[i]; }
    Column& operator[](std::size_t i) { return own()[i]; }
    const_iterator begin() const { return list_ ? list_->cbegin() : const_iterator(); }
    const_iterator end() const { return list_ ? list_->cend() : const_iterator(); }
    void push_back(Column column) { own().push_back(std::move(column)); }
    void clear() { list_.reset(); }

private:
    std::vector<Column>& own() {
        if (!list_)
            list_ = std::make_shared<std::vector<Column>>();
        else if (list_.use_count() > 1)
            list_ = std::make_shared<std::vector<Column>>(*list_);
        return *list_;
    }

    std::shared_ptr<std::vector<Column>> list_;
};

struct ResultSet {
    Columns columns;  // empty when the statement returned no result
    Rows rows;
    qint64 rowsAffected = -1;  // of the last data-changing statement, -1 when none ran
};

}  // namespace db
