// What the discharge and room-transfer windows need on the demo ward: the
// diets' standing remarks, a maintained room kept for the fourth patient,
// the operation of the fifth for the discharge order to show, and a move out
// of the ward to the second floor waiting there.
#include "demo_parts.h"

#include "../native.h"

namespace localdb::demo {

void seedDischarge(sqlite3* db, const QDateTime& today) {
    execNative(db, QStringLiteral("UPDATE BUILD_FILE.tbCoDiet SET Remarks = CASE DietID "
                                  "WHEN 'LSLF' THEN 'NO ADDED SALT, NO FRIED FOOD' "
                                  "WHEN 'DM1800' THEN 'NO SWEETS; SNACK AT 3 PM' "
                                  "WHEN 'RENAL' THEN 'LIMIT FLUIDS TO 1 LITER A DAY' END"));
    // The notices of the ward's first patients, as the chart would have sent them.
    execNative(
        db, QStringLiteral("UPDATE STATION.tbNurseDischargeNotice SET OrderedDate = NoticeDate, "
                           "BillUpTo = date(NoticeDate) || ' 00:00:00.000', FinalDiagnosis = "
                           "'COMMUNITY ACQUIRED PNEUMONIA', MedicalFees = 'DR. VELOSO 3000', "
                           "Remarks = 'FOR HOME MEDICATION', PatientType = 'I' WHERE OrderedDate IS NULL"));
    const std::vector<Admitted> patients = admittedPatients(db, 6);
    if (patients.size() < 6) return;
    insertRows(db, QStringLiteral("STATION.tbNurseMaintainedRoom"),
               {QStringLiteral("IDNum"), QStringLiteral("RoomID"), QStringLiteral("Status"),
                QStringLiteral("StartDate"), QStringLiteral("StationID"), QStringLiteral("RoomRate"),
                QStringLiteral("UserID")},
               {{patients[3].idNum, "205", "A", today.addDays(-2), "SIC", db::Decimal(2500), "N0103"}});
    execNative(db, QStringLiteral("UPDATE PATIENT_DATA.tbPatientHistory SET FinalDiagnosis = "
                                  "'ACUTE APPENDICITIS', Procedures = 'APPENDECTOMY' WHERE IDNum = '%1'")
                       .arg(patients[4].idNum));
    // A move of the sixth patient to room 206 of the second floor, made this morning.
    execNative(db, QStringLiteral(
                       "INSERT INTO PATIENT_DATA.tbRoom_Transfer_Communication (IDNum, HospNum, "
                       "OriginalRoomID, DestinationRoomID, OriginalStationID, DestinationStationID, "
                       "RequestDate, RequestBy, RoomRate) SELECT IDNum, HospNum, RoomID, '206', StationID, "
                       "'SIC', '%2', 'N0103', 1800 FROM PATIENT_DATA.tbPatient WHERE IDNum = '%1'")
                       .arg(patients[5].idNum,
                            today.addSecs(-5400).toString(QStringLiteral("yyyy-MM-dd HH:mm:ss.zzz"))));
    for (const char* table : {"tbPatient", "tbPatient2"})
        execNative(db, QStringLiteral(
                           "UPDATE PATIENT_DATA.%1 SET StationID = 'SIC', RoomID = '206' WHERE IDNum = '%2'")
                           .arg(QLatin1String(table), patients[5].idNum));
}

}  // namespace localdb::demo
