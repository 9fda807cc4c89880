/*
 * Holds the kept copy tbInHouseStay against the join it stands for. The fixture lays down
 * patients, stays and flags; joined() works the list out from the source tables and kept() reads
 * the copy. One test sends a chain of writes and compares the two after each, the other removes
 * the copy and lets reopening the data set fill it again.
 */
#include "kept_copy_fixture.h"
#include "localdb/cash_flags.h"

namespace {

// The patient list reads the admissions in house from their own copy, joined
// with their patients and flags; after every kind of write that copy must
// hold what the plain join gives.
class InHouseStaysTest : public KeptCopyTest {
protected:
    void SetUp() override {
        KeptCopyTest::SetUp();
        patient("H1", "SANTOS");
        patient("H2", "santos");  // alike under the server's collation
        patient("H3", "REYES");
        stay("A1", "H1", "301", {});
        stay("A2", "H2", "302", {});
        stay("A3", "H1", "301", kServerNow.addDays(-40));  // gone long ago
        // H9 has no row in tbMaster, so this stay must appear with NULL names instead of being
        // dropped.
        stay("A4", "H9", "303", {});                       // its patient not yet on file
        // Only A2 gets a flags row; A1 and A4 start in house without one, so both cases are
        // compared from the outset.
        hospital.insert("PATIENT_DATA..tbPatient2", {{"IDNum", "A2"}, {"OkeyLab", false}});
    }

    void patient(const QString& hospNum, const QString& last) {
        hospital.insert(
            "PATIENT_DATA..tbMaster",
            {{"HospNum", hospNum}, {"LastName", last}, {"FirstName", "ANA"}, {"MiddleName", "M"}});
    }
    void stay(const QString& idNum, const QString& hospNum, const QString& room,
              const db::Value& discharged) {
        hospital.insert("PATIENT_DATA..tbPatient", {{"IDNum", idNum},
                                                    {"HospNum", hospNum},
                                                    {"RoomID", room},
                                                    {"AdmDate", kServerNow.addDays(-3)},
                                                    {"DischDate", discharged}});
    }

