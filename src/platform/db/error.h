// The one error type of the database layer: a message in the server's manner,
// plus the SQLSTATE and native code when a driver gave them.
#pragma once

#include <QString>
#include <stdexcept>

namespace db {

class Error : public std::runtime_error {
public:
    explicit Error(const QString& message, const QString& sqlState = {}, int nativeCode = 0)
        : std::runtime_error(message.toStdString()),
          message_(message),
          sqlState_(sqlState),
          nativeCode_(nativeCode) {}

    // What a handler's Show_Error puts in front of the nurse.
    const QString& description() const { return message_; }
    const QString& sqlState() const { return sqlState_; }
    int nativeCode() const { return nativeCode_; }

private:
    QString message_;
    QString sqlState_;
    int nativeCode_;
};

// The native code of a connection the server took but whose set-up (its
// encryption) broke off before the login: FreeTDS's own number for "Adaptive
// Server connection failed", which the ODBC backend reports only then.
inline constexpr int kConnectionSetUpFailed = 20002;

// The embedded hospital's data folder opened, but is not whole: a database or
// a table of it is gone, or something else stands in a table's place. The
// folder answered, so the heading says what happened to it.
class DamagedFolder : public Error {
public:
    DamagedFolder(const QString& heading, const QString& message) : Error(message), heading_(heading) {}
    const QString& heading() const { return heading_; }

private:
    QString heading_;
};

}  // namespace db
