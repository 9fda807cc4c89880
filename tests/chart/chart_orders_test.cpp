#include "chart_orders_fixture.h"

#include "chart/exam_pickers.h"
#include "chart/tabs/exam_lines.h"
#include "chart/tabs/order_rules.h"

#include <QLabel>

using chart::OrdersPage;

TEST_F(ChartOrdersTest, ListsShowTheActiveCommonExamsInTheirFixedLayout) {
    frmFinal* chart = open("A0001", "H0001");
    ui::CheckList* lab = chart->lstListLaboratory;
    QStringList labLines;
    for (int i = 0; i < lab->ListCount(); ++i) labLines << lab->List(i);
    const QString blanks5(5, QLatin1Char(' '));
    EXPECT_EQ(labLines,
              QStringList({QStringLiteral("Complete blood count").leftJustified(45) + blanks5 + "LBHEML001",
                           QStringLiteral("Creatinine").leftJustified(45) + blanks5 + "LBCM L004",
                           QStringLiteral("Fasting blood sugar").leftJustified(45) + blanks5 + "LBCM L003",
                           QStringLiteral("Lipid profile").leftJustified(45) + blanks5 + "LBCM L008"}))
        << "sorted by text; not common and inactive exams left out";
    ui::CheckList* xray = chart->lstListXray;
    ASSERT_EQ(xray->ListCount(), 2);
    EXPECT_EQ(xray->List(0), QStringLiteral("Chest pa").leftJustified(45) + blanks5 + "XR X001");
    EXPECT_EQ(xray->List(1), QStringLiteral("Skull aplat").leftJustified(45) + blanks5 + "XR   X2");
    EXPECT_EQ(chart->lstListOthers->List(0),
              QStringLiteral("CT-SCAN") + QString(30, QLatin1Char(' ')) + "CT");
    EXPECT_EQ(ui::forms().get<frmCTfile>()->lstListCT->List(0),
              QStringLiteral("Ct brain plain").leftJustified(45) + blanks5 + "CT  C01");

    chart->Form_Initialize();
    EXPECT_EQ(lab->ListCount(), 4) << "a second reset lists each exam once";
    EXPECT_EQ(ui::forms().get<frmCTfile>()->lstListCT->ListCount(), 1);
    EXPECT_EQ(chart->mshflexOrders->Rows(), 2);
    EXPECT_EQ(chart->mshflexOrders->Cols(), 17);
    EXPECT_TRUE(chart->ordersPage->holdsNoOrders());
}

TEST_F(ChartOrdersTest, ExamLineLayoutKeepsCodeAndSectionAtTheirPlaces) {
    const QString wide = chart::ExamLine(QString(60, QLatin1Char('A')), "PT", "7");
    EXPECT_EQ(wide.size(), 57);
    EXPECT_EQ(wide.left(45), QLatin1Char('A') + QString(44, QLatin1Char('a')));
    EXPECT_EQ(wide.mid(50), QStringLiteral("PT    7"));
    const QString lab = chart::LaboratoryExamLine("urinalysis", "U", "L2");
    const chart::ExamLinePieces pieces = chart::ReadExamLine(lab, true);
    EXPECT_EQ(lab.mid(50), QStringLiteral("LBU    L2"));
    EXPECT_EQ(pieces.description, "Urinalysis");
    EXPECT_EQ(pieces.department, "LB");
    EXPECT_EQ(pieces.section, "U");
    EXPECT_EQ(pieces.code, "L2");
    EXPECT_EQ(pieces.checkCode, "L2");
    EXPECT_EQ(chart::ExamLine(QString(), "US", "U9").left(45), QString(45, QLatin1Char(' ')))
        << "a NULL description counts as blank";
}

