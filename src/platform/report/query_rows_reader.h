// A template's query opened as a stream of rows. A query read in pieces (a
// station's rows, then the next station's) runs one statement a piece, so
// the files are let go of between pieces: another station's save waits for
// the piece being read, never for the whole list, however long it is. A
// piece is one statement, so what one save wrote to a piece's rows is in
// the list whole or not at all, and a row is read once, in its piece.
#pragma once

#include "platform/db/row_stream.h"
#include "template.h"

#include <QHash>
#include <QVector>
#include <memory>

namespace db {
class Connection;
}

namespace report {

// The query's rows, its pieces (if any) listed first. Throws db::Error as a
// statement does; a later piece's failure throws from the stream's fetch.
std::unique_ptr<db::RowStream> openQueryRows(db::Connection& connection, const Query& query,
                                             const QVector<ParameterField>& fields,
                                             const QVector<db::Value>& values,
                                             const QHash<QString, QString>& globals);

}  // namespace report
