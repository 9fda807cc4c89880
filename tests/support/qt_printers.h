// Lets GoogleTest print Qt's strings and dates readably in failure messages.
#pragma once

#include <QDateTime>
#include <QString>
#include <ostream>

inline void PrintTo(const QString& text, std::ostream* out) {
    *out << '"' << text.toStdString() << '"';
}
inline void PrintTo(const QDateTime& when, std::ostream* out) {
    *out << when.toString(QStringLiteral("yyyy-MM-dd HH:mm:ss.zzz")).toStdString();
}
