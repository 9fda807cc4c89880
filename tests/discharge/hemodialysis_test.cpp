// The hemodialysis request from the chart: the patient's header, the send,
// the refusal while a request is pending, the station's list and the revoke.
#include "after_commit_sweep.h"
#include "discharge_list_fixture.h"
#include "hemodialysis_from_chart.h"
#include "statement_count.h"

#include "chart/chart_windows.h"
#include "discharge/discharge_windows.h"
#include "discharge/frm_notification_for_hemodialysis.h"
#include "platform/inhouse/search_objects.h"

#include <QDateTimeEdit>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>

namespace {

// Drives the hemodialysis request window the way the chart opens it and compares what the nurse
// sees with what reaches the server. The fixture prepares a pay patient, three dialyzers, a code
// search and the window registration, then takes the last two away again. A test acts inside the
// callback, while the window is shown, and often checks after the chart's call has returned.
// Statements are judged from the connection's log, filtered by the prefix below, and stored
// requests by counting rows whose RecordStatus is NULL while pending and 'R' once revoked.
const QString kHemodialysisSaveSql = QStringLiteral("HEMODIALYSIS..sp_Save_Hemodialysis_Request ");

class HemodialysisTest : public DischargeListTest {
protected:
    // The base fixture goes first because the connection and the hospital tables used here come
    // from it. The windows are registered last, once the rows and the code search they work with
    // are in place.
    void SetUp() override {
        DischargeListTest::SetUp();
        // Class P is what the header shows as "P-ay Patient" and what the request carries as 'P'.
        connection().execute(
            QStringLiteral("UPDATE PATIENT_DATA..tbPatient2 SET PatientClass = 'P' WHERE IDNum = 'A0001'"));
        // Two descriptions start with FX and all three contain FLUX, so a search from the start
        // and a search anywhere in the text give different answers.
        for (const auto& [id, name] : {std::pair{"D01", "FX 60 HIGH FLUX"},
                                       std::pair{"D02", "FX 80 HIGH FLUX"}, std::pair{"D03", "POLYFLUX 14L"}})
            hospital.insert("HEMODIALYSIS..tbHemoDialyzer", {{"DialyzerID", id}, {"Description", name}});
        codeSearch_.Connection = &connection();
        // CodeSearch now points into this fixture, so it must be reset before the fixture is
        // destroyed.
        CodeSearch = &codeSearch_;
        discharge::registerDischargeWindows();
    }
    // Undoes SetUp in front of the base class: the chart's opener for this window is emptied and
    // CodeSearch no longer points at a member about to go away.
    void TearDown() override {
        chart::setWindowOpener(chart::ChartWindow::NotificationForHemodialysis, {});
        CodeSearch = nullptr;
        DischargeListTest::TearDown();
    }

    // Picks the save calls out of the whole statement log, in the order they were logged. The log
    // also holds the reads of the window, so its plain size would say nothing about requests sent.
    QStringList sent() {
        QStringList statements;
        for (const QString& statement : connection().statementLog())
            if (statement.startsWith(kHemodialysisSaveSql)) statements << statement;
        return statements;
    }

