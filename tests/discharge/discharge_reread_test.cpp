// The discharge list read again after a discharge or a save-only save, failing
// or meeting another station's lock at each of its statements in turn: the
// window has forgotten the patient (her line too), the others stay offered,
// Save pressed again does what it does with nobody chosen, and the nurse read
// one box.
#include "discharge_list_fixture.h"
#include "held_elsewhere.h"
#include "other_station.h"
#include "statement_count.h"

#include <QRadioButton>
#include <QTabWidget>
#include <algorithm>
#include <optional>

namespace {

class DischargeRereadTest : public DischargeListTest {
protected:
    void SetUp() override {
        DischargeListTest::SetUp();
        // A second patient waits on the list.
        hospital.insert("STATION..tbNurseDischargeNotice", {{"IDNum", "A0002"},
                                                            {"RecordStatus", "P"},
                                                            {"NoticeDate", "2026-12-12 07:00:00"},
                                                            {"StationID", "TLM"},
                                                            {"GoodUpTo", "2026-12-12 09:45:00"}});
    }

    // A0001 in house and waiting again, loaded with result "Improved" and disposition "Discharged".
    frmDischargeComm& ready() {
        connection().execute(QStringLiteral(
            "UPDATE PATIENT_DATA..tbPatient SET DischDate = NULL, BillingDate = NULL WHERE IDNum = 'A0001'"));
        connection().execute(
            QStringLiteral("UPDATE PATIENT_DATA..tbPatient2 SET DischDate = NULL WHERE IDNum = 'A0001'"));
        openList().Form_Load();
        frmDischargeComm& window = loadPatient();
        window.optResults[1]->click();
        window.optDisposition[0]->click();
        return window;
    }

    // The boxes Save shows, answered as the nurse does.
    QStringList pressSave(frmDischargeComm& window, bool saveOnly) {
        std::vector<ui::Script::Entry> answers{validation()};
        if (!saveOnly)
            answers.push_back(
                {QStringLiteral("The patient is about to be discharged. Do you want to proceed?"),
                 ui::vbYesNo + ui::vbCritical, QStringLiteral("WARNING"), ui::vbYes});
        ui::Script boxes(ui::Script::AnyOrder{}, answers);
        window.lblExit_Click(1);
        QStringList prompts;
        for (const ui::ShownWindow& shown : boxes.shown())
            if (shown.kind == ui::ShownWindow::Kind::MessageBox) prompts << shown.prompt;
        return prompts;
    }

