#include "app/embedded_hospital_start.h"

#include "localdb/hospital.h"
#include "platform/inhouse/embedded_hospital.h"

namespace app {

void PrepareEmbeddedHospital() {
    localdb::install();
    // A first start seeds the demo hospital, so the login has someone to know.
    // A folder that cannot be opened is told in the login window, where
    // another folder can be chosen or the sign-in tried again once it is mended.
    QString problem;
    try {
        localdb::openHospital(localdb::defaultDataFolder());
    } catch (const std::exception& error) {
        problem = QString::fromUtf8(error.what());
    }
    inhouse::setEmbeddedHospital(
        {localdb::defaultDataFolder, localdb::namedDataFolder, localdb::openHospital, problem});
}

}  // namespace app
