#include "held_length.h"
#include "quantity_cases.h"
#include "request_entry_fixture.h"

#include "chart/tabs/order_rules.h"
#include "platform/db/sql_text.h"
#include "platform/inhouse/code_search_window.h"
#include "platform/ui/flex_grid.h"
#include "shared/exam_order_results.h"

#include <QApplication>
#include <QLabel>
#include <QPushButton>
#include <QTest>

using chart::OrdersPage;

namespace {

const QString kXrayLimit = QStringLiteral(
    "Select Case            When IsNull(Isprocedure,0) = 1 and IsNull(Openquantity,0) = 1 then MaxQty"
    "            Else 1        End As MaxQty From BUILD_FILE..tbCoXrayExam Where XrayexamID = 'X001';");

}  // namespace

// The overview's x-ray road, typed: the search button, the code, the remarks,
// Accept, and one row in the chart's orders grid.
TEST_F(RequestEntryTest, XrayCodeTypedUnderTheSearchButtonBecomesAnOrder) {
    frmFinal* chart = open("A0001", "H0001");
    connection().clearStatementLog();
    QString caption;
    int colAfterCode = 0, rowsAfterCode = 0;
    {
        ui::Script boxes{entry([&](frmRequest& w) {
                             caption = w.windowTitle();
                             type(w, "x001");
                             colAfterCode = w.mshflexEntry->Col();
                             rowsAfterCode = w.mshflexEntry->Rows();
                             w.cmdOption_Click(frmRequest::kAccept);
                         }),
                         remarks([](frmRemarks& r) {
                             r.chkPortable->setChecked(true);
                             r.Option1[1]->setChecked(true);
                             r.txtRemarks->setPlainText(QStringLiteral("R/O FRACTURE"));
                         })};
        chart->cmdXrayMore_Click();
        EXPECT_TRUE(boxes.allShown());
    }
    EXPECT_EQ(caption, "Xray Request Entry");
    EXPECT_EQ(colAfterCode, 6) << "QTY skipped for an exam of one at a time";
    EXPECT_EQ(rowsAfterCode, 3) << "a complete row gets a new one below";
    EXPECT_EQ(row(chart, 1), QStringList({"XR", "X001", "CHEST PA", "1", "400", "", "Y", "R/O FRACTURE", "",
                                          "", "", "0", "0", "0", "0", "1"}));
    EXPECT_EQ(chart->mshflexOrders->Rows(), 2) << "the blank row is not handed over";
    const QStringList log = connection().statementLog();
    for (const QString& statement :
         {QStringLiteral("STATION..sp_Nurse_Check_ClearedDepartment 'A0001','XR'"),
          QStringLiteral("STATION..Nurse_CheckExamStatus 'A0001','X001','XR'"),
          QStringLiteral("STATION..Nurse_CheckExam_Posted 'A0001','X001','XR'"), kXrayLimit})
        EXPECT_TRUE(log.contains(statement)) << statement.toStdString();
    EXPECT_FALSE(IsStatByPass);
}

