// Oxygen at the station: the oxygen services, the pipe-in tank item, the
// readings central supply recorded of its PSI tanks, and two tanks of the
// ward, one still open and one closed, so the charge list shows both colours.
#include "demo_parts.h"

#include "platform/db/decimal.h"

namespace localdb::demo {

namespace {

const char* const kTankItem = "OX02";

}  // namespace

void seedOxygen(sqlite3* db, const QDateTime& today) {
    const auto rated = [](const char* code, const char* name, int rate) {
        std::vector<db::Value> row{code, "OX", name, "A"};
        for (int step = 0; step < 8; ++step) row.push_back(db::Decimal(rate));
        return row;
    };
    insertRows(
        db, QStringLiteral("BUILD_FILE.tbCoOtherRevenue"),
        {QStringLiteral("OtherRevenueID"), QStringLiteral("RevenueID"), QStringLiteral("OtherRevenue"),
         QStringLiteral("Status"), QStringLiteral("RateA"), QStringLiteral("RateB"), QStringLiteral("RateC"),
         QStringLiteral("RateD"), QStringLiteral("RateE"), QStringLiteral("RateF"), QStringLiteral("RateG"),
         QStringLiteral("RateH")},
        {rated("OX01", "OXYGEN PER HOUR", 150), rated(kTankItem, "OXYGEN TANK, PIPE-IN (PER HOUR)", 120),
         rated("OX03", "OXYGEN BY PSI (PER 100 PSI)", 60)});
    insertRows(db, QStringLiteral("STATION.tbNurseSetup"),
               {QStringLiteral("Field"), QStringLiteral("value"), QStringLiteral("status")},
               {{"TOLMOXTankItemCode", kTankItem, "1"}, {"PipeOXNoInitialCharge", "0", "1"}});
    // Tank 1001 was used down to 800 PSI; 1003 came back empty (a fresh tank again).
    insertRows(db, QStringLiteral("INVENTORY.tbCSROxygen"),
               {QStringLiteral("ItemID"), QStringLiteral("TankNum"), QStringLiteral("TransDate"),
                QStringLiteral("InitialR"), QStringLiteral("LastR")},
               {{"OX03", "1001", today.addDays(-3), db::Decimal(2200), db::Decimal(1500)},
                {"OX03", "1001", today.addDays(-1), db::Decimal(1500), db::Decimal(800)},
                {"OX03", "1003", today.addDays(-2), db::Decimal(2200), db::Decimal(0)}});

    const std::vector<Admitted> patients = admittedPatients(db, 3);
    if (patients.size() < 3) return;
    struct Tank {
        const Admitted& patient;
        const char* slip;
        int hoursAgo;
        bool open;
    };
    const Tank tanks[] = {{patients[1], "C880301B", 5, true}, {patients[2], "C880302B", 30, false}};
    Rows bill, rows;
    for (const Tank& tank : tanks) {
        const QDateTime opened = today.addSecs(-3600 * tank.hoursAgo);
        bill.push_back({tank.slip, tank.patient.idNum, "OX", kTankItem, "OXYGEN TANK, PIPE-IN (PER HOUR)", 1,
                        db::Decimal(120), opened, "N0102", kStationID});
        rows.push_back({kStationID, tank.patient.hospNum, tank.patient.idNum, kTankItem, opened, "N0102",
                        tank.slip, db::Decimal(1), db::Decimal(120), tank.open ? 1 : 0,
                        tank.open ? db::Value() : db::Value("N0102"),
                        tank.open ? db::Value() : db::Value(opened.addSecs(3600 * 12))});
    }
    insertRows(db, QStringLiteral("BILLING.tbBillDailyBill"),
               {QStringLiteral("Refnum"), QStringLiteral("IDNum"), QStringLiteral("RevenueID"),
                QStringLiteral("ItemID"), QStringLiteral("Description"), QStringLiteral("Quantity"),
                QStringLiteral("Amount"), QStringLiteral("TransDate"), QStringLiteral("UserID"),
                QStringLiteral("StationID")},
               bill);
    insertRows(db, QStringLiteral("STATION.tbOpenCloseTank"),
               {QStringLiteral("StationID"), QStringLiteral("HospNum"), QStringLiteral("IDNum"),
                QStringLiteral("ItemID"), QStringLiteral("OpeningTime"), QStringLiteral("OpenBy"),
                QStringLiteral("RefNum"), QStringLiteral("Quantity"), QStringLiteral("Amount"),
                QStringLiteral("Status"), QStringLiteral("CloseBy"), QStringLiteral("ClosingTime")},
               rows);
}

}  // namespace localdb::demo
