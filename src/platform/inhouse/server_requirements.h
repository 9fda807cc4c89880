// The objects the in-house objects need on the hospital's server beyond the
// hospital's own: those the program adds, the hospital's data it reads under
// names of its own, and the columns it reads on the hospital's own tables
// beyond those its design names. The document for the hospital's IT staff
// lists the same; start-up checks each, so what is missing or refused is
// named at once rather than when a screen first meets it.
#pragma once

#include "missing_server_object.h"

#include <QString>
#include <QStringList>
#include <exception>
#include <vector>

namespace db {
class Connection;
}

namespace inhouse {

struct ServerRequirement {
    QString kind;         // "table" (a view of the name will do), "procedure" or "columns"
    QString name;         // "INVENTORY..sp_Nurse_StockItem"; for "columns", the table that has them
    QString neededBy;     // "posting a return": what fails without it
    QStringList columns;  // "columns" only
};

const std::vector<ServerRequirement>& serverRequirements();

// What the server lacks or refuses of one requirement.
struct ServerShortfall {
    // The table, procedure or column; "placeholder" for a procedure that is
    // still the one a stopped run of its script made; "collations" when the
    // ten databases' differ (`refusal` then lists them).
    MissingServerObject object;
    QString neededBy;
    // The server's words when the object could not be used (a right the
    // login lacks, a view over a table that is gone); "" when it is missing.
    QString refusal;
    bool permissionDenied = false;
    // A collation that tells case apart, of the server (object.kind "server")
    // or of one of the ten databases (object.kind "database").
    QString caseSensitiveCollation;
};

// Checks every requirement, in the list's order, and every column of each
// table, then the collations of the server and the ten databases; only a
// server that stops answering ends the check, since nothing more can be
// known then.
std::vector<ServerShortfall> serverShortfalls(db::Connection& connection);

// When the server's refusal is of the kind a collation brings about (a
// database named in another case than its own, 911; texts of two databases
// compared, 468) and the collations of the server and the ten databases
// explain it: their lines, as the check tells them. "" otherwise.
QString collationTroubleBehind(db::Connection& connection, const std::exception& error);

// One line a shortfall; one whose object `alreadyTold` names is left out.
// "" when nothing is left to tell.
QString shortfallsMessage(const std::vector<ServerShortfall>& shortfalls, const QString& alreadyTold = {});

}  // namespace inhouse
