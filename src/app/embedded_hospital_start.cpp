#include "app/embedded_hospital_start.h"

#include "localdb/hospital.h"
#include "platform/db/connection.h"
#include "platform/inhouse/embedded_hospital.h"

namespace app {

void PrepareEmbeddedHospital() {
    localdb::install();
    // A first start seeds the demo hospital, so the login has someone to know.
    // A folder that cannot be opened is told in the login window, where
    // another folder can be chosen or the sign-in tried again once it is mended.
    // What it opened is kept for the login, which most often signs in there.
    inhouse::EmbeddedHospital hospital{localdb::defaultDataFolder, localdb::namedDataFolder,
                                       localdb::openHospital, QString()};
    hospital.startFolder = localdb::defaultDataFolder();
    try {
        hospital.startConnection = localdb::openHospital(hospital.startFolder);
    } catch (const std::exception& error) {
        hospital.startProblem = QString::fromUtf8(error.what());
    }
    inhouse::setEmbeddedHospital(std::move(hospital));
}

}  // namespace app
