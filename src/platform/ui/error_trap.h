// The standard error message and the one trap every handler a nurse can
// trigger runs in: catch, show the message, return. A failure never ends the
// program unless the caller says so.
#pragma once

#include <QString>
#include <exception>

namespace ui {

// The error's description, a blank line and the note to call IT;
// information icon, title "Notification".
void ShowStandardError(const QString& description);
// The description of a caught error: db::Error's server text, else what().
QString ErrorDescription(const std::exception& error);

// Runs a handler's body inside the standard error trap; false when it was trapped.
template <class Body>
bool Trapped(Body&& body) {
    try {
        body();
        return true;
    } catch (const std::exception& error) {
        ShowStandardError(ErrorDescription(error));
        return false;
    }
}

// What follows a save that has committed (the lists read again, the form reset, a
// form or slip written). A failure there cannot undo the save, so the nurse is
// told what stands, "<what was saved> but <what failed>: <error>", never the
// message of a failed save, and the caller carries on as after a save.
void ShowAfterSaveError(const QString& whatStands, const QString& description);

// Runs what follows a committed save; false when it failed (and was told).
template <class Body>
bool AfterSave(const QString& whatStands, Body&& body) {
    try {
        body();
        return true;
    } catch (const std::exception& error) {
        ShowAfterSaveError(whatStands, ErrorDescription(error));
        return false;
    }
}

}  // namespace ui
