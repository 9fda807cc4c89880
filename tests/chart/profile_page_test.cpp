// The profile tab through the chart: what it loads, the limits on its boxes,
// edit and save with the exact calls, and a save failing at each statement
// before its commit and after it.
#include "after_commit_sweep.h"
#include "chart_fixture.h"

#include "held_length.h"

#include "chart/tabs/profile_page.h"
#include "chart/tabs/text_box.h"
#include "platform/db/connection.h"

#include <QCheckBox>
#include <QLineEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QTest>

namespace {

const QString kSaved = QStringLiteral("Patient Profile Successfully Updated.");

// While alive, a box no script expected is recorded with the state of the
// connection at that moment, instead of failing the test.
class UnscriptedBoxes {
public:
    // The handler captures this object and the connection by reference, so the connection must
    // outlive it. Each entry pairs the box's text with whether a transaction was open when the box
    // appeared.
    explicit UnscriptedBoxes(db::Connection& connection) {
        ui::setScriptFailureHandler([this, &connection](const QString& message) {
            shown.push_back({message, connection.inTransaction()});
        });
    }
    // Puts the usual failing handler back. Without this, a later unexpected box would call a
    // handler whose captured object is gone.
    ~UnscriptedBoxes() { ui::testing::installGtestFailureHandler(); }
    std::vector<std::pair<QString, bool>> shown;
};

}  // namespace

// Holds the chart that openProfile opens. page() dereferences it, so a test must call openProfile
// before it touches any box.
class ProfilePageTest : public ChartTest {
protected:
    chart::ProfilePage& page() { return *chart_->profilePage; }

    // Opens the chart directly on the profile tab and checks that the page is built, since the
    // tests use its boxes right afterwards. The default patient is the admission A0001.
    void openProfile(const QString& idNum = "A0001", const QString& hospNum = "H0001") {
        chart_ = open(idNum, hospNum, frmFinal::kProfile);
        ASSERT_TRUE(page().built());
    }

    // Adds a patient who has an out-patient row instead of an admission. Both rows share H0009,
    // and the test opens the chart with the same pair of numbers.
    void registerOutPatient() {
        hospital.insert("PATIENT_DATA..tbMaster",
                        {{"HospNum", "H0009"}, {"LastName", "REYES"}, {"FirstName", "LEA"}});
        hospital.insert("PATIENT_DATA..tbOutPatient",
                        {{"IDNum", "0045120B"}, {"HospNum", "H0009"}, {"AdmDate", "2026-12-12 08:00:00"}});
    }

    // The mark is the log's size taken before an action. With 40 statements logged beforehand,
    // mid(40) returns the 41st onwards, which are those the action sent.
    QStringList sentSince(qsizetype mark) { return connection().statementLog().mid(mark); }

    frmFinal* chart_ = nullptr;
};

