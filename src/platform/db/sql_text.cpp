/*
 * Turns values and names into T-SQL text. sqlLiteral picks the form by the value's kind, passing
 * text through quote and datetimes through sqlDateTime.
 */
#include "sql_text.h"

namespace db {

// O'Brien becomes O''Brien. The outer apostrophes are added by quote, so text escaped here must
// not go through quote as well, or its apostrophes would be doubled twice.
QString escape(const QString& text) {
    QString out = text;
    out.replace(QLatin1Char('\''), QLatin1String("''"));
    return out;
}

QString quote(const QString& text) {
    return QLatin1Char('\'') + escape(text) + QLatin1Char('\'');
}

QString sqlDateTime(const QDateTime& when) {
    return QLatin1Char('\'') + when.toString(QStringLiteral("yyyy-MM-ddTHH:mm:ss.zzz")) + QLatin1Char('\'');
}

QString sqlDate(const QDate& day) {
    return QLatin1Char('\'') + day.toString(QStringLiteral("yyyyMMdd")) + QLatin1Char('\'');
}

QString sqlLiteral(const Value& value) {
    switch (value.kind()) {
        case Kind::Null:
            return QStringLiteral("NULL");
        case Kind::Text:
            return quote(value.toString());
        case Kind::Int:
            return QString::number(value.toInt());
        case Kind::Bit:
            return value.toBool() ? QStringLiteral("1") : QStringLiteral("0");
        case Kind::Decimal:
            return value.toDecimal().toString(Decimal::kScale);
        case Kind::Float:
            // Seventeen significant digits let a double read back as the same value; fewer could
            // round it.
            return QString::number(value.toDouble(), 'g', 17);
        case Kind::DateTime:
            return sqlDateTime(value.toDateTime());
    }
    return QStringLiteral("NULL");
}

// A name such as a]b becomes [a]]b].
QString bracketName(const QString& name) {
    return QLatin1Char('[') + QString(name).replace(QLatin1String("]"), QLatin1String("]]")) +
           QLatin1Char(']');
}

}  // namespace db
