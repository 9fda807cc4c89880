// Binds a command's typed parameters to a statement. The buffers live here,
// so a binding must outlive the statement's execution.
#pragma once

#include "../backend.h"

#include <sql.h>
#include <sqlext.h>

#include <QByteArray>
#include <string>
#include <vector>

namespace db::odbc {

// "{call STATION..spName(?,?,?)}": ODBC's portable form of a procedure call.
QString procedureCallText(const QString& procedure, std::size_t parameterCount);

class ParameterBinding {
public:
    ParameterBinding(SQLHSTMT stmt, const std::vector<Parameter>& parameters);
    ParameterBinding(const ParameterBinding&) = delete;
    ParameterBinding& operator=(const ParameterBinding&) = delete;

    // True when the driver took the parameters' names, so they may come in any
    // order; otherwise they are passed in the order given.
    bool byName() const { return byName_; }

private:
    struct Slot {
        std::u16string text;
        QByteArray number;
        SQLBIGINT integer = 0;
        double real = 0;
        unsigned char bit = 0;
        SQL_TIMESTAMP_STRUCT when{};
        SQLLEN indicator = 0;
    };
    void bind(SQLHSTMT stmt, SQLUSMALLINT position, const Parameter& parameter, Slot& slot);
    bool nameAll(SQLHSTMT stmt, const std::vector<Parameter>& parameters);

    std::vector<Slot> slots_;  // sized once: the driver keeps pointers into it
    bool byName_ = false;
};

}  // namespace db::odbc
