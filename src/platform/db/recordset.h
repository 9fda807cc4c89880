// A client-side recordset in the manner of ADO: the whole result is read at
// once, the cursor moves freely, fields are found by name without regard to
// case or by position. Opened with optimistic locking on one table, a row can
// be changed and written back; the write fails when another client changed
// the row since it was read.
#pragma once

#include "result_set.h"
#include "value.h"

#include <QString>
#include <memory>
#include <vector>

namespace db {

class Connection;

class Recordset {
public:
    Recordset() = default;  // a closed recordset
    Recordset(ResultSet result);

    bool isOpen() const { return open_; }
    void close();
    // Closes the recordset and hands its result over: moved out when no copy
    // of the recordset shares it, copied otherwise.
    ResultSet release();

    bool eof() const;
    bool bof() const;
    void moveNext();
    void movePrevious();
    void moveFirst();
    void moveLast();
    // Zero-based position of the current row; eof and bof are outside 0..recordCount()-1.
    int absolutePosition() const { return row_; }
    void move(int row);
    int recordCount() const;

    int fieldCount() const;
    QString fieldName(int index) const;
    Kind fieldKind(int index) const;
    // Index of the field or -1; case-insensitive as ADO.
    int fieldIndex(const QString& name) const;

    // Field of the current row. Throws db::Error in ADO's words when the
    // field does not exist or there is no current row.
    const Value& operator[](const QString& name) const;
    const Value& operator[](int index) const;
    const Value& field(const QString& name) const { return (*this)[name]; }

    // Changes a field of the current row; written by update().
    void setField(const QString& name, const Value& value);
    void update();
    bool isUpdatable() const { return connection_ != nullptr; }

    const ResultSet& result() const;

private:
    friend class Connection;
    void makeUpdatable(Connection* connection, const QString& table);
    void requireOpen() const;
    void requireCurrentRow() const;

    std::shared_ptr<ResultSet> data_;
    bool open_ = false;
    int row_ = 0;
    // Optimistic updates
    Connection* connection_ = nullptr;
    QString table_;
    std::vector<std::pair<int, Value>> pending_;
};

}  // namespace db
