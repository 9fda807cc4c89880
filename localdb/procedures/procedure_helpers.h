// What most embedded procedures are: one query over their arguments.
#pragma once

#include "platform/db/sqlite/procedures.h"

#include <QHash>
#include <QString>
#include <QStringList>

namespace localdb {

// Parameter lists of the registered procedures.
inline db::ProcParam textParam(const char* name, int size = 10) {
    return {QString::fromLatin1(name), db::ParamType::VarChar, size, {}, false};
}
inline db::ProcParam typedParam(const char* name, db::ParamType type) {
    return {QString::fromLatin1(name), type, 0, {}, false};
}

// A write that must touch a row and touched none refuses the whole body with
// these words (a charge's stock card line must not stand without its stock
// or its bill line); the caller's savepoint takes back what the body wrote.
void refuseUntouched(const db::ResultSet& written, const char* refusal);

// Fills the placeholders of a procedure's query in one pass: %1, %2... and
// %S, each by the text its name maps to ("1", "S"). What an argument brings
// is never read again, so an argument holding "%1" stays inside its quotes.
// A placeholder with no mapping is left as it is.
QString fillPlaceholders(const QString& query, const QHash<QString, QString>& values);

// A procedure of varchar parameters whose body is one T-SQL query; %1, %2...
// in the query stand for the arguments, quoted.
void addQueryProcedure(const QString& database, const QString& name, const QStringList& parameters,
                       const QString& query, int size = 15);

// A STATION procedure of one station argument, its code ("TOLM") or its id
// ("TLM"). In the query %1 is the argument quoted and %S the station's ids as
// a list of literals: a sub-query there would have SQLite index the whole
// admission table at every call.
void addStationProcedure(const QString& name, const QString& parameter, const QString& query);
// The station's ids as that list of literals.
QString stationIdList(db::ProcContext& context, const QString& station);

// Fragments of the patient's columns under the alias M of PATIENT_DATA..tbMaster:
// whole years of age today (one less until this year's birthday, "" without a
// birth date) and the civil status written out.
QString patientAgeSql();
QString civilStatusSql();
// "LAST, FIRST MIDDLE" of a patient from the three name parts read (a NULL
// part empty); with trimParts each part loses its trailing blanks, as
// rtrim(isnull(part, '')) gives it. Joined from the parts' bytes where they
// are still kept so: a long list makes one string a name.
enum class NameParts { AsStored, Trimmed };
QString patientName(const db::Value& last, const db::Value& first, const db::Value& middle, NameParts parts);
// The same as a field: a short name is kept as its bytes, as a short text read is.
db::Value patientNameValue(const db::Value& last, const db::Value& first, const db::Value& middle,
                           NameParts parts);
// "LAST, FIRST MIDDLE" of the doctor under `alias` (BUILD_FILE..tbCoDoctor), "" for none.
QString doctorNameSql(const QString& alias);

}  // namespace localdb
