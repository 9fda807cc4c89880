// What the charge screens price with: accounts-receivable codes per unit and
// kind, package rates, and the dialysis ward's case-rate items.
#include "demo_parts.h"

namespace localdb::demo {

namespace {

void seedARCodes(sqlite3* db) {
    Rows rows;
    // The units and kinds the charge, receivable and assessment screens ask for.
    const std::pair<const char*, const char*> uses[] = {
        {"ICU", "1"}, {"ICU", "2"}, {"ICU", "3"}, {"SU", "2"}, {"ERM", "1"}};
    for (const char* department : {"SU", "OX", "MD", "OR", "IC", "PH", "CS"})
        for (const auto& [unit, kind] : uses)
            rows.push_back({department, unit, kind,
                            QStringLiteral("%1-%2%3").arg(QLatin1String(department), QLatin1String(unit),
                                                          QLatin1String(kind))});
    insertRows(db, QStringLiteral("STATION.tbNurseARCodes"),
               {QStringLiteral("RevenueID"), QStringLiteral("Unit"), QStringLiteral("Kind"),
                QStringLiteral("ARCode")},
               rows);
}

void seedPackageRates(sqlite3* db) {
    insertRows(
        db, QStringLiteral("INVENTORY.tbInvPackage"),
        {QStringLiteral("packageid"), QStringLiteral("Description"), QStringLiteral("RateA"),
         QStringLiteral("RateB"), QStringLiteral("RateC"), QStringLiteral("RateD"), QStringLiteral("RateE")},
        {{"IVSETP", "IV INSERTION SET PACKAGE", db::Decimal(850), db::Decimal(800), db::Decimal(750),
          db::Decimal(700), db::Decimal(650)},
         {"WOUNDP", "WOUND DRESSING PACKAGE", db::Decimal::fromUnits(5005000), db::Decimal(480),
          db::Decimal(460), db::Decimal(440), db::Decimal(420)}});
}

void seedCaseRateItems(sqlite3* db) {
    insertRows(db, QStringLiteral("CAPD.tbcapdware_Invent"),
               {QStringLiteral("ItemID"), QStringLiteral("TransType")},
               {{"PH0005", "ZPACKAGE AND CASERATE"}});
}

}  // namespace

void seedPricing(sqlite3* db) {
    seedARCodes(db);
    seedPackageRates(db);
    seedCaseRateItems(db);
}

}  // namespace localdb::demo