// The overview's road: a tick in the x-ray list, the remarks, the price, one row.
TEST_F(ChartOrdersTest, XrayTickRunsItsChecksAndAddsOnePricedRow) {
    frmFinal* chart = open("A0001", "H0001");
    connection().clearStatementLog();
    bool portableShown = false;
    {
        ui::Script boxes{remarks([&](frmRemarks& window) {
            portableShown = !window.chkPortable->isHidden();
            window.chkPortable->setChecked(true);
            window.Option1[1]->setChecked(true);
            window.txtRemarks->setPlainText(QStringLiteral("R/O PNEUMONIA"));
        })};
        click(chart->lstListXray, "X001");
        EXPECT_TRUE(boxes.allShown());
    }
    EXPECT_TRUE(portableShown) << "the portable machine is offered for an x-ray";
    const int line = lineOf(chart->lstListXray, "X001");
    EXPECT_EQ(row(chart, 1),
              QStringList({"XR", "X001", "Chest pa", "1", " 400", "", "Y", "R/O PNEUMONIA", "lstListXray",
                           chart->lstListXray->List(line), QString::number(line), "0", "0", "0", "0", "1"}));
    EXPECT_TRUE(ticked(chart->lstListXray, "X001"));
    const QStringList log = connection().statementLog();
    for (const char* statement : {"STATION..sp_Nurse_Check_ClearedDepartment 'A0001','XR'",
                                  "STATION..Nurse_CheckExamStatus 'A0001','X001','XR'",
                                  "STATION..Nurse_CheckExam_Posted 'A0001','X001','XR'",
                                  "STATION..Nurse_GetExamAmount 'XR','B','X001'"})
        EXPECT_TRUE(log.contains(QString::fromLatin1(statement))) << statement;

    // A second exam goes into a new row, in the order of picking; unticking takes its row out again.
    {
        ui::Script boxes{remarks()};
        click(chart->lstListUltra, "U001");
    }
    EXPECT_EQ(chart->mshflexOrders->Rows(), 3);
    EXPECT_EQ(chart->mshflexOrders->TextMatrix(2, OrdersPage::kCode), "U001");
    EXPECT_EQ(chart->mshflexOrders->TextMatrix(2, OrdersPage::kPortable), "0");
    click(chart->lstListXray, "X001");
    EXPECT_EQ(chart->mshflexOrders->Rows(), 2);
    EXPECT_EQ(chart->mshflexOrders->TextMatrix(1, OrdersPage::kCode), "U001");
}

TEST_F(ChartOrdersTest, RemovingARowUnticksItsExamAndEmptiesTheLastRow) {
    frmFinal* chart = open("A0001", "H0001");
    {
        ui::Script boxes{remarks(), remarks()};
        click(chart->lstListXray, "X001");
        click(chart->lstListLaboratory, "L001");
    }
    ASSERT_EQ(chart->mshflexOrders->Rows(), 3);
    chart->mshflexOrders->setRow(1);
    chart->cmdDelete_Click();
    EXPECT_FALSE(ticked(chart->lstListXray, "X001"));
    EXPECT_EQ(chart->mshflexOrders->Rows(), 2);
    chart->mshflexOrders->setRow(1);
    chart->mshflexOrders_DblClick();
    EXPECT_FALSE(ticked(chart->lstListLaboratory, "L001"));
    EXPECT_EQ(chart->mshflexOrders->Rows(), 2);
    EXPECT_EQ(row(chart, 1), QStringList(16, QString())) << "the lone row is emptied, amount included";

    // A row of the typed entry names no list: the grid loses it, no list changes.
    chart->ordersPage->appendOrder(
        {"MI", "M1", "DRESSING", "1", "", "", "N", "", "", "", "", "0", "0", "0", "0", "0"});
    chart->mshflexOrders->setRow(1);
    chart->mshflexOrders_DblClick();
    EXPECT_TRUE(chart->ordersPage->holdsNoOrders());
}

TEST_F(ChartOrdersTest, AProfileTakesOverItsOrderedMembersAndRefusesThemLater) {
    frmFinal* chart = open("A0001", "H0001");
    ui::CheckList* lab = chart->lstListLaboratory;
    {
        ui::Script boxes{remarks()};
        click(lab, "L003");
    }
    {
        ui::Script boxes{
            {"The Exam FASTING BLOOD SUGAR in the ORDER LIST is included in this Profile(LIPID PROFILE)",
             ui::vbExclamation, "Message"},
            remarks()};
        click(lab, "L008");
        EXPECT_TRUE(boxes.allShown());
    }
    EXPECT_FALSE(ticked(lab, "L003"));
    EXPECT_TRUE(ticked(lab, "L008"));
    EXPECT_EQ(chart->mshflexOrders->Rows(), 2);
    EXPECT_EQ(chart->mshflexOrders->TextMatrix(1, OrdersPage::kCode), "L008");
    EXPECT_EQ(chart->mshflexProfileList->Rows(), 3);

    {
        ui::Script boxes{{"This Exam CREATININE is included in this Profile(LIPID PROFILE)",
                          ui::vbExclamation, "Message"}};
        click(lab, "L004");
        EXPECT_TRUE(boxes.allShown());
    }
    EXPECT_FALSE(ticked(lab, "L004"));
    EXPECT_EQ(chart->mshflexOrders->Rows(), 2);

    click(lab, "L008");  // untick: the profile's members leave the profile grid with its row
    EXPECT_TRUE(chart->ordersPage->holdsNoOrders());
    EXPECT_EQ(chart->mshflexProfileList->Rows(), 2);
    EXPECT_EQ(chart->mshflexProfileList->TextMatrix(1, 1), "");
}