// A laboratory exam of up to five: the box stops at QTY, a wrong quantity is
// refused, and the amount is always the quantity times the price of one.
TEST_F(RequestEntryTest, LaboratoryQuantityIsHeldToTheLimitAndPricesTheLine) {
    connection().execute(
        QStringLiteral("UPDATE BUILD_FILE..tbCoLabExam SET Isprocedure = 1, Openquantity = 1, MaxQty = 5 "
                       "WHERE LabexamID = 'L001'"));
    frmFinal* chart = open("A0001", "H0001");
    chart->ordersPage->appendOrder(
        {"XR", "X003", "PELVIS AP", "1", "500", "", "N", "", "", "", "", "0", "0", "0", "0", "0"});
    const ui::Script::Entry refused{"Quantity should be > 0 and <= 5.", ui::vbOKOnly, ""};
    QStringList boxTexts;
    int colAfterCode = 0;
    {
        ui::Script boxes{entry([&](frmRequest& w) {
                             type(w, "L001");
                             colAfterCode = w.mshflexEntry->Col();
                             type(w, "0");
                             boxTexts << w.grid().box().text;
                             type(w, "6");
                             boxTexts << w.grid().box().text;
                             type(w, "2");
                             boxTexts << w.mshflexEntry->TextMatrix(1, 4);
                             w.grid().setCol(3);
                             type(w, "3");
                             boxTexts << w.mshflexEntry->TextMatrix(1, 4);
                             w.cmdOption_Click(frmRequest::kAccept);
                         }),
                         remarks(), refused, refused};
        chart->cmdLabMore_Click();
        EXPECT_TRUE(boxes.allShown());
    }
    EXPECT_EQ(colAfterCode, 3);
    EXPECT_EQ(boxTexts, QStringList({"1", "1", "600", "900"}))
        << "the stored quantity comes back; a second quantity multiplies the price of one, not the amount";
    EXPECT_EQ(row(chart, 2), QStringList({"LB", "L001", "COMPLETE BLOOD COUNT", "3", "900", "HEM", "N", "",
                                          "", "", "", "WB", "0", "0", "0", "0"}))
        << "added after the orders already there";
}

// A quantity typed over the exam's and left in the box when the nurse clicks
// Accept goes to the chart as Enter takes it, or is refused and nothing goes.
TEST_F(RequestEntryTest, AcceptTakesTheQuantityLeftInTheBoxAsEnterWould) {
    connection().execute(
        QStringLiteral("UPDATE BUILD_FILE..tbCoLabExam SET Isprocedure = 1, Openquantity = 1, MaxQty = 5 "
                       "WHERE LabexamID = 'L001'"));
    frmFinal* chart = open("A0001", "H0001");
    const struct {
        const char* typed;
        bool refused;
        const char* amount;
    } cases[] = {{"4", false, "1200"}, {"6", true, ""}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.typed);
        chart->ordersPage->clearOrders();
        ui::Script boxes{entry([&](frmRequest& w) {
                             type(w, "L001");
                             ASSERT_EQ(w.mshflexEntry->Col(), requests::kQty);
                             quantity_cases::Type(w.txtEntry, QString::fromLatin1(c.typed));
                             {
                                 ui::Script refusal;
                                 if (c.refused)
                                     refusal.expect({"Quantity should be > 0 and <= 5.", ui::vbOKOnly, ""});
                                 QTest::mouseClick(w.cmdOption[frmRequest::kAccept], Qt::LeftButton);
                                 EXPECT_TRUE(refusal.allShown());
                             }
                             if (c.refused) w.cmdOption_Click(frmRequest::kExit);
                         }),
                         remarks()};
        chart->cmdLabMore_Click();
        EXPECT_TRUE(boxes.allShown());
        if (c.refused) {
            EXPECT_EQ(chart->mshflexOrders->TextMatrix(1, 2), "") << "nothing went to the chart";
        } else {
            EXPECT_EQ(row(chart, 1).mid(1, 4), QStringList({"L001", "COMPLETE BLOOD COUNT", "4", c.amount}));
        }
    }
}

