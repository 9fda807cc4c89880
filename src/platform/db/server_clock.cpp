/*
 * Answers the time and host name from function-local statics that the setters overwrite for the
 * whole process; with nothing set, the machine's own clock and name are used.
 */
#include "server_clock.h"

#include "datetime_steps.h"

#include <QSysInfo>

namespace db {

namespace {
QDateTime& fixedNow() {
    static QDateTime fixed;
    return fixed;
}
QString& hostOverride() {
    static QString name;
    return name;
}
}  // namespace

QDateTime ServerClock::now() {
    const QDateTime& fixed = fixedNow();
    // The server's own getdate() is a datetime, kept in its steps.
    return serverDateTime(fixed.isValid() ? fixed : QDateTime::currentDateTime());
}

void ServerClock::setFixed(const QDateTime& when) {
    fixedNow() = when;
}

QString ServerClock::hostName() {
    if (!hostOverride().isEmpty()) return hostOverride();
    // Asked of the machine once and kept; a later setHostName still wins, as the override is
    // tested first.
    static const QString machine = QSysInfo::machineHostName().toUpper();
    return machine;
}

void ServerClock::setHostName(const QString& name) {
    hostOverride() = name;
}

}  // namespace db
