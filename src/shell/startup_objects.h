// The maker's in-house objects of the main window's start-up: made in a
// fixed order, given the program's connection in a fixed chain, released
// in a fixed order at shut-down.
#pragma once

#include <QString>
#include <exception>

namespace shell {

// Objects 1 to 15 (the drug pick list, the patient object, ... the previous
// confinements). False when one could not be made: the program has ended.
bool CreateInhouseObjects();
// Object 16, the patient header of the returns screens; made after the
// diagnosis search got the connection.
bool CreatePatientInfo();
void PrepareCodeSearch();
// Each object in turn takes the connection; the first that refuses stops the
// chain. Returns what the nurse is told then ("" when the whole chain went through).
QString HandOverConnection();
// What the chain told (`refused`), then a line for each other object or
// column the in-house objects need that the server lacks or refuses the
// login; "" when all is well.
QString WithWhatTheServerLacks(const QString& refused);
// The words start-up ends with when it fails: the error's, after the
// collations' trouble when that is behind it.
QString StartupFailure(const std::exception& error);
// The nursing-activity objects are terminated only after a successful login.
void ReleaseInhouseObjects(bool terminateNursingActivity, bool releaseClaimForm);
// The charge-slip list, the issued items and the patient header are never
// released by the shut-down: they went with the process. The process may go
// on here (tests), so they go after everything else.
void ReleaseLeftoverObjects();

}  // namespace shell