// MRI and the women's centre price by every room class letter; ultrasound
// only by A to E, so room class G leaves the line unpriced.
TEST_F(RequestEntryTest, OtherDepartmentsPriceByTheirOwnRoomClassLetters) {
    connection().execute(QStringLiteral("UPDATE BUILD_FILE..tbCoRoom SET RoomClassID = 'G'"));
    frmFinal* chart = open("A0001", "H0001");
    const struct {
        const char* caption;
        const char* dept;
        const char* code;
        const char* name;
        const char* amount;
    } cases[] = {{"MRI Request Entry", "MI", "M01", "MRI BRAIN PLAIN", "9500"},
                 {"Centre for Women Request Entry", "WC", "W01", "PAP SMEAR", "700"},
                 {"Ultrasound Request Entry", "US", "U001", "WHOLE ABDOMEN", ""}};
    int line = 0;
    for (const auto& c : cases) {
        int rows = 0;
        ui::Script boxes{entry([&](frmRequest& w) {
                             type(w, c.code);
                             rows = w.mshflexEntry->Rows();
                             w.cmdOption_Click(frmRequest::kAccept);
                         }),
                         remarks()};
        if (QString(c.dept) == "US")
            chart->cmdUltraMore_Click();
        else
            openFromOthers(c.caption, c.dept);
        EXPECT_TRUE(boxes.allShown()) << c.dept;
        EXPECT_EQ(rows, QString(c.amount).isEmpty() ? 2 : 3)
            << c.dept << ": an unpriced line is not complete";
        ++line;
        EXPECT_EQ(row(chart, line).mid(0, 5), QStringList({c.dept, c.code, c.name, "1", c.amount})) << c.dept;
    }
}

// One exam, one price: typed in the entry or ticked on the chart's list, the
// patient pays the rate of the room's class (class B pays RateB); a class past
// the department's last rate has no price on either road.
TEST_F(RequestEntryTest, AnExamCostsTheSameTypedOrTicked) {
    for (const auto& [roomClass, price] :
         {std::pair{"A", "450"}, {"B", "400"}, {"C", "380"}, {"E", ""}, {"F", ""}}) {
        SCOPED_TRACE(roomClass);
        connection().execute(
            QStringLiteral("UPDATE BUILD_FILE..tbCoRoom SET RoomClassID = %1").arg(db::quote(roomClass)));
        frmFinal* chart = open("A0001", "H0001");
        QString typed;
        {
            ui::Script boxes{entry([&](frmRequest& w) {
                                 type(w, "X001");
                                 typed = w.mshflexEntry->TextMatrix(1, requests::kAmount);
                                 w.cmdOption_Click(frmRequest::kExit);
                             }),
                             remarks()};
            chart->cmdXrayMore_Click();
            EXPECT_TRUE(boxes.allShown());
        }
        {
            ui::Script boxes{remarks()};
            click(chart->lstListXray, "X001");
            EXPECT_TRUE(boxes.allShown());
        }
        EXPECT_EQ(typed, price);
        EXPECT_EQ(chart->mshflexOrders->TextMatrix(1, OrdersPage::kAmount).trimmed(), price);
        click(chart->lstListXray, "X001");
        ASSERT_TRUE(chart->ordersPage->holdsNoOrders()) << "the next class starts afresh";
    }
}

// Every code entered opens the exam's remarks: the next one is made while the
// nurse types the next code, and opens as fresh as one made then.
TEST_F(RequestEntryTest, TheNextRemarksAreMadeWhileTheNurseTypes) {
    frmFinal* chart = open("A0001", "H0001");
    const QWidget* madeAhead = nullptr;
    const frmRemarks* second = nullptr;
    QString secondRemarks = QStringLiteral("unread");
    bool secondStat = true;
    {
        ui::Script boxes{
            entry([&](frmRequest& w) {
                type(w, "X001");
                EXPECT_TRUE(QTest::qWaitFor([] { return ui::forms().isMadeAhead<frmRemarks>(); }));
                for (QWidget* top : QApplication::topLevelWidgets())
                    if (auto* dialog = qobject_cast<frmRemarks*>(top); dialog && !dialog->isUnloading())
                        madeAhead = dialog;
                w.grid().setRow(2);
                w.grid().setCol(1);
                type(w, "X003");
                w.cmdOption_Click(frmRequest::kAccept);
            }),
            remarks([](frmRemarks& r) {
                r.Option1[1]->setChecked(true);
                r.txtRemarks->setPlainText(QStringLiteral("R/O FRACTURE"));
            }),
            remarks([&](frmRemarks& r) {
                second = &r;
                secondRemarks = r.txtRemarks->toPlainText();
                secondStat = r.Option1[1]->isChecked();
            })};
        chart->cmdXrayMore_Click();
        EXPECT_TRUE(boxes.allShown());
    }
    ASSERT_NE(madeAhead, nullptr);
    EXPECT_EQ(second, madeAhead);
    EXPECT_EQ(secondRemarks, "");
    EXPECT_FALSE(secondStat);
    EXPECT_EQ(chart->mshflexOrders->TextMatrix(1, OrdersPage::kRemarks), "R/O FRACTURE");
    EXPECT_EQ(chart->mshflexOrders->TextMatrix(2, OrdersPage::kCode), "X003");
}

