#include "station_fixture.h"

#include "platform/db/error.h"
#include "platform/db/server_clock.h"

using ErrorsAndLogsTest = StationTest;

TEST_F(ErrorsAndLogsTest, StandardErrorMessageKeepsTheDescriptionsLineBreaks) {
    const char* descriptions[] = {"Timeout expired", "Line one\nLine two", ""};
    for (const char* description : descriptions) {
        const QString text = QString::fromUtf8(description);
        ui::Script boxes{{text + QStringLiteral("\n\nPlease notify your IT department."), ui::vbInformation,
                          QStringLiteral("Notification")}};
        Show_Error(db::Error(text));
        EXPECT_TRUE(boxes.allShown()) << description;
    }
}

TEST_F(ErrorsAndLogsTest, ErrorLogStoresTheMessageWithItsApostrophes) {
    connection().clearStatementLog();
    Save_ErrorLog(QStringLiteral("Zerith Nurse"), QStringLiteral("N0101"), QStringLiteral("Can't read 'S2'"),
                  QStringLiteral("CheckRegulatedDrug (fn)"));
    ASSERT_EQ(sent().size(), 1);
    EXPECT_EQ(sent().front(),
              "Insert Into STATION..tbNurseErrLog(ModuleName,HostName,UserID,ErrMessage,Transdate,ErrSource) "
              "Values('Zerith Nurse',Host_Name(), 'N0101','Can''t read ''S2''',getdate(),'CheckRegulatedDrug "
              "(fn)')");
    EXPECT_EQ(hospital.value("STATION..tbNurseErrLog", "ErrMessage").toString(), "Can't read 'S2'");
    EXPECT_EQ(hospital.value("STATION..tbNurseErrLog", "Transdate").toDateTime(), kServerNow);
}

TEST_F(ErrorsAndLogsTest, ErrorLogPassesItsFailureToTheCaller) {
    connection().failStatement(1, db::Error(QStringLiteral("Connection lost")));
    EXPECT_THROW(Save_ErrorLog("Zerith Nurse", "N0101", "x", "y"), db::Error);
}

TEST_F(ErrorsAndLogsTest, StationLogWritesARemarkHoldingAnApostrophe) {
    Save_StationLog(QStringLiteral("A0001"), QStringLiteral("DELETED NURSE NOTES: patient's fever"),
                    QStringLiteral("N0103"), CurrentStationID);
    EXPECT_EQ(hospital.count("STATION..tbStationLogs"), 1);
    EXPECT_EQ(hospital.value("STATION..tbStationLogs", "Remarks").toString(),
              "DELETED NURSE NOTES: patient's fever");
    EXPECT_EQ(hospital.value("STATION..tbStationLogs", "StationID").toString(), "TLM");
}

TEST_F(ErrorsAndLogsTest, StationLogFailureIsSilent) {
    connection().failStatement(1, db::Error(QStringLiteral("Connection lost")));
    ui::Script noBoxes;
    EXPECT_NO_THROW(Save_StationLog("A0001", "PRINT ANTIBIOTIC:R0001", "N0103", "TLM"));
    EXPECT_EQ(hospital.count("STATION..tbStationLogs"), 0);
    EXPECT_TRUE(noBoxes.shown().empty());
}

TEST_F(ErrorsAndLogsTest, ServerDateComesFromTheServerAndSurvivesAFailedRead) {
    ServerDate = QDateTime();
    Get_ServerDate();
    EXPECT_EQ(ServerDate, kServerNow);

    db::ServerClock::setFixed(kServerNow.addSecs(90));
    Get_ServerDate();
    EXPECT_EQ(ServerDate, kServerNow.addSecs(90));

    connection().failStatement(1, db::Error(QStringLiteral("Connection lost")));
    EXPECT_THROW(Get_ServerDate(), db::Error);
    EXPECT_EQ(ServerDate, kServerNow.addSecs(90));
}
