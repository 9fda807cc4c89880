// The diet change from the chart: the current diet, the new diet picked, the
// order posted under the validated user with its remarks and extra meal.
#include "discharge_fixture.h"

#include "discharge/post_diet_queries.h"
#include "platform/inhouse/code_search_window.h"
#include "platform/ui/flex_grid.h"
#include "platform/ui/msgbox.h"
#include "replaced_procedure.h"

#include <QApplication>
#include <QCheckBox>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTest>

using namespace discharge;

class PostDietTest : public DischargeTest {
protected:
    void SetUp() override {
        DischargeTest::SetUp();
        hospital.insert(
            "BUILD_FILE..tbCoDiet",
            {{"DietID", "LSD"}, {"Diet", "LOW SALT DIET"}, {"Remarks", "NO ADDED SALT, COOK'S CHOICE"}});
        sql("UPDATE PATIENT_DATA..tbPatient2 SET DietRemarks = 'NPO AFTER 10 O''CLOCK' WHERE IDNum = "
            "'A0001'");
        connection().clearStatementLog();
    }

    frmPostDiet& diet() { return *ui::forms().get<frmPostDiet>(); }

    static ui::Script::Entry saved() {
        return {"Successfully updated patient's diet.", ui::vbInformation, "Notification"};
    }
};

TEST(PostDietQueries, RemarksTurnApostrophesIntoBackquotesAndTheRestIsQuoted) {
    EXPECT_EQ(DietRemarks("O'CLOCK 'N"), "O`CLOCK `N");
    DietOrder order{"A0001 ", "H0001", "LSD", "12/12/2026 09:30:00 AM", "COOK'S", "O'HARA, ANN", "Y"};
    EXPECT_EQ(AppendDietSql(order),
              "STATION..Nurse_AppendDiet 'A0001 ','H0001','LSD','12/12/2026 09:30:00 "
              "AM','COOK`S','O''HARA, ANN','Y'");
    EXPECT_EQ(CurrentDietSql(" A0001 "),
              "Select DietID,DietRemarks from PATIENT_DATA..tbPatient2 where idnum = 'A0001'");
}

TEST_F(PostDietTest, SavingAtOnceRepostsTheCurrentDietWithItsRemarks) {
    frmPostDiet& w = diet();
    EXPECT_EQ(w.txtOldDiet->text(), chart->txtAdiet->text());
    EXPECT_EQ(w.txtDietCode->text(), "SD");
    EXPECT_EQ(w.txtRemarks->toPlainText(), "NPO AFTER 10 O'CLOCK");
    EXPECT_TRUE(w.txtNewDiet->text().isEmpty());
    ui::Script boxes{validation(), saved()};
    w.Command1_Click(0);
    EXPECT_TRUE(boxes.allShown());
    EXPECT_TRUE(
        wasSent("STATION..Nurse_AppendDiet 'A0001','H0001','SD','12/12/2026 09:30:00 AM','NPO AFTER 10 "
                "O`CLOCK','SANTOS, MARIA C.',''"))
        << sent().join("\n").toStdString();
    EXPECT_FALSE(ui::isLoaded<frmPostDiet>());
    EXPECT_EQ(value("PATIENT_DATA..tbPatient2", "DietRemarks", "IDNum = 'A0001'"), "NPO AFTER 10 O`CLOCK");
    EXPECT_EQ(value("STATION..tbNurseDietOrder", "UserName", "IDNum = 'A0001'"), "SANTOS, MARIA C.");
}