TEST_F(RequestEntryTest, InternationalRateRaisesAPriceAndLeavesNoPriceEmpty) {
    allowInternational();
    frmFinal* chart = open("A0001", "H0001");
    {
        ui::Script boxes{entry([&](frmRequest& w) {
                             type(w, "M01");
                             w.grid().setRow(2);
                             w.grid().setCol(1);
                             type(w, "M02");
                             w.cmdOption_Click(frmRequest::kAccept);
                         }),
                         remarks(), remarks()};
        openFromOthers("MRI Request Entry", "MI");
        EXPECT_TRUE(boxes.allShown());
    }
    EXPECT_EQ(chart->mshflexOrders->TextMatrix(1, OrdersPage::kAmount), "8800");
    EXPECT_EQ(chart->mshflexOrders->TextMatrix(2, OrdersPage::kCode), "M02");
    EXPECT_EQ(chart->mshflexOrders->TextMatrix(2, OrdersPage::kAmount), "");
}

TEST_F(RequestEntryTest, DuplicatesAreRefusedAndTheirRowEmptied) {
    frmFinal* chart = open("A0001", "H0001");
    chart->ordersPage->appendOrder(
        {"XR", "X003", "PELVIS AP", "1", "500", "", "N", "", "", "", "", "0", "0", "0", "0", "0"});
    QStringList second, third;
    QString boxAfter;
    {
        ui::Script boxes{entry([&](frmRequest& w) {
                             type(w, "X001");
                             w.grid().setRow(2);
                             w.grid().setCol(1);
                             type(w, "X001");
                             second = entryRow(w, 2);
                             boxAfter = w.grid().box().text;
                             type(w, "X003");
                             third = entryRow(w, 2);
                             w.cmdOption_Click(frmRequest::kAccept);
                         }),
                         remarks(),
                         {"Can't Request the Same Examination.", ui::vbExclamation, "Message"},
                         {"Examination is already in the Orders List.", ui::vbExclamation, "Message"}};
        chart->cmdXrayMore_Click();
        EXPECT_TRUE(boxes.allShown());
    }
    EXPECT_EQ(second.mid(0, 11), QStringList(11, QString()));
    EXPECT_EQ(boxAfter, "");
    EXPECT_EQ(third.mid(0, 11), QStringList(11, QString()));
    EXPECT_EQ(chart->mshflexOrders->Rows(), 3) << "the order already there and the one new exam";
}

// A profile typed after one of its members takes the member out; Enter again
// takes the profile, and Accept hands its members to the chart's profile list.
TEST_F(RequestEntryTest, LaboratoryProfileTakesItsMembersOutAndHandsThemOver) {
    frmFinal* chart = open("A0001", "H0001");
    int rowsAfterProfile = 0;
    QString codeAfterProfile;
    {
        ui::Script boxes{entry([&](frmRequest& w) {
                             type(w, "L003");
                             w.grid().setRow(2);
                             w.grid().setCol(1);
                             type(w, "L008");
                             rowsAfterProfile = w.mshflexEntry->Rows();
                             codeAfterProfile = w.mshflexEntry->TextMatrix(1, 1);
                             type(w, "L008");
                             w.cmdOption_Click(frmRequest::kAccept);
                         }),
                         remarks(),
                         {"The Exam FASTING BLOOD SUGAR in the ORDER LIST is included in this Profile(LIPID "
                          "PROFILE)",
                          ui::vbExclamation, "Message"},
                         remarks()};
        chart->cmdLabMore_Click();
        EXPECT_TRUE(boxes.allShown());
    }
    EXPECT_EQ(rowsAfterProfile, 2) << "the member's row went";
    EXPECT_EQ(codeAfterProfile, "L008");
    EXPECT_EQ(chart->mshflexOrders->TextMatrix(1, OrdersPage::kCode), "L008");
    EXPECT_EQ(chart->mshflexOrders->Rows(), 2) << "the profile alone";
    ASSERT_EQ(chart->mshflexProfileList->Rows(), 3);
    EXPECT_EQ(chart->mshflexProfileList->TextMatrix(1, 1), "L003");
    EXPECT_EQ(chart->mshflexProfileList->TextMatrix(2, 1), "L004");
    EXPECT_EQ(chart->mshflexProfileList->TextMatrix(2, 3), "L008");
}

