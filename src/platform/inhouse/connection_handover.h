// The objects that take the program's connection as its connection string:
// the string names the connection the signed-in user object handed over,
// which they then use; any other string is opened as a connection of their own.
#pragma once

#include <QString>
#include <memory>

namespace db {
class Connection;
}

namespace inhouse {

// A signed-in user object hands its connection over here (the owner is the
// user object); it takes it back when it signs out or goes, so no object is
// handed a connection that closed with its user object.
void handOverConnection(const void* owner, db::Connection* connection);
void withdrawConnection(const void* owner);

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
