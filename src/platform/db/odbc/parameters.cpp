#include "parameters.h"

#include "diagnostics.h"
#include "values.h"

#include <sqlucode.h>

#include <limits>

namespace db::odbc {

QString procedureCallText(const QString& procedure, std::size_t parameterCount) {
    if (parameterCount == 0) return QStringLiteral("{call %1}").arg(procedure);
    QStringList marks;
    for (std::size_t i = 0; i < parameterCount; ++i) marks << QStringLiteral("?");
    return QStringLiteral("{call %1(%2)}").arg(procedure, marks.join(QLatin1Char(',')));
}

ParameterBinding::ParameterBinding(SQLHSTMT stmt, const std::vector<Parameter>& parameters)
    : slots_(parameters.size()) {
    for (std::size_t i = 0; i < parameters.size(); ++i)
        bind(stmt, SQLUSMALLINT(i + 1), parameters[i], slots_[i]);
    byName_ = nameAll(stmt, parameters);
}

void ParameterBinding::bind(SQLHSTMT stmt, SQLUSMALLINT position, const Parameter& p, Slot& slot) {
    const bool null = p.value.isNull();
    slot.indicator = null ? SQL_NULL_DATA : 0;
    SQLSMALLINT cType = SQL_C_WCHAR;
    SQLSMALLINT sqlType = SQL_WVARCHAR;
    SQLULEN columnSize = 0;
    SQLSMALLINT scale = 0;
    SQLPOINTER buffer = nullptr;
    SQLLEN bufferLength = 0;
    switch (p.type) {
        case ParamType::VarChar: {
            if (!null) slot.text = p.value.toString().toStdU16String();
            columnSize = SQLULEN(std::max<qsizetype>({qsizetype(p.size), qsizetype(slot.text.size()), 1}));
            buffer = slot.text.data();
            bufferLength = SQLLEN(slot.text.size() * sizeof(char16_t));
            if (!null) slot.indicator = bufferLength;
            break;
        }
        case ParamType::Int: {
            if (!null) slot.integer = p.value.toInt();
            cType = SQL_C_SBIGINT;
            const bool fits = slot.integer >= std::numeric_limits<qint32>::min() &&
                              slot.integer <= std::numeric_limits<qint32>::max();
            sqlType = fits ? SQL_INTEGER : SQL_BIGINT;
            buffer = &slot.integer;
            break;
        }
        case ParamType::Double:
            if (!null) slot.real = p.value.toDouble();
            cType = SQL_C_DOUBLE;
            sqlType = SQL_DOUBLE;
            buffer = &slot.real;
            break;
        case ParamType::Money:
            // As text, so the amount reaches the server exactly.
            if (!null) slot.number = p.value.toDecimal().toString(Decimal::kScale).toLatin1();
            cType = SQL_C_CHAR;
            sqlType = SQL_DECIMAL;
            columnSize = 19;
            scale = Decimal::kScale;
            buffer = slot.number.data();
            bufferLength = slot.number.size();
            if (!null) slot.indicator = bufferLength;
            break;
        case ParamType::DateTime:
            if (!null) slot.when = timestampFromDateTime(p.value.toDateTime());
            cType = SQL_C_TYPE_TIMESTAMP;
            sqlType = SQL_TYPE_TIMESTAMP;
            columnSize = 23;
            scale = 3;
            buffer = &slot.when;
            break;
        case ParamType::Bit:
            if (!null) slot.bit = p.value.toBool() ? 1 : 0;
            cType = SQL_C_BIT;
            sqlType = SQL_BIT;
            buffer = &slot.bit;
            break;
    }
    check(SQLBindParameter(stmt, position, SQL_PARAM_INPUT, cType, sqlType, columnSize, scale, buffer,
                           bufferLength, &slot.indicator),
          SQL_HANDLE_STMT, stmt);
}

bool ParameterBinding::nameAll(SQLHSTMT stmt, const std::vector<Parameter>& parameters) {
    if (parameters.empty()) return false;
    for (const Parameter& p : parameters)
        if (p.name.isEmpty()) return false;
    SQLHDESC ipd = SQL_NULL_HANDLE;
    if (!SQL_SUCCEEDED(SQLGetStmtAttr(stmt, SQL_ATTR_IMP_PARAM_DESC, &ipd, 0, nullptr))) return false;
    for (std::size_t i = 0; i < parameters.size(); ++i) {
        QString name = parameters[i].name;
        if (!name.startsWith(QLatin1Char('@'))) name.prepend(QLatin1Char('@'));
        const QByteArray utf8 = name.toUtf8();
        const auto record = SQLSMALLINT(i + 1);
        if (!SQL_SUCCEEDED(
                SQLSetDescField(ipd, record, SQL_DESC_NAME, SQLPOINTER(utf8.constData()), SQL_NTS)) ||
            !SQL_SUCCEEDED(SQLSetDescField(ipd, record, SQL_DESC_UNNAMED, SQLPOINTER(SQL_NAMED), 0)))
            return false;  // the driver binds by position only
    }
    return true;
}

}  // namespace db::odbc
