// Who may sign in at a station: an active employee of the hospital whose
// enciphered access code matches and who has access to the station.
#pragma once

#include "platform/inhouse/user_right_numbers.h"

#include <QString>
#include <optional>

namespace db {
class Connection;
}

namespace inhouse {

struct Employee {
    QString EmployeeID;
    QString LastName;
    QString FirstName;
    QString MiddleName;
    QString Initial;
    // "FirstName MiddleInitial. LastName", as the status bar shows it.
    QString displayName() const;
};

enum class SignInResult {
    Accepted,
    UnknownUser,
    WrongPassword,
    NoStationAccess,
    NoRight,  // signed in, but without the right asked for
    MissingEntry,
    DatabaseError,        // the database could not be reached
    MissingServerObject,  // it answered, but lacks a table, procedure or column sign-in reads
    ServerError,          // it answered the sign-in's question with another error
    ServerRefused,        // it answered, but refused the connection (the login, its database)
    EncryptionFailed,     // it answered, but the encrypted connection could not be set up
    DamagedFolder         // the embedded hospital's folder opened, but has lost or spoilt part of itself
};

struct SignInAnswer {
    SignInResult result = SignInResult::UnknownUser;
    std::optional<Employee> employee;
    // The database's text when it failed; the whole text for a missing object or a damaged folder.
    QString detail;
    bool accepted() const { return result == SignInResult::Accepted; }
    // The sentence the login window shows.
    QString message() const;
};

// The station code (e.g. "TOLM") and the station id ("TLM") name one station.
SignInAnswer signIn(db::Connection& connection, const QString& userID, const QString& password,
                    const QString& station);

// Why the database the settings name could not be opened: a server that did
// not answer, one whose encrypted connection failed, one that refused the
// login or its database, or (the embedded hospital's folder) an object that
// is missing or a folder that is not whole.
SignInAnswer openingFailed(const std::exception& error);

// True when the employee's rights text (|1|2|...) holds the right.
bool holdsRight(db::Connection& connection, const QString& employeeID, const QString& right);

// The right that opens the user-rights screen: the supervisory one.
inline const QString& kUserRightsScreenRight = rights::Supervisory;

}  // namespace inhouse