TEST_F(ChartOrdersTest, InternationalRateRaisesOnlyAPrice) {
    connection().execute(QStringLiteral("UPDATE PATIENT_DATA..tbPatient2 SET isInternational = 'Y'"));
    hospital.insert("STATION..tbNurseSetup",
                    {{"Field", "TOLMAllowInternationalRate"}, {"value", "1"}, {"status", "1"}});
    frmFinal* chart = open("A0001", "H0001");
    {
        ui::Script boxes{remarks(), remarks()};
        click(chart->lstListXray, "X001");
        click(chart->lstListXray, "X2");
        EXPECT_TRUE(boxes.allShown());
    }
    EXPECT_EQ(chart->mshflexOrders->TextMatrix(1, OrdersPage::kAmount), "440") << "class B: RateB 400";
    EXPECT_EQ(chart->mshflexOrders->TextMatrix(2, OrdersPage::kAmount), "")
        << "an unpriced exam stays unpriced";
}

TEST_F(ChartOrdersTest, PickingForThisChartPricesAndChecksThisChartsAdmission) {
    frmFinal* chart = open("A0001", "H0001");
    select("A0002", "H0002");  // the list points the shared object at the laboratory's cash-basis patient
    {
        ui::Script boxes{remarks()};
        click(chart->lstListLaboratory, "L001");
        EXPECT_TRUE(boxes.allShown())
            << "no cash-basis refusal: the chart's own admission charges its account";
    }
    EXPECT_EQ(chart->mshflexOrders->TextMatrix(1, OrdersPage::kAmount), " 300") << "class B: RateB";
    EXPECT_EQ(chart->mshflexOrders->TextMatrix(1, OrdersPage::kSpecimen), "WB");
    EXPECT_EQ(chart->mshflexOrders->TextMatrix(1, OrdersPage::kSection), "HEM");
}

TEST_F(ChartOrdersTest, RemarksDialogAsksForOneOfSeveralSpecimensAndPassesAnEmptyOne) {
    frmFinal* chart = open("A0001", "H0001");
    {
        ui::Script boxes{ui::Script::dialog(QStringLiteral("frmRemarks"), [](QDialog& dialog) {
            auto& window = static_cast<frmRemarks&>(dialog);
            EXPECT_FALSE(window.Picture1->isHidden()) << "several specimens: the list opens";
            ui::Script refusal{{"Please Select Specimen.", ui::vbExclamation, "Message"}};
            window.Command1_Click();
            EXPECT_TRUE(refusal.allShown());
            window.mshflexSpecimen->setRow(2);
            window.mshflexSpecimen_Click();
            EXPECT_EQ(window.lblSpecimen[1]->text(), "SERUM");
            window.Command1_Click();
            return int(QDialog::Accepted);
        })};
        click(chart->lstListLaboratory, "L004");
        EXPECT_TRUE(boxes.allShown());
    }
    EXPECT_EQ(chart->mshflexOrders->TextMatrix(1, OrdersPage::kSpecimen), "SE");

    // One specimen row without a code would keep the nurse in the dialog for ever: it counts as none.
    hospital.insert("BUILD_FILE..tbCoLabExamSpecimen",
                    {{"LabexamID", "L003"}, {"Code", " "}, {"Description", ""}});
    {
        ui::Script boxes{remarks()};
        click(chart->lstListLaboratory, "L003");
        EXPECT_TRUE(boxes.allShown());
    }
    EXPECT_EQ(chart->mshflexOrders->TextMatrix(2, OrdersPage::kSpecimen), "0");
}

TEST_F(ChartOrdersTest, RemarksNeverWriteAStatusNotReadForThisAdmission) {
    connection().execute(
        QStringLiteral("UPDATE PATIENT_DATA..tbPatient2 SET transplantID = '1', dialysisID = '2' "
                       "WHERE IDNum = 'A0002'"));
    frmFinal* chart = open("A0002", "H0002");
    EXPECT_EQ(TransplantDescription, "Transplant");
    ui::Unload(chart);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    connection().execute(QStringLiteral("DELETE FROM PATIENT_DATA..tbPatient2 WHERE IDNum = 'A0001'"));
    chart = open("A0001", "H0001");  // an admission without a status row
    EXPECT_EQ(TransplantDescription, "");
    connection().clearStatementLog();
    hospital.insert("PATIENT_DATA..tbPatient2",
                    {{"IDNum", "A0001"}, {"HospNum", "H0001"}, {"OkeyXray", true}});
    {
        ui::Script boxes{remarks()};
        click(chart->lstListXray, "X001");
        EXPECT_TRUE(boxes.allShown());
    }
    for (const QString& statement : connection().statementLog())
        EXPECT_FALSE(statement.contains(QLatin1String("sp_Nurse_Update_OtherInfo")))
            << statement.toStdString();
    EXPECT_TRUE(hospital.value("PATIENT_DATA..tbPatient2", "transplantID", "IDNum = 'A0001'").isNull());
}

