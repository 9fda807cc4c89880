// The printing of the station's verified results: the four lists, the print
// of the tagged row or of every row, and what leaves the lists afterwards.
#include "platform/db/atomically.h"
#include "results_windows_fixture.h"

#include "platform/db/error.h"
#include "platform/db/sqlite/sqlite_backend.h"
#include "platform/ui/flex_grid.h"
#include "results/auto_print_queries.h"
#include "results/frm_auto_print.h"

#include <QApplication>
#include <QLabel>
#include <QProgressBar>
#include <QPushButton>
#include <QTabWidget>
#include <QTest>
#include <functional>

namespace {

// Fixture for the print window: tests seed readings and laboratory lines through the base class,
// open the window, then compare its lists, the printed papers, the staging rows and the logged
// statements.
class AutoPrintTest : public ResultsWindowTest {
protected:
    // The window goes before the base fixture is torn down, and the posted deletion is run at once
    // so that it does not outlive what it uses. The check for a loaded window matters because
    // get() would open a new one when a test's window has already unloaded itself.
    void TearDown() override {
        if (ui::isLoaded<frmAutoPrint>()) ui::Unload(ui::forms().get<frmAutoPrint>());
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        ResultsWindowTest::TearDown();
    }

    // The first call opens the window, and opening reads the four lists. Data meant to be listed
    // must therefore be seeded before it. The reference stays usable after the window unloads
    // itself, since the deletion is only posted.
    frmAutoPrint& window() { return *ui::forms().get<frmAutoPrint>(); }

