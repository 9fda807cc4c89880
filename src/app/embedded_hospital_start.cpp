#include "app/embedded_hospital_start.h"

#include "localdb/hospital.h"
#include "platform/inhouse/embedded_hospital.h"

namespace app {

void PrepareEmbeddedHospital() {
    localdb::install();
    // A first start seeds the demo hospital, so the login has someone to know.
    localdb::openHospital(localdb::defaultDataFolder());
    inhouse::setEmbeddedHospital(
        {localdb::defaultDataFolder, localdb::namedDataFolder, localdb::openHospital});
}

}  // namespace app
