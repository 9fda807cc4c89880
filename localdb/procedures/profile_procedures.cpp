// The nursing profile: the patient's allergies (kept by hospital number, so
// they follow the patient to the next admission) and the admission's profile.
#include "procedure_helpers.h"
#include "procedures.h"

#include "platform/db/error.h"
#include "platform/db/sql_text.h"
#include "platform/db/sqlite/procedures.h"

#include <QDateTime>

namespace localdb {

namespace {

// The arguments from `first` on, as literals.
QStringList literals(db::ProcContext& context, int first, int count) {
    QStringList list;
    // Takes arguments first to first + count - 1; literals(context, 1, 6) reads arguments 1 to 6.
    for (int i = 0; i < count; ++i) list << db::quote(context.arg(first + i).toString());
    return list;
}

// One row per key: changed where it exists, added where it does not, so the
// procedure writes exactly once.
void upsert(db::ProcContext& context, const QString& table, const QStringList& keyColumns,
            const QStringList& keys, const QStringList& columns, const QStringList& values) {
    // Keys and values are pasted into the SQL as they come, so the caller must pass finished
    // literals, one for each column and in the same order.
    QStringList where, set;
    for (int i = 0; i < keyColumns.size(); ++i) where << keyColumns[i] + QStringLiteral(" = ") + keys[i];
    for (int i = 0; i < columns.size(); ++i) set << columns[i] + QStringLiteral(" = ") + values[i];
    const QString condition = where.join(QStringLiteral(" AND "));
    const db::ResultSet existing =
        context.query(QStringLiteral("SELECT count(*) AS Found FROM %1 WHERE %2").arg(table, condition));
    // count(*) without grouping gives one row even when nothing matches, so there is a first row
    // to read.
    if (existing.rows.front().front().toInt() > 0) {
        // All texts go in by one arg call, which does not read inserted text again. With chained
        // calls a note holding "%3" would be taken for a place mark.
        context.exec(QStringLiteral("UPDATE %1 SET %2 WHERE %3")
                         .arg(table, set.join(QStringLiteral(", ")), condition));
        return;
    }
    // Keys come first in both joined lists, so each value stands under its own column.
    context.exec(QStringLiteral("INSERT INTO %1 (%2) VALUES (%3)")
                     .arg(table, (keyColumns + columns).join(QStringLiteral(", ")),
                          (keys + values).join(QStringLiteral(", "))));
}

// Must keep the order of the parameters after @HospNum: saveAllergy pairs the two by position
// alone, column 0 with argument 1.
const QStringList kAllergyColumns{QStringLiteral("AllergyID1"), QStringLiteral("AllergyID2"),
                                  QStringLiteral("AllergyID3"), QStringLiteral("AllergyID4"),
                                  QStringLiteral("AllergyID5"), QStringLiteral("Others")};

// All six columns are written at each save, so an allergy the call leaves empty replaces the one
// stored before.
db::ResultSet saveAllergy(db::ProcContext& context) {
    upsert(context, QStringLiteral("PATIENT_DATA..tbMasterAllergies"), {QStringLiteral("Hospnum")},
           literals(context, 0, 1), kAllergyColumns, literals(context, 1, int(kAllergyColumns.size())));
    return {};
}

// In the order of the procedure's parameters after the two keys.
const QStringList kProfileColumns{QStringLiteral("BriefHistory"), QStringLiteral("PEskin"),
                                  QStringLiteral("PEheadneck"),   QStringLiteral("PEthorax"),
                                  QStringLiteral("PEabdomen"),    QStringLiteral("PEextremeties"),
                                  QStringLiteral("PElympnodes"),  QStringLiteral("PEgenitalia"),
                                  QStringLiteral("PErectal"),     QStringLiteral("PEneurological"),
                                  QStringLiteral("PH1"),          QStringLiteral("PH2"),
                                  QStringLiteral("PH3"),          QStringLiteral("PH4"),
                                  QStringLiteral("PSH1"),         QStringLiteral("PSH2"),
                                  QStringLiteral("PSH3"),         QStringLiteral("FH1"),
                                  QStringLiteral("FH2"),          QStringLiteral("FH3"),
                                  QStringLiteral("FH4"),          QStringLiteral("Transdate"),
                                  QStringLiteral("UserID"),       QStringLiteral("Others"),
                                  QStringLiteral("PEOthers")};

// The station sends its time stamp as "mm/dd/yyyy hh:mm:ss AM/PM".
QString stampLiteral(const QString& text) {
    // AP makes hh a 12-hour clock: "02:30:00 PM" is read as 14:30. Blanks around the text are
    // dropped, but an empty text is not a valid time and ends in the error below.
    const QDateTime when = QDateTime::fromString(text.trimmed(), QStringLiteral("MM/dd/yyyy hh:mm:ss AP"));
    if (!when.isValid())
        throw db::Error(
            QStringLiteral("Conversion failed when converting date and/or time from character string."));
    return db::sqlDateTime(when);
}

db::ResultSet saveProfile(db::ProcContext& context) {
    // Arguments 0 and 1 are the keys, so column i of the profile comes from argument 2 + i.
    QStringList values = literals(context, 2, int(kProfileColumns.size()));
    // Found by name, so columns may be added before it. Transdate now stands at 21, which makes
    // its argument number 23. The name must stay in the list, since indexOf would otherwise give
    // -1 as the index.
    const int stamp = int(kProfileColumns.indexOf(QStringLiteral("Transdate")));
    // Replaces the quoted raw text by a converted date literal. A stamp that cannot be read throws
    // here, before upsert has written anything.
    values[stamp] = stampLiteral(context.arg(2 + stamp).toString());
    upsert(context, QStringLiteral("STATION..tbNurseProfile"),
           {QStringLiteral("Hospnum"), QStringLiteral("IDNum")}, literals(context, 0, 2), kProfileColumns,
           values);
    return {};
}

// Gives all the parameters the one size, keys included.
std::vector<db::ProcParam> textParams(const QStringList& names, int size) {
    std::vector<db::ProcParam> params;
    for (const QString& name : names) params.push_back({name, db::ParamType::VarChar, size, {}, false});
    return params;
}

}  // namespace

// Reads the column lists above, which are built during static initialisation, so it must not be
// called from another file's static initialiser.
void registerProfileProcedures() {
    auto& registry = db::ProcedureRegistry::instance();
    registry.add(
        {QStringLiteral("STATION"), QStringLiteral("Nurse_Save_Allergy"),
         textParams({QStringLiteral("@HospNum"), QStringLiteral("@Allergy1"), QStringLiteral("@Allergy2"),
                     QStringLiteral("@Allergy3"), QStringLiteral("@Allergy4"), QStringLiteral("@Allergy5"),
                     QStringLiteral("@Others")},
                    200),
         saveAllergy});
    // The parameters are made from the column list itself, two keys and then 25 columns, 27 in
    // all. A column added to the list thus gets its parameter and its argument position without a
    // change here, while the allergy names above are written by hand and must be kept in step.
    QStringList profileParams{QStringLiteral("@HospNum"), QStringLiteral("@IDNum")};
    for (const QString& column : kProfileColumns) profileParams << QLatin1Char('@') + column;
    registry.add({QStringLiteral("STATION"), QStringLiteral("Nurse_Save_Profile"),
                  textParams(profileParams, 2000), saveProfile});
}

}  // namespace localdb
