#include "kept_copy_fixture.h"

#include <optional>

namespace {

// The list of billed stays answers from its own copy of the stays in name
// order; after every kind of write that copy must give what the plain join
// of admissions and patients gives.
class ReceivableListTest : public KeptCopyTest {
protected:
    void SetUp() override {
        KeptCopyTest::SetUp();
        patient("H1", "SANTOS", "ANA");
        patient("H2", "santos", "ANA");  // alike under the server's collation: number decides
        patient("H3", "REYES", "LUZ");
        stay("A1", "H1", -30, 10);
        stay("A2", "H2", -30, 10);
        stay("A3", "H1", -90, 80);
        stay("A4", "H3", -5, {});   // not billed
        stay("A5", "H9", -20, 15);  // billed, its patient not yet on file
    }

    void patient(const QString& hospNum, const QString& last, const QString& first) {
        hospital.insert(
            "PATIENT_DATA..tbMaster",
            {{"HospNum", hospNum}, {"LastName", last}, {"FirstName", first}, {"MiddleName", "M"}});
    }
    // Admitted `admitted` days from now, billed `billed` days after (none when empty).
    void stay(const QString& idNum, const QString& hospNum, int admitted, std::optional<int> billed) {
        hospital.insert(
            "PATIENT_DATA..tbPatient",
            {{"IDNum", idNum},
             {"HospNum", hospNum},
             {"AdmDate", kServerNow.addDays(admitted)},
             {"BillingDate", billed ? db::Value(kServerNow.addDays(admitted + *billed)) : db::Value()}});
    }

    // The stays as the join gives them and as the list shows them: numbers,
    // the name's parts (or the name as listed) and the three dates, in order.
    QStringList joined(const QString& lastName) {
        return rows(
            QStringLiteral("SELECT P.HospNum, P.IDNum, M.LastName + ', ' + M.FirstName + ' ' + "
                           "M.MiddleName, P.AdmDate, P.DischDate, P.BillingDate FROM "
                           "PATIENT_DATA..tbPatient P INNER JOIN PATIENT_DATA..tbMaster M ON M.HospNum "
                           "= P.HospNum WHERE P.BillingDate IS NOT NULL AND M.LastName LIKE '%1%' "
                           "ORDER BY M.LastName, M.FirstName, P.AdmDate, P.IDNum")
                .arg(lastName));
    }
    QStringList listed(const QString& lastName) {
        return rows(QStringLiteral("STATION..sp_Get_Recievable_NIRAPatient 'A','%1','',''").arg(lastName));
    }
    void expectListAsJoined(const char* after) {
        for (const QString& last : {QString(), QStringLiteral("SAN")}) {
            EXPECT_EQ(listed(last), joined(last)) << after << ", last name '" << last.toStdString() << "'";
        }
    }
};

TEST_F(ReceivableListTest, EveryWriteToStaysOrPatientsShowsInTheList) {
    expectListAsJoined("as admitted");
    EXPECT_EQ(listed(QString()).size(), 3);

    const struct {
        const char* what;
        const char* sql;
    } writes[] = {
        {"a new billed admission",
         "INSERT INTO PATIENT_DATA..tbPatient (IDNum, HospNum, AdmDate, BillingDate) "
         "VALUES ('A6', 'H3', '2026-11-01', '2026-11-20')"},
        {"a billing date set",
         "UPDATE PATIENT_DATA..tbPatient SET BillingDate = '2026-12-10' WHERE IDNum = 'A4'"},
        {"a billing date cleared",
         "UPDATE PATIENT_DATA..tbPatient SET BillingDate = NULL WHERE IDNum = 'A1'"},
        {"a discharge date changed",
         "UPDATE PATIENT_DATA..tbPatient SET DischDate = '2026-12-01' WHERE IDNum = 'A3'"},
        {"an admission date changed",
         "UPDATE PATIENT_DATA..tbPatient SET AdmDate = '2020-01-01' WHERE IDNum = 'A2'"},
        {"an admission moved to another patient",
         "UPDATE PATIENT_DATA..tbPatient SET HospNum = 'H2' WHERE IDNum = 'A3'"},
        {"an admission renumbered", "UPDATE PATIENT_DATA..tbPatient SET IDNum = 'A0' WHERE IDNum = 'A2'"},
        {"a name changed",
         "UPDATE PATIENT_DATA..tbMaster SET LastName = 'SANTIAGO', MiddleName = 'X' WHERE HospNum = 'H2'"},
        {"a first name changed", "UPDATE PATIENT_DATA..tbMaster SET FirstName = 'AAA' WHERE HospNum = 'H1'"},
        {"the missing patient put on file",
         "INSERT INTO PATIENT_DATA..tbMaster (HospNum, LastName, FirstName, "
         "MiddleName) VALUES ('h9', 'SANCHEZ', 'BEA', 'C')"},
        {"a patient renumbered", "UPDATE PATIENT_DATA..tbMaster SET HospNum = 'H7' WHERE HospNum = 'H3'"},
        {"a patient renumbered back",
         "UPDATE PATIENT_DATA..tbMaster SET HospNum = 'H3' WHERE HospNum = 'H7'"},
        {"an admission deleted", "DELETE FROM PATIENT_DATA..tbPatient WHERE IDNum = 'A6'"},
        {"a patient deleted", "DELETE FROM PATIENT_DATA..tbMaster WHERE HospNum = 'H1'"},
    };
    for (const auto& w : writes) {
        exec(QString::fromLatin1(w.sql));
        expectListAsJoined(w.what);
    }
    EXPECT_EQ(listed(QString()).size(), 4);
}

// A data set made before the copy existed gets it filled when opened.
TEST_F(ReceivableListTest, AnOlderDataSetGetsTheCopyOnOpening) {
    const QStringList before = joined(QString());
    forgetCopy(QStringLiteral("BilledStay_"), QStringLiteral("tbBilledStay"));
    ASSERT_TRUE(listed(QString()).isEmpty());

    reopen();
    EXPECT_EQ(listed(QString()), before);
    exec(QStringLiteral("UPDATE PATIENT_DATA..tbMaster SET LastName = 'SANTA' WHERE HospNum = 'H1'"));
    EXPECT_EQ(listed(QString()), joined(QString())) << "kept true after";
}

}  // namespace
