/*
 * Registers procedures whose body is one query and supplies the name and SQL pieces such bodies
 * share. At a call the registered lambda quotes the arguments, fillPlaceholders sets them into the
 * query text and the context runs the result; a station procedure first runs another query for the
 * station's ids. A patient's name takes one of two paths that must give the same layout: joined
 * from stored bytes where all three parts allow it, otherwise joined as QString text.
 */
#include "procedure_helpers.h"

#include "platform/db/error.h"
#include "platform/db/sql_text.h"

#include <array>
#include <cstring>
#include <optional>
#include <string_view>

namespace localdb {

void addQueryProcedure(const QString& database, const QString& name, const QStringList& parameters,
                       const QString& query, int size) {
    std::vector<db::ProcParam> params;
    for (const QString& parameter : parameters)
        params.push_back({parameter, db::ParamType::VarChar, size, {}, false});
    // The lambda stays in the registry after this call returns, so it holds copies of the query
    // and the count, not references.
    const int count = int(parameters.size());
    db::ProcedureRegistry::instance().add({database, name, params, [query, count](db::ProcContext& context) {
                                               QHash<QString, QString> quoted;
                                               // Placeholders count from 1 and arguments from 0:
                                               // arg(0) fills %1, arg(1) fills %2.
                                               for (int i = 0; i < count; ++i)
                                                   quoted.insert(QString::number(i + 1),
                                                                 db::quote(context.arg(i).toString()));
                                               return context.query(fillPlaceholders(query, quoted));
                                           }});
}

QString stationIdList(db::ProcContext& context, const QString& station) {
    // The argument itself opens the list, so the list is not empty even when no row has it as a
    // code, and an IN (...) around it stays valid SQL. "TOLM" with a row whose StationID is "TLM"
    // gives both.
    QStringList ids{db::quote(station)};
    const db::ResultSet named =
        context.query(QStringLiteral("SELECT StationID FROM BUILD_FILE..tbCoStation WHERE StationCode = ") +
                      db::quote(station));
    for (const auto& row : named.rows) ids << db::quote(row.at(0).toString());
    return ids.join(QLatin1Char(','));
}

QString patientAgeSql() {
    // datediff counts the year boundaries crossed, not full years, hence the correction. Born in
    // December 1990 and asked in June 2020: 30 boundaries, but the birth date moved on by 30 years
    // is still ahead, so the age is 29.
    return QStringLiteral(
        "CASE WHEN M.BirthDate IS NULL THEN '' ELSE convert(varchar(3), datediff(year, M.BirthDate, "
        "getdate()) - "
        "CASE WHEN dateadd(year, datediff(year, M.BirthDate, getdate()), M.BirthDate) > getdate() "
        "THEN 1 ELSE 0 END) END");
}

QString civilStatusSql() {
    // A code outside the list comes back as it is stored, and NULL as ''.
    return QStringLiteral(
        "CASE upper(isnull(M.CivilStatus, '')) WHEN 'S' THEN 'SINGLE' WHEN 'M' THEN 'MARRIED' "
        "WHEN 'W' THEN 'WIDOWED' WHEN 'X' THEN 'SEPARATED' WHEN 'D' THEN 'DIVORCED' "
        "WHEN 'A' THEN 'ANNULLED' ELSE isnull(M.CivilStatus, '') END");
}

namespace {

// The name's UTF-8 when every part is still kept as its bytes (or is NULL);
// nothing otherwise. The bytes are those of `joined`.
std::optional<std::string_view> joinedNameBytes(const db::Value& last, const db::Value& first,
                                                const db::Value& middle, NameParts parts,
                                                std::array<char, 3 * 23 + 3>& joined) {
    // Cutting single bytes is enough: in UTF-8 the byte of a blank is never part of a longer
    // character.
    const auto trimmed = [parts](std::string_view part) {
        if (parts == NameParts::Trimmed)
            while (!part.empty() && part.back() == ' ') part.remove_suffix(1);
        return part;
    };
    const auto l = last.storedUtf8(), f = first.storedUtf8(), m = middle.storedUtf8();
    // One part that is neither bytes nor NULL sends the whole name to the text path; the two forms
    // are not mixed.
    if (!((l || last.isNull()) && (f || first.isNull()) && (m || middle.isNull()))) return std::nullopt;
    std::size_t size = 0;
    const auto put = [&](std::string_view bytes) {
        // A Null part is an empty view without storage: memcpy may not be handed its null pointer.
        if (bytes.empty()) return;
        std::memcpy(joined.data() + size, bytes.data(), bytes.size());
        size += bytes.size();
    };
    // The separators go in even beside an empty part: without a middle name the result is "LAST,
    // FIRST " with its last blank kept.
    put(trimmed(l.value_or(std::string_view())));
    put(", ");
    put(trimmed(f.value_or(std::string_view())));
    put(" ");
    put(trimmed(m.value_or(std::string_view())));
    // The view points into the caller's array, so it must be used before that array goes.
    return std::string_view(joined.data(), size);
}

// Must give the same characters as the byte path, since how the values happen to be stored decides
// which of the two runs.
QString joinedNameText(const db::Value& last, const db::Value& first, const db::Value& middle,
                       NameParts parts) {
    const auto part = [parts](const db::Value& value) {
        QString text = value.toString();
        if (parts == NameParts::Trimmed) {
            qsizetype size = text.size();
            while (size > 0 && text[size - 1] == QLatin1Char(' ')) --size;
            text.truncate(size);
        }
        return text;
    };
    return part(last) + QStringLiteral(", ") + part(first) + QLatin1Char(' ') + part(middle);
}

}  // namespace

QString patientName(const db::Value& last, const db::Value& first, const db::Value& middle, NameParts parts) {
    // 72 bytes: three parts of up to 23 and three for ", " and " ". The join does not check the
    // room, so a longer stored part needs a larger array here and in patientNameValue.
    std::array<char, 3 * 23 + 3> joined;
    if (const auto bytes = joinedNameBytes(last, first, middle, parts, joined))
        return QString::fromUtf8(bytes->data(), qsizetype(bytes->size()));
    return joinedNameText(last, first, middle, parts);
}

db::Value patientNameValue(const db::Value& last, const db::Value& first, const db::Value& middle,
                           NameParts parts) {
    std::array<char, 3 * 23 + 3> joined;
    if (const auto bytes = joinedNameBytes(last, first, middle, parts, joined))
        return db::Value::utf8Text(bytes->data(), int(bytes->size()));
    return db::Value(joinedNameText(last, first, middle, parts));
}

// The DoctorID test covers an outer join that found no doctor; without it the isnull calls would
// leave a bare comma and blanks.
QString doctorNameSql(const QString& alias) {
    return QStringLiteral(
               "CASE WHEN %1.DoctorID IS NULL THEN '' ELSE isnull(rtrim(%1.LastName), '') + ', ' + "
               "isnull(rtrim(%1.FirstName), '') + ' ' + isnull(rtrim(%1.MiddleName), '') END")
        .arg(alias);
}

void addStationProcedure(const QString& name, const QString& parameter, const QString& query) {
    const std::vector<db::ProcParam> params{{parameter, db::ParamType::VarChar, 10, {}, false}};
    db::ProcedureRegistry::instance().add(
        {QStringLiteral("STATION"), name, params, [query](db::ProcContext& context) {
             // The ids are looked up anew at each call, before the query itself is run.
             const QString station = context.arg(0).toString();
             return context.query(
                 fillPlaceholders(query, {{QStringLiteral("S"), stationIdList(context, station)},
                                          {QStringLiteral("1"), db::quote(station)}}));
         }});
}

void refuseUntouched(const db::ResultSet& written, const char* refusal) {
    if (written.rowsAffected == 0) throw db::Error(QString::fromLatin1(refusal));
}

QString fillPlaceholders(const QString& query, const QHash<QString, QString>& values) {
    QString sql;
    sql.reserve(query.size() * 2);
    qsizetype i = 0;
    while (i < query.size()) {
        // The text up to the next mark goes over whole: a poll fills its
        // question at every tick.
        const qsizetype mark = query.indexOf(QLatin1Char('%'), i);
        // No mark is left, so the rest of the query is copied and the loop ends.
        if (mark < 0) {
            sql += QStringView(query).mid(i);
            break;
        }
        sql += QStringView(query).mid(i, mark - i);
        i = mark;
        // The longest run of digits, so %1 never eats the start of %10; else one letter.
        qsizetype end = i + 1;
        while (end < query.size() && query.at(end).isDigit()) ++end;
        // A letter counts only when no digit followed the mark, and only one is taken: with "S"
        // mapped, "%Sx" becomes the list followed by "x".
        if (end == i + 1 && end < query.size() && query.at(end).isLetter()) ++end;
        const auto value = values.constFind(query.mid(i + 1, end - i - 1));
        // A mark with no name after it, as in LIKE 'A%', stays a plain per cent sign.
        if (end > i + 1 && value != values.cend()) {
            sql += *value;
            i = end;
        } else {
            // Only the mark is copied; the next turn takes what follows as plain text. With just
            // "1" mapped, "%12" stays "%12".
            sql += QLatin1Char('%');
            ++i;
        }
    }
    return sql;
}

}  // namespace localdb