TEST_F(ProfilePageTest, LoadTicksTheStoredCodesAndTheAdmissionHistoryStandsOverTheNurseCopy) {
    // F1 stands in two slots and must tick its box just once, while Z9 matches no box and must be
    // passed over. Only chkAllergy0 and chkAllergy8 end up ticked.
    hospital.insert("PATIENT_DATA..tbMasterAllergies", {{"Hospnum", "H0001"},
                                                        {"AllergyID1", "F1"},
                                                        {"AllergyID2", "M2"},
                                                        {"AllergyID3", "F1"},
                                                        {"AllergyID4", "Z9"},
                                                        {"Others", "LATEX"}});
    // These codes count from one and the boxes from zero, so PH1 = 3 ticks chkPH2, PH2 = 18 ticks
    // chkPH17, FH1 = 8 ticks chkFH7 and PSH1 = 2 ticks chkPSH1.
    hospital.insert("STATION..tbNurseProfile", {{"Hospnum", "H0001"},
                                                {"IDNum", "A0001"},
                                                {"PH1", "3"},
                                                {"PH2", "18"},
                                                {"FH1", "8"},
                                                {"PSH1", "2"},
                                                {"BriefHistory", "NURSE'S BRIEF"},
                                                {"PEskin", "WARM"},
                                                {"PEOthers", "NURSE PE"},
                                                {"Others", "DIABETIC MOTHER"}});
    // One column gets text and the other an empty string, so the test sees both cases: a filled
    // history value replaces the nurse's, and an empty one replaces it too.
    connection().execute(
        "UPDATE PATIENT_DATA..tbPatientHistory SET BriefHistory = 'ADMITTED VIA ER', "
        "PhysicalExamination = '' WHERE IDNum = 'A0001'");
    const qsizetype mark = connection().statementLog().size();
    openProfile();

    const QStringList sent = sentSince(mark);
    // Opening the chart may send other statements first, so the load is found by its opening
    // query. The next three entries are then compared as one run, which fixes their order.
    const qsizetype load =
        sent.indexOf("Select * from PATIENT_DATA..tbMasterAllergies Where Hospnum ='H0001'");
    ASSERT_GE(load, 0);
    EXPECT_EQ(
        sent.mid(load, 3),
        (QStringList{"Select * from PATIENT_DATA..tbMasterAllergies Where Hospnum ='H0001'",
                     "Select * from STATION..tbNurseProfile where Hospnum = 'H0001' and IDNum = 'A0001'",
                     " Select Isnull(BriefHistory,'') As BriefHistory,  Isnull(PhysicalExamination,'') As "
                     "PhysicalExamination  From PATIENT_DATA..tbPatientHistory Where IDNum = 'A0001';"}));
    // Collects the names of ticked boxes group by group in box order, so the exact comparison
    // below also fails on any extra tick in these four groups.
    QStringList ticked;
    for (const QVector<QCheckBox*>* group :
         {&page().chkAllergy, &page().chkPH, &page().chkFH, &page().chkPSH})
        for (QCheckBox* box : *group)
            if (box->isChecked()) ticked << box->objectName();
    EXPECT_EQ(ticked, (QStringList{"chkAllergy0", "chkAllergy8", "chkPH2", "chkPH17", "chkFH7", "chkPSH1"}));
    // Both tables have a column called Others: the one in the allergies fills this box, the one in
    // the nurse profile fills txtFMOthers.
    EXPECT_EQ(page().txtAllergyOthers->text(), "LATEX");
    EXPECT_EQ(page().txtFMOthers->text(), "DIABETIC MOTHER");
    EXPECT_EQ(page().txtSkin->text(), "WARM");
    EXPECT_EQ(page().txtBriefHistory->text(), "ADMITTED VIA ER");
    EXPECT_EQ(page().txtOtherPE->text(), "") << "an empty history column empties the box";
    EXPECT_EQ(page().tabPatientProfile->currentIndex(), 0);
}

TEST_F(ProfilePageTest, ARegistrationKeepsTheNurseProfileAndItsAdmittingBoxesLocked) {
    registerOutPatient();
    hospital.insert("STATION..tbNurseProfile", {{"Hospnum", "H0009"},
                                                {"IDNum", "0045120B"},
                                                {"BriefHistory", "WALK-IN"},
                                                {"PEOthers", "CLEAR LUNGS"}});
    const qsizetype mark = connection().statementLog().size();
    openProfile("0045120B", "H0009");
    // A registration must not query the admission history at all. That is why the nurse's own
    // texts remain in the two boxes checked next.
    for (const QString& sent : sentSince(mark))
        EXPECT_FALSE(sent.contains("tbPatientHistory Where")) << sent.toStdString();
    EXPECT_EQ(page().txtBriefHistory->text(), "WALK-IN");
    EXPECT_EQ(page().txtOtherPE->text(), "CLEAR LUNGS");

    // Going into edit mode unlocks the brief history, but the diagnosis and chief complaint stay
    // locked for a registration.
    page().cmdUpdate_Click();
    EXPECT_FALSE(page().txtBriefHistory->isLocked());
    EXPECT_TRUE(page().txtADMDiagnosis->isLocked());
    EXPECT_TRUE(page().txtChiefComplaints->isLocked());
    EXPECT_TRUE(page().cmdSaveprofile->isEnabled());
}