// The gates of a pick, in their order: each refusal stops the chain there.
TEST(OrderRules, GatesRefuseInTheirOrderAndAskNoFurther) {
    struct Case {
        bool right, cleared, closed, charges;
        QString text;
        int icon;
        bool untick;
        int asked;  // how many probes ran
    };
    const QString cleared = QStringLiteral(
        "Patient is already cleared by (Xray Department). If you have requests to make, notify the Billing "
        "staff "
        "immediately for further instructions.....");
    const QString closed = QStringLiteral(
        "The patient's account has already been closed . If you have charges to make, notify the Billing "
        "staff "
        "immediately for further instructions.....");
    const QString cash = QStringLiteral(
        "The patient's account has been placed under cash basis for ( Xray Charges ) by the Billing Officer. "
        "Please "
        "advise the patient/watcher to see the Billing staff immediately for further instructions.");
    const Case cases[] = {
        {false, true, true, false, "Sorry you don't have access right to Request Xray Exams.",
         ui::vbInformation, true, 1},
        {true, true, true, false, cleared, ui::vbInformation, true, 3},
        {true, false, true, false, closed, ui::vbExclamation, false, 4},
        {true, false, false, false, cash, ui::vbExclamation, true, 5},
        {true, false, false, true, QString(), 0, false, 5},
    };
    for (const Case& c : cases) {
        int asked = 0;
        const auto probe = [&asked](bool answer) {
            return [&asked, answer] {
                ++asked;
                return answer;
            };
        };
        const chart::PickGates gates{probe(c.right), [&asked] { ++asked; }, probe(c.cleared), probe(c.closed),
                                     probe(c.charges)};
        const std::optional<chart::PickRefusal> refusal = chart::FirstGateRefusal(chart::XrayPick(), gates);
        EXPECT_EQ(asked, c.asked) << c.text.toStdString();
        ASSERT_EQ(refusal.has_value(), !c.text.isEmpty());
        if (!refusal) continue;
        EXPECT_EQ(refusal->text, c.text);
        EXPECT_EQ(refusal->icon, c.icon);
        EXPECT_EQ(refusal->untick, c.untick);
    }
    EXPECT_EQ(chart::LaboratoryPick().clearedTail, " immediately for further instructions.");
    EXPECT_EQ(chart::UltrasoundPick().rightRefusal,
              "Sorry you don't have access right to Request Ultrasound Exams.");
}

TEST(OrderRules, PriceTextsKeepTheChartsForm) {
    EXPECT_EQ(chart::ExamAmountText(db::Decimal(250)), " 250");
    EXPECT_EQ(chart::ExamAmountText(db::Decimal::parse("99.50")), " 99.5");
    EXPECT_EQ(chart::ExamAmountText(db::Decimal(0)), " 0");
    EXPECT_EQ(chart::ExamAmountText(std::nullopt), "");
    EXPECT_EQ(chart::InternationalAmount(" 250"), "275");
    EXPECT_EQ(chart::InternationalAmount(" 99.99"), "109.989");
    EXPECT_EQ(chart::InternationalAmount(""), "");
}

// A tick in the x-ray list against each refusal of the chain, through the chart.
struct PickRefusalCase {
    const char* name;
    std::function<void(ChartOrdersTest&, frmFinal*)> arrange;
    QString message;
    int style;
    QString title;
    bool stillTicked;
};

class ChartPickRefusalTest : public ChartOrdersTest, public ::testing::WithParamInterface<PickRefusalCase> {
public:
    using ChartOrdersTest::connection;
    using ChartOrdersTest::grantRights;
    using ChartOrdersTest::hospital;
};