TEST_F(PostDietTest, ANewDietWithAnExtraMealGoesToThePatientAndTheChart) {
    frmPostDiet& w = diet();
    w.txtNewDiet->setText("LOW");
    w.txtNewDiet_Validate();
    EXPECT_EQ(w.txtNewDiet->text(), "LOW SALT DIET");
    EXPECT_EQ(w.txtDietCode->text(), "LSD");
    EXPECT_EQ(w.txtRemarks->toPlainText(), "NO ADDED SALT, COOK'S CHOICE");
    w.chkExtraMeal->setChecked(true);
    ui::Script boxes{validation(), saved()};
    w.Command1_Click(0);
    EXPECT_TRUE(boxes.allShown());
    EXPECT_EQ(w.ExtraMealFlag, "Y");
    EXPECT_EQ(value("PATIENT_DATA..tbPatient2", "DietID", "IDNum = 'A0001'"), "LSD");
    EXPECT_EQ(value("STATION..tbNurseDietOrder", "ExtraMeal", "IDNum = 'A0001'"), "Y");
    EXPECT_EQ(value("STATION..tbNurseDietOrder", "Remarks", "IDNum = 'A0001'"),
              "NO ADDED SALT, COOK`S CHOICE");
    EXPECT_EQ(chart->txtAdiet->text(), "LOW SALT DIET");
}