TEST_F(RequestEntryTest, DeleteAsksFirstAndExitHandsNothingOver) {
    frmFinal* chart = open("A0001", "H0001");
    QStringList afterNo, afterYes;
    int rowsAfterYes = 0;
    {
        ui::Script boxes{
            entry([&](frmRequest& w) {
                w.cmdOption_Click(frmRequest::kDelete);
                type(w, "X001");
                w.grid().setRow(2);
                w.cmdOption_Click(frmRequest::kDelete);
                w.grid().setRow(1);
                w.cmdOption_Click(frmRequest::kDelete);
                afterNo = entryRow(w, 1);
                w.cmdOption_Click(frmRequest::kDelete);
                afterYes = entryRow(w, 1);
                rowsAfterYes = w.mshflexEntry->Rows();
                w.cmdOption_Click(frmRequest::kExit);
            }),
            {"Row cannot be deleted because there are no entries yet.", ui::vbInformation, "MESSAGE"},
            remarks(),
            {"Row cannot be deleted because there are no entries yet.", ui::vbInformation, "MESSAGE"},
            {"Are you sure to delete the request?", ui::vbQuestion + ui::vbYesNo, "MESSAGE", ui::vbNo},
            {"Are you sure to delete the request?", ui::vbQuestion + ui::vbYesNo, "MESSAGE", ui::vbYes}};
        chart->cmdXrayMore_Click();
        EXPECT_TRUE(boxes.allShown());
    }
    EXPECT_EQ(afterNo.first(), "X001");
    EXPECT_EQ(afterYes, QStringList(12, QString())) << "the blank row below moved up";
    EXPECT_EQ(rowsAfterYes, 2);
    EXPECT_TRUE(chart->ordersPage->holdsNoOrders());
}

TEST_F(RequestEntryTest, SearchButtonsRunTheListsGates) {
    frmFinal* chart = open("A0001", "H0001");
    grantRights("|10");
    {
        ui::Script boxes{
            {"Sorry you don't have access right to Request Xray Exams.", ui::vbInformation, "Message"}};
        chart->cmdXrayMore_Click();
        EXPECT_TRUE(boxes.allShown());
    }
    grantRights("|1");
    connection().execute(
        "UPDATE PATIENT_DATA..tbPatient SET BillingDate = '2026-12-11 17:00:00' WHERE IDNum = 'A0001'");
    {
        ui::Script boxes{
            {"The patient's account has already been closed . If you have charges to make, notify the "
             "Billing staff immediately for further instructions.....",
             ui::vbExclamation, "Message"}};
        chart->cmdUltraMore_Click();
        EXPECT_TRUE(boxes.allShown());
    }
}

