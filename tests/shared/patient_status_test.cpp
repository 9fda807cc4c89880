#include "station_fixture.h"

#include "platform/db/sql_text.h"
#include "platform/vb/vb.h"

#include <vector>
#include "shared/patient_status.h"

class PatientStatusTest : public StationTest {
protected:
    void SetUp() override {
        StationTest::SetUp();
        hospital.insert("BUILD_FILE..tbCoADmPackage",
                        {{"PackageID", "P01"}, {"Package", "NORMAL DELIVERY PACKAGE"}});
        hospital.insert("BUILD_FILE..tbExecPackageCode",
                        {{"PackageID", "E01"}, {"Description", "EXECUTIVE CHECK-UP A"}});
        TransplantID = DialysisID = QStringLiteral("0");
        TransplantDescription = QStringLiteral("Non_Transplant");
        DialysisDescription = QStringLiteral("None");
    }

    void admit(std::initializer_list<testing_hospital::Hospital::Field> fields) {
        hospital.insert("PATIENT_DATA..tbPatient2", fields);
    }

    // The title after each of two refreshes, as the chart's header reload and
    // the remarks window refresh it.
    std::pair<QString, QString> titlesAfterTwoCalls(const QString& baseTitle) {
        QString title = baseTitle;
        Show_PatientStatus(QStringLiteral("A0001"), title);
        const QString first = title;
        Show_PatientStatus(QStringLiteral("A0001"), title);
        return {first, title};
    }
};

TEST_F(PatientStatusTest, TitleCarriesEachTagOnceHoweverOftenItIsRefreshed) {
    const QString vip = ui::Space(10) + QStringLiteral("( Patient is Tag As VIP PATIENT )");
    const QString senior = QStringLiteral(" ( Patient is Senior Citizen )");
    const QString package = QStringLiteral("Executive Package Type : NORMAL DELIVERY PACKAGE");
    const struct {
        const char* name;
        std::vector<testing_hospital::Hospital::Field> admission;
        QString base;
        QString expected;
    } cases[] = {
        {"VIP senior",
         {{"VIP", true}, {"SeniorCitizen", true}},
         "Clinical Procedure",
         "Clinical Procedure" + vip + senior},
        {"VIP with admission package",
         {{"VIP", true}, {"PackageID", "P01"}},
         "Clinical Procedure",
         "Clinical Procedure" + vip + package},
        {"all three on the package base title",
         {{"VIP", true}, {"SeniorCitizen", true}, {"PackageID", "P01"}},
         "Package Type : NORMAL DELIVERY PACKAGE",
         "Package Type : NORMAL DELIVERY PACKAGE" + vip + senior + package},
        {"executive package replaces the title",
         {{"PackageID", "E01"}, {"VIP", true}},
         "Clinical Procedure",
         "Executive Package Type : EXECUTIVE CHECK-UP A" + vip},
        {"no tags", {}, "Clinical Procedure ", "Clinical Procedure"},
    };
    for (const auto& c : cases) {
        connection().execute("DELETE FROM PATIENT_DATA..tbPatient2");
        hospital.insert("PATIENT_DATA..tbPatient2", {{"IDNum", "A0001"}});
        for (const auto& [column, value] : c.admission)
            hospital.connection().backend().execute(
                QStringLiteral("UPDATE PATIENT_DATA..tbPatient2 SET %1 = %2")
                    .arg(column, db::sqlLiteral(value)));
        const auto [first, second] = titlesAfterTwoCalls(c.base);
        EXPECT_EQ(first, c.expected) << c.name;
        EXPECT_EQ(second, c.expected) << c.name;
    }
}

TEST_F(PatientStatusTest, TransplantAndDialysisAreDescribedOnlyForKnownIds) {
    const struct {
        const char* transplant;
        const char* dialysis;
        const char* transplantDescription;
        const char* dialysisDescription;
    } cases[] = {{"1", "2", "Transplant", "Post-Dialysis"},
                 {"0", "1", "Non_Transplant", "Pre-Dialysis"},
                 {"2", "0", "Non_Transplant", "None"},  // "2" keeps the earlier description
                 {"1", "9", "Transplant", "None"}};
    admit({{"IDNum", "A0001"}});
    for (const auto& c : cases) {
        connection().execute(QStringLiteral("UPDATE PATIENT_DATA..tbPatient2 SET transplantID = '%1', "
                                            "dialysisID = '%2'")
                                 .arg(QLatin1String(c.transplant), QLatin1String(c.dialysis)));
        QString title = QStringLiteral("Clinical Procedure");
        Show_PatientStatus(QStringLiteral("A0001"), title);
        EXPECT_EQ(TransplantID, c.transplant);
        EXPECT_EQ(DialysisID, c.dialysis);
        EXPECT_EQ(TransplantDescription, c.transplantDescription) << c.transplant;
        EXPECT_EQ(DialysisDescription, c.dialysisDescription) << c.dialysis;
    }
}

TEST_F(PatientStatusTest, NullIdsReadAsNone) {
    admit({{"IDNum", "A0001"}});
    TransplantID = DialysisID = QStringLiteral("1");
    QString title = QStringLiteral("Clinical Procedure");
    Show_PatientStatus(QStringLiteral("A0001"), title);
    EXPECT_EQ(TransplantID, "0");
    EXPECT_EQ(DialysisID, "0");
}

TEST_F(PatientStatusTest, AdmissionWithoutItsRowChangesNothing) {
    TransplantID = QStringLiteral("1");
    DialysisID = QStringLiteral("2");
    TransplantDescription = QStringLiteral("Transplant");
    DialysisDescription = QStringLiteral("Post-Dialysis");
    QString title = QStringLiteral("Clinical Procedure");
    Show_PatientStatus(QStringLiteral("A0404"), title);
    EXPECT_EQ(title, "Clinical Procedure");
    EXPECT_EQ(TransplantID, "1");
    EXPECT_EQ(DialysisID, "2");
    EXPECT_EQ(TransplantDescription, "Transplant");
    EXPECT_EQ(DialysisDescription, "Post-Dialysis");
}

TEST_F(PatientStatusTest, SavedValuesAreReadBackByTheNextRefresh) {
    admit({{"IDNum", "A0001"}});
    TransplantID = QStringLiteral("1");
    DialysisID = QStringLiteral("1");
    Save_OtherInfo(QStringLiteral("A0001"));
    EXPECT_EQ(sent().last(), "STATION..sp_Nurse_Update_OtherInfo 'A0001','1','1','I'");
    TransplantID = DialysisID = QStringLiteral("0");
    QString title = QStringLiteral("Clinical Procedure");
    Show_PatientStatus(QStringLiteral("A0001"), title);
    EXPECT_EQ(TransplantDescription, "Transplant");
    EXPECT_EQ(DialysisDescription, "Pre-Dialysis");
}