TEST_F(PostDietTest, QuietStopsWriteNothing) {
    struct Case {
        const char* name;
        std::function<void()> arrange;
        std::function<ui::Script::Entry()> answer;
    };
    const Case cases[] = {
        {"validation given up", [] {}, [] { return validation(QString()); }},
        {"no diet on the patient's row: the search instead",
         [this] { sql("DELETE FROM PATIENT_DATA..tbPatient2 WHERE IDNum = 'A0001'"); },
         [] {
             return ui::Script::dialog("DietSearchWindow", [](QDialog&) { return int(QDialog::Rejected); });
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        c.arrange();
        frmPostDiet& w = diet();
        ui::Script boxes{c.answer()};
        w.Command1_Click(0);
        EXPECT_TRUE(boxes.allShown());
        EXPECT_TRUE(ui::isLoaded<frmPostDiet>());
        EXPECT_EQ(hospital.count("STATION..tbNurseDietOrder"), 0);
        ui::Unload(&w);
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
}

TEST_F(PostDietTest, ASaveFailingAtAnyStatementLeavesNothingAndARetryPostsOnce) {
    const auto save = [this](const ui::Script::Entry& outcome, int failAt) {
        ui::Script boxes{ui::Script::dialog("frmTransaction_UserValidation",
                                            [this, failAt](QDialog&) {
                                                ValidatedUserID = QStringLiteral("N0102");
                                                ValidatedUserName = QStringLiteral("SANTOS, MARIA C.");
                                                if (failAt > 0)
                                                    connection().failStatement(
                                                        failAt, db::Error(QStringLiteral("Connection lost")));
                                                return int(QDialog::Accepted);
                                            }),
                         outcome};
        diet().Command1_Click(0);
        EXPECT_TRUE(boxes.allShown());
    };
    // The window is made (and reads the patient's diet) before the count starts.
    diet();
    const int statements = statementsOf([&] { save(saved(), 0); });
    ASSERT_GE(statements, 4);  // the clock, the call, the order row and the patient's diet
    sql("DELETE FROM STATION..tbNurseDietOrder");
    sql("UPDATE PATIENT_DATA..tbPatient2 SET DietRemarks = 'NPO AFTER 10 O''CLOCK' WHERE IDNum = 'A0001'");
    for (int k = 1; k <= statements; ++k) {
        SCOPED_TRACE(k);
        diet();
        save({"Error While Saving New Diet  Connection lost", ui::vbOKOnly, ""}, k);
        EXPECT_FALSE(connection().inTransaction());
        EXPECT_TRUE(ui::isLoaded<frmPostDiet>());
        EXPECT_EQ(hospital.count("STATION..tbNurseDietOrder"), 0);
        EXPECT_EQ(value("PATIENT_DATA..tbPatient2", "DietRemarks", "IDNum = 'A0001'"),
                  "NPO AFTER 10 O'CLOCK");
    }
    save(saved(), 0);
    EXPECT_EQ(hospital.count("STATION..tbNurseDietOrder"), 1);
}

// The hospital's procedure commits the transaction the diet was posted in:
// the server refuses it as it returns, with the order already stored, and
// the rollback then finds no transaction. The nurse is told which procedure
// ended it and to look before saving again, never the rollback's refusal.
TEST_F(PostDietTest, AProcedureThatEndedTheSavesTransactionIsWhatTheNurseIsTold) {
    const ReplacedProcedure installed(
        CommittingItsCaller(QStringLiteral("STATION"), QStringLiteral("Nurse_AppendDiet"), connection()));
    ui::Script boxes{
        validation(),
        {"Error While Saving New Diet  The hospital's procedure STATION..Nurse_AppendDiet ended "
         "this action's transaction itself, so what of it was stored cannot be told here. Please "
         "look at what was stored before you save again.",
         ui::vbOKOnly, ""}};
    diet().Command1_Click(0);
    EXPECT_TRUE(boxes.allShown());
    EXPECT_TRUE(ui::isLoaded<frmPostDiet>());
    EXPECT_FALSE(connection().inTransaction());
    EXPECT_EQ(hospital.count("STATION..tbNurseDietOrder"), 1);  // stored, as the server would keep it
}

// Remarks filled by the patient's row or by a diet stay, and what the nurse
// then types at their end, entering the box by a click or by Tab, reads as
// typed: a word of its own after a blank; a comma typed first goes on as typed.
TEST_F(PostDietTest, WhatIsTypedAfterFilledRemarksReadsAsTyped) {
    struct Case {
        const char* name;
        bool pickDiet;
        bool byClick;
        bool leftFirst;  // the caret moved back into the last word before typing
        const char* typed;
        const char* stored;
    };
    const Case cases[] = {
        {"the patient's remarks, clicked", false, true, false, "low salt", "NPO AFTER 10 O`CLOCK low salt"},
        {"a diet's remarks, tabbed", true, false, false, "low salt", "NO ADDED SALT, COOK`S CHOICE low salt"},
        {"a diet's remarks, clicked", true, true, false, ", low salt",
         "NO ADDED SALT, COOK`S CHOICE, low salt"},
        {"typed inside the last word", false, true, true, "K", "NPO AFTER 10 O`CLOCKK"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        sql("DELETE FROM STATION..tbNurseDietOrder");
        sql("UPDATE PATIENT_DATA..tbPatient2 SET DietRemarks = 'NPO AFTER 10 O''CLOCK' WHERE IDNum = "
            "'A0001'");
        frmPostDiet& w = diet();
        w.show();
        QApplication::setActiveWindow(&w);
        ASSERT_TRUE(QTest::qWaitForWindowActive(&w));
        w.txtNewDiet->setFocus();
        if (c.pickDiet) {
            QTest::keyClicks(w.txtNewDiet, "LOW");
            QTest::keyClick(w.txtNewDiet, Qt::Key_Return);
            ASSERT_EQ(w.txtDietCode->text(), "LSD");
        }
        ui::Script boxes;
        // Leaving an empty new diet asks the diet list; the nurse closes it.
        if (!c.pickDiet)
            boxes.expect(
                ui::Script::dialog("DietSearchWindow", [](QDialog&) { return int(QDialog::Rejected); }));
        boxes.expect(validation());
        boxes.expect(saved());
        if (c.byClick) {
            // Below the last line, where a click into a short remark lands.
            QWidget* page = w.txtRemarks->viewport();
            QTest::mouseClick(page, Qt::LeftButton, {}, QPoint(page->width() / 2, page->height() - 4));
        } else {
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        }
        ASSERT_EQ(QApplication::focusWidget(), w.txtRemarks);
        if (c.leftFirst) QTest::keyClick(w.txtRemarks, Qt::Key_Left);
        QTest::keyClicks(w.txtRemarks, c.typed);
        QTest::mouseClick(w.Command1[0], Qt::LeftButton);
        EXPECT_TRUE(boxes.allShown());
        EXPECT_EQ(value("STATION..tbNurseDietOrder", "Remarks", "IDNum = 'A0001'"), c.stored);
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
}