TEST_F(ProfilePageTest, ABoxPastTheLimitIsRefusedAndUnticked) {
    openProfile();
    // These five ticks run without a script, so a box appearing too early would fail the test. The
    // sixth tick is the first one refused.
    for (int i = 0; i < 5; ++i) page().chkAllergy[i]->setChecked(true);
    {
        ui::Script boxes{{"Choose only Five", ui::vbOKOnly}};
        page().chkAllergy[11]->setChecked(true);
        EXPECT_TRUE(boxes.allShown());
    }
    EXPECT_FALSE(page().chkAllergy[11]->isChecked());
    // The family history group has its own, lower limit: four ticks pass and the fifth is taken
    // back.
    for (int i = 0; i < 4; ++i) page().chkFH[i]->setChecked(true);
    {
        ui::Script boxes{{"Choose only Four", ui::vbOKOnly}};
        page().chkFH[7]->setChecked(true);
        EXPECT_TRUE(boxes.allShown());
    }
    EXPECT_FALSE(page().chkFH[7]->isChecked());
    for (QCheckBox* box : page().chkPSH) box->setChecked(true);  // no limit: no box
    EXPECT_TRUE(page().chkPSH[2]->isChecked());
}

TEST_F(ProfilePageTest, SaveSendsTheSlotsAndTextsCommitsThenSaysSoAndReloadsTheHeader) {
    openProfile();
    page().cmdUpdate_Click();
    page().chkAllergy[7]->setChecked(true);   // Penicillin
    page().chkAllergy[11]->setChecked(true);  // House Dust
    // Ticked in reverse order on purpose: the call below still carries '3' before '18', so the
    // slots follow box order and not the order of clicking.
    page().chkPH[17]->setChecked(true);
    page().chkPH[2]->setChecked(true);
    page().chkPSH[0]->setChecked(true);
    page().chkFH[4]->setChecked(true);
    // The outer spaces tell the two writes apart: the nurse profile call sends them as typed,
    // while the admission history update sends the text trimmed.
    page().txtBriefHistory->setText(" FEVER 3 DAYS ");
    page().txtSkin->setText("PALE");
    // The apostrophe has to be doubled in both statements and come back single in the stored
    // column.
    page().txtOtherPE->setText("PATIENT'S ABDOMEN SOFT");
    page().txtADMDiagnosis->setText("COMMUNITY ACQUIRED PNEUMONIA");
    page().txtAllergyOthers->setText("LATEX");
    const qsizetype mark = connection().statementLog().size();
    // Declared outside the block because the recorder, and the list it holds, are gone when the
    // block ends.
    std::vector<std::pair<QString, bool>> boxes;
    {
        ui::Script script{validation("N0102")};
        // Only the validation is scripted. The closing message is left out so that it reaches this
        // recorder, which notes whether the transaction was still open.
        UnscriptedBoxes unscripted(connection());
        page().cmdSaveprofile_Click();
        boxes = unscripted.shown;
    }
    ASSERT_EQ(boxes.size(), 1u);
    EXPECT_TRUE(boxes[0].first.contains(kSaved)) << boxes[0].first.toStdString();
    EXPECT_FALSE(boxes[0].second) << "the profile is committed before the nurse reads the box";

    const QStringList sent = sentSince(mark);
    // Index 0 is the read of the server's clock, 1 to 3 are the writes and 4 onwards is the
    // header's reload, so at least five are needed before indexing.
    ASSERT_GE(sent.size(), 5);
    // Ticked codes fill the five slots from the left: box 7 gives M1, box 11 gives O2, and the
    // three unused slots are sent as empty strings.
    EXPECT_EQ(sent[1], "STATION..Nurse_Save_Allergy 'H0001','M1','O2','','','','LATEX'");
    // After the examination texts come the slots: four for PH ('3','18' and two empty), three for
    // PSH ('1' and two empty), four for FH ('5' and three empty). Each number is the box index
    // plus one.
    EXPECT_EQ(sent[2],
              "STATION..Nurse_Save_Profile 'H0001','A0001',' FEVER 3 DAYS ','PALE','','','','','','','','',"
              "'3','18','','','1','','','5','','','','12/12/2026 09:30:00 AM','N0101','',"
              "'PATIENT''S ABDOMEN SOFT'");
    // The update carries all four texts, including the chief complaint COUGH that nobody edited in
    // this test.
    EXPECT_EQ(sent[3],
              "Update PATIENT_DATA..tbPatientHistory  Set ADMDiagnosis = 'COMMUNITY ACQUIRED PNEUMONIA' , "
              "ChiefComplaint= 'COUGH' , BriefHistory= 'FEVER 3 DAYS' , PhysicalExamination= 'PATIENT''S "
              "ABDOMEN SOFT' Where IDNum = 'A0001';");
    EXPECT_TRUE(sent.mid(4).join('\n').contains("PATIENT_DATA..tbPatient P")) << "the header loads again";

    EXPECT_FALSE(page().cmdSaveprofile->isEnabled());
    EXPECT_TRUE(page().txtSkin->isLocked());
    // The chart's own header shows the new diagnosis, which proves the reload ran after the update
    // and not before it.
    EXPECT_EQ(chart_->txtDiagnosis->toPlainText(), "COMMUNITY ACQUIRED PNEUMONIA");
    EXPECT_EQ(hospital.value("STATION..tbNurseProfile", "PEOthers", "IDNum = 'A0001'").toString(),
              "PATIENT'S ABDOMEN SOFT");
    EXPECT_EQ(hospital.value("STATION..tbNurseProfile", "UserID", "IDNum = 'A0001'").toString(), "N0101")
        << "the signed-in nurse, not the one validated";

    // What was saved shows at the next visit, and the allergies at the next admission.
    page().Load_PatientProfile();
    EXPECT_TRUE(page().chkAllergy[7]->isChecked());
    EXPECT_TRUE(page().chkPH[17]->isChecked());
    // The trimmed text shows here, since the admission history is loaded over the nurse's copy.
    EXPECT_EQ(page().txtBriefHistory->text(), "FEVER 3 DAYS");
}

