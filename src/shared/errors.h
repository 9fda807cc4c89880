// The standard error message that ends every error trap, and the two logs
// (errors and the station's audit trail).
#pragma once

#include "platform/ui/error_trap.h"

#include <QString>
#include <exception>

// Runs a handler's body inside the standard error trap (catch, Show_Error,
// return): every handler a nurse can trigger goes through it.
using ui::Trapped;
using ui::TrappedRead;
// What follows a save that has committed: its failure is told as such
// ("The note was saved but the notes could not be read again: ...").
using ui::AfterSave;

// The box every trapped handler ends in: the error's description, a blank
// line and the note to call IT; information icon, title "Notification".
void Show_Error(const QString& description);
void Show_Error(const std::exception& error);
// The description of a caught error: db::Error's server text, else what().
using ui::ErrorDescription;

// One row in STATION..tbNurseErrLog. Throws on failure: its callers are
// already inside their own error path.
void Save_ErrorLog(const QString& moduleName, const QString& userID, const QString& message,
                   const QString& source);

// One row in STATION..tbStationLogs. An audit row must never stop the
// nurse's work, so a failure is passed over silently.
void Save_StationLog(const QString& idNum, const QString& remarks, const QString& userID,
                     const QString& stationID);
// The statement Save_StationLog sends, for a change that must not stand
// without its log row and so writes it inside its own transaction.
QString StationLogStatement(const QString& idNum, const QString& remarks, const QString& userID,
                            const QString& stationID);

// Reads the server's clock into ServerDate. Throws on failure (ServerDate
// then keeps its previous value).
void Get_ServerDate();
