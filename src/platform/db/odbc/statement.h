// One executed statement of the ODBC backend, walked result by result.
#pragma once

#include "handle.h"
#include "result_stream.h"

#include <QByteArray>
#include <cstddef>

namespace db::odbc {

class Statement : public ResultStream {
public:
    Statement(SQLHDBC connection, int timeoutSeconds);
    SQLHSTMT get() const { return handle_.get(); }
    // Sends the text as it is (UTF-8); throws db::Error when the driver refuses it.
    void execute(const QByteArray& sql);

    int columnCount() override;
    qint64 rowCount() override;
    void readInto(ResultSet& result) override;
    bool nextResult() override;
    // The current result's columns.
    Columns describeColumns();
    // Appends up to `rows` rows of the current result; false once it has no more.
    bool fetchRows(Rows& into, const Columns& columns, std::size_t rows);

private:
    StatementHandle handle_;
    bool noData_ = false;  // the current result changed no rows (SQL_NO_DATA)
};

}  // namespace db::odbc
