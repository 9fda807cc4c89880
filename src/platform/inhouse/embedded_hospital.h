// How the user object reaches the embedded hospital. The program hands it
// these at start-up, so the login opens the hospital's files without the
// in-house objects knowing how the embedded hospital is made.
#pragma once

#include <QString>
#include <functional>
#include <memory>

namespace db {
class Connection;
}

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
};

void setEmbeddedHospital(EmbeddedHospital hospital);
// What was handed over; both functions are empty in a program that handed nothing.
const EmbeddedHospital& embeddedHospital();

}  // namespace inhouse
