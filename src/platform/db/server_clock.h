// The server's clock and the client's host name as the embedded database
// answers getdate() and Host_Name(): real in the program, fixed in tests.
#pragma once

#include <QDateTime>
#include <QString>

namespace db {

class ServerClock {
public:
    static QDateTime now();
    // Tests pin the clock; an invalid QDateTime releases it.
    static void setFixed(const QDateTime& when);
    static QString hostName();
    static void setHostName(const QString& name);  // empty: the machine's own name
};

}  // namespace db
