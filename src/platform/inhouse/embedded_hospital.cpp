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

}  // namespace inhouse
