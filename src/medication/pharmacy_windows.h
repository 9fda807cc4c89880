// Hands the chart the openers of the pharmacy menu and the medicine request
// window, and takes from the returns the opener of their window.
#pragma once

#include <QString>
#include <functional>

namespace medication {

void registerPharmacyWindows();

// What the menu's returned-items button sets on the return window before it
// shows it modally.
struct ReturnHandOver {
    bool isCSRMode = false;  // True from the supplies menu
    QString PatientID;       // the admission id
    qint16 ReturnOrAdjustment = 1;
};
using ReturnOpener = std::function<void(const ReturnHandOver&)>;

// The returns hand their window here at start-up; an empty opener takes it away.
void setReturnOpener(ReturnOpener opener);
// Does nothing while no opener is set.
void openReturnWindow(const ReturnHandOver& handOver);

}  // namespace medication
