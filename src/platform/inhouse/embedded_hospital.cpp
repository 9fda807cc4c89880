/*
 * Keeps one EmbeddedHospital for the whole process in a function-local static, which
 * setEmbeddedHospital replaces whole and takeStartConnection empties of its connection.
 */
#include "embedded_hospital.h"

#include "platform/db/connection.h"

namespace inhouse {

namespace {
EmbeddedHospital& handedOver() {
    static EmbeddedHospital hospital;
    return hospital;
}
}  // namespace

void setEmbeddedHospital(EmbeddedHospital hospital) {
    handedOver() = std::move(hospital);
}

const EmbeddedHospital& embeddedHospital() {
    return handedOver();
}

std::unique_ptr<db::Connection> takeStartConnection(const QString& folder) {
    EmbeddedHospital& hospital = handedOver();
    // Moved out before the folder is compared, so a mismatch closes the connection and a second
    // call gets null.
    std::unique_ptr<db::Connection> kept = std::move(hospital.startConnection);
    if (hospital.startFolder != folder) kept.reset();
    return kept;
}

}  // namespace inhouse
