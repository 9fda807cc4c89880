// The request object's vital-sign list, read through the program's connection.
#include "platform/db/error.h"
#include "platform/inhouse/current_user.h"
#include "platform/inhouse/nursing_activity.h"

#include "hospital/hospital_fixture.h"

namespace {

class NursingRequests : public HospitalTest {
protected:
    void SetUp() override {
        HospitalTest::SetUp();
        user.adoptConnection(connection(), "N0101", "ROSALINDA S. MACAPAGAL", "RSM");
        hospital.insert("STATION..tbNurseUsers",
                        {{"EmployeeID", "N0101"}, {"LastName", "MACAPAGAL"}, {"FirstName", "ROSALINDA"}});
    }
    void reading(const char* when, const char* pressure, const char* code) {
        hospital.insert("STATION..tbNurseVitalSigns", {{"IDNum", "A0001"},
                                                       {"Transdate", when},
                                                       {"BloodPressure", pressure},
                                                       {"Temperature", "37.1"},
                                                       {"PulseRate", "80"},
                                                       {"RespiratoryRate", "18"},
                                                       {"UserID", "N0101"},
                                                       {"O2Saturation", "99"},
                                                       {"ProfileText", "Every 4 hours"},
                                                       {"ProfileCode", code},
                                                       {"Status", "DONE"}});
    }
    inhouse::clsCurrentuser user;
    inhouse::clsRequest requests;
};

TEST_F(NursingRequests, VitalSignsComeLatestFirstWithTheirTwelveFieldsAndTheNextReadingDue) {
    reading("2026-12-12 06:00:00", "118/76", "4");
    reading("2026-12-12 08:00:00", "120/80", "5");
    reading("2026-12-12 09:00:00", "130/85", "");
    db::Recordset list = requests.GetRequests(connection().ConnectionString(), "A0001", "4");
    ASSERT_EQ(list.recordCount(), 3);
    const QStringList fields{"DATE / TIME", "BLOOD PRESSURE",    "Temperature", "RESPIRATORY RATE",
                             "PULSE RATE",  "Oxygen Saturation", "Encoder",     "ItemID",
                             "Protocol",    "Remarks",           "Remarks2",    "ScheduleTime"};
    for (const QString& field : fields) EXPECT_NO_THROW((void)list[field]) << field.toStdString();
    EXPECT_EQ(list["BLOOD PRESSURE"].toString(), "130/85");
    EXPECT_TRUE(list["ScheduleTime"].isNull()) << "no frequency, no time due";
    list.moveNext();
    EXPECT_EQ(list["Encoder"].toString(), "R. MACAPAGAL") << "short enough for the grid's column";
    EXPECT_EQ(list["RESPIRATORY RATE"].toString(), "18");
    EXPECT_EQ(list["PULSE RATE"].toString(), "80");
    EXPECT_EQ(list["ScheduleTime"].toDateTime(), QDateTime(QDate(2026, 12, 12), QTime(8, 15)));
    list.moveNext();
    EXPECT_EQ(list["ScheduleTime"].toDateTime(), QDateTime(QDate(2026, 12, 12), QTime(10, 0)));
}

TEST_F(NursingRequests, AKindItDoesNotKeepIsAnError) {
    EXPECT_THROW(requests.GetRequests(connection().ConnectionString(), "A0001", "9"), db::Error);
    EXPECT_TRUE(requests.GetRequests(connection().ConnectionString(), "A0404", "4").eof());
}

}  // namespace