TEST_F(ProfilePageTest, GivingUpTheValidationWritesNothingAndKeepsTheEdit) {
    openProfile();
    page().cmdUpdate_Click();
    page().txtSkin->setText("PALE");
    const qsizetype mark = connection().statementLog().size();
    // An empty validation leads to the question. Yes asks for the validation again, and No ends
    // the save, so the script walks through one full round and then gives up.
    ui::Script script{
        validation(""),
        {"Unable to continue this transaction! \r\nAre you sure you want to update the Patient Profile?",
         ui::vbInformation + ui::vbYesNo, "Message", ui::vbYes},
        validation(""),
        {"Unable to continue this transaction! \r\nAre you sure you want to update the Patient Profile?",
         ui::vbInformation + ui::vbYesNo, "Message", ui::vbNo}};
    page().cmdSaveprofile_Click();
    EXPECT_TRUE(script.allShown());
    // Not even the server's clock is read before the validation succeeds.
    EXPECT_TRUE(sentSince(mark).isEmpty());
    EXPECT_FALSE(page().txtSkin->isLocked());
    EXPECT_TRUE(page().cmdSaveprofile->isEnabled());
}

TEST_F(ProfilePageTest, ASaveFailingAtAnyStatementLeavesNothingAndARetryPostsOnce) {
    openProfile();
    page().cmdUpdate_Click();
    page().chkAllergy[0]->setChecked(true);
    page().txtADMDiagnosis->setText("SEPSIS");
    const QString before =
        hospital.value("PATIENT_DATA..tbPatientHistory", "ADMDiagnosis", "IDNum = 'A0001'").toString();
    // The server's clock, the allergies, the profile and the admission history.
    for (int k = 1; k <= 4; ++k) {
        // Armed anew each round, k picks which statement fails. At k = 4 the allergies and the
        // profile have already been sent, so the zero counts below show that they were rolled
        // back.
        connection().failStatement(k, db::Error(QStringLiteral("Deadlock victim.")));
        ui::Script script{validation("N0102"),
                          {"Error While Saving Patient Profile  Deadlock victim.", ui::vbOKOnly}};
        page().cmdSaveprofile_Click();
        EXPECT_TRUE(script.allShown()) << k;
        EXPECT_FALSE(connection().inTransaction()) << k;
        EXPECT_EQ(hospital.count("PATIENT_DATA..tbMasterAllergies"), 0) << k;
        EXPECT_EQ(hospital.count("STATION..tbNurseProfile"), 0) << k;
        EXPECT_EQ(
            hospital.value("PATIENT_DATA..tbPatientHistory", "ADMDiagnosis", "IDNum = 'A0001'").toString(),
            before)
            << k;
        // The next round presses save without another cmdUpdate_Click, so a failed save has to
        // leave the page in edit mode.
        EXPECT_TRUE(page().cmdSaveprofile->isEnabled()) << "the nurse can try again, " << k;
    }
    // Nothing is armed to fail now. One row in each table shows that the four failed attempts left
    // no copies behind.
    ui::Script script{validation("N0102"), {kSaved, ui::vbInformation, "Message"}};
    page().cmdSaveprofile_Click();
    EXPECT_TRUE(script.allShown());
    EXPECT_EQ(hospital.count("PATIENT_DATA..tbMasterAllergies"), 1);
    EXPECT_EQ(hospital.count("STATION..tbNurseProfile"), 1);
    EXPECT_EQ(hospital.value("PATIENT_DATA..tbPatientHistory", "ADMDiagnosis", "IDNum = 'A0001'").toString(),
              "SEPSIS");
}

