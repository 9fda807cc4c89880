/*
 * Keeps one list of lent connections for the whole process, and lets an object that is given only
 * a connection string share one of them or open its own. The list holds plain pointers and closes
 * nothing, so an owner must withdraw its entry before its connection goes.
 */
#include "connection_handover.h"

#include "platform/db/connection.h"

#include <vector>

namespace inhouse {

namespace {
struct HandedOver {
    const void* owner;
    db::Connection* connection;
};
// Latest last: while two user objects are signed in, the later one's
// connection is found first, and the earlier one's is still there when it goes.
std::vector<HandedOver>& handedOver() {
    static std::vector<HandedOver> connections;
    return connections;
}
}  // namespace

void handOverConnection(const void* owner, db::Connection* connection) {
    // Withdrawing first keeps one entry per owner and moves a repeated hand-over to the end of the
    // list. A null connection therefore only withdraws.
    withdrawConnection(owner);
    if (connection != nullptr) handedOver().push_back({owner, connection});
}

void withdrawConnection(const void* owner) {
    std::erase_if(handedOver(), [owner](const HandedOver& entry) { return entry.owner == owner; });
}

ConnectionByString::~ConnectionByString() = default;

bool ConnectionByString::accept(const QString& connectionString) {
    // A blank string is turned down before anything changes, so an earlier connection stays in
    // use; a failed open below drops it.
    if (connectionString.trimmed().isEmpty()) return false;
    try {
        const std::vector<HandedOver>& programs = handedOver();
        for (auto it = programs.rbegin(); it != programs.rend(); ++it) {
            // The match is exact, so a difference in case or spacing leads to a separate
            // connection.
            if (it->connection->ConnectionString() != connectionString) continue;
            connection_ = it->connection;
            owned_.reset();
            return true;
        }
        owned_ = db::Connection::open(connectionString);
        connection_ = owned_.get();
        return connection_ != nullptr;
    } catch (const std::exception&) {
        connection_ = nullptr;
        owned_.reset();
        return false;
    }
}

db::Connection& ConnectionByString::connection() const {
    if (connection_ == nullptr) throw db::Error(QStringLiteral("The object has no connection."));
    return *connection_;
}

}  // namespace inhouse
