#include "connection_handover.h"

#include "platform/db/connection.h"
#include "platform/inhouse/current_user.h"
#include "shared/globals.h"

namespace inhouse {

ConnectionByString::~ConnectionByString() = default;

bool ConnectionByString::accept(const QString& connectionString) {
    if (connectionString.trimmed().isEmpty()) return false;
    try {
        if (CurrentUser != nullptr && CurrentUser->Connected() &&
            CurrentUser->sqlConnection().ConnectionString() == connectionString) {
            connection_ = &CurrentUser->sqlConnection();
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
