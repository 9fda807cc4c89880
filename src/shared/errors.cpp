#include "errors.h"

#include "globals.h"
#include "platform/db/sql_text.h"
#include "platform/inhouse/current_user.h"
#include "text_utilities.h"

void Show_Error(const QString& description) {
    ui::ShowStandardError(description);
}

void Show_Error(const std::exception& error) {
    Show_Error(ErrorDescription(error));
}

void Save_ErrorLog(const QString& moduleName, const QString& userID, const QString& message,
                   const QString& source) {
    CurrentUser->sqlConnection().execute(
        QStringLiteral(
            "Insert Into STATION..tbNurseErrLog(ModuleName,HostName,UserID,ErrMessage,Transdate,ErrSource) "
            "Values(%1,Host_Name(), %2,%3,getdate(),%4)")
            .arg(db::quote(moduleName), db::quote(userID), db::quote(message), db::quote(source)));
}

QString StationLogStatement(const QString& idNum, const QString& remarks, const QString& userID,
                            const QString& stationID) {
    // A remark quoting what the nurse typed (a diagnosis, a reason, a note) can
    // outgrow its column; the row is kept with the remark's beginning.
    constexpr int kRemarksWidth = 1000;
    return QStringLiteral(
               "Insert Into STATION..tbStationLogs(Idnum,Transdate,Remarks,UserID,Hostname,StationID) "
               "Values(%1,GetDate(), %2,%3,Host_Name(),%4)")
        .arg(db::quote(idNum), db::quote(CutToColumn(remarks, kRemarksWidth)), db::quote(userID),
             db::quote(stationID));
}

void Save_StationLog(const QString& idNum, const QString& remarks, const QString& userID,
                     const QString& stationID) {
    try {
        CurrentUser->sqlConnection().execute(StationLogStatement(idNum, remarks, userID, stationID));
    } catch (const std::exception&) {
        // An audit row that cannot be written must not stop the work it records.
    }
}
