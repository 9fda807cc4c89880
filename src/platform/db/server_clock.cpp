#include "server_clock.h"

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
    return fixed.isValid() ? fixed : QDateTime::currentDateTime();
}

void ServerClock::setFixed(const QDateTime& when) {
    fixedNow() = when;
}

QString ServerClock::hostName() {
    if (!hostOverride().isEmpty()) return hostOverride();
    static const QString machine = QSysInfo::machineHostName().toUpper();
    return machine;
}

void ServerClock::setHostName(const QString& name) {
    hostOverride() = name;
}

}  // namespace db
