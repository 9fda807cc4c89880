// A list read a piece at a time (a station's rows, then the next's): the
// same pages as the list read in one statement, and the files let go of
// between pieces, so another station's save goes through meanwhile and is
// listed whole or not at all.
#include "platform/db/error.h"
#include "platform/db/sqlite/sqlite_backend.h"
#include "report_helpers.h"

#include <QTemporaryDir>

namespace report::testing {
namespace {

// Stations with a few requests each, and a station-less request that sorts first.
const char* kRequestLog = R"([report]
title = Request Log
page = letter portrait
margins = 10

[query main]
SELECT Station, Item FROM STATION..tbRequestLog
WHERE Status IS NULL%1
ORDER BY Station, Item
%2

[group-header Station key=Station height=6 repeat]
text 0 0 100 5 bold : Station {Station}: {count}

[detail height=10]
text 0 0 100 5 : {Item}

[report-footer height=6]
text 0 0 100 5 : In all {count}
)";

const char* kOnePiece = "\n  AND {Piece:Station}";
const char* kPieces =
    "[pieces main]\nSELECT DISTINCT Station FROM STATION..tbRequestLog WHERE Status IS NULL ORDER BY "
    "Station\n";

class ListReadInPieces : public ReportFixture {
protected:
    ListReadInPieces() {
        const QString text = QString::fromUtf8(kRequestLog);
        writeTemplate(QStringLiteral("Pieces.rpt"),
                      text.arg(QLatin1String(kOnePiece), QLatin1String(kPieces)));
        writeTemplate(QStringLiteral("Whole.rpt"), text.arg(QString(), QString()));
    }
    ~ListReadInPieces() override { Report::setRowsPerRead(programsRowsPerRead_); }
    const int programsRowsPerRead_ = Report::rowsPerRead();

    // Stations S0..S2 of `perStation` requests, one processed, and one without a station.
    static void fill(db::Connection& connection, int perStation) {
        static_cast<db::SqliteBackend&>(connection.backend())
            .executeNative(
                QStringLiteral(
                    "CREATE TABLE STATION.tbRequestLog (Station varchar(10), Item varchar(40), "
                    "Status varchar(1)); "
                    "WITH RECURSIVE n(i) AS (SELECT 0 UNION ALL SELECT i + 1 FROM n WHERE i < %1) "
                    "INSERT INTO STATION.tbRequestLog SELECT 'S' || (i % 3), printf('ITEM %03d', i), "
                    "CASE i WHEN 4 THEN 'X' END FROM n; "
                    "INSERT INTO STATION.tbRequestLog VALUES (NULL, 'NO STATION', NULL)")
                    .arg(3 * perStation - 1));
    }
    static QStringList lines(const Document& document) {
        QStringList out;
        for (int page = 0; page < document.pageCount(); ++page)
            for (const Item& item : document.pageItems(page))
                if (const auto* t = std::get_if<TextItem>(&item)) out << t->text;
        return out;
    }
    static QString filesIn(const QTemporaryDir& data) {
        return QStringLiteral("Provider=Embedded;Data Source=%1").arg(data.path());
    }

    // Two stations on the same files.
    struct SharedFiles {
        QTemporaryDir data;
        std::unique_ptr<db::Connection> reader = db::Connection::open(filesIn(data));
        std::unique_ptr<db::Connection> writer = db::Connection::open(filesIn(data));
    };
    // The list begun on the reader's files: a batch reads a piece whole, so
    // the first page is laid out from the station-less request and S0's,
    // and the files are let go of.
    static Document beginAfterTheFirstPieces(db::Connection& reader) {
        fill(reader, 40);
        Report::setRowsPerRead(60);
        return Report::load(QStringLiteral("Pieces.rpt")).begin(reader);
    }
};

TEST_F(ListReadInPieces, LaysOutTheSameLinesAsTheListReadInOneStatement) {
    fill(*conn, 40);
    Report::setRowsPerRead(100000);
    const QStringList whole = lines(Report::load(QStringLiteral("Whole.rpt")).run(*conn));
    ASSERT_TRUE(whole.contains(QStringLiteral("In all 120")));
    ASSERT_EQ(whole.indexOf(QStringLiteral("NO STATION")), 1);
    // Batches smaller than a piece, as long as one, and longer than all of them.
    for (const int batch : {1, 7, 39, 40, 41, 1000}) {
        SCOPED_TRACE(batch);
        Report::setRowsPerRead(batch);
        EXPECT_EQ(lines(Report::load(QStringLiteral("Pieces.rpt")).run(*conn)), whole);
    }
}

TEST_F(ListReadInPieces, ASaveBetweenPiecesGoesThroughAndIsListedWholeOrNotAtAll) {
    SharedFiles files;
    db::Connection* writer = files.writer.get();
    writer->setLockWaitMs(0);
    Document list = beginAfterTheFirstPieces(*files.reader);
    ASSERT_FALSE(list.isComplete());
    writer->BeginTrans();
    for (const char* station : {"S0", "S2", "S2"})
        writer->execute(QStringLiteral("INSERT INTO STATION..tbRequestLog VALUES ('%1', 'SAVED AT %1', NULL)")
                            .arg(QLatin1String(station)));
    EXPECT_NO_THROW(writer->CommitTrans());
    list.layOutAll();

    const QStringList shown = lines(list);
    EXPECT_FALSE(shown.contains(QStringLiteral("SAVED AT S0")));  // S0 was read before the save
    EXPECT_EQ(shown.count(QStringLiteral("SAVED AT S2")), 2);     // S2 after it, the save whole
    EXPECT_TRUE(shown.contains(QStringLiteral("Station S0: 40")));
    EXPECT_TRUE(shown.contains(QStringLiteral("Station S2: 42")));
    EXPECT_TRUE(shown.contains(QStringLiteral("In all 122")));
    for (int item = 0; item < 120; ++item)
        EXPECT_EQ(shown.count(QStringLiteral("ITEM %1").arg(item, 3, 10, QLatin1Char('0'))),
                  item == 4 ? 0 : 1)
            << item;
}

// A piece that cannot be read (the files held by another station past the
// wait) ends the list there, cut short, never a list that looks whole.
TEST_F(ListReadInPieces, APieceThatCannotBeReadCutsTheListShort) {
    SharedFiles files;
    files.reader->setLockWaitMs(0);
    Document list = beginAfterTheFirstPieces(*files.reader);
    ASSERT_FALSE(list.isComplete());
    auto& writer = static_cast<db::SqliteBackend&>(files.writer->backend());
    writer.executeNative(QStringLiteral("BEGIN EXCLUSIVE"));
    EXPECT_THROW(list.layOutAll(), db::Error);
    writer.executeNative(QStringLiteral("ROLLBACK"));
    EXPECT_TRUE(list.wasStopped());
    EXPECT_FALSE(list.cutNotice().isEmpty());
    EXPECT_FALSE(lines(list).contains(QStringLiteral("In all 120")));
}

}  // namespace
}  // namespace report::testing
