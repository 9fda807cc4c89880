// The objects the in-house objects need on the hospital's server beyond the
// hospital's own: those the program adds and the hospital's data it reads
// under names of its own. The document for the hospital's IT staff lists the
// same objects; start-up checks each is there, so a missing one is named at
// once rather than when a screen first meets it.
#pragma once

#include <QString>
#include <vector>

namespace db {
class Connection;
}

namespace inhouse {

struct ServerRequirement {
    QString kind;      // "table" (a view of the name will do) or "procedure"
    QString name;      // "INVENTORY..sp_Nurse_StockItem"
    QString neededBy;  // "posting a return": what fails without it
};

const std::vector<ServerRequirement>& serverRequirements();

// The requirements the server lacks, in the list's order. A check that fails
// for any other reason than a missing object (a lost connection) ends the
// checking: nothing more is known then.
std::vector<ServerRequirement> missingServerRequirements(db::Connection& connection);

// One line a missing object, as sign-in names its own; an object `alreadyTold`
// names is left out. "" when nothing is left to tell.
QString missingRequirementsMessage(const std::vector<ServerRequirement>& missing,
                                   const QString& alreadyTold = {});

}  // namespace inhouse
