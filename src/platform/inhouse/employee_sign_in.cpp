/*
 * Decides whether an employee may sign in and turns each failure into an answer the login window
 * can show. signIn goes from the typed entries to the user's row, status, enciphered code and
 * station access, stopping at the first refusal. Its statements run through SignInQuestions, which
 * remembers the last one so that an exception can be explained by it. openingFailed sorts the
 * errors of a connection that never opened, and holdsRight is a separate question about an
 * employee's rights.
 */
#include "employee_sign_in.h"

#include "platform/db/connection.h"
#include "platform/db/error.h"
#include "platform/db/sql_text.h"
#include "platform/inhouse/encryption.h"
#include "platform/inhouse/missing_server_object.h"
#include "platform/inhouse/server_requirements.h"

#include <QRegularExpression>

namespace inhouse {

// "First", "Middle" and "Last" give "First M. Last". A blank part is left out with its space and
// full stop, and the last trim removes the leading space when there is no first name.
QString Employee::displayName() const {
    QString name = FirstName.trimmed();
    if (!MiddleName.trimmed().isEmpty())
        name += QLatin1Char(' ') + MiddleName.trimmed().left(1) + QLatin1Char('.');
    if (!LastName.trimmed().isEmpty()) name += QLatin1Char(' ') + LastName.trimmed();
    return name.trimmed();
}

QString SignInAnswer::message() const {
    switch (result) {
        case SignInResult::Accepted:
            return {};
        case SignInResult::MissingEntry:
            return QStringLiteral("Please enter your user ID and password.");
        // Both results share one sentence, so the window does not tell whether the ID or the
        // password was wrong.
        case SignInResult::UnknownUser:
        case SignInResult::WrongPassword:
            return QStringLiteral("Invalid user ID or password.");
        case SignInResult::NoStationAccess:
            return QStringLiteral("You have no access to this station.");
        case SignInResult::NoRight:
            return QStringLiteral("You have no right to change user settings.");
        case SignInResult::DatabaseError:
            return QStringLiteral("Cannot reach the database.\n\n") + detail;
        case SignInResult::MissingServerObject:
        case SignInResult::DamagedFolder:
            return detail;
        case SignInResult::ServerError:
            return QStringLiteral("The database could not check the sign-in.\n\n") + detail;
        case SignInResult::ServerRefused:
            return QStringLiteral("The database server refused the connection.\n\n") + detail;
        case SignInResult::EncryptionFailed:
            return QStringLiteral("The encrypted connection to the database server failed.\n\n") + detail;
    }
    return {};
}

namespace {

SignInAnswer refused(SignInResult result) {
    SignInAnswer answer;
    answer.result = result;
    return answer;
}

// Runs the sign-in's statements, keeping the one that failed to name what the server lacks.
class SignInQuestions {
public:
    explicit SignInQuestions(db::Connection& connection) : connection_(connection) {}
    db::Recordset ask(const QString& sql) {
        // Stored before the call, because execute may throw and failed() then needs the statement.
        asked_ = sql;
        return connection_.execute(sql);
    }
    // Why the sign-in cannot go on: a lost connection, a missing object, or another answer.
    SignInAnswer failed(const std::exception& error) const;

private:
    db::Connection& connection_;
    QString asked_;
};

// The station's code and id name the same station: either may stand in the access rows.
bool hasStationAccess(SignInQuestions& questions, const QString& employeeID, const QString& station) {
    const QString st = db::quote(station.trimmed());
    // The outer join keeps access rows whose station has no row in tbCoStation; those can still
    // match by id. An inner join would shut their employees out.
    const db::Recordset rs =
        questions.ask(QStringLiteral("SELECT TOP 1 1 AS Allowed FROM STATION..tbNurseUserStations A "
                                     "LEFT OUTER JOIN BUILD_FILE..tbCoStation S ON S.StationID = A.StationID "
                                     "WHERE A.EmployeeID = %1 AND (A.StationID = %2 OR S.StationCode = %2)")
                          .arg(db::quote(employeeID), st));
    return !rs.eof();
}

SignInAnswer SignInQuestions::failed(const std::exception& error) const {
    SignInAnswer answer = refused(SignInResult::DatabaseError);
    answer.detail = QString::fromStdString(error.what());
    // Tested first, so a lost connection stays a DatabaseError and the checks below, one of which
    // is given the connection, are not run.
    if (serverUnreachable(error)) return answer;
    // A database "missing" under a case-sensitive server, or two databases'
    // texts that cannot be compared, are the collations' doing.
    if (const QString collations = collationTroubleBehind(connection_, error); !collations.isEmpty()) {
        answer.result = SignInResult::ServerError;
        answer.detail = collations + QStringLiteral("\n\n") + answer.detail;
        return answer;
    }
    // The error is read together with the last statement asked, which helps to name the object. An
    // error that points to no missing object becomes a ServerError with the database's own text.
    const MissingServerObject missing = missingServerObject(error, asked_);
    if (missing.found()) {
        answer.result = SignInResult::MissingServerObject;
        answer.detail = missingObjectMessage(missing, QStringLiteral("sign-in"));
    } else {
        answer.result = SignInResult::ServerError;
    }
    return answer;
}

}  // namespace

SignInAnswer signIn(db::Connection& connection, const QString& userID, const QString& password,
                    const QString& station) {
    const QString id = userID.trimmed();
    const QString code = password.trimmed();
    // Entries of blanks alone count as missing, and no statement is sent for them.
    if (id.isEmpty() || code.isEmpty()) return refused(SignInResult::MissingEntry);
    SignInQuestions questions(connection);
    try {
        const db::Recordset rs = questions.ask(
            QStringLiteral("SELECT EmployeeID, LastName, FirstName, MiddleName, Initial, EnciphCode, Status "
                           "FROM STATION..tbNurseUsers WHERE EmployeeID = %1")
                .arg(db::quote(id)));
        if (rs.eof()) return refused(SignInResult::UnknownUser);
        // A blank status counts as active, as does "A" in either case. Any other status is
        // answered like an ID that does not exist.
        const QString status = rs["Status"].toString().trimmed();
        if (!status.isEmpty() && status.compare(QLatin1String("A"), Qt::CaseInsensitive) != 0)
            return refused(SignInResult::UnknownUser);
        // The stored code is not deciphered: the same key and start value always give the same
        // text, so the typed code is enciphered and compared, case included. Trimming cannot spoil
        // a stored code, because Crypt pads its two-character fields on the left and its output
        // starts and ends with a hex digit.
        if (rs["EnciphCode"].toString().trimmed() != Crypt(QStringLiteral("E"), AccessCodeKey, code))
            return refused(SignInResult::WrongPassword);
        Employee employee;
        // Taken from the row, not from what was typed, so the access question uses the ID as the
        // database spells it.
        employee.EmployeeID = rs["EmployeeID"].toString().trimmed();
        employee.LastName = rs["LastName"].toString().trimmed();
        employee.FirstName = rs["FirstName"].toString().trimmed();
        employee.MiddleName = rs["MiddleName"].toString().trimmed();
        employee.Initial = rs["Initial"].toString().trimmed();
        // Without a stored initial, "First", "Middle" and "Last" give "FML"; an empty name adds no
        // letter.
        if (employee.Initial.isEmpty()) {
            employee.Initial =
                employee.FirstName.left(1) + employee.MiddleName.left(1) + employee.LastName.left(1);
        }
        if (!hasStationAccess(questions, employee.EmployeeID, station))
            return refused(SignInResult::NoStationAccess);
        SignInAnswer answer;
        answer.result = SignInResult::Accepted;
        answer.employee = employee;
        return answer;
    } catch (const std::exception& error) {
        return questions.failed(error);
    }
}

// Starts from DatabaseError, which stands when no check below recognises the error. The more
// telling kinds are tried first, and each returns with its own text.
SignInAnswer openingFailed(const std::exception& error) {
    SignInAnswer answer = refused(SignInResult::DatabaseError);
    answer.detail = QString::fromUtf8(error.what());
    // The folder was reached: what happened to it heads its words.
    if (const auto* damaged = dynamic_cast<const db::DamagedFolder*>(&error)) {
        answer.result = SignInResult::DamagedFolder;
        answer.detail = damaged->heading() + QStringLiteral("\n\n") + damaged->description();
        return answer;
    }
    const MissingServerObject missing = missingServerObject(error);
    if (missing.found()) {
        answer.result = SignInResult::MissingServerObject;
        answer.detail = missingObjectMessage(missing, QStringLiteral("sign-in"));
        return answer;
    }
    // A driver's own failure (no route, no driver, a time-out) carries a
    // connection state; the server's answer carries its own, or one of the
    // numbers it refuses a login with: a wrong password or a login it does
    // not take (18456 and its kin), a database the login may not open (4060,
    // 4064, 916), a server in single-user mode (18461).
    const auto* dbError = dynamic_cast<const db::Error*>(&error);
    // An error of another type carries no state or native code to judge by.
    if (dbError == nullptr) return answer;
    if (dbError->nativeCode() == db::kConnectionSetUpFailed) {
        answer.result = SignInResult::EncryptionFailed;
        return answer;
    }
    static const int refusals[] = {18456, 18452, 18461, 18470, 18486, 18487, 18488, 4060, 4064, 916};
    static const QRegularExpression unanswered(QStringLiteral("^(08|HY|IM|01)"));
    const QString& state = dbError->sqlState();
    // A state such as "42000" counts as the server's answer, while "08001" or an empty state does
    // not. The loop below can only add to this: native code 18456 counts as an answer whatever the
    // state.
    bool answered = !state.isEmpty() && !unanswered.match(state).hasMatch();
    for (const int code : refusals) answered = answered || dbError->nativeCode() == code;
    if (answered) answer.result = SignInResult::ServerRefused;
    return answer;
}

// An employee without a rights row holds no right; where there are several rows, only the first is
// read.
bool holdsRight(db::Connection& connection, const QString& employeeID, const QString& right) {
    const db::Recordset rs = connection.execute(
        QStringLiteral("SELECT EmployeeRights FROM STATION..tbNurseUserRights WHERE EmployeeID = %1")
            .arg(db::quote(employeeID.trimmed())));
    if (rs.eof()) return false;
    const QStringList elements = rs["EmployeeRights"].toString().split(QLatin1Char('|'));
    // The text opens with a bar, so "|1|12|" splits into "", "1", "12" and "", and the search
    // skips the part before the first bar. Whole elements are compared, so right "2" is not found
    // in "12".
    for (qsizetype i = 1; i < elements.size(); ++i)
        if (elements[i].trimmed() == right.trimmed()) return true;
    return false;
}

}  // namespace inhouse