    inhouse::clsCodeSearch codeSearch_;
};

// The expected values hang together with the server's clock: a birth date of 05/04/1980 gives 46
// in December 2026, and the proposed 10:30 is one hour after the 09:30 stamp that the request
// carries in the send test below. The date box starts on the server's own date and takes nothing
// earlier.
TEST_F(HemodialysisTest, OpensOnThePatientsHeaderWithTomorrowsEarliestHour) {
    OpenHemodialysisFromChart([](frmNotificationforHemodialysis& window) {
        QStringList header;
        // Reading the whole array into one list checks the order and the number of the labels
        // together with their texts. The next test relies on this order for the station at 6 and
        // the room at 7.
        for (QLabel* value : window.lblData) header << value->text();
        EXPECT_EQ(header, (QStringList{"DELA CRUZ", "JUAN", "PEREZ", "05/04/1980", "46", "MALE", "TLM", "301",
                                       "P-ay Patient"}));
        EXPECT_EQ(window.txtDiagnosis->toPlainText(), "PNEUMONIA");
        EXPECT_EQ(window.dtpHemo[0]->date(), kServerNow.date());
        EXPECT_EQ(window.dtpHemo[0]->minimumDate(), kServerNow.date());
        EXPECT_EQ(window.dtpHemo[1]->time(), QTime(10, 30));
        EXPECT_TRUE(window.optAccessType[0]->isChecked());
        EXPECT_TRUE(window.optDialysate[0]->isChecked());
        EXPECT_TRUE(window.optTransaction[0]->isChecked());
        EXPECT_FALSE(window.isExpanded());
    });
}

// The ward is the station of the admission's room as the patient object knows
// it: the window asks the rooms nothing of its own, and the request carries it.
TEST_F(HemodialysisTest, TheWardIsThePatientObjectsRoomStation) {
    // A station and a room different from the patient's usual TLM and 301, so the old values
    // cannot pass for the new ones.
    hospital.insert("BUILD_FILE..tbCoStation", {{"StationID", "ICU"}, {"Station", "INTENSIVE CARE"}});
    hospital.insert("BUILD_FILE..tbCoRoom", {{"RoomID", "ICU2"}, {"RoomClassID", "B"}, {"StationID", "ICU"}});
    // RoomID alone is changed on the admission. The ICU expected below therefore has to be reached
    // through the room's own row.
    connection().execute(
        QStringLiteral("UPDATE PATIENT_DATA..tbPatient SET RoomID = 'ICU2' WHERE IDNum = 'A0001'"));
    // From here the log holds what opening the window sends, without the inserts and the update
    // above.
    connection().clearStatementLog();
    OpenHemodialysisFromChart([this](frmNotificationforHemodialysis& window) {
        EXPECT_EQ(window.lblData[6]->text(), "ICU");
        EXPECT_EQ(window.lblData[7]->text(), "ICU2");
        // The loop runs before the send, so it covers the opening of the window. The blank after
        // the table name ends the match at exactly that table.
        for (const QString& statement : connection().statementLog())
            EXPECT_FALSE(statement.contains(QLatin1String("FROM BUILD_FILE..tbCoRoom "), Qt::CaseInsensitive))
                << statement.toStdString();
        ui::Script boxes{{"Data Successfully Saved.", ui::vbOKOnly, "Message"}};
        window.cmdOption_Click(0);
        EXPECT_TRUE(boxes.allShown());
    });
    // Asserted, not just expected, because constFirst on an empty list is not allowed.
    ASSERT_EQ(sent().size(), 1);
    EXPECT_TRUE(sent().constFirst().contains(QLatin1String("'ICU','ICU2'")))
        << sent().constFirst().toStdString();
}

// Fills the window as a nurse would and compares the entire statement. Option groups travel as the
// index of the checked button: access 3, dialysate 2, transaction 1. The date box is left alone
// and the time set to 14:00, which gives '12/12/2026 02:00:00 PM'. Each typed apostrophe is
// doubled, so 2,000 'U' BOLUS goes out as '2,000 ''U'' BOLUS', its comma staying inside the
// quotes.
TEST_F(HemodialysisTest, SendsTheRequestWithEveryTypedTextQuotedAndCloses) {
    OpenHemodialysisFromChart([](frmNotificationforHemodialysis& window) {
        window.txtDuration->setText(QStringLiteral("4 HRS"));
        window.optAccessType[3]->setChecked(true);
        // FX 8 fits FX 80 HIGH FLUX alone, hence two rows: the heading and one match.
        window.txtDialyzer[0]->setText(QStringLiteral("FX 8"));
        window.cmdDialyzer_Click();
        EXPECT_FALSE(window.Picture6->isHidden());
        EXPECT_EQ(window.mshflexDialyzer->Rows(), 2);
        // The click handler works on the current row, so the row is set first. It puts the
        // description in the box and hides the list, while the request later carries the code D02.
        window.mshflexDialyzer->setRow(1);
        window.mshflexDialyzer_Click();
        EXPECT_EQ(window.txtDialyzer[0]->text(), "FX 80 HIGH FLUX");
        EXPECT_TRUE(window.Picture6->isHidden());
        window.txtConsultant[0]->setText(QStringLiteral("REYES"));
        // Unlike the dialyzer, the surname is completed in the box at once, with no row to pick.
        window.cmdConsultant_Click();
        EXPECT_EQ(window.txtConsultant[0]->text(), "REYES ,ANA");
        window.txtDiagnosis->setPlainText(QStringLiteral("CKD STAGE 5; PATIENT'S FISTULA"));
        window.optDialysate[2]->setChecked(true);
        window.txtHeparin->setText(QStringLiteral("2,000 'U' BOLUS"));
        window.txtOthers->setPlainText(QStringLiteral("CHECK K'"));
        window.optTransaction[1]->setChecked(true);
        window.dtpHemo[1]->setTime(QTime(14, 0));
        ui::Script boxes{{"Data Successfully Saved.", ui::vbOKOnly, "Message"}};
        window.cmdOption_Click(0);
        EXPECT_TRUE(boxes.allShown());
    });
    EXPECT_EQ(sent(),
              QStringList{kHemodialysisSaveSql +
                          "'H0001','A0001','12/12/2026 09:30:00 AM','TLM','301','P','12/12/2026 02:00:00 PM',"
                          "'4 HRS','3','D02','D01','','CKD STAGE 5; PATIENT''S FISTULA','2','2,000 ''U'' "
                          "BOLUS','CHECK K''','','1','I'"});
    // The doubled quotes belong to the SQL text on both sides; the stored value has single ones.
    // Finding the row with this condition shows that the text came through unchanged.
    EXPECT_EQ(hospital.count("HEMODIALYSIS..tbHemo_Communication",
                             "IDNum = 'A0001' AND Heparin = '2,000 ''U'' BOLUS' AND RecordStatus IS NULL"),
              1);
    EXPECT_FALSE(ui::isLoaded<frmNotificationforHemodialysis>());
}

TEST_F(HemodialysisTest, APendingRequestRefusesEverySendUntilItIsRevoked) {
    // No RecordStatus is given, so the row counts as pending for this patient.
    hospital.insert("HEMODIALYSIS..tbHemo_Communication",
                    {{"IDNum", "A0001"}, {"HospNum", "H0001"}, {"Transdate", "2026-12-12 07:45:00"}});
    OpenHemodialysisFromChart([this](frmNotificationforHemodialysis& window) {
        // The second attempt shows that a refusal changes nothing: the request is still pending,
        // the window is still open and the same message comes again.
        for (int attempt = 0; attempt < 2; ++attempt) {
            ui::Script boxes{
                {"A Notification is already been sent to HEMODIALYSIS at 12/12/2026 7:45:00 AM  and "
                 "it is Pending....",
                 ui::vbOKOnly, "Message "}};
            window.cmdOption_Click(0);
            EXPECT_TRUE(boxes.allShown());
        }
        EXPECT_TRUE(sent().isEmpty());
        EXPECT_TRUE(ui::isLoaded<frmNotificationforHemodialysis>());

        // The list of the station's requests, and the revoke of this one.
        window.cmdList_Click();
        EXPECT_TRUE(window.isExpanded());
        const ui::FlexGrid& list = *window.mshflexLsitHemodialysis;
        // One heading row and one request. The cells of row 1 are read next, so a shorter list has
        // to stop the test here.
        ASSERT_EQ(list.Rows(), 2);
        EXPECT_EQ(list.TextMatrix(1, 1), "A0001");
        EXPECT_EQ(list.TextMatrix(1, 10), "PENDING");
        window.mshflexLsitHemodialysis->setRow(1);
        {
            // Answered No, the double click must leave the request pending, which the count after
            // this block confirms.
            ui::Script boxes{{"Are you sure you want to revoke this request?", ui::vbYesNo + ui::vbQuestion,
                              "Message", ui::vbNo}};
            window.mshflexLsitHemodialysis_DblClick();
            EXPECT_TRUE(boxes.allShown());
        }
        EXPECT_EQ(hospital.count("HEMODIALYSIS..tbHemo_Communication", "RecordStatus IS NULL"), 1);
        {
            ui::Script boxes{{"Are you sure you want to revoke this request?", ui::vbYesNo + ui::vbQuestion,
                              "Message", ui::vbYes},
                             {"Request Successfully Revoked.", ui::vbOKOnly}};
            window.mshflexLsitHemodialysis_DblClick();
            EXPECT_TRUE(boxes.allShown());
        }
        EXPECT_EQ(hospital.count("HEMODIALYSIS..tbHemo_Communication", "RecordStatus = 'R'"), 1);
        // An emptied list keeps a blank row under its heading, so the row count stays 2. The empty
        // cell and the disabled grid are what show that nothing is listed.
        EXPECT_EQ(list.Rows(), 2);
        EXPECT_EQ(list.TextMatrix(1, 1), "");
        EXPECT_FALSE(list.isEnabled());
        window.cmdList_Click();
        EXPECT_FALSE(window.isExpanded());

        // Revoked, the request no longer stands in the way of a new one.
        ui::Script boxes{{"Data Successfully Saved.", ui::vbOKOnly, "Message"}};
        window.cmdOption_Click(0);
        EXPECT_TRUE(boxes.allShown());
    });
    // Three sends were tried and one statement went out, the last. The pending row counted next is
    // that new request; the revoked one keeps its 'R'.
    EXPECT_EQ(sent().size(), 1);
    EXPECT_EQ(hospital.count("HEMODIALYSIS..tbHemo_Communication", "RecordStatus IS NULL"), 1);
}

// The station's requests read again after a revoke, failing statement by
// statement: the request stays revoked, and the nurse reads that it was.
TEST_F(HemodialysisTest, AListFailingAfterTheRevokeSaysTheRequestWasRevoked) {
    // Finds by counting which statements of the double click belong to the reading of the list,
    // then fails them one at a time. By then the revoke is done, so the row must stay 'R' and the
    // message must say so.
    hospital.insert("HEMODIALYSIS..tbHemo_Communication",
                    {{"IDNum", "A0001"}, {"HospNum", "H0001"}, {"Transdate", "2026-12-12 07:45:00"}});
    OpenHemodialysisFromChart([this](frmNotificationforHemodialysis& window) {
        const ui::Script::Entry question{"Are you sure you want to revoke this request?",
                                         ui::vbYesNo + ui::vbQuestion, "Message", ui::vbYes};
        const ui::Script::Entry revoked{"Request Successfully Revoked.", ui::vbOKOnly};
        window.cmdList_Click();
        window.mshflexLsitHemodialysis->setRow(1);
        int whole = 0;
        {
            ui::Script boxes{question, revoked};
            // A run without a fault gives the number of statements of a complete revoke, the
            // list's reading included.
            whole = StatementsOf(connection(), [&] { window.mshflexLsitHemodialysis_DblClick(); });
            ASSERT_TRUE(boxes.allShown());
        }
        const int list = StatementsOf(connection(), [&] { window.Load_HemodialysisRequests(); });
        // With a count of zero the loop below would not run at all and the test would pass without
        // checking anything.
        ASSERT_GT(list, 0);
        // The list is read last, so its statements are the final ones of the click. With 6 in all
        // and 2 for the list, k takes 5 and 6.
        for (int k = whole - list + 1; k <= whole; ++k) {
            SCOPED_TRACE(k);
            // Makes the request pending again, since the previous pass left it revoked.
            connection().execute(
                QStringLiteral("UPDATE HEMODIALYSIS..tbHemo_Communication SET RecordStatus = NULL"));
            // The previous pass ended with an unreadable list, so it is loaded again and the row
            // chosen anew.
            window.Load_HemodialysisRequests();
            window.mshflexLsitHemodialysis->setRow(1);
            ui::Script boxes{question,
                             {"The request was revoked but the list could not be read again: Connection lost",
                              ui::vbInformation, "Notification"}};
            // Armed right before the click, because k was counted from the click's first
            // statement. A reload placed after this line would use up the fault.
            connection().failStatement(k, db::Error(QStringLiteral("Connection lost")));
            window.mshflexLsitHemodialysis_DblClick();
            EXPECT_TRUE(boxes.allShown());
            EXPECT_FALSE(SpendArmedFault(connection(), whole));
            EXPECT_EQ(hospital.count("HEMODIALYSIS..tbHemo_Communication", "RecordStatus = 'R'"), 1);
        }
    });
}

// Every statement after the revoke's commit failing in turn, or meeting
// another station's lock: told as revoked, each request revoked once.
TEST_F(HemodialysisTest, EveryStatementAfterTheCommitFailingOrLockedIsToldAsRevoked) {
    OpenHemodialysisFromChart([this](frmNotificationforHemodialysis& window) {
        window.cmdList_Click();
        // Lives outside the preparation step so that it goes on counting between runs: the
        // requests are dated 07:45, 07:46, 07:47 and so on, and no two share a time.
        int sent = 0;
        const QDateTime first(QDate(2026, 12, 12), QTime(7, 45));
        // The sweep is given a preparation, the action, a count of what was done, the boxes shown
        // before the commit and the start of the message expected after it. Counting the 'R' rows
        // shows whether one action revoked one request.
        SweepAfterCommit(
            connection(),
            {"hemodialysis request revoked",
             [&] {
                 // A pending request of its own to revoke each time.
                 hospital.insert(
                     "HEMODIALYSIS..tbHemo_Communication",
                     {{"IDNum", "A0001"}, {"HospNum", "H0001"}, {"Transdate", first.addSecs(60 * sent++)}});
                 window.Load_HemodialysisRequests();
                 ui::FlexGrid& list = *window.mshflexLsitHemodialysis;
                 // The row is found by its status and not by a fixed position. Should several be
                 // pending, the last of them stays selected.
                 for (int row = 1; row < list.Rows(); ++row)
                     if (list.TextMatrix(row, 10) == QLatin1String("PENDING")) list.setRow(row);
             },
             [&window] { window.mshflexLsitHemodialysis_DblClick(); },
             [this] { return hospital.count("HEMODIALYSIS..tbHemo_Communication", "RecordStatus = 'R'"); },
             {{"Are you sure you want to revoke this request?", ui::vbYesNo + ui::vbQuestion, "Message",
               ui::vbYes}},
             QStringLiteral("The request was revoked")});
    });
}

// An empty prefix lists all three dialyzers and FX the two that begin with it. FLUX finds none
// although every description contains it. PATIENT'S finds none either, and its apostrophe must not
// upset the query.
TEST_F(HemodialysisTest, TheDialyzerPrefixMatchesDescriptionsFromTheirStart) {
    OpenHemodialysisFromChart([](frmNotificationforHemodialysis& window) {
        const struct Case {
            const char* prefix;
            QStringList codes;
        } cases[] = {{"", {"D01", "D02", "D03"}}, {"FX", {"D01", "D02"}}, {"FLUX", {}}, {"PATIENT'S", {}}};
        for (const Case& c : cases) {
            SCOPED_TRACE(c.prefix);
            window.txtDialyzer[0]->setText(QString::fromUtf8(c.prefix));
            // Key 13 is Enter, which runs the search from the keyboard.
            window.txtDialyzer_KeyPress(0, 13);
            QStringList codes;
            // Row 0 is the heading. A row without a code is skipped, so a blank line in the grid
            // counts as no match.
            for (int row = 1; row < window.mshflexDialyzer->Rows(); ++row)
                if (!window.mshflexDialyzer->TextMatrix(row, 1).isEmpty())
                    codes << window.mshflexDialyzer->TextMatrix(row, 1);
            EXPECT_EQ(codes, c.codes);
        }
    });
}

}  // namespace
