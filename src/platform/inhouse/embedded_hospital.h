// How the user object reaches the embedded hospital. The program hands it
// these at start-up, so the login opens the hospital's files without the
// in-house objects knowing how the embedded hospital is made.
#pragma once

#include "platform/db/connection.h"

#include <QString>
#include <functional>
#include <memory>

namespace inhouse {

struct EmbeddedHospital {
    // The folder used when the user object's settings name none.
    std::function<QString()> defaultFolder;
    // The folder named for this run, empty when none is: it wins over the one the settings remember.
    std::function<QString()> namedFolder;
    // Opens the hospital in the folder (creating it when missing).
    std::function<std::unique_ptr<db::Connection>(const QString& folder)> open;
    // Why the default folder could not be opened at start, with what to do;
    // empty when it opened. The login shows it instead of the program ending.
    QString startProblem;
    // The hospital as the start opened it, and in which folder: kept for the
    // login, so that the nurse's Enter does not open the same ten files and
    // read their schemas a second time.
    QString startFolder{};
    std::unique_ptr<db::Connection> startConnection{};
};

void setEmbeddedHospital(EmbeddedHospital hospital);
// What was handed over; both functions are empty in a program that handed nothing.
const EmbeddedHospital& embeddedHospital();
// The connection the start opened, handed over once and only for its own
// folder; null otherwise. A login on another folder lets it go.
std::unique_ptr<db::Connection> takeStartConnection(const QString& folder);

}  // namespace inhouse
