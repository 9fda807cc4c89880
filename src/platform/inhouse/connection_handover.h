// The objects that take the program's connection as its connection string:
// the string names the user object's connection, which they then use; any
// other string is opened as a connection of their own.
#pragma once

#include <QString>
#include <memory>

namespace db {
class Connection;
}

namespace inhouse {

class ConnectionByString {
public:
    virtual ~ConnectionByString();
    // True when the string names a connection that answers.
    bool accept(const QString& connectionString);
    bool hasConnection() const { return connection_ != nullptr; }
    db::Connection& connection() const;  // throws db::Error before a string was accepted

private:
    db::Connection* connection_ = nullptr;
    std::unique_ptr<db::Connection> owned_;
};

}  // namespace inhouse
