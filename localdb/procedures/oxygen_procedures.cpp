// The oxygen tank of an admission: its opening when the tank line is posted,
// and the pipe-in oxygen charged for the hours it stayed open beyond those
// its opening line charged, worked out when the nurse closes it.
#include "platform/db/sql_text.h"
#include "procedure_helpers.h"
#include "procedures.h"

#include <cmath>

namespace localdb {

namespace {

const QString kStation = QStringLiteral("STATION");

db::ResultSet openTank(db::ProcContext& c) {
    const auto literal = [&](const char* name) { return db::sqlLiteral(c.arg(QString::fromLatin1(name))); };
    c.exec(QStringLiteral(
               "INSERT INTO STATION..tbOpenCloseTank (StationID, HospNum, IDNum, ItemID, OpeningTime, "
               "OpenBy, Status) VALUES (%1, %2, %3, %4, %5, %6, 1)")
               .arg(literal("@StationID"), literal("@HospNum"), literal("@IdNum"), literal("@ItemID"),
                    literal("@OpeningTime"), literal("@UserID")));
    return {};
}

// Every started hour of an open tank is charged at its unit price; the
// opening line paid for the first hours (its quantity). The hours charged here
// are marked as the automatic charge ("AUTO"), which the charge list keeps
// apart from the tank line itself.
db::ResultSet computePipeOxygen(db::ProcContext& c) {
    const db::Value idNum = c.arg(QStringLiteral("@IdNum"));
    const QDateTime now = c.query(QStringLiteral("select getdate() AS Tdate")).rows.at(0).at(0).toDateTime();
    const db::ResultSet tanks = c.query(
        QStringLiteral("SELECT RefNum, HospNum, ItemID, OpeningTime, isnull(Quantity, 0), isnull(Amount, 0), "
                       "StationID FROM STATION..tbOpenCloseTank WHERE IDNum = %1 AND Status = 1")
            .arg(db::sqlLiteral(idNum)));
    for (const auto& tank : tanks.rows) {
        const qint64 seconds = tank[3].toDateTime().secsTo(now);
        const qint64 hours = seconds <= 0 ? 0 : (seconds + 3599) / 3600;
        const qint64 extra = hours - qint64(std::floor(tank[4].toDouble()));
        if (extra <= 0) continue;
        const db::Decimal amount = tank[5].toDecimal() * db::Decimal(int(extra));
        const QString description = db::quote(QStringLiteral("PIPE-IN OXYGEN, %1 HOUR(S) OPEN").arg(extra));
        const QString refNum = db::sqlLiteral(tank[0]), item = db::sqlLiteral(tank[2]),
                      quantity = QString::number(extra), charged = db::sqlLiteral(amount),
                      when = db::sqlLiteral(now), station = db::sqlLiteral(tank[6]);
        c.exec(QStringLiteral("INSERT INTO STATION..tbNurseLogBook (ReferenceNum, IdNum, HospNum, ItemID, "
                              "Description, Quantity, Amount, RequestDate, StationID, RevenueID, RequestBy, "
                              "RecordStatus) VALUES (%1, 'OX', 'AUTO', 'X')")
                   .arg(QStringList{refNum, db::sqlLiteral(idNum), db::sqlLiteral(tank[1]), item, description,
                                    quantity, charged, when, station}
                            .join(QStringLiteral(", "))));
        c.exec(QStringLiteral("INSERT INTO BILLING..tbBillDailyBill (Refnum, IDNum, ItemID, Description, "
                              "Quantity, Amount, TransDate, StationID, RevenueID, UserID) VALUES (%1, 'OX', "
                              "'AUTO')")
                   .arg(QStringList{refNum, db::sqlLiteral(idNum), item, description, quantity, charged, when,
                                    station}
                            .join(QStringLiteral(", "))));
    }
    return {};
}

}  // namespace

void registerOxygenProcedures() {
    auto& registry = db::ProcedureRegistry::instance();
    registry.add(
        {kStation,
         QStringLiteral("sp_OpenCloseTank"),
         {textParam("@StationID"), textParam("@HospNum"), textParam("@IdNum", 15), textParam("@ItemID", 15),
          typedParam("@OpeningTime", db::ParamType::DateTime), textParam("@UserID"), textParam("@Status", 1)},
         openTank});
    registry.add(
        {kStation, QStringLiteral("Nurse_ComputePipeOxygen"), {textParam("@IdNum", 15)}, computePipeOxygen});
}

}  // namespace localdb
