#include "query_rows_reader.h"

#include "parameters.h"
#include "platform/db/connection.h"
#include "platform/db/recordset.h"

#include <functional>
#include <utility>
#include <vector>

namespace report {
namespace {

// Each piece's statement opened as the last one ends.
class PiecedRows : public db::RowStream {
public:
    using Opener = std::function<std::unique_ptr<db::RowStream>(const db::Value& piece)>;

    PiecedRows(Opener open, std::vector<db::Value> pieces)
        : open_(std::move(open)), pieces_(std::move(pieces)) {
        openNext();
        columns_ = current_->columns();
    }
    const db::Columns& columns() const override { return current_ ? current_->columns() : columns_; }

    bool fetch(db::Rows& into, std::size_t rows) override {
        const std::size_t before = into.size();
        for (;;) {
            if (!current_) openNext();
            if (current_->fetch(into, rows)) return true;
            // The piece has let go of the files; the next is opened at the
            // next batch, unless this one gave nothing (a batch is never
            // empty while rows are still to come).
            current_.reset();
            if (next_ >= pieces_.size()) return false;
            if (into.size() > before) return true;
        }
    }
    void readRest() override {
        if (current_) current_->readRest();
    }

private:
    void openNext() { current_ = open_(pieces_[next_++]); }

    Opener open_;
    std::vector<db::Value> pieces_;
    std::size_t next_ = 0;
    std::unique_ptr<db::RowStream> current_;
    db::Columns columns_;  // the first piece's, once the last has ended
};

}  // namespace

std::unique_ptr<db::RowStream> openQueryRows(db::Connection& connection, const Query& query,
                                             const QVector<ParameterField>& fields,
                                             const QVector<db::Value>& values,
                                             const QHash<QString, QString>& globals) {
    if (query.piecesSql.isEmpty()) return connection.stream(bindQuery(query.sql, fields, values, globals));
    std::vector<db::Value> pieces;
    {
        db::Recordset listed = connection.execute(bindQuery(query.piecesSql, fields, values, globals));
        if (listed.isOpen())
            for (; !listed.eof(); listed.moveNext()) pieces.push_back(listed[0]);
    }
    // No piece: the query still gives its columns (and no row).
    if (pieces.empty()) pieces.emplace_back();
    // The stream outlives the report that opened it: it keeps its own copies.
    return std::make_unique<PiecedRows>(
        [&connection, sql = query.sql, fields, values, globals](const db::Value& piece) {
            return connection.stream(bindQuery(sql, fields, values, globals, &piece));
        },
        std::move(pieces));
}

}  // namespace report
