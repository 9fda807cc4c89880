// A result of the server read as its rows are asked for. The server sends a
// result whole down the connection, so nothing else can run on it meanwhile:
// the backend reads the rest of an open stream before its next statement.
#pragma once

#include "../row_stream.h"

#include <memory>

namespace db {

class OdbcBackend;
namespace odbc {
class Statement;
}

class OdbcRowStream : public SteppedResult {
public:
    OdbcRowStream(OdbcBackend& backend, std::unique_ptr<odbc::Statement> statement, Columns columns);
    ~OdbcRowStream() override;
    const Columns& columns() const override { return columns_; }

private:
    bool step(Rows& into, std::size_t rows) override;
    void release() override;

    OdbcBackend* backend_;
    std::unique_ptr<odbc::Statement> statement_;
    Columns columns_;
};

}  // namespace db
