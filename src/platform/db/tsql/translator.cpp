#include "translator.h"

#include "parser.h"

namespace db::tsql {

QString canonicalDatabase(const QString& name) {
    static const char* const kDatabases[] = {"STATION",      "PATIENT_DATA", "BUILD_FILE", "INVENTORY",
                                             "BILLING",      "LABORATORY",   "RADIOLOGY",  "SCHEDULE",
                                             "HEMODIALYSIS", "CAPD"};
    for (const char* database : kDatabases)
        if (name.compare(QLatin1String(database), Qt::CaseInsensitive) == 0)
            return QString::fromLatin1(database);
    return {};
}

std::vector<Statement> translate(const QString& tsql, const Context& context) {
    const std::string source = tsql.toStdString();
    detail::Parser parser(source, tokenize(source), context);
    std::vector<Statement> statements;
    for (bool first = true; !parser.atEnd(); first = false)
        statements.push_back(parser.parseStatement(first));
    return statements;
}

}  // namespace db::tsql