    // Tab order is laboratory, X-ray, CT, ultrasound, so the result can be compared with a list of
    // four flags.
    static QList<bool> available(frmAutoPrint& w) {
        QList<bool> tabs;
        for (int i = 0; i < w.tabViewResults->count(); ++i) tabs << w.tabViewResults->isTabEnabled(i);
        return tabs;
    }
    // Setting the row alone does not tag it: the window enables its print button on the Click
    // signal, so the signal is sent by hand after the row is set.
    static void click(ui::FlexGrid* grid, int row) {
        grid->setRow(row);
        Q_EMIT grid->Click();
    }
    // One text per staging row, in the order of their transaction numbers, so that whole table
    // states can be compared before and after a print.
    QStringList printRows() {
        QStringList rows;
        for (db::Recordset all = connection().execute(
                 "SELECT PatientName, HospNum, Examination, Interpretation, UserID, AdmNum FROM "
                 "RADIOLOGY..tbRadioResult ORDER BY TransNum");
             !all.eof(); all.moveNext())
            rows << QStringList{all["PatientName"].toString(), all["HospNum"].toString(),
                                all["Examination"].toString(), all["Interpretation"].toString(),
                                all["UserID"].toString(),      all["AdmNum"].toString()}
                        .join('/');
        return rows;
    }
    // The comparison is case sensitive, and the tests rely on it: "Station..sp_Nurse_Get_" finds
    // the reads of the lists but not "STATION..sp_Nurse_Get_RadiologyResults", which fetches a
    // single result for printing.
    QStringList sent(const QString& start) {
        QStringList matching;
        for (const QString& statement : connection().statementLog())
            if (statement.startsWith(start)) matching << statement;
        return matching;
    }
    static const ui::Script::Entry kNothingToPrint;
};

// The box shown when all four lists turn out empty, either as the window opens or when a print has
// taken the last result off. Tests that print the only result must expect it.
const ui::Script::Entry AutoPrintTest::kNothingToPrint{"No Results are available for printing.",
                                                       ui::vbInformation, "Message"};

TEST_F(AutoPrintTest, OnlyUltrasoundWaitingLeavesTheOtherTabsUnavailableAndSelectsIt) {
    reading("Ul", "US1", "WHOLE ABDOMEN", "2026-12-11 15:04:05");
    frmAutoPrint& w = window();
    EXPECT_EQ(w.windowTitle(), "LIST Of VERIFIED RESULTS");
    EXPECT_EQ(available(w), QList<bool>({false, false, false, true}));
    // The radiology grids are numbered from 0 while the laboratory holds tab 0, so tab 3 goes with
    // mshflexRadiology[2].
    EXPECT_EQ(w.tabViewResults->currentIndex(), 3);
    EXPECT_TRUE(w.HasUltrasoundResults);
    EXPECT_FALSE(w.HasLabResults || w.HasXrayResults || w.HasCTResults);
    ui::FlexGrid& list = *w.mshflexRadiology[2];
    EXPECT_EQ(list.TextMatrix(1, 1), "DELA CRUZ ,JUAN PEREZ");
    EXPECT_EQ(list.TextMatrix(1, 3), "12/11/2026 03:04:05 PM");
    EXPECT_EQ(list.TextMatrix(1, 5), "US1");
    EXPECT_EQ(list.TextMatrix(1, 13), "REYES, ANA LOPEZ");
    EXPECT_EQ(list.ColWidth(2), 4000);
    EXPECT_EQ(w.grdResults->ColWidth(10), 1000);
    // Opening reads each list once, the laboratory first. The number after the station selects the
    // radiology section: 1 for X-ray, 2 for CT, 3 for ultrasound.
    EXPECT_EQ(sent("Station..sp_Nurse_Get_"),
              QStringList({"Station..sp_Nurse_Get_LabAutoPrint 'TLM'",
                           "Station..sp_Nurse_Get_RadiologyAutoPrint 'TLM',1",
                           "Station..sp_Nurse_Get_RadiologyAutoPrint 'TLM',2",
                           "Station..sp_Nurse_Get_RadiologyAutoPrint 'TLM',3"}));
    // No row is tagged on opening, even with a list selected and filled; only the click on a row
    // enables the button of its own tab.
    for (QPushButton* tagged : {w.cmdPrint, w.cmdPrintTag, w.cmdPrintCT, w.cmdPrintUltra})
        EXPECT_FALSE(tagged->isEnabled()) << tagged->objectName().toStdString();
    click(&list, 1);
    EXPECT_TRUE(w.cmdPrintUltra->isEnabled());
}

TEST_F(AutoPrintTest, OnlyTheStationsPatientsInHouseAndWhatIsNotPrintedYetIsListed) {
    reading("XR", "XR1", "CHEST PA", "2026-12-11 08:00:00");
    reading("XR", "XR2", "SKULL APL", "2026-12-11 09:00:00", QStringLiteral("Both lung fields are clear."),
            "A0002");
    reading("XR", "XR3", "PELVIS AP", "2026-12-11 10:00:00", QStringLiteral("Both lung fields are clear."),
            "A0002");
    // This admission lies in another station, so its reading must stay out of the list read for
    // 'TLM'.
    hospital.insert("PATIENT_DATA..tbPatient",
                    {{"IDNum", "A0009"}, {"HospNum", "H0009"}, {"StationID", "ICU"}});
    reading("XR", "XR4", "ANOTHER STATION", "2026-12-11 11:00:00",
            QStringLiteral("Both lung fields are clear."), "A0009");
    db::executeAtomically(connection(), "STATION..sp_Comm_UpdateMasterFile 'XR2','XR'");
    db::executeAtomically(connection(), "STATION..sp_Comm_UpdateMasterFile 'XR2','XR'");  // twice marks once
    db::executeAtomically(connection(),
                          "STATION..sp_Comm_UpdateMasterFile 'XR3','LB'");  // another department's mark
    frmAutoPrint& w = window();
    ui::FlexGrid& list = *w.mshflexRadiology[0];
    // Three rows are the heading and two results. XR2 is marked as printed for its own department
    // and drops out; XR3 carries only a laboratory mark, which does not count for X-ray, and
    // stays.
    ASSERT_EQ(list.Rows(), 3);
    EXPECT_EQ(list.TextMatrix(1, 5), "XR1");
    EXPECT_EQ(list.TextMatrix(2, 5), "XR3");
    // Two marks from three calls: XR2 for XR, written once despite the repeat, and XR3 for LB.
    EXPECT_EQ(hospital.count("STATION..tbNurseResultPrinted"), 2);
    connection().execute(
        "UPDATE PATIENT_DATA..tbPatient SET DischDate = '2026-12-12 08:00' WHERE IDNum = 'A0002'");
    // Reading this one list again is enough to drop XR3, whose patient A0002 has just been given a
    // discharge date.
    w.Load_XrayList();
    EXPECT_EQ(list.Rows(), 2) << "a patient gone home is not the station's to print";
    EXPECT_EQ(list.TextMatrix(1, 5), "XR1");
}

TEST_F(AutoPrintTest, NothingWaitingSaysSoAndTheWindowUnloadsItselfDuringItsLoad) {
    ui::Script boxes{kNothingToPrint};
    frmAutoPrint& w = window();
    EXPECT_TRUE(boxes.allShown());
    // The window has already unloaded itself inside window(), yet the object can still be asked,
    // because its deletion waits for the posted event that TearDown sends.
    EXPECT_TRUE(w.isUnloading());
    EXPECT_FALSE(ui::isLoaded<frmAutoPrint>());
}

// Each radiology tab prints its tagged row straight to the printer on its
// section's form, marks it printed with its department and reloads its own list.
TEST_F(AutoPrintTest, PrintTaggedPrintsTheRowsResultOnItsSectionsFormAndReloadsOnlyItsList) {
    // One case a radiology tab: the grid's index, the prefix of the result table, then the
    // statements expected for the query, the mark and the reload, and the heading on the paper.
    // Ultrasound is stored under "Ul" but marked as 'US', so the two must not be mixed up.
    const struct {
        int grid;
        const char* table;
        const char* call;
        const char* mark;
        const char* list;
        const char* section;
    } departments[] = {{0, "XR", "STATION..sp_Nurse_Get_RadiologyResults 'R2',1",
                        "STATION..sp_Comm_UpdateMasterFile 'R2','XR'",
                        "Station..sp_Nurse_Get_RadiologyAutoPrint 'TLM',1", "X-RAY SECTION"},
                       {1, "CT", "STATION..sp_Nurse_Get_RadiologyResults 'R2',2",
                        "STATION..sp_Comm_UpdateMasterFile 'R2','CT'",
                        "Station..sp_Nurse_Get_RadiologyAutoPrint 'TLM',2", "CT-SCAN SECTION"},
                       {2, "Ul", "STATION..sp_Nurse_Get_RadiologyResults 'R2',3",
                        "STATION..sp_Comm_UpdateMasterFile 'R2','US'",
                        "Station..sp_Nurse_Get_RadiologyAutoPrint 'TLM',3", "ULTRASOUND SECTION"}};
    labLine("L1", "A0001", "HEMOGLOBIN", "130", "2026-12-11 07:00:00");
    for (const auto& d : departments) {
        reading(d.table, "R1", "FIRST EXAM", "2026-12-11 08:00:00");
        // The apostrophes in the examination and the interpretation check the quoting: they must
        // pass through the SQL text and reach the paper as single characters.
        reading(d.table, "R2", QStringLiteral("%1 O'BRIEN VIEW").arg(d.table), "2026-12-11 09:00:00",
                "Patient's heart is not enlarged.", "A0002");
    }
    // The row belongs to H0002, so a print that took its patient from this shared selection would
    // name the wrong person.
    SelectedPatient.PatientHospNum = "H0001";  // the list points at another patient
    frmAutoPrint& w = window();
    for (const auto& d : departments) {
        SCOPED_TRACE(d.section);
        QPushButton* tagged = d.grid == 0 ? w.cmdPrintTag : d.grid == 1 ? w.cmdPrintCT : w.cmdPrintUltra;
        // The lists run from the oldest reading to the newest, so row 2 is R2. Tagging the second
        // row also shows that the print follows the tag and not the top of the list.
        click(w.mshflexRadiology[d.grid], 2);
        // Cleared after the click, so that the log starts with the print's own statements and can
        // be checked by position.
        connection().clearStatementLog();
        const int before = prints();
        tagged->click();
        ASSERT_EQ(prints(), before + 1);
        const QString paper = papers().last();
        for (const QString& expected :
             {QString(d.section), QStringLiteral("VORNHALL GENERAL HOSPITAL"),
              QStringLiteral("SANTOS ,JUAN PEREZ"), QStringLiteral("H0002"),
              QStringLiteral("%1 O'BRIEN VIEW").arg(d.table),
              QStringLiteral("Patient's heart is not enlarged."), QStringLiteral("OCHOA, LEO DIAZ")})
            EXPECT_TRUE(paper.contains(expected)) << expected.toStdString() << "\n" << paper.toStdString();
        EXPECT_FALSE(paper.contains("FIRST EXAM"));
        const QStringList log = connection().statementLog();
        // An assertion that ends the test here, because the next lines index the log directly.
        ASSERT_GE(log.size(), 3);
        // The order counts: the reading is fetched first, then the earlier staging row of this
        // user and admission is deleted, and only then is the new one written. Without the delete
        // the paper would carry the previous examination as well.
        EXPECT_EQ(log[0], d.call);
        EXPECT_EQ(log[1], "DELETE RADIOLOGY..tbRadioResult WHERE UserID = 'N0101' and AdmNum = 'A0002';");
        EXPECT_TRUE(log[2].startsWith(
            "RADIOLOGY..SPRADIO_ResultPrint 'SANTOS ,JUAN PEREZ','H0002','REYES, ANA LOPEZ','"))
            << log[2].toStdString();
        EXPECT_EQ(sent("STATION..sp_Comm"), QStringList({d.mark}));
        EXPECT_EQ(sent("Station..sp_Nurse_Get_"), QStringList({d.list})) << "only its own list is read again";
        EXPECT_FALSE(tagged->isEnabled());
        // Two rows are the heading and R1, which was not tagged.
        EXPECT_EQ(w.mshflexRadiology[d.grid]->Rows(), 2) << "the printed result left the list";
        EXPECT_EQ(w.mshflexRadiology[d.grid]->TextMatrix(1, 5), "R1");
    }
    // Three prints were made for user N0101 and admission A0002, each replacing the staging row of
    // the one before, so a single row remains.
    EXPECT_EQ(printRows().size(), 1) << "one print row per user and admission";
}

TEST_F(AutoPrintTest, PrintAllPrintsEveryRowInOrderAndNamesEachThenReadsAllListsAgain) {
    reading("Ul", "US1", "KUB", "2026-12-11 08:00:00");
    reading("Ul", "US2", "PELVIC", "2026-12-11 09:00:00", QStringLiteral("Both lung fields are clear."),
            "A0002");
    reading("Ul", "US3", "THYROID", "2026-12-11 10:00:00");
    frmAutoPrint& w = window();
    QStringList statusLines;
    // The label is read at the moment the bar moves, so this also checks that the text for a
    // result is set before its step is counted. Values of 0 are skipped, as they only reset the
    // bar.
    QObject::connect(w.pbarUltra, &QProgressBar::valueChanged, [&](int value) {
        if (value > 0)
            statusLines << w.lblUltra->text() +
                               QString(" %1/%2").arg(w.pbarUltra->value()).arg(w.pbarUltra->maximum());
    });
    connection().clearStatementLog();
    // Once the three results are printed, the reload finds all four lists empty. The box appears
    // and the window unloads itself, which the last expectation of this test confirms.
    ui::Script boxes{kNothingToPrint};
    w.cmdPrintAllUltra->click();
    EXPECT_TRUE(boxes.allShown()) << "every result printed: nothing is left";
    EXPECT_EQ(statusLines, QStringList({"Printing :  DELA CRUZ ,JUAN PEREZ's KUB result. 1/3",
                                        "Printing :  SANTOS ,JUAN PEREZ's PELVIC result. 2/3",
                                        "Printing :  DELA CRUZ ,JUAN PEREZ's THYROID result. 3/3"}));
    EXPECT_EQ(sent("STATION..sp_Comm_UpdateMasterFile"),
              QStringList({"STATION..sp_Comm_UpdateMasterFile 'US1','US'",
                           "STATION..sp_Comm_UpdateMasterFile 'US2','US'",
                           "STATION..sp_Comm_UpdateMasterFile 'US3','US'"}));
    ASSERT_EQ(prints(), 3);
    const QStringList sheets = papers();
    EXPECT_TRUE(sheets[0].contains("KUB"));
    EXPECT_TRUE(sheets[1].contains("PELVIC"));
    EXPECT_TRUE(sheets[2].contains("THYROID"));
    // US1 and US3 belong to the same admission, so the third print has to remove the KUB row left
    // by the first; US2 is of another admission.
    EXPECT_FALSE(sheets[2].contains("KUB")) << "the admission's earlier print row went first";
    // The laboratory list is read once after the whole run, not after each result.
    EXPECT_EQ(sent("Station..sp_Nurse_Get_LabAutoPrint").size(), 1);
    EXPECT_TRUE(w.lblUltra->isHidden());
    EXPECT_TRUE(w.pbarUltra->isHidden());
    EXPECT_FALSE(ui::isLoaded<frmAutoPrint>());
}

TEST_F(AutoPrintTest, AReadingGoneSinceTheListPrintsNothingButStillLeavesTheList) {
    reading("XR", "XR1", "CHEST PA", "2026-12-11 08:00:00");
    reading("XR", "XR2", "SKULL APL", "2026-12-11 09:00:00");
    frmAutoPrint& w = window();
    // The list was read before this deletion, so the row is still shown and can be tagged although
    // nothing stands behind it any more.
    connection().execute("DELETE FROM RADIOLOGY..tbXRResult WHERE Requestnum = 'XR1'");
    click(w.mshflexRadiology[0], 1);
    w.cmdPrintTag->click();
    EXPECT_EQ(prints(), 0);
    EXPECT_EQ(hospital.count("RADIOLOGY..tbRadioResult"), 0);
    // The mark is written even though no paper came out, and it is the mark that takes the row off
    // the list.
    EXPECT_EQ(hospital.count("STATION..tbNurseResultPrinted", "RequestNum = 'XR1' AND DepartmentID = 'XR'"),
              1);
}

// The station's print trims the reading's first number, telephone, remarks
// and second to fourth radiologists; the interpretation, the number's second
// time and the control number go as the department wrote them.
TEST_F(AutoPrintTest, TheReadingsFieldsGoTrimmedWhereThePrintTrimsThem) {
    reading("XR", "XR1", "CHEST PA", "2026-12-11 08:00:00", QStringLiteral("  Clear lungs.  "));
    // Every value is padded with spaces, so the call shows for each field whether it was trimmed
    // or passed on as stored.
    connection().execute(
        "UPDATE RADIOLOGY..tbXRResult SET XrayNum = ' F-1 ', TelNum = ' 321-7788 ', ControlNum = ' C-1 ', "
        "Radiologist2 = ' BARTOLOME ', Remarks = ' SEEN ', RadCode = ' D21 ', Radiologist3 = ' YAP ', "
        "Radiologist4 = ' ONG '");
    frmAutoPrint& w = window();
    click(w.mshflexRadiology[0], 1);
    connection().clearStatementLog();
    // XR1 is the only result seeded, so printing it empties the lists and brings up the box.
    ui::Script boxes{kNothingToPrint};
    w.cmdPrintTag->click();
    const QStringList calls = sent("RADIOLOGY..SPRADIO_ResultPrint");
    ASSERT_EQ(calls.size(), 1);
    const QString& call = calls.front();
    // The X-ray number goes into the call twice: trimmed here, next to the admission, and with its
    // spaces further on, before the control number.
    EXPECT_TRUE(call.contains("'A0001','F-1','")) << call.toStdString();
    EXPECT_TRUE(call.contains(",'  Clear lungs.  ',")) << call.toStdString();
    EXPECT_TRUE(
        call.contains(",'321-7788',' F-1 ',' C-1 ','N0101','BARTOLOME','SEEN', '', 'D21','YAP','ONG'"))
        << call.toStdString();
}

TEST_F(AutoPrintTest, NullFieldsOfTheReadingPrintAsEmpty) {
    reading("CT", "CT1", "CRANIAL CT", "2026-12-11 08:00:00");
    // No WHERE is needed, since the table holds just the one reading seeded above.
    connection().execute(
        "UPDATE RADIOLOGY..tbCTResult SET Interpretation = NULL, RadCode = NULL, XrayNum = NULL, "
        "Remarks = NULL");
    frmAutoPrint& w = window();
    click(w.mshflexRadiology[1], 1);
    ui::Script boxes{kNothingToPrint};
    w.cmdPrintCT->click();
    EXPECT_EQ(prints(), 1);
    // The two slashes in a row are the empty interpretation: the NULL reaches the staging row as
    // an empty text and does not stop the print.
    EXPECT_EQ(printRows(), QStringList({"DELA CRUZ ,JUAN PEREZ/H0001/CRANIAL CT//N0101/A0001"}));
}

// The staging row is replaced in one transaction: a failure at any of its
// statements leaves the earlier row, tells the nurse, keeps the result
// listed, and a retry prints it once.
TEST_F(AutoPrintTest, AFailedPrintLeavesTheEarlierRowKeepsTheResultListedAndARetryPrintsOnce) {
    reading("XR", "XR1", "CHEST PA", "2026-12-11 08:00:00");
    reading("XR", "XR2", "SKULL APL", "2026-12-11 09:00:00");
    frmAutoPrint& w = window();
    click(w.mshflexRadiology[0], 1);
    w.cmdPrintTag->click();
    ASSERT_EQ(prints(), 1);
    // The state every failed attempt must come back to: the single row of the first print, with
    // CHEST PA.
    const QStringList first = printRows();
    // The reading's query and its select come first; then the delete, the call and its insert.
    for (int k : {3, 4, 5}) {
        SCOPED_TRACE(k);
        // Tagged anew in each round. XR2 being in row 1 again also proves that the failure before
        // it did not take it off the list.
        click(w.mshflexRadiology[0], 1);
        ASSERT_EQ(w.mshflexRadiology[0]->TextMatrix(1, 5), "XR2");
        // Makes the k-th statement from here fail. At 4 and 5 the delete has already run, so the
        // old row can only be there afterwards if the transaction was rolled back.
        connection().failStatement(k, db::Error("deadlock victim"));
        ui::Script boxes{standardError("deadlock victim")};
        w.cmdPrintTag->click();
        EXPECT_TRUE(boxes.allShown());
        EXPECT_EQ(printRows(), first);
        EXPECT_EQ(prints(), 1);
    }
    // The mark comes only after a successful print. Written earlier, it would hide a result that
    // never reached paper.
    EXPECT_EQ(hospital.count("STATION..tbNurseResultPrinted", "RequestNum = 'XR2'"), 0);
    click(w.mshflexRadiology[0], 1);
    ui::Script boxes{kNothingToPrint};
    w.cmdPrintTag->click();
    EXPECT_EQ(prints(), 2);
    // The retry replaces the CHEST PA row instead of adding to it, so the failed attempts have
    // left nothing behind that would print twice.
    EXPECT_EQ(hospital.count("RADIOLOGY..tbRadioResult"), 1);
    EXPECT_TRUE(printRows().first().contains("SKULL APL"));
}

TEST_F(AutoPrintTest, ALaboratoryPrintHeadsWithTheRowsPatientMarksItAndReadsEveryListAgain) {
    labLine("L1", "A0002", "HEMOGLOBIN", "130", "2026-12-11 07:00:00");
    labLine("L1", "A0002", "WBC COUNT", "7.2", "2026-12-11 07:00:00");
    labLine("L2", "A0001", "PLATELET COUNT", "250", "2026-12-11 08:00:00");
    reading("XR", "XR1", "CHEST PA", "2026-12-11 08:00:00");
    // What the chart's last view left in the shared viewer must not head this paper.
    LabResultViewer->PatientName = "SOMEBODY ELSE";
    LabResultViewer->HospitalNumber = "H9999";
    frmAutoPrint& w = window();
    // Three laboratory lines make two requests, so with the heading there are three rows.
    ASSERT_EQ(w.grdResults->Rows(), 3);
    // This column carries the number with "LB" in front, while the mark further down is written
    // with the bare 'L1'.
    EXPECT_EQ(w.grdResults->TextMatrix(1, 4), "LBL1");
    EXPECT_EQ(w.grdResults->TextMatrix(1, 6), "A0002");
    click(w.grdResults, 1);
    connection().clearStatementLog();
    w.cmdPrint->click();
    ASSERT_EQ(prints(), 1);
    const QString paper = papers().first();
    // Both lines of request L1 must be on one paper, headed with the patient of the tagged row.
    for (const char* expected :
         {"LABORATORY RESULT", "SANTOS ,JUAN PEREZ", "H0002", "HEMOGLOBIN", "WBC COUNT"})
        EXPECT_TRUE(paper.contains(expected)) << expected << "\n" << paper.toStdString();
    for (const char* absent : {"SOMEBODY ELSE", "H9999", "PLATELET"})
        EXPECT_FALSE(paper.contains(absent)) << absent;
    EXPECT_EQ(sent("STATION..sp_Comm_UpdateMasterFile"),
              QStringList({"STATION..sp_Comm_UpdateMasterFile 'L1','LB'"}));
    // A laboratory print reads all four lists again, unlike a radiology print, which reads only
    // its own.
    EXPECT_EQ(sent("Station..sp_Nurse_Get_").size(), 4) << "every list read again";
    EXPECT_FALSE(w.cmdPrint->isEnabled());
    // L1 has left the list, so L2 has moved up to the first row.
    EXPECT_EQ(w.grdResults->TextMatrix(1, 5), "L2");
}

// The window opens with the focus in the list it shows, not on its tab bar:
// the first Down already moves to the next result.
TEST_F(AutoPrintTest, OpensWithTheFocusInTheListShownSoTheArrowsMoveAtOnce) {
    // The seeding is kept as a function so that it runs inside the loop, after the rows of the
    // case before have been cleared and before the window opens.
    struct Case {
        const char* name;
        std::function<void()> seed;
        int tab;
    };
    const Case cases[] = {{"laboratory",
                           [this] {
                               labLine("L1", "A0002", "HEMOGLOBIN", "130", "2026-12-11 07:00:00");
                               labLine("L2", "A0001", "PLATELET COUNT", "250", "2026-12-11 08:00:00");
                           },
                           0},
                          {"ultrasound only",
                           [this] {
                               reading("Ul", "US1", "WHOLE ABDOMEN", "2026-12-11 15:04:05");
                               reading("Ul", "US2", "PELVIS", "2026-12-11 16:04:05");
                           },
                           3}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Without this the laboratory lines of the first case would still be listed, and the
        // second would open on tab 0 instead of the ultrasound tab.
        connection().execute("DELETE FROM LABORATORY..tbLabResult");
        c.seed();
        frmAutoPrint& w = window();
        ASSERT_EQ(w.tabViewResults->currentIndex(), c.tab);
        ui::FlexGrid* list = c.tab == 0 ? w.grdResults : w.mshflexRadiology[c.tab - 1];
        w.show();
        // Qt reports a focus widget only for the active window, so the test has to activate the
        // window and wait for it before asking.
        QApplication::setActiveWindow(&w);
        ASSERT_TRUE(QTest::qWaitForWindowActive(&w));
        EXPECT_EQ(QApplication::focusWidget(), list);
        ASSERT_EQ(list->Row(), 1);
        // The key goes to whichever widget has the focus, not to the list by name, so a focus left
        // on the tab bar would fail here.
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Down);
        EXPECT_EQ(list->Row(), 2);
        // The window is unloaded and really deleted before the next round, so that window() opens
        // a fresh one that reads the new data.
        ui::Unload(&w);
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
}

// A row a request, its patient's details beside it, in the order its last
// line was verified; a printed request, another station's patient and a line
// not yet verified are left out.
TEST_F(AutoPrintTest, TheLaboratoryListHasARowARequestWithItsPatientInTheOrderVerified) {
    // L1 is verified in two parts, at 09:00 and 07:00. Its later time decides, so it comes after
    // L2 of 08:00 although one of its lines is older.
    labLine("L1", "A0002", "WBC COUNT", "7.2", "2026-12-11 09:00:00");
    labLine("L1", "A0002", "HEMOGLOBIN", "130", "2026-12-11 07:00:00");
    labLine("L2", "A0001", "PLATELET COUNT", "250", "2026-12-11 08:00:00");
    labLine("L3", "A0001", "FBS", "5.1", "2026-12-11 06:00:00");
    labLine("L5", "A0002", "CREATININE", "80", "2026-12-11 10:00:00");
    // Any status other than the verified one would do to test the filter; here L5 gets 'R' and
    // must not be listed, although its patient is in the station.
    connection().execute("UPDATE LABORATORY..tbLabResult SET Status = 'R' WHERE RequestNum = 'L5'");
    // The new admission shares hospital number H0002 with a patient of the station but lies in
    // ICU. L4 must therefore be judged by its admission, not by the person's number.
    hospital.insert("PATIENT_DATA..tbPatient",
                    {{"IDNum", "A0009"}, {"HospNum", "H0002"}, {"StationID", "ICU"}});
    labLine("L4", "A0009", "SODIUM", "140", "2026-12-11 05:00:00");
    // L3 is marked as printed for the laboratory, which leaves L1 and L2 as the only rows.
    db::executeAtomically(connection(), "STATION..sp_Comm_UpdateMasterFile 'L3','LB'");
    frmAutoPrint& w = window();
    QStringList rows;
    // Row 0 is the heading and column 0 is left out, so the comparison covers the ten data columns
    // of each request.
    for (int row = 1; row < w.grdResults->Rows(); ++row) {
        QStringList cells;
        for (int col = 1; col <= 10; ++col) cells << w.grdResults->TextMatrix(row, col);
        rows << cells.join('|');
    }
    EXPECT_EQ(rows,
              QStringList(
                  {"DELA CRUZ ,JUAN PEREZ|PLATELET COUNT|12/11/2026 08:00:00 AM|LBL2|L2|A0001|H0001|301|M|46",
                   "SANTOS ,JUAN PEREZ|HEMOGLOBIN|12/11/2026 09:00:00 AM|LBL1|L1|A0002|H0002|301|M|46"}));
}

TEST_F(AutoPrintTest, WithoutAPrinterTheNurseIsToldAndTheResultStaysListed) {
    reading("XR", "XR1", "CHEST PA", "2026-12-11 08:00:00");
    // The factory throws instead of returning a printer, so the failure comes from the printing
    // and not from the database.
    report::setPrinterFactory(
        []() -> std::unique_ptr<QPrinter> { throw db::Error("No printer is installed."); });
    frmAutoPrint& w = window();
    click(w.mshflexRadiology[0], 1);
    ui::Script boxes{standardError("No printer is installed.")};
    w.cmdPrintTag->click();
    EXPECT_TRUE(boxes.allShown());
    // The failed print wrote no mark, so the result is still in the first row.
    EXPECT_EQ(w.mshflexRadiology[0]->TextMatrix(1, 5), "XR1");
}

// "Print All" over a long list without a printer tells the nurse once, not once a result.
TEST_F(AutoPrintTest, PrintAllStopsAtTheFirstFailureAndLeavesTheRestListed) {
    for (const char* number : {"XR1", "XR2", "XR3"}) reading("XR", number, "CHEST PA", "2026-12-11 08:00:00");
    report::setPrinterFactory(
        []() -> std::unique_ptr<QPrinter> { throw db::Error("No printer is installed."); });
    frmAutoPrint& w = window();
    // The script holds one box for three waiting results: a run that went on after the first
    // failure would ask for more boxes than it has.
    ui::Script boxes{standardError("No printer is installed.")};
    w.cmdXrayPrintAll->click();
    EXPECT_TRUE(boxes.allShown()) << "one box and no more";
    // The heading and all three results: not even the one that was tried has been marked.
    EXPECT_EQ(w.mshflexRadiology[0]->Rows(), 4);
    EXPECT_EQ(hospital.count("STATION..tbNurseResultPrinted"), 0);
}

// One result that fails on its own is passed over and named at the end; the
// others print, and the one left over stays listed for another try.
TEST_F(AutoPrintTest, PrintAllPassesOverAResultThatFailsAloneAndNamesIt) {
    reading("XR", "XR1", "CHEST PA", "2026-12-11 08:00:00");
    reading("XR", "XR2", "SKULL APL", "2026-12-11 09:00:00");
    reading("XR", "XR3", "KNEE AP", "2026-12-11 10:00:00");
    // The trigger rejects only the staging row of SKULL APL, so the fault belongs to one result
    // while the printer and the other inserts keep working. The cast is unchecked and relies on
    // the fixture's connection running on SQLite.
    static_cast<db::SqliteBackend&>(connection().backend())
        .executeNative(QStringLiteral(
            "CREATE TRIGGER RADIOLOGY.damaged_reading BEFORE INSERT ON tbRadioResult "
            "WHEN NEW.Examination = 'SKULL APL' BEGIN SELECT RAISE(ABORT, 'The reading is damaged.'); END"));
    frmAutoPrint& w = window();
    // A single box after the run, with the patient, the examination and the cause of the failure.
    // It is the only one expected, as XR2 is still listed and the lists are not empty.
    ui::Script boxes{
        standardError("These results could not be printed and stay on the list:\n"
                      "DELA CRUZ ,JUAN PEREZ's SKULL APL result: The reading is damaged.")};
    w.cmdXrayPrintAll->click();
    EXPECT_TRUE(boxes.allShown());
    EXPECT_EQ(prints(), 2);
    const QStringList sheets = papers();
    // Ends the test before the sheets are indexed if one of them is missing.
    ASSERT_EQ(sheets.size(), 2);
    EXPECT_TRUE(sheets[0].contains("CHEST PA"));
    EXPECT_TRUE(sheets[1].contains("KNEE AP"));
    EXPECT_EQ(hospital.count("STATION..tbNurseResultPrinted", "RequestNum = 'XR2'"), 0);
    // Checked before the window is used again: had the lists come back empty, it would have
    // unloaded itself.
    ASSERT_TRUE(ui::isLoaded<frmAutoPrint>());
    EXPECT_EQ(w.mshflexRadiology[0]->Rows(), 2);
    EXPECT_EQ(w.mshflexRadiology[0]->TextMatrix(1, 5), "XR2");
}

// A date value and a date text must show alike, with a twelve-hour clock. The text "2026-12-11
// 15:04:05.123" loses its fraction and becomes 03:04:05 PM, and a null value gives an empty cell.
TEST(AutoPrintDates, AListDateIsWrittenWholeAndATextCutToItsSeconds) {
    const struct {
        db::Value value;
        const char* shown;
    } cases[] = {{db::Value(QDateTime(QDate(2026, 12, 11), QTime(15, 4, 5))), "12/11/2026 03:04:05 PM"},
                 {db::Value(QStringLiteral("2026-12-11 15:04:05.123")), "12/11/2026 03:04:05 PM"},
                 {db::Value(QStringLiteral("2026-12-11 07:30:00")), "12/11/2026 07:30:00 AM"},
                 {db::Value(), ""}};
    for (const auto& c : cases) EXPECT_EQ(results::ListDateText(c.value), c.shown) << c.shown;
}

}  // namespace