// The chart's header read again after the profile is committed: whatever
// fails there, the nurse reads that the profile was saved, and it is stored
// once (each save starts from no nurse's profile, so a second row shows).
TEST_F(ProfilePageTest, EveryStatementAfterTheCommitFailingOrLockedIsToldAsSaved) {
    openProfile();
    SweepAfterCommit(connection(),
                     {"patient profile",
                      [this] {
                          // Clearing the table first makes the count below describe this save
                          // alone. The edit must also be started again, because a successful save
                          // locks the boxes.
                          connection().execute("DELETE FROM STATION..tbNurseProfile");
                          page().cmdUpdate_Click();
                          page().txtSkin->setText("PALE");
                          page().txtADMDiagnosis->setText("SEPSIS");
                      },
                      [this] { page().cmdSaveprofile_Click(); },
                      [this] { return hospital.count("STATION..tbNurseProfile", "IDNum = 'A0001'"); },
                      {validation("N0102")},
                      QStringLiteral("The patient profile was saved")});
}

TEST_F(ProfilePageTest, EnterInTheLymphNodeBoxMovesOnWhileOtherBoxesTakeANewLine) {
    openProfile();
    // A widget takes keyboard focus only while it is visible in a shown window, so the chart is
    // shown, the second tab is selected and pending events are processed before setFocus.
    chart_->resize(1300, 800);
    chart_->show();
    page().tabPatientProfile->setCurrentIndex(1);
    QCoreApplication::processEvents();
    page().txtLympNodes->setFocus();
    QTest::keyClick(page().txtLympNodes, Qt::Key_Return);
    EXPECT_FALSE(page().txtLympNodes->hasFocus());
    // Return must move the focus without leaving a line break behind in the box.
    EXPECT_EQ(page().txtLympNodes->text(), "");
    page().txtSkin->setFocus();
    QTest::keyClick(page().txtSkin, Qt::Key_Return);
    EXPECT_EQ(page().txtSkin->text(), "\n");
}