    static QStringList listed(const frmDischargeComm& window) {
        QStringList ids;
        for (int row = 1; row < window.mshFlexDcrList->Rows(); ++row)
            if (!window.mshFlexDcrList->TextMatrix(row, 1).trimmed().isEmpty())
                ids << window.mshFlexDcrList->TextMatrix(row, 1).trimmed();
        return ids;
    }
};

TEST_F(DischargeRereadTest, APatientStoredIsForgottenWithHerLineWhenTheListCannotBeReadAgain) {
    for (const bool saveOnly : {false, true}) {
        SCOPED_TRACE(saveOnly ? "save-only" : "discharge");
        setStationSetting(QStringLiteral("NurseResultDispositionOnly"), saveOnly);
        const QString told = saveOnly ? QStringLiteral("The information was saved")
                                      : QStringLiteral("The patient was discharged");
        const QString saidSaved = saveOnly ? QStringLiteral("Information successfully saved.")
                                           : QStringLiteral("Patient successfully discharged.");
        // A whole save, and what Save says then, with nobody chosen.
        frmDischargeComm* window = &ready();
        const int start = connection().statementsCounted();
        const QStringList wholePrompts = pressSave(*window, saveOnly);
        ASSERT_TRUE(wholePrompts.contains(saidSaved));
        const int whole = connection().statementsCounted() - start;
        const int commit = connection().statementsAtLastCommit() - start;
        ASSERT_GT(whole, commit);
        const qint64 logs = stationLogs();
        const QStringList nobodyChosen = pressSave(*window, saveOnly);
        ASSERT_EQ(stationLogs(), logs);
        ASSERT_FALSE(nobodyChosen.isEmpty());
        // Which statements after the commit read the list: a failure before
        // them that the reset goes on past (a setting kept as last read) lets
        // the list be read afresh, and a save-only patient is listed again,
        // waiting for discharge as she is.
        int listFirst = whole + 1, listLast = 0;
        window = &ready();
        for (int k = commit + 1; k <= whole; ++k)
            connection().beforeStatement(k, [this, k, &listFirst, &listLast] {
                if (!connection().statementLog().last().contains(
                        QLatin1String("sp_Nurse_Get_Patient_ForDischarge")))
                    return;
                listFirst = std::min(listFirst, k);
                listLast = std::max(listLast, k);
            });
        ASSERT_EQ(pressSave(*window, saveOnly), wholePrompts);
        ASSERT_LE(listFirst, listLast);

        const db::Error failures[] = {db::Error(QStringLiteral("Connection lost")), HeldElsewhere()};
        for (int k = commit + 1; k <= whole; ++k) {
            for (const db::Error& failure : failures) {
                const bool lock = &failure != &failures[0];
                SCOPED_TRACE(testing::Message() << "statement " << k << " of " << whole << ": "
                                                << failure.description().toStdString());
                window = &ready();
                connection().failStatement(k, failure);
                const QStringList prompts = pressSave(*window, saveOnly);
                EXPECT_FALSE(SpendArmedFault(connection(), whole));
                // A lock met by a procedure called outside a transaction is
                // met again by the call made anew: then nothing failed.
                const bool madeAnew = lock && prompts == wholePrompts;
                const bool readAfresh = madeAnew || k > listLast || (k < listFirst && !lock);
                if (!madeAnew) {
                    // One box: that it stands and what failed after it.
                    EXPECT_FALSE(prompts.contains(saidSaved)) << prompts.join(" | ").toStdString();
                    EXPECT_EQ(prompts.filter(told + QStringLiteral(" but the list could not be read again: "))
                                  .size(),
                              1)
                        << prompts.join(" | ").toStdString();
                }
                // She is not offered again; the other patient still is, to be chosen.
                const QStringList offered =
                    saveOnly && readAfresh ? QStringList{"A0001", "A0002"} : QStringList{"A0002"};
                EXPECT_EQ(listed(*window), offered);
                EXPECT_TRUE(window->mshFlexDcrList->isEnabled());
                EXPECT_EQ(window->DcrIdNum, "");
                EXPECT_FALSE(window->tabDcr->isTabEnabled(1));
                const qint64 stored = stationLogs();
                EXPECT_EQ(pressSave(*window, saveOnly), nobodyChosen);
                EXPECT_EQ(stationLogs(), stored);
            }
        }
    }
}

// The only patient on the list stored: the list is left as an empty one is,
// with nothing to open.
TEST_F(DischargeRereadTest, TheLastPatientStoredLeavesAnEmptyListWhenItCannotBeReadAgain) {
    connection().execute(QStringLiteral("DELETE FROM STATION..tbNurseDischargeNotice WHERE IDNum = 'A0002'"));
    frmDischargeComm* window = &ready();
    const int start = connection().statementsCounted();
    pressSave(*window, false);
    const int commit = connection().statementsAtLastCommit() - start;
    window = &ready();
    connection().failStatement(commit + 1, HeldElsewhere());
    pressSave(*window, false);
    EXPECT_TRUE(listed(*window).isEmpty());
    EXPECT_FALSE(window->mshFlexDcrList->isEnabled());
    window->mshFlexDcrList->setRow(1);
    window->mshFlexDcrList_DblClick();
    EXPECT_FALSE(window->tabDcr->isTabEnabled(1));
    EXPECT_EQ(window->DcrIdNum, "");
}

// Save pressed again with nobody chosen while another station still holds the
// data it took as the discharge committed: it answers as after a whole save,
// reading nothing, so it neither waits nor says that nothing was written.
TEST_F(DischargeRereadTest, SavePressedAgainWithNobodyChosenUnderALockReadsNothing) {
    MoveHospitalToFiles(connection());
    frmDischargeComm* window = &ready();
    const int start = connection().statementsCounted();
    pressSave(*window, false);
    const int commit = connection().statementsAtLastCommit() - start;
    const QStringList nobodyChosen = pressSave(*window, false);

    window = &ready();
    std::optional<OtherStationLock> lock;
    connection().beforeStatement(commit + 1,
                                 [&] { lock.emplace(connection(), OtherStationLock::Hold::Throughout); });
    pressSave(*window, false);
    ASSERT_TRUE(lock.has_value());
    const int met = lock->met();
    EXPECT_EQ(pressSave(*window, false), nobodyChosen);
    EXPECT_EQ(lock->met(), met);
}

}  // namespace
