/*
 * Walks a result held wholly in memory and writes edits of the current row back as an UPDATE.
 * Copies of a recordset share the rows through data_, but each has its own cursor, open flag and
 * pending edits. The cursor runs from -1, before the first row, to recordCount(), past the last.
 * An edit needs makeUpdatable, then setField, then update; moving the cursor or closing drops what
 * update has not written.
 */
#include "recordset.h"

#include "connection.h"
#include "error.h"
#include "sql_text.h"

#include <utility>

namespace db {

namespace {
const ResultSet& emptyResult() {
    static const ResultSet empty;
    return empty;
}
Error noCurrentRecord() {
    return Error(
        QStringLiteral("Either BOF or EOF is True, or the current record has been deleted. "
                       "Requested operation requires a current record."));
}
Error closedRecordset() {
    return Error(QStringLiteral("Operation is not allowed when the object is closed."));
}
Error noSuchField() {
    return Error(
        QStringLiteral("Item cannot be found in the collection corresponding to the requested name or "
                       "ordinal."));
}
}  // namespace

// data_ is declared before open_, so it is filled when open_ reads it. A result without columns
// gives a closed recordset; one with columns but no rows is open.
Recordset::Recordset(ResultSet result)
    : data_(std::make_shared<ResultSet>(std::move(result))), open_(!data_->columns.empty()) {}

void Recordset::close() {
    requireOpen();
    open_ = false;
    pending_.clear();
}

// close() throws when already closed, so a second release fails. Emptying data_ first leaves the
// local pointer as sole owner, unless a copy of the recordset shares the rows; then they are
// copied and the other keeps its own.
ResultSet Recordset::release() {
    close();
    std::shared_ptr<ResultSet> data = std::exchange(data_, nullptr);
    if (data.use_count() > 1) return *data;
    return std::move(*data);
}

void Recordset::requireOpen() const {
    if (!open_) throw closedRecordset();
}

void Recordset::requireCurrentRow() const {
    requireOpen();
    if (row_ < 0 || row_ >= recordCount()) throw noCurrentRecord();
}

const ResultSet& Recordset::result() const {
    return data_ ? *data_ : emptyResult();
}

// An empty result is at eof and bof at once, whatever row_ holds.
bool Recordset::eof() const {
    requireOpen();
    return row_ >= recordCount() || recordCount() == 0;
}

bool Recordset::bof() const {
    requireOpen();
    return row_ < 0 || recordCount() == 0;
}

void Recordset::moveNext() {
    requireOpen();
    // Comes before the clear, so a refused move keeps the pending edits.
    if (eof()) throw noCurrentRecord();
    pending_.clear();
    ++row_;
}

void Recordset::movePrevious() {
    requireOpen();
    if (bof()) throw noCurrentRecord();
    pending_.clear();
    --row_;
}

void Recordset::moveFirst() {
    requireOpen();
    pending_.clear();
    row_ = 0;
}

void Recordset::moveLast() {
    requireOpen();
    pending_.clear();
    row_ = recordCount() > 0 ? recordCount() - 1 : 0;
}

void Recordset::move(int row) {
    requireOpen();
    pending_.clear();
    // With 3 rows, move(10) stops at 3, which is eof, and move(-5) at -1, which is bof.
    row_ = std::clamp(row, -1, recordCount());
}

int Recordset::recordCount() const {
    requireOpen();
    return int(data_->rows.size());
}

int Recordset::fieldCount() const {
    requireOpen();
    return int(data_->columns.size());
}

QString Recordset::fieldName(int index) const {
    requireOpen();
    if (index < 0 || index >= fieldCount()) throw noSuchField();
    return data_->columns[std::size_t(index)].name;
}

Kind Recordset::fieldKind(int index) const {
    requireOpen();
    if (index < 0 || index >= fieldCount()) throw noSuchField();
    return data_->columns[std::size_t(index)].kind;
}

int Recordset::fieldIndex(const QString& name) const {
    requireOpen();
    const auto& columns = data_->columns;
    for (std::size_t i = 0; i < columns.size(); ++i)
        if (columns[i].name.compare(name, Qt::CaseInsensitive) == 0) return int(i);
    return -1;
}

const Value& Recordset::operator[](int index) const {
    requireOpen();
    if (index < 0 || index >= fieldCount()) throw noSuchField();
    requireCurrentRow();
    // An edit not yet written hides the stored value. The reference returned may point into
    // pending_, so don't keep it across setField, update or a move.
    for (const auto& [column, value] : pending_)
        if (column == index) return value;
    return data_->rows[std::size_t(row_)][std::size_t(index)];
}

const Value& Recordset::operator[](const QString& name) const {
    const int index = fieldIndex(name);
    if (index < 0) throw noSuchField();
    return (*this)[index];
}

void Recordset::makeUpdatable(Connection* connection, const QString& table) {
    connection_ = connection;
    table_ = table;
}

void Recordset::setField(const QString& name, const Value& value) {
    if (!connection_)
        throw Error(
            QStringLiteral("Current Recordset does not support updating. This may be a limitation of the "
                           "provider, or of the selected locktype."));
    const int index = fieldIndex(name);
    if (index < 0) throw noSuchField();
    requireCurrentRow();
    for (auto& [column, pendingValue] : pending_)
        if (column == index) {
            // One entry per column keeps the UPDATE from setting a column twice.
            pendingValue = value;
            return;
        }
    pending_.emplace_back(index, value);
}

// Writes the changed fields back, finding the row by every value it had when
// read: when another station changed it meanwhile, no row matches and the
// update fails rather than overwrite their change.
void Recordset::update() {
    if (!connection_) throw Error(QStringLiteral("Current Recordset does not support updating."));
    requireCurrentRow();
    if (pending_.empty()) return;
    const auto& columns = data_->columns;
    // A view, not a copy: assigning through it below changes the shared rows.
    const Row row = data_->rows[std::size_t(row_)];
    QStringList sets;
    for (const auto& [column, value] : pending_)
        sets << bracketName(columns[std::size_t(column)].name) + QStringLiteral(" = ") + sqlLiteral(value);
    QStringList match;
    for (std::size_t i = 0; i < columns.size(); ++i) {
        if (columns[i].kind == Kind::Float) continue;  // binary floats do not round-trip through text
        const Value& original = row[i];
        if (original.isNull())
            match << bracketName(columns[i].name) + QStringLiteral(" IS NULL");
        else
            match << bracketName(columns[i].name) + QStringLiteral(" = ") + sqlLiteral(original);
    }
    // This form of arg replaces all three in one pass, so a "%2" inside a literal stays as it is.
    const QString sql =
        QStringLiteral("UPDATE %1 SET %2 WHERE %3")
            .arg(table_, sets.join(QStringLiteral(", ")), match.join(QStringLiteral(" AND ")));
    const qint64 affected = connection_->execute(sql).result().rowsAffected;
    // No matching row gives 0 here; the pending edits stay after the throw.
    if (affected != 1)
        throw Error(
            QStringLiteral("Row cannot be located for updating. Some values may have been changed since it "
                           "was last read."));
    // The row in memory takes the new values, so the WHERE of a later update looks for what was
    // just written.
    for (const auto& [column, value] : pending_) row[std::size_t(column)] = value;
    pending_.clear();
}

}  // namespace db
