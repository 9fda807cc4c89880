#include "odbc_settings.h"

#include "connection_text.h"

namespace db {

QString OdbcSettings::toConnectionString(const QString& password) const {
    return odbc::joinAttributes({
        {QStringLiteral("Provider"), QStringLiteral("ODBC")},
        {QStringLiteral("Driver"), driver},
        {QStringLiteral("Server"), host},
        {QStringLiteral("Port"), QString::number(port)},
        {QStringLiteral("Database"), database},
        {QStringLiteral("UID"), user},
        {QStringLiteral("PWD"), password},
        {QStringLiteral("TDS_Version"), tdsVersion},
        // The SQL text and the driver's messages travel as UTF-8 (see odbc_backend.cpp).
        {QStringLiteral("ClientCharset"), QStringLiteral("UTF-8")},
        {QStringLiteral("Connect Timeout"), QString::number(loginTimeoutSeconds)},
    });
}

}  // namespace db
