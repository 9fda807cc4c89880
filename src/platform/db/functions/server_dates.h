// Date text as the server reads and writes it (us_english, dateformat mdy).
// The backend and the T-SQL functions inside SQLite share these rules.
#pragma once

#include <QDateTime>
#include <QString>
#include <optional>

namespace db {

// Every date/datetime text form the server reads: '12/01/2026', '2026-12-01T13:05:09.123',
// '20261201 13:05', 'Dec 12 2026 3:04PM', 'December 12, 2026', a bare time (on 1900-01-01)...
// nullopt when unreadable or blank.
std::optional<QDateTime> parseServerDateTime(const QString& text);

// CONVERT(varchar, datetime, style) for the server's datetime styles (0, 100, 101, 103,
// 108, 112, 120, 121...); a null QString for a style that has no datetime meaning.
QString formatServerDateTime(const QDateTime& when, int style);

}  // namespace db