TEST_P(ChartPickRefusalTest, RefusedTickLeavesTheGridAsItWas) {
    const PickRefusalCase& c = GetParam();
    frmFinal* chart = open("A0001", "H0001");
    chart->ordersPage->appendOrder(
        {"LB", "L001", "CBC", "1", "", "", "N", "", "", "", "", "0", "0", "0", "0", "0"});
    c.arrange(*this, chart);
    const int rows = chart->mshflexOrders->Rows();
    {
        ui::Script boxes{{c.message, c.style, c.title, (c.style & ui::vbYesNo) != 0 ? ui::vbNo : 0}};
        click(chart->lstListXray, "X001");
        EXPECT_TRUE(boxes.allShown());
    }
    EXPECT_EQ(ticked(chart->lstListXray, "X001"), c.stillTicked);
    EXPECT_EQ(chart->mshflexOrders->Rows(), rows);
    EXPECT_EQ(chart->mshflexOrders->TextMatrix(1, OrdersPage::kCode), "L001");
}

namespace {

ChartPickRefusalTest& as(ChartOrdersTest& t) {
    return static_cast<ChartPickRefusalTest&>(t);
}

}  // namespace

INSTANTIATE_TEST_SUITE_P(
    Chain, ChartPickRefusalTest,
    ::testing::Values(
        PickRefusalCase{"NoRight", [](ChartOrdersTest& t, frmFinal*) { as(t).grantRights("|10|"); },
                        "Sorry you don't have access right to Request Xray Exams.", ui::vbInformation,
                        "Message", false},
        PickRefusalCase{
            "Cleared",
            [](ChartOrdersTest& t, frmFinal*) {
                as(t).hospital.insert(
                    "STATION..tbNurseDepartmentClearance",
                    {{"IdNum", "A0001"}, {"RevenueID", "XR"}, {"ClearDate", "2026-12-12 08:00:00"}});
            },
            "Patient is already cleared by (Xray Department). If you have requests to make, notify the "
            "Billing staff immediately for further instructions.....",
            ui::vbInformation, "Message", false},
        PickRefusalCase{
            "ClosedAccount",
            [](ChartOrdersTest& t, frmFinal*) {
                as(t).connection().execute(
                    QStringLiteral("UPDATE PATIENT_DATA..tbPatient SET BillingDate = '2026-12-12 08:00:00'"));
            },
            "The patient's account has already been closed . If you have charges to make, notify the "
            "Billing staff immediately for further instructions.....",
            ui::vbExclamation, "Message", true},
        PickRefusalCase{
            "CashBasis",
            [](ChartOrdersTest& t, frmFinal*) {
                as(t).connection().execute(
                    QStringLiteral("UPDATE PATIENT_DATA..tbPatient2 SET OkeyXray = 0"));
            },
            "The patient's account has been placed under cash basis for ( Xray Charges ) by the Billing "
            "Officer. Please advise the patient/watcher to see the Billing staff immediately for further "
            "instructions.",
            ui::vbExclamation, "Message", false},
        PickRefusalCase{"Pending",
                        [](ChartOrdersTest& t, frmFinal*) {
                            as(t).hospital.insert("STATION..tbNurseLogBook",
                                                  {{"RequestNum", "R1"},
                                                   {"IdNum", "A0001"},
                                                   {"ItemID", "X001"},
                                                   {"RevenueID", "XR"},
                                                   {"RequestDate", "2026-12-11 10:00:00"}});
                        },
                        "The same exam had been requested at...12/11/2026 10:00:00 AM   and it is Pending...",
                        ui::vbOKOnly, "Message ", false},
        PickRefusalCase{
            "ProcessedTodayNotRepeated",
            [](ChartOrdersTest& t, frmFinal*) {
                as(t).hospital.insert("STATION..tbNurseLogBook", {{"RequestNum", "R1"},
                                                                  {"IdNum", "A0001"},
                                                                  {"ItemID", "X001"},
                                                                  {"RevenueID", "XR"},
                                                                  {"RecordStatus", "X"},
                                                                  {"ProcessDate", "2026-12-12 08:00:00"}});
            },
            "This Request has been PROCCESSED TODAY AT 12/12/2026 8:00:00 AM! Do you wish to REPEAT it ?",
            ui::vbYesNo + ui::vbCritical, "Message ", false},
        PickRefusalCase{"AlreadyInTheOrders",
                        [](ChartOrdersTest&, frmFinal* chart) {
                            // Ordered through the typed entry: only the code is compared.
                            chart->ordersPage->appendOrder({"XR", "X001", "CHEST", "1", "", "", "N", "", "",
                                                            "", "", "0", "0", "0", "0", "0"});
                        },
                        "Examination is already in the Orders List.", ui::vbExclamation, "Message", false}),
    [](const ::testing::TestParamInfo<PickRefusalCase>& info) { return std::string(info.param.name); });
