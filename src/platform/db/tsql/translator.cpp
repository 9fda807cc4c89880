/*
 * Turns a T-SQL batch into a list of statements, tokenizing it once and letting one parser walk it
 * to the end, and maps database names to their listed spelling.
 */
#include "translator.h"

#include "parser.h"

namespace db::tsql {

const QStringList& hospitalDatabases() {
    static const QStringList databases{"STATION",    "PATIENT_DATA", "BUILD_FILE", "INVENTORY",    "BILLING",
                                       "LABORATORY", "RADIOLOGY",    "SCHEDULE",   "HEMODIALYSIS", "CAPD"};
    return databases;
}

QString canonicalDatabase(const QString& name) {
    for (const QString& database : hospitalDatabases())
        if (name.compare(database, Qt::CaseInsensitive) == 0) return database;
    // An unlisted name gives a null string.
    return {};
}

std::vector<Statement> translate(const QString& tsql, const Context& context) {
    const std::string source = tsql.toStdString();
    detail::Parser parser(source, tokenize(source), context);
    std::vector<Statement> statements;
    // Only the first statement may be a bare procedure name.
    for (bool first = true; !parser.atEnd(); first = false)
        statements.push_back(parser.parseStatement(first));
    return statements;
}

}  // namespace db::tsql