// A patient whose laboratory account is on cash basis: the button offers the
// STAT by-pass; under it every line goes STAT and the nurse may not change
// that, not even in the remarks dialog of an exam that is never STAT.
TEST_F(RequestEntryTest, CashBasisLaboratoryOpensAsStatUnderASupervisor) {
    frmFinal* chart = open("A0002", "H0002");
    connection().execute(
        "UPDATE PATIENT_DATA..tbHospitalInfo SET IsAllowByPassClinicalDepartmentCashBasis = 1");
    ASSERT_EQ(hospital.value("BUILD_FILE..tbCoLabExam", "stat", "LabexamID = 'L003'"), db::Value("N"));
    bool byPassInside = false, statChosen = false, routineOffered = true, pickUpOffered = true;
    int statExempt = 0;
    QString statInEntry;
    {
        ui::Script boxes{
            {"The patient's account has been placed under cash basis for ( Laboratory Charges ) by the "
             "Billing "
             "Officer. Please advise the patient/watcher to see the Billing staff immediately for further "
             "instructions.",
             ui::vbExclamation, "Message"},
            {"Note: You can by pass the cash basis condition if the request is really a 'STAT'.\n\r"
             "Provided that you will enter the reason for the STAT request and a Supervisor Log-in.\n\r\n\r"
             "Do You want to Proceed?",
             ui::vbYesNo + ui::vbInformation, "Message", ui::vbYes},
            ui::Script::dialog(QStringLiteral("frmSupervisorAccessCode"),
                               [](QDialog&) {
                                   SupervisorID = QStringLiteral("S01");
                                   return int(QDialog::Accepted);
                               }),
            entry([&](frmRequest& w) {
                byPassInside = IsStatByPass;
                statExempt = w.grid().ExcemptColumns[4];
                type(w, "L003");
                statInEntry = w.mshflexEntry->TextMatrix(1, 6);
                w.cmdOption_Click(frmRequest::kAccept);
            }),
            remarks([&](frmRemarks& r) {
                statChosen = r.Option1[1]->isChecked() && r.Option1[1]->isEnabled();
                routineOffered = r.Option1[0]->isEnabled();
                pickUpOffered = r.chkAMPickUp->isEnabled();
            })};
        chart->cmdLabMore_Click();
        EXPECT_TRUE(boxes.allShown());
    }
    EXPECT_TRUE(byPassInside);
    EXPECT_EQ(statExempt, 6);
    EXPECT_TRUE(statChosen);
    EXPECT_FALSE(routineOffered);
    EXPECT_FALSE(pickUpOffered);
    EXPECT_EQ(statInEntry, "Y");
    EXPECT_EQ(chart->mshflexOrders->TextMatrix(1, OrdersPage::kStat), "Y");
    EXPECT_FALSE(IsStatByPass) << "spent as the entry closed";
    EXPECT_EQ(ValidatedUserID, "S01");
    EXPECT_EQ(chart->ordersByPass.supervisorID, "S01") << "kept with the orders for the send's note";
    EXPECT_EQ(SupervisorID, "") << "no other action takes it for its own";
    EXPECT_EQ(chart->mshflexOrders->TextMatrix(1, OrdersPage::kCode), "L003");
}

