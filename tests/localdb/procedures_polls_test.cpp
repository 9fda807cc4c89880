// What the main window's polls ask: which rows count as waiting for the ward.
#include "hospital/hospital_fixture.h"

namespace {

// Starts each test with two patients in house on ward TLM and one on SIC, so that a poll which
// forgets to filter by ward returns B0001 and fails. The ward's id (TLM) and code (TOLM) differ on
// purpose: some polls are asked by the one and some by the other.
class PollProcedureTest : public HospitalTest {
protected:
    void SetUp() override {
        HospitalTest::SetUp();
        hospital.insert("BUILD_FILE..tbCoStation", {{"StationID", "TLM"}, {"StationCode", "TOLM"}});
        admit("A0001", "TLM");
        admit("A0002", "TLM");
        admit("B0001", "SIC");
    }
    // Puts a patient on a ward. Without a discharge date DischDate is stored as null, which is
    // what in house means here. The hospital number comes from the admission's, A0001 giving
    // H0001; B0001 has no A and keeps its own.
    void admit(const char* idNum, const char* station, const QVariant& discharged = QVariant()) {
        hospital.insert(
            "PATIENT_DATA..tbPatient",
            {{"IDNum", idNum},
             {"HospNum", QString(idNum).replace('A', 'H')},
             {"StationID", station},
             {"DischDate", discharged.isNull() ? db::Value() : db::Value(discharged.toDateTime())}});
    }
    // Collects one column in the order the rows arrive, so comparing the list also checks the
    // procedure's sorting.
    QStringList ids(const QString& call, const QString& column = "IDNum") {
        QStringList found;
        for (db::Recordset rs = connection().execute(call); !rs.eof(); rs.moveNext())
            found << rs[column].toString();
        return found;
    }
};

TEST_F(PollProcedureTest, DischargeListHoldsPrintedNoticesOfTheWardTheLongestWaitingFirst) {
    hospital.insert("STATION..tbNurseDischargeNotice",
                    {{"IDNum", "A0001"}, {"RecordStatus", "P"}, {"GoodUpTo", kServerNow.addSecs(-600)}});
    hospital.insert("STATION..tbNurseDischargeNotice",
                    {{"IDNum", "A0002"}, {"RecordStatus", "P"}, {"GoodUpTo", kServerNow.addSecs(-3600)}});
    hospital.insert("STATION..tbNurseDischargeNotice", {{"IDNum", "B0001"}, {"RecordStatus", "P"}});
    // A0002's time passed an hour ago and A0001's ten minutes ago, so the earlier GoodUpTo leads
    // although it was inserted second.
    EXPECT_EQ(ids("Station..sp_Nurse_Get_Patient_ForDischarge 'TLM'"), QStringList({"A0002", "A0001"}));
    db::Recordset first = connection().execute("Station..sp_Nurse_Get_Patient_ForDischarge 'TLM'");
    EXPECT_EQ(first["Good Up To"].toDateTime(), kServerNow.addSecs(-3600));
}

// One notice fails on its status (F, not P), the other on its patient, who was discharged
// yesterday though the notice is printed.
TEST_F(PollProcedureTest, NoticesNotYetPrintedOrOfPatientsGoneAreNotReadyForDischarge) {
    admit("A0003", "TLM", kServerNow.addDays(-1));
    hospital.insert("STATION..tbNurseDischargeNotice", {{"IDNum", "A0001"}, {"RecordStatus", "F"}});
    hospital.insert("STATION..tbNurseDischargeNotice", {{"IDNum", "A0003"}, {"RecordStatus", "P"}});
    EXPECT_TRUE(ids("Station..sp_Nurse_Get_Patient_ForDischarge 'TLM'").isEmpty());
}

TEST_F(PollProcedureTest, ClaimSlipsWaitUntilTheWardPrintsThem) {
    hospital.insert("BILLING..tbBillClaimSlip", {{"IDNum", "A0001"}, {"HospNum", "H0001"}, {"status", "P"}});
    hospital.insert("BILLING..tbBillClaimSlip", {{"IDNum", "A0002"}, {"HospNum", "H0002"}});
    hospital.insert("BILLING..tbBillClaimSlip", {{"IDNum", "B0001"}, {"HospNum", "H0003"}});
    // This slip has no admission on file and is listed by the station it carries itself; the
    // others name no station and are placed by their patient's ward.
    hospital.insert("BILLING..tbBillClaimSlip", {{"IDNum", "X0001"}, {"StationID", "TLM"}});
    EXPECT_EQ(ids("Station..sp_Nurse_Get_Patient_ClaimSlip 'TLM'"), QStringList({"A0002", "X0001"}));
}

// Four cases: F counts, a blank status does not, and of the two printed notices the one discharged
// an hour ago still shows while yesterday's is gone.
TEST_F(PollProcedureTest, InstructionsListThePatientsOnTheirWayOutAndThoseGoneToday) {
    admit("A0003", "TLM", kServerNow.addSecs(-3600));
    admit("A0004", "TLM", kServerNow.addDays(-1));
    // The first element names the pair type; the bare braces after it convert to that type.
    for (const auto& [id, status] : {std::pair{"A0001", "F"}, {"A0002", ""}, {"A0003", "P"}, {"A0004", "P"}})
        hospital.insert("STATION..tbNurseDischargeNotice", {{"IDNum", id}, {"RecordStatus", status}});
    const QString call = "Station..sp_Nurse_Get_Patient_ForDischargeInstructions_MedicationSheet 'TOLM'";
    EXPECT_EQ(ids(call), QStringList({"A0001", "A0003"}));
}

TEST_F(PollProcedureTest, RoomTransferNoticesAreThoseSentToTheWardAndNotAnswered) {
    // An empty status is stored as null, the state of a notice nobody has answered.
    const auto transfer = [&](const char* id, const char* from, const char* to, const char* status) {
        hospital.insert("PATIENT_DATA..tbRoom_Transfer_Communication",
                        {{"IDNum", id},
                         {"OriginalStationID", from},
                         {"DestinationStationID", to},
                         {"RecordStatus", *status ? db::Value(status) : db::Value()}});
    };
    transfer("A0001", "SIC", "TLM", "");
    transfer("A0002", "SIC", "TLM", "C");
    // A move within the same ward has TLM as its destination and no answer, and still must not be
    // listed.
    transfer("A0002", "TLM", "TLM", "");
    transfer("B0001", "TLM", "SIC", "");
    EXPECT_EQ(ids("STATION..sp_Nurse_Process_Pending_NotificationOfRoomTransfer 'TLM'"),
              QStringList({"A0001"}));
}

}  // namespace
