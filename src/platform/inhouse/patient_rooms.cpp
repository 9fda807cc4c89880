// The patient object's rooms: a room looked up by its id or picked in the
// object's own room search, and the out-patient registration read again.
#include "code_search_kinds.h"
#include "code_search_window.h"
#include "patient_search.h"

#include "platform/db/connection.h"
#include "platform/db/sql_text.h"

namespace inhouse {

namespace {

RoomRecord roomOf(const db::Recordset& rs) {
    RoomRecord room;
    room.RoomID = rs["ResultCode"].toString().trimmed();
    room.RoomRate = rs["RoomRate"].isNull() ? db::Decimal() : rs["RoomRate"].toDecimal();
    room.Station = {rs["StationID"].toString().trimmed(), rs["Station"].toString().trimmed()};
    return room;
}

}  // namespace

bool clsPatientSearch::ValidateRoom(const QString& roomID) {
    db::Connection& db = connection();
    QString id = roomID.trimmed();
    if (id.isEmpty()) {
        CodeSearchRow picked;
        if (!SearchCodes(db, roomCodes(), QString(), QString(), picked)) return false;
        id = picked.value(QStringLiteral("ResultCode")).trimmed();
    }
    const db::Recordset rs = db.execute(exactCodeSql(roomCodes(), id, QString()));
    if (rs.eof()) return false;
    Room = roomOf(rs);
    return true;
}

void clsOutPatient::Refresh() {
    if (connection_ == nullptr || IDNumber.isEmpty()) return;
    OpenOutPatient(IDNumber, HospitalNumber);
}

}  // namespace inhouse
