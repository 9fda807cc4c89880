#include "employee_sign_in.h"

#include "platform/db/connection.h"
#include "platform/db/sql_text.h"
#include "platform/inhouse/encryption.h"

namespace inhouse {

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
        case SignInResult::UnknownUser:
        case SignInResult::WrongPassword:
            return QStringLiteral("Invalid user ID or password.");
        case SignInResult::NoStationAccess:
            return QStringLiteral("You have no access to this station.");
        case SignInResult::NoRight:
            return QStringLiteral("You have no right to change user settings.");
        case SignInResult::DatabaseError:
            return QStringLiteral("Cannot reach the database.\n\n") + detail;
    }
    return {};
}

namespace {

SignInAnswer refused(SignInResult result) {
    SignInAnswer answer;
    answer.result = result;
    return answer;
}

// The station's code and id name the same station: either may stand in the access rows.
bool hasStationAccess(db::Connection& connection, const QString& employeeID, const QString& station) {
    const QString st = db::quote(station.trimmed());
    const db::Recordset rs = connection.execute(
        QStringLiteral("SELECT TOP 1 1 AS Allowed FROM STATION..tbNurseUserStations A "
                       "LEFT OUTER JOIN BUILD_FILE..tbCoStation S ON S.StationID = A.StationID "
                       "WHERE A.EmployeeID = %1 AND (A.StationID = %2 OR S.StationCode = %2)")
            .arg(db::quote(employeeID), st));
    return !rs.eof();
}

}  // namespace

SignInAnswer signIn(db::Connection& connection, const QString& userID, const QString& password,
                    const QString& station) {
    const QString id = userID.trimmed();
    const QString code = password.trimmed();
    if (id.isEmpty() || code.isEmpty()) return refused(SignInResult::MissingEntry);
    try {
        const db::Recordset rs = connection.execute(
            QStringLiteral("SELECT EmployeeID, LastName, FirstName, MiddleName, Initial, EnciphCode, Status "
                           "FROM STATION..tbNurseUsers WHERE EmployeeID = %1")
                .arg(db::quote(id)));
        if (rs.eof()) return refused(SignInResult::UnknownUser);
        const QString status = rs["Status"].toString().trimmed();
        if (!status.isEmpty() && status.compare(QLatin1String("A"), Qt::CaseInsensitive) != 0)
            return refused(SignInResult::UnknownUser);
        if (rs["EnciphCode"].toString().trimmed() != Crypt(QStringLiteral("E"), AccessCodeKey, code))
            return refused(SignInResult::WrongPassword);
        Employee employee;
        employee.EmployeeID = rs["EmployeeID"].toString().trimmed();
        employee.LastName = rs["LastName"].toString().trimmed();
        employee.FirstName = rs["FirstName"].toString().trimmed();
        employee.MiddleName = rs["MiddleName"].toString().trimmed();
        employee.Initial = rs["Initial"].toString().trimmed();
        if (employee.Initial.isEmpty()) {
            employee.Initial =
                employee.FirstName.left(1) + employee.MiddleName.left(1) + employee.LastName.left(1);
        }
        if (!hasStationAccess(connection, employee.EmployeeID, station))
            return refused(SignInResult::NoStationAccess);
        SignInAnswer answer;
        answer.result = SignInResult::Accepted;
        answer.employee = employee;
        return answer;
    } catch (const std::exception& error) {
        SignInAnswer answer = refused(SignInResult::DatabaseError);
        answer.detail = QString::fromStdString(error.what());
        return answer;
    }
}

bool holdsRight(db::Connection& connection, const QString& employeeID, const QString& right) {
    const db::Recordset rs = connection.execute(
        QStringLiteral("SELECT EmployeeRights FROM STATION..tbNurseUserRights WHERE EmployeeID = %1")
            .arg(db::quote(employeeID.trimmed())));
    if (rs.eof()) return false;
    const QStringList elements = rs["EmployeeRights"].toString().split(QLatin1Char('|'));
    for (qsizetype i = 1; i < elements.size(); ++i)
        if (elements[i].trimmed() == right.trimmed()) return true;
    return false;
}

}  // namespace inhouse