// A code that matches nothing opens the search on it and says so; left
// without a pick, the box keeps the typed code on its cell. Once the text is
// mended in the search, its exam is taken.
TEST_F(RequestEntryTest, ACodeMatchingNothingOpensTheSearchOnItAndSaysSo) {
    frmFinal* chart = open("A0001", "H0001");
    QString note;
    bool noteShown = false;
    QStringList afterCancel;
    int colAfterCancel = 0;
    ui::Script boxes{entry([&](frmRequest& w) {
                         w.show();
                         QTest::keyClicks(w.txtEntry, "zq9");
                         QTest::keyClick(w.txtEntry, Qt::Key_Return);
                         afterCancel = {w.txtEntry->text(), w.mshflexEntry->TextMatrix(1, 2)};
                         colAfterCancel = w.mshflexEntry->Col();
                         QTest::keyClick(w.txtEntry, Qt::Key_Return);
                         w.cmdOption_Click(frmRequest::kExit);
                     }),
                     ui::Script::dialog("XrayExamSearchWindow",
                                        [&](QDialog& d) {
                                            auto& search = static_cast<inhouse::CodeSearchWindow&>(d);
                                            note = search.lblNothingFound->text();
                                            noteShown = search.lblNothingFound->isVisibleTo(&search);
                                            EXPECT_EQ(search.txtSearch->text(), "ZQ9");
                                            EXPECT_FALSE(search.cmdSelect->isEnabled());
                                            return int(QDialog::Rejected);
                                        }),
                     ui::Script::dialog("XrayExamSearchWindow",
                                        [](QDialog& d) {
                                            auto& search = static_cast<inhouse::CodeSearchWindow&>(d);
                                            search.txtSearch->setText("CHEST");
                                            QTest::keyClick(search.txtSearch, Qt::Key_Return);
                                            EXPECT_FALSE(search.lblNothingFound->isVisibleTo(&search));
                                            search.grdCodes->setRow(1);
                                            search.cmdSelect->click();
                                            return search.result();
                                        }),
                     remarks()};
    chart->cmdXrayMore_Click();
    EXPECT_TRUE(boxes.allShown());
    EXPECT_EQ(note, "No code or name begins with \"ZQ9\".");
    EXPECT_TRUE(noteShown);
    EXPECT_EQ(afterCancel, QStringList({"ZQ9", ""}));
    EXPECT_EQ(colAfterCancel, 1);
}

// F3 takes the row away and puts the box over the code of the last row; the
// grid's current cell goes with it, so the next exam typed is that row's
// code, not the STAT of the row deleted.
TEST_F(RequestEntryTest, AfterF3TheNextCodeTypedIsTheExamOfTheRowTheBoxStandsOn) {
    frmFinal* chart = open("A0001", "H0001");
    QStringList first, second;
    int row = 0, col = 0;
    ui::Script boxes{entry([&](frmRequest& w) {
                         w.show();
                         w.activateWindow();
                         (void)QTest::qWaitForWindowActive(&w);
                         QTest::keyClicks(w.txtEntry, "X001");
                         QTest::keyClick(w.txtEntry, Qt::Key_Return);
                         ASSERT_EQ(w.mshflexEntry->Col(), 6);
                         QTest::keyClick(w.txtEntry, Qt::Key_F3);
                         row = w.mshflexEntry->Row();
                         col = w.mshflexEntry->Col();
                         QTest::keyClicks(w.txtEntry, "X001");
                         QTest::keyClick(w.txtEntry, Qt::Key_Return);
                         first = entryRow(w, 1);
                         second = entryRow(w, 2);
                         w.cmdOption_Click(frmRequest::kExit);
                     }),
                     remarks(), remarks()};
    chart->cmdXrayMore_Click();
    EXPECT_TRUE(boxes.allShown());
    EXPECT_EQ(row, 2);
    EXPECT_EQ(col, 1);
    EXPECT_EQ(first, QStringList(12, QString())) << "the first row was emptied and stays so";
    EXPECT_EQ(second.mid(0, 2), QStringList({"X001", "CHEST PA"}));
}

// The REMARKS cell and the remarks dialog hold what a request's remark holds.
TEST_F(RequestEntryTest, TheRemarksHoldWhatARequestsRemarkHolds) {
    frmFinal* chart = open("A0001", "H0001");
    int cell = 0, dialog = 0;
    {
        ui::Script boxes{entry([&](frmRequest& w) {
                             type(w, "x001");
                             type(w, "Y");
                             EXPECT_EQ(w.mshflexEntry->Col(), 7);
                             cell = HeldLength(w.txtEntry);
                             w.grid().setBoxText(QString());
                             w.cmdOption_Click(frmRequest::kAccept);
                         }),
                         remarks([&](frmRemarks& r) { dialog = HeldLength(r.txtRemarks); })};
        chart->cmdXrayMore_Click();
        EXPECT_TRUE(boxes.allShown());
    }
    EXPECT_EQ(cell, 100);
    EXPECT_EQ(dialog, 100);
}
