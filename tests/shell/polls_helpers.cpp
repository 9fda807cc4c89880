/*
 * Starts the main window, loads the genie and fixes the work area's width before a test body runs,
 * then offers small inserts that build the rows a poll's question looks for. The notice, transfer
 * and slip rows refer to an admission by IDNum, so the tests call admit first when a row has to be
 * found. Counting sent statements rests on one mark in the statement log, placed after start-up
 * and moved to the log's end by each look.
 */
#include "polls_helpers.h"

#include "shell/polls/announcement.h"

void PollsTest::SetUp() {
    MainWindowTest::SetUp();
    start();
    ASSERT_EQ(startup, mdiOrMenu::Startup::Running);
    window->Agent1.Load(QStringLiteral("genie"), QString());
    // A wide screen's work area (1366 pixels); the offscreen screen's would be exactly 12000 twips.
    shell::polls::SetWorkAreaWidthTwips(20490);
    // Start-up already sends each poll's question once; with the mark behind those statements, a
    // test's first count covers its own ticks only.
    logLooked_ = connection().statementLog().size();
}

void PollsTest::TearDown() {
    shell::polls::SetWorkAreaWidthTwips(0);
    MainWindowTest::TearDown();
}

void PollsTest::admit(const QString& idNum, const QString& hospNum) {
    hospital.insert(QStringLiteral("PATIENT_DATA..tbMaster"),
                    {{QStringLiteral("HospNum"), hospNum},
                     {QStringLiteral("LastName"), QStringLiteral("SANTOS")},
                     {QStringLiteral("FirstName"), QStringLiteral("ANA")}});
    hospital.insert(QStringLiteral("PATIENT_DATA..tbPatient"),
                    {{QStringLiteral("IDNum"), idNum},
                     {QStringLiteral("HospNum"), hospNum},
                     {QStringLiteral("StationID"), QStringLiteral("TLM")},
                     {QStringLiteral("AdmDate"), "2026-12-01 08:00:00"}});
}

void PollsTest::readyForDischarge(const QString& idNum, const QDateTime& goodUpTo) {
    hospital.insert(QStringLiteral("STATION..tbNurseDischargeNotice"),
                    {{QStringLiteral("IDNum"), idNum},
                     {QStringLiteral("RecordStatus"), QStringLiteral("P")},
                     {QStringLiteral("GoodUpTo"), goodUpTo}});
}

// The two stations have to differ: a transfer from TLM to TLM raises no notice.
void PollsTest::pendingTransfer(const QString& idNum) {
    hospital.insert(QStringLiteral("PATIENT_DATA..tbRoom_Transfer_Communication"),
                    {{QStringLiteral("IDNum"), idNum},
                     {QStringLiteral("OriginalStationID"), QStringLiteral("SIC")},
                     {QStringLiteral("DestinationStationID"), QStringLiteral("TLM")}});
}

// An empty status goes in as a default db::Value, not as empty text; that is the slip still to be
// printed.
void PollsTest::claimSlip(const QString& idNum, const QString& status) {
    hospital.insert(QStringLiteral("BILLING..tbBillClaimSlip"),
                    {{QStringLiteral("IDNum"), idNum},
                     {QStringLiteral("StationID"), QStringLiteral("TLM")},
                     {QStringLiteral("status"), status.isEmpty() ? db::Value() : db::Value(status)}});
}

void PollsTest::grantRights(const QString& rights) {
    hospital.insert(QStringLiteral("STATION..tbNurseUserRights"),
                    {{QStringLiteral("EmployeeID"), QStringLiteral("N0107")},
                     {QStringLiteral("EmployeeRights"), rights}});
}

// Compares whole statements, so sql must match the log exactly. The mark moves whatever text was
// asked for: a count of a second statement straight afterwards misses what was sent before the
// first. With the mark at 40 and 43 entries, entries 40 to 42 are compared.
qsizetype PollsTest::sentSinceLastLook(const QString& sql) {
    const QStringList log = connection().statementLog();
    qsizetype count = 0;
    for (qsizetype i = logLooked_; i < log.size(); ++i)
        if (log[i] == sql) ++count;
    logLooked_ = log.size();
    return count;
}