// Every box the nurse types in holds what its column holds: a paste past it is
// kept to the width, the save goes through and stores each box whole.
TEST_F(ProfilePageTest, EveryBoxHoldsItsColumnAndALongProfileIsStoredWhole) {
    openProfile();
    page().cmdUpdate_Click();
    // Ties each box to its expected width and to the table and column where its text is read back
    // after the save.
    struct Box {
        chart::TextBox* box;
        int width;
        const char* table;
        const char* column;
    };
    const char* profile = "STATION..tbNurseProfile";
    const char* history = "PATIENT_DATA..tbPatientHistory";
    const char* allergies = "PATIENT_DATA..tbMasterAllergies";
    // The order matters: kept follows it, and the last two checks use position 2 for the brief
    // history and position 14 for the other findings.
    const Box boxes[] = {
        {page().txtADMDiagnosis, 500, history, "ADMDiagnosis"},
        {page().txtChiefComplaints, 500, history, "ChiefComplaint"},
        {page().txtBriefHistory, 2000, profile, "BriefHistory"},
        {page().txtAllergyOthers, 200, allergies, "Others"},
        {page().txtFMOthers, 500, profile, "Others"},
        {page().txtSkin, 500, profile, "PEskin"},
        {page().txtHeadNeck, 500, profile, "PEheadneck"},
        {page().txtThorax, 500, profile, "PEthorax"},
        {page().txtAbdomen, 500, profile, "PEabdomen"},
        {page().txtExtremeties, 500, profile, "PEextremeties"},
        {page().txtLympNodes, 500, profile, "PElympnodes"},
        {page().txtGenitalia, 500, profile, "PEgenitalia"},
        {page().txtRectal, 500, profile, "PErectal"},
        {page().txtNeurological, 500, profile, "PEneurological"},
        {page().txtOtherPE, 500, profile, "PEOthers"},
    };
    QStringList kept;
    for (const Box& b : boxes) {
        // Each box gets its own letter, from A for the first to O for the fifteenth, so a text
        // stored in the wrong column would not match.
        const QChar fill(QLatin1Char('A' + char(kept.size())));
        // The paste is 300 characters too long: a box of width 500 is given 800 and must keep
        // exactly 500.
        kept << PastedInto(b.box, b.width + 300, fill);
        EXPECT_EQ(kept.last().size(), b.width) << b.column;
        QTest::keyClicks(b.box, "MORE");
        EXPECT_EQ(b.box->text(), kept.last()) << "typing past the width adds nothing, " << b.column;
    }
    ui::Script script{validation("N0102"), {kSaved, ui::vbInformation, "Message"}};
    page().cmdSaveprofile_Click();
    EXPECT_TRUE(script.allShown());
    for (int i = 0; i < int(std::size(boxes)); ++i) {
        // Comparing the pointers works because the array was filled from this same variable.
        // Allergies are looked up by hospital number, the other two tables by the admission's
        // number.
        const QString where = boxes[i].table == allergies ? "Hospnum = 'H0001'" : "IDNum = 'A0001'";
        EXPECT_EQ(hospital.value(boxes[i].table, boxes[i].column, where).toString(), kept[i])
            << boxes[i].column;
    }
    // The table above reads these two texts from the nurse profile only. The save also writes them
    // to the admission history, where they must fit whole as well.
    EXPECT_EQ(hospital.value(history, "BriefHistory", "IDNum = 'A0001'").toString(), kept[2]);
    EXPECT_EQ(hospital.value(history, "PhysicalExamination", "IDNum = 'A0001'").toString(), kept[14]);
}
