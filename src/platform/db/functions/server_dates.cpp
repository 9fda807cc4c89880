/*
 * Bridges Qt's date and string types to the byte-based parser and formatter in dates, so callers
 * using either form get the same text rules; no state is kept between calls.
 */
#include "server_dates.h"

#include "datetime_parts.h"

namespace db {

std::optional<QDateTime> parseServerDateTime(const QString& text) {
    // Held in a named variable because the string_view passed to the parser points into these
    // bytes.
    const QByteArray utf8 = text.toUtf8();
    const auto parts = dates::parseDateText(std::string_view(utf8.constData(), std::size_t(utf8.size())));
    if (!parts) return std::nullopt;
    return QDateTime(QDate(parts->year, parts->month, parts->day),
                     QTime(parts->hour, parts->minute, parts->second, parts->msec));
}

QString formatServerDateTime(const QDateTime& when, int style) {
    const QDate d = when.date();
    const QTime t = when.time();
    const dates::DateTimeParts parts{d.year(),   d.month(),  d.day(), t.hour(),
                                     t.minute(), t.second(), t.msec()};
    std::string out;
    if (!dates::formatStyle(parts, style, out)) return {};
    return QString::fromStdString(out);
}

}  // namespace db
