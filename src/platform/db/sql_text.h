// Every value that goes into SQL text goes through these helpers, so that no
// typed text can break or change a statement.
#pragma once

#include "value.h"

#include <QDate>
#include <QDateTime>
#include <QString>

namespace db {

// The text with each apostrophe doubled, ready to stand between apostrophes.
QString escape(const QString& text);
// 'text' with apostrophes doubled.
QString quote(const QString& text);
// A datetime as 'yyyy-MM-ddTHH:mm:ss.zzz', which SQL Server reads the same in every language.
QString sqlDateTime(const QDateTime& when);
// A date as 'yyyyMMdd', the unseparated form read the same in every language.
QString sqlDate(const QDate& day);
// A column or table name between brackets, each ']' doubled.
QString bracketName(const QString& name);
// A value as a T-SQL literal: NULL, a number, 1/0 for bit, a quoted text or date.
QString sqlLiteral(const Value& value);

}  // namespace db
