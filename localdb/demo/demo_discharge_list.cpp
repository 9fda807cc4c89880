// What the discharge list and its neighbours need on the demo ward: the admission
// desk's results and dispositions, the dialysis unit's dialyzers, a second
// patient ready for discharge who is insured and came in today (so the 24-hour
// rule and its F2 override can be seen), and a sheet of discharge instructions.
#include "demo_parts.h"

#include "../native.h"

namespace localdb::demo {

void seedDischargeList(sqlite3* db, const QDateTime& today) {
    insertRows(db, QStringLiteral("PATIENT_DATA.tbAdmResult"),
               {QStringLiteral("ResultID"), QStringLiteral("Result"), QStringLiteral("Status")},
               {{"1", "RECOVERED", true},
                {"2", "IMPROVED", true},
                {"3", "UNIMPROVED", true},
                {"4", "DIED", true},
                {"5", "DIAGNOSIS ONLY", true}});
    insertRows(db, QStringLiteral("PATIENT_DATA.tbAdmDisposition"),
               {QStringLiteral("DispositionID"), QStringLiteral("Disposition"), QStringLiteral("Status")},
               {{"1", "DISCHARGED", true},
                {"2", "TRANSFERRED", true},
                {"3", "ABSCONDED", true},
                {"4", "AUTOPSIED", true},
                {"5", "DAMA/HAMA", true},
                {"6", "HPR", true}});
    insertRows(db, QStringLiteral("HEMODIALYSIS.tbHemoDialyzer"),
               {QStringLiteral("DialyzerID"), QStringLiteral("Description")},
               {{"D01", "FX 60 HIGH FLUX"},
                {"D02", "FX 80 HIGH FLUX"},
                {"D03", "POLYFLUX 14L"},
                {"D04", "REXEED 18S"}});

    const std::vector<Admitted> patients = admittedPatients(db);
    if (patients.size() < 2) return;
    insertRows(db, QStringLiteral("STATION.tbNurseDischargeInstructions"),
               {QStringLiteral("IDNum"), QStringLiteral("Instructions"), QStringLiteral("Medications"),
                QStringLiteral("CheckUpTo"), QStringLiteral("CheckUpInOn"), QStringLiteral("EncodedBy"),
                QStringLiteral("UpdatedBy"), QStringLiteral("Changed"), QStringLiteral("TransDate")},
               {{patients[1].idNum, "Soft diet for three days. Avoid lifting heavy objects.",
                 "CEFUROXIME 500MG TAB, 1 tab twice a day for 7 days", "DR. REYES", "1 week", "N0104",
                 "N0104", false, today.addSecs(-1800)}});
    // The first patient in house since less than a day, beyond the three the notices use.
    for (std::size_t i = 3; i < patients.size(); ++i) {
        if (!patients[i].admitted.isValid() || patients[i].admitted.secsTo(today) >= 20 * 3600) continue;
        execNative(db, QStringLiteral("UPDATE PATIENT_DATA.tbPatient2 SET PHICMember = 1 WHERE IDNum = '%1'")
                           .arg(patients[i].idNum));
        insertRows(
            db, QStringLiteral("STATION.tbNurseDischargeNotice"),
            {QStringLiteral("IDNum"), QStringLiteral("RecordStatus"), QStringLiteral("NoticeDate"),
             QStringLiteral("UserID"), QStringLiteral("StationID"), QStringLiteral("GoodUpTo")},
            {{patients[i].idNum, "P", today.addSecs(-2 * 3600), "N0103", kStationID, today.addSecs(3600)}});
        break;
    }
}

}  // namespace localdb::demo
