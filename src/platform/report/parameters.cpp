/*
 * Fits the values given for a report to its template's parameter fields and writes them into query
 * text. assignParameters checks and converts the values one by one through coerce, which ends in
 * refuse when a value does not fit. bindQuery then joins the compiled segments into finished SQL,
 * with each reference replaced by a literal or a comparison. It converts nothing itself and finds
 * values by field index, so they must already be in field order.
 */
#include "parameters.h"

#include "platform/db/error.h"
#include "platform/db/sql_text.h"
#include "platform/vb/vb.h"
#include "text_pattern.h"

namespace report {
namespace {

// Since this never returns, a case in coerce may end with a call to it; otherwise a refused Number
// would fall through into the Date checks.
[[noreturn]] void refuse(const ParameterField& field, const db::Value& value) {
    throw db::Error(QStringLiteral("Type mismatch: the value \"%1\" does not fit the report parameter %2")
                        .arg(value.toString(), field.name));
}

// NULL passes unchanged for every field type. Other values are returned as they are, converted, or
// refused.
db::Value coerce(const ParameterField& field, const db::Value& value) {
    if (value.isNull()) return value;
    const db::Kind kind = value.kind();
    switch (field.type) {
        case ParameterType::Text:
            if (kind == db::Kind::DateTime) refuse(field, value);
            return db::Value(value.toString());
        case ParameterType::Number:
            if (kind == db::Kind::Int || kind == db::Kind::Decimal || kind == db::Kind::Float) return value;
            if (kind == db::Kind::Text)
                if (auto amount = db::Decimal::parse(value.toString())) return db::Value(*amount);
            refuse(field, value);
        case ParameterType::Date:
            if (kind == db::Kind::DateTime) return value;
            if (kind == db::Kind::Text && ui::IsDate(value.toString()))
                return db::Value(ui::CDate(value.toString()));
            refuse(field, value);
        case ParameterType::Bit:
            if (kind == db::Kind::Bit) return value;
            // Both 1 and -1 mean true and 0 means false; an integer such as 2 is refused rather
            // than taken as true.
            if (kind == db::Kind::Int && (value.toInt() == 0 || value.toInt() == 1 || value.toInt() == -1))
                return db::Value(value.toInt() != 0);
            if (kind == db::Kind::Text) {
                // Only the two words count, in any case and with spaces around them: " True "
                // gives true, while the text "1" is refused.
                const QString t = value.toString().trimmed().toLower();
                if (t == u"true" || t == u"false") return db::Value(t == u"true");
            }
            refuse(field, value);
    }
    // Reached only when the field's type matches no case, so the function cannot end without a
    // value.
    refuse(field, value);
}

}  // namespace

QVector<db::Value> assignParameters(const QVector<ParameterField>& fields, const QVector<db::Value>& values) {
    QVector<db::Value> assigned(fields.size());
    // With three fields and two values the loop stops at i = 2, and the third entry keeps the
    // default it was created with.
    for (int i = 0; i < fields.size() && i < values.size(); ++i) assigned[i] = coerce(fields[i], values[i]);
    return assigned;
}

QString bindQuery(const QString& sql, const QVector<ParameterField>& fields, const QVector<db::Value>& values,
                  const QHash<QString, QString>& globals, const db::Value* piece) {
    QString bound;
    bound.reserve(sql.size());
    for (const Segment& s : compileText(sql).segments) {
        if (s.kind == RefKind::Literal) {
            bound += s.text;
        } else if (s.kind == RefKind::Parameter) {
            int index = -1;
            // The search stops at the first match, so of two fields whose names differ only in
            // case, the earlier one supplies the value.
            for (int i = 0; i < fields.size() && index < 0; ++i)
                if (fields[i].name.compare(s.text, Qt::CaseInsensitive) == 0) index = i;
            if (index < 0)
                throw db::Error(QStringLiteral("The report query names an unknown parameter %1").arg(s.text));
            // value() gives a default db::Value for an index past the end, so a values list
            // shorter than the fields is not read out of bounds.
            bound += db::sqlLiteral(values.value(index));
        } else if (s.kind == RefKind::Global) {
            // The lookup lowers the name, so the keys of globals must be lower case already, as
            // Report::setGlobal stores them.
            bound += db::quote(globals.value(s.text.toLower()));
        } else if (piece && s.kind == RefKind::Field && !s.format.trimmed().isEmpty() &&
                   s.text.compare(QStringLiteral("Piece"), Qt::CaseInsensitive) == 0) {
            // "=" finds a NULL piece's rows nowhere, and an OR of both forms
            // would keep the database from seeking the piece in an index.
            bound += piece->isNull()
                         ? QStringLiteral("%1 IS NULL").arg(s.format.trimmed())
                         : QStringLiteral("%1 = %2").arg(s.format.trimmed(), db::sqlLiteral(*piece));
        } else {
            // A Piece reference also ends here when no piece was passed or its column is blank.
            throw db::Error(QStringLiteral("A report query may only name {?parameters} and {@globals}"));
        }
    }
    return bound;
}

}  // namespace report
