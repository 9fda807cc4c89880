// The scheduling database's procedures: a day's bookings, a request saved,
// listed and revoked.
#include "hospital/hospital_fixture.h"

#include "platform/db/error.h"
#include "platform/db/recordset.h"

using OrScheduleProcedures = HospitalTest;

TEST_F(OrScheduleProcedures, ADaysBookingsAreThoseStartingThatDay) {
    // The day runs from its midnight up to, but not including, the next one: 00:00 and 23:59 on
    // the 12th count, 23:00 on the 11th and 00:00 on the 13th do not, which leaves 2.
    for (const char* start :
         {"2026-12-11 23:00:00", "2026-12-12 00:00:00", "2026-12-12 23:59:00", "2026-12-13 00:00:00"})
        hospital.insert("SCHEDULE..tbORSchedule",
                        {{"RoomName", "OR 1"}, {"StartTime", start}, {"Length", 30}});
    // The blank after the year is part of the argument and must not stop the date from being read.
    db::Recordset day = connection().execute("SCHEDULE..sp_Get_ORSCHEDULE '12/12/2026 '");
    EXPECT_EQ(day.recordCount(), 2);
    EXPECT_EQ(day.fieldName(0), "RoomName");
    EXPECT_EQ(day.fieldName(4), "CategoryName");
    // The same day written year first is refused with an error, not answered with an empty list.
    EXPECT_THROW(connection().execute("SCHEDULE..sp_Get_ORSCHEDULE '2026-12-12'"), db::Error);
}

TEST_F(OrScheduleProcedures, ASavedRequestIsPendingAndListedWithTheRevokeKeysSixthAndSeventh) {
    hospital.insert("PATIENT_DATA..tbMaster",
                    {{"HospNum", "H1"}, {"LastName", "SANTOS"}, {"FirstName", "ANA"}});
    // The doubled quote is one quote inside an SQL literal, so the remark is stored as "it's
    // urgent"; 1:00 PM must come back as 13:00.
    connection().execute(
        "SCHEDULE..sp_Save_RequestORSchedule '12/13/2026 1:00:00 PM','details','12/13/2026 1:00:00 "
        "PM','A1','N01',"
        "'OR001','D01','','H1','TLM','it''s urgent'");
    EXPECT_EQ(hospital.value("SCHEDULE..tbORScheduleRequest", "StartTime").toDateTime(),
              QDateTime(QDate(2026, 12, 13), QTime(13, 0)));
    EXPECT_EQ(hospital.value("SCHEDULE..tbORScheduleRequest", "Remarks").toString(), "it's urgent");
    db::Recordset list = connection().execute("SCHEDULE..sp_ListORSchedule_Request 'TLM'");
    ASSERT_EQ(list.recordCount(), 1);
    // The request holds just the hospital number H1; the name comes from the patient's row in
    // tbMaster.
    EXPECT_EQ(list[0].toString(), "SANTOS, ANA");
    // Positions count from zero. A column added before these two would shift them for a reader
    // that takes them by number.
    EXPECT_EQ(list[6].toString(), "A1");
    EXPECT_EQ(list[7].toString(), "Pending");
    EXPECT_EQ(connection().execute("SCHEDULE..sp_ListORSchedule_Request 'SIC'").recordCount(), 0);
    // A date that cannot be read makes the save throw, and the count below shows that no second
    // row was left behind.
    EXPECT_THROW(
        connection().execute("SCHEDULE..sp_Save_RequestORSchedule 'tomorrow','d','tomorrow','A1','N01',"
                             "'','','','H1','TLM',''"),
        db::Error);
    EXPECT_EQ(hospital.count("SCHEDULE..tbORScheduleRequest"), 1);
}

TEST_F(OrScheduleProcedures, OnlyAPendingRequestOfTheAdmissionIsRevoked) {
    // The inserts give no RequestNum; the table numbers the rows from 1, so 1 is pending, 2
    // confirmed and 3 revoked.
    for (const char* status : {"Pending", "Confirmed", "Revoked"})
        hospital.insert("SCHEDULE..tbORScheduleRequest",
                        {{"IDNum", "A1"}, {"Status", status}, {"StationID", "TLM"}});
    // Request 1 belongs to A1. Keys that do not go together change nothing and raise no error,
    // unlike the refusals further down.
    connection().execute(
        "SCHEDULE..sp_Revoke_ORSchedule_Request '1','A2','N01'");  // another admission's keys
    EXPECT_EQ(hospital.value("SCHEDULE..tbORScheduleRequest", "Status", "RequestNum = 1").toString(),
              "Pending");
    connection().execute("SCHEDULE..sp_Revoke_ORSchedule_Request '1','A1','N01'");
    EXPECT_EQ(hospital.value("SCHEDULE..tbORScheduleRequest", "Status", "RequestNum = 1").toString(),
              "Revoked");
    EXPECT_FALSE(hospital.value("SCHEDULE..tbORScheduleRequest", "RevokeDate", "RequestNum = 1").isNull());
    // Request 1 was revoked just above, so asking again throws, as it does for the confirmed
    // request 2 and for request 3, revoked from the start.
    for (const char* key : {"1", "2", "3"})
        EXPECT_THROW(
            connection().execute(QStringLiteral("SCHEDULE..sp_Revoke_ORSchedule_Request '%1','A1','N01'")
                                     .arg(QLatin1String(key))),
            db::Error)
            << key;
    EXPECT_EQ(hospital.value("SCHEDULE..tbORScheduleRequest", "Status", "RequestNum = 2").toString(),
              "Confirmed");
}
