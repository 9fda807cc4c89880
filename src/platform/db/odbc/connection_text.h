// The pieces of an ADO-style connection string that the ODBC backend needs:
// the part SQLDriverConnect takes, the server's name, and a form safe to keep.
#pragma once

#include <QString>
#include <utility>
#include <vector>

namespace db::odbc {

using Attribute = std::pair<QString, QString>;

// "A=1;B={x;y}" -> {"A","1"}, {"B","x;y"}; braces as ODBC reads them ("}}" is one '}').
std::vector<Attribute> parseAttributes(const QString& text);
// Braces a value when ODBC would otherwise misread it.
QString quotedValue(const QString& value);
QString joinAttributes(const std::vector<Attribute>& attributes);

// The value of a key (case-insensitive), empty when absent.
QString attribute(const QString& text, const QString& key);
// What SQLDriverConnect takes: without ADO's own keys (Provider, Connect Timeout...).
QString driverPart(const QString& adoText);
// The text with the password left out, as ADO keeps it once opened.
QString withoutPassword(const QString& text);
// Whether the text asks the driver for MARS (MARS_Connection, or ADO.NET's
// MultipleActiveResultSets): any value but a plain no counts, as a value the
// driver cannot read may still be taken for yes.
bool turnsOnMars(const QString& text);

}  // namespace db::odbc
