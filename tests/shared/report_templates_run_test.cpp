// Every template the program ships runs its queries on the hospital as the
// server would read them: a query the server refuses (a grouped query showing
// a column it does not group, a name it does not know) fails here first.
#include "platform/db/error.h"
#include "platform/report/parameters.h"
#include "platform/report/template_parser.h"
#include "program_folder.h"
#include "station_fixture.h"

#include <QDirIterator>
#include <QFile>

namespace {

using ReportTemplates = StationTest;

// A value of each field's type, so the query's comparisons meet what a print sends.
QVector<db::Value> valuesFor(const QVector<report::ParameterField>& fields) {
    QVector<db::Value> values;
    for (const report::ParameterField& field : fields) {
        switch (field.type) {
            case report::ParameterType::Number:
            case report::ParameterType::Bit:
                values << db::Value(1);
                break;
            case report::ParameterType::Date:
                values << db::Value(QDateTime(QDate(2026, 12, 1), QTime(0, 0)));
                break;
            default:
                values << db::Value(QStringLiteral("A0001"));
        }
    }
    return values;
}

void runQueries(db::Connection& connection, const report::Template& t, int& run) {
    for (const report::Query& query : t.queries) {
        SCOPED_TRACE(query.name.toStdString());
        try {
            // A query read in pieces runs for a piece its pieces' query gives.
            const db::Value piece(QStringLiteral("A0001"));
            if (!query.piecesSql.isEmpty())
                connection.execute(
                    report::bindQuery(query.piecesSql, t.parameters, valuesFor(t.parameters), {}));
            connection.execute(report::bindQuery(query.sql, t.parameters, valuesFor(t.parameters), {},
                                                 query.piecesSql.isEmpty() ? nullptr : &piece));
            ++run;
        } catch (const db::Error& error) {
            ADD_FAILURE() << error.description().toStdString();
        }
    }
    for (const auto& sub : t.subreports) runQueries(connection, *sub, run);
}

TEST_F(ReportTemplates, EveryQueryOfEveryTemplateRuns) {
    int run = 0;
    QDirIterator files(ProgramReportsFolder(), {QStringLiteral("*.RPT"), QStringLiteral("*.rpt")},
                       QDir::Files);
    while (files.hasNext()) {
        const QString path = files.next();
        // The format's sample reads a table its own test makes.
        if (files.fileName().startsWith(QLatin1String("Sample_"), Qt::CaseInsensitive)) continue;
        SCOPED_TRACE(path.toStdString());
        QFile file(path);
        ASSERT_TRUE(file.open(QIODevice::ReadOnly));
        const auto parsed = report::parseTemplate(QString::fromUtf8(file.readAll()), files.fileName(),
                                                  ProgramReportsFolder());
        runQueries(connection(), *parsed, run);
    }
    EXPECT_GT(run, 40);
}

}  // namespace