    // The reference answer. Outer joins keep a stay whose patient or flags are absent, and the
    // flags come from the expression in cash_flags.h, so the test does not spell out that rule a
    // second time.
    QStringList joined() {
        return rows(
            QStringLiteral(
                "SELECT P.IDNum, P.RoomID, P.HospNum, M.LastName, M.FirstName, M.MiddleName, P.AdmDate, "
                "P.DischDate, P.BillingDate, %1 FROM PATIENT_DATA..tbPatient P LEFT OUTER JOIN "
                "PATIENT_DATA..tbMaster M ON M.HospNum = P.HospNum LEFT OUTER JOIN "
                "PATIENT_DATA..tbPatient2 P2 ON P2.IDNum = P.IDNum WHERE P.DischDate IS NULL "
                "ORDER BY P.IDNum")
                .arg(localdb::cashFlagsExpression(QStringLiteral("P2"))));
    }
    // The columns and their order must match those of joined(), as the rows of the two are
    // compared as they stand.
    QStringList kept() {
        return rows(
            QStringLiteral("SELECT IDNum, RoomID, HospNum, LastName, FirstName, MiddleName, AdmDate, "
                           "DischDate, BillingDate, "
                           "CashFlags FROM PATIENT_DATA..tbInHouseStay ORDER BY IDNum"));
    }
};

TEST_F(InHouseStaysTest, EveryWriteToStaysPatientsOrFlagsShowsInTheCopy) {
    EXPECT_EQ(kept(), joined()) << "as admitted";
    EXPECT_EQ(kept().size(), 3);

    // The order matters, as later writes act on what earlier ones left: A2 becomes A0 before its
    // flags are addressed by that name. In house at first are A1, A2 and A4; A5 is admitted, A1
    // goes, A3 returns, A5 is replaced as discharged and A4 is deleted, which leaves A0 and A3.
    const char* const writes[] = {
        "INSERT INTO PATIENT_DATA..tbPatient (IDNum, HospNum, RoomID, AdmDate) VALUES ('A5', 'H3', '304', "
        "'2026-12-01')",
        "UPDATE PATIENT_DATA..tbPatient SET DischDate = '2026-12-10' WHERE IDNum = 'A1'",
        "UPDATE PATIENT_DATA..tbPatient SET DischDate = NULL WHERE IDNum = 'A3'",
        "UPDATE PATIENT_DATA..tbPatient SET RoomID = '305' WHERE IDNum = 'A2'",
        "UPDATE PATIENT_DATA..tbPatient SET AdmDate = '2020-01-01', BillingDate = '2026-12-11' WHERE IDNum = "
        "'A2'",
        "UPDATE PATIENT_DATA..tbPatient SET HospNum = 'H3' WHERE IDNum = 'A3'",
        "UPDATE PATIENT_DATA..tbPatient SET IDNum = 'A0' WHERE IDNum = 'A2'",
        "INSERT OR REPLACE INTO PATIENT_DATA.tbPatient (IDNum, HospNum, RoomID, DischDate) VALUES ('A5', "
        "'H3', "
        "'304', '2026-12-12')",
        "UPDATE PATIENT_DATA..tbMaster SET LastName = 'SANTIAGO', MiddleName = 'X' WHERE HospNum = 'H2'",
        "INSERT INTO PATIENT_DATA..tbMaster (HospNum, LastName, FirstName) VALUES ('h9', 'CRUZ', 'BEA')",
        "UPDATE PATIENT_DATA..tbMaster SET HospNum = 'H7' WHERE HospNum = 'H3'",
        "DELETE FROM PATIENT_DATA..tbMaster WHERE HospNum = 'H1'",
        "INSERT INTO PATIENT_DATA..tbPatient2 (IDNum, OkeyXray, OkeyNU) VALUES ('A4', 0, 0)",
        "UPDATE PATIENT_DATA..tbPatient2 SET OkeyLab = 1, OkeyPH = 0 WHERE IDNum = 'A0'",
        "UPDATE PATIENT_DATA..tbPatient2 SET IDNum = 'A3' WHERE IDNum = 'A4'",
        "DELETE FROM PATIENT_DATA..tbPatient2 WHERE IDNum = 'A0'",
        "DELETE FROM PATIENT_DATA..tbPatient WHERE IDNum = 'A4'",
    };
    for (const char* write : writes) {
        // A row replaced whole is SQLite's own statement, sent as it stands.
        const QString sql = QString::fromLatin1(write);
        if (sql.startsWith(QLatin1String("INSERT OR REPLACE")))
            localdb::execNative(native(), sql);
        else
            exec(sql);
        // Compared after each write, with the write as the message, so a later one cannot cover up
        // an earlier difference.
        EXPECT_EQ(kept(), joined()) << write;
    }
    EXPECT_EQ(kept().size(), 2);
}

// A data set made before the copy existed gets it filled when opened.
TEST_F(InHouseStaysTest, AnOlderDataSetGetsTheCopyOnOpening) {
    // Taken before the copy is removed, so the refilled copy is held against the state that stood
    // before.
    const QStringList before = joined();
    forgetCopy(QStringLiteral("InHouseStay_"), QStringLiteral("tbInHouseStay"));
    // The copy must really be empty here, or the comparison after reopening would prove nothing
    // about filling it.
    ASSERT_TRUE(kept().isEmpty());

    reopen();
    EXPECT_EQ(kept(), before);
    // A1 is in house under H1, so this rename has to reach the copy: filling it once on opening is
    // not enough.
    exec(QStringLiteral("UPDATE PATIENT_DATA..tbMaster SET LastName = 'SANTA' WHERE HospNum = 'H1'"));
    EXPECT_EQ(kept(), joined()) << "kept true after";
}

}  // namespace
