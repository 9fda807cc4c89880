// The examination inquiry: a department's examinations of the listed
// patient's hospital number, and the interpretation of the one clicked.
#include "results_windows_fixture.h"

#include "platform/db/error.h"
#include "platform/ui/flex_grid.h"
#include "results/frm_xray.h"

#include <QPushButton>
#include <QTextEdit>

namespace {

// Fixture for the inquiry window. inquire() scripts the modal window and opens it through
// results::ShowExamInquiry, so the checks on its contents run inside the callback, while the
// window is up. The patient is passed through the global SelectedPatient, which each test sets
// before opening.
class ExamInquiryTest : public ResultsWindowTest {
protected:
    void SetUp() override {
        ResultsWindowTest::SetUp();
        // H0001 came twice; the inquiry lists both stays.
        hospital.insert("PATIENT_DATA..tbPatient", {{"IDNum", "A0003"},
                                                    {"HospNum", "H0001"},
                                                    {"AdmDate", "2026-05-30 10:00:00"},
                                                    {"DischDate", "2026-06-03 10:00:00"}});
    }
    void TearDown() override {
        // The exit test has already unloaded the window by the time it gets here, hence the
        // condition.
        if (ui::isLoaded<frmXray>()) ui::Unload(ui::forms().get<frmXray>());
        // Carries out deletions still pending from deleteLater now, before the base fixture takes
        // down what the window may still use.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        // A global that outlives the test, so the next one must not inherit the kind.
        InquiryType.clear();
        ResultsWindowTest::TearDown();
    }

    // Opens the inquiry as its opener would; `look` sees the window while it is shown.
    void inquire(const QString& type, const std::function<void(frmXray&)>& look) {
        ui::Script window{ui::Script::dialog("frmXray", [&](QDialog& dialog) {
            look(static_cast<frmXray&>(dialog));
            return int(QDialog::Rejected);
        })};
        results::ShowExamInquiry(type);
        // Without this check, a window that failed to open would skip every expectation in `look`
        // and the test would still pass.
        EXPECT_TRUE(window.allShown());
    }
    static void click(frmXray& window, int row) {
        // The click handler takes no row, so the grid's current row has to be set first.
        window.mshflexXray->setRow(row);
        window.mshflexXray_Click();
    }
};

// Three readings go into each table: one for each of the two stays of H0001 and one for A0002. A
// list of two examinations therefore shows that the search goes by hospital number, across stays,
// and leaves the other patient out.
TEST_F(ExamInquiryTest, EachKindListsItsDepartmentsExaminationsOfTheHospitalNumber) {
    const struct {
        const char* type;
        const char* caption;
        const char* call;
        // The code given to reading(). For ultrasound it differs from the kind: "US" opens the
        // inquiry, but the reading is stored under "Ul".
        const char* table;
    } kinds[] = {{"XR", "Xray Examination Inquiry", "Nurse_GetXray 'H0001 '", "XR"},
                 {"US", "Ultrasound Examination Inquiry", "Nurse_GetUltra 'H0001 '", "Ul"},
                 {"CT", "Ct-Scan Examination Inquiry", "Nurse_GetCT 'H0001 '", "CT"}};
    for (const auto& kind : kinds) {
        reading(kind.table, QStringLiteral("%1-1").arg(kind.table), "FIRST STAY", "2026-06-01 08:00:00",
                "Old reading.", "A0003");
        reading(kind.table, QStringLiteral("%1-2").arg(kind.table), "THIS STAY", "2026-12-11 09:00:00",
                "Patient's study is normal.");
        reading(kind.table, QStringLiteral("%1-3").arg(kind.table), "ANOTHER PATIENT", "2026-12-11 10:00:00",
                QStringLiteral("Both lung fields are clear."), "A0002");
    }
    SelectedPatient.PatientHospNum = "H0001 ";  // as the list keeps it, untrimmed
    for (const auto& kind : kinds) {
        SCOPED_TRACE(kind.type);
        // Emptied for each kind, because the log is compared below with exactly one call.
        connection().clearStatementLog();
        inquire(kind.type, [&](frmXray& window) {
            EXPECT_EQ(window.windowTitle(), kind.caption);
            EXPECT_EQ(connection().statementLog(), QStringList({kind.call}));
            // Row 0 holds the headings, so two examinations make 3 rows. The assertion leaves only
            // the callback, before cells that may not exist are read.
            ASSERT_EQ(window.mshflexXray->Rows(), 3);
            EXPECT_EQ(window.mshflexXray->TextMatrix(1, 2), "FIRST STAY");
            EXPECT_EQ(window.mshflexXray->TextMatrix(2, 2), "THIS STAY");
            EXPECT_EQ(window.mshflexXray->ColWidth(2), window.mshflexXray->ColWidth(0) + 3000);
            EXPECT_EQ(window.txtXrayInterp->toPlainText(), "");
            EXPECT_FALSE(window.cmdOption[0]->isEnabled());
            click(window, 2);
            EXPECT_EQ(window.txtXrayInterp->toPlainText(), "Patient's study is normal.");
            EXPECT_TRUE(window.txtXrayInterp->isReadOnly());
            EXPECT_TRUE(window.cmdOption[0]->isEnabled());
            // isHidden() tells whether the button itself was hidden, so a button can be enabled,
            // as just checked, and still not be on offer.
            EXPECT_TRUE(window.cmdOption[0]->isHidden()) << "nothing offers the print";
        });
    }
}

TEST_F(ExamInquiryTest, AnUnknownKindRunsNoQueryAndAPatientWithoutExamsShowsNothing) {
    SelectedPatient.PatientHospNum = "H0002";
    // "xr" is in the list because kinds are matched by case: only the capital form runs a query.
    for (const char* type : {"", "xr", "MR"}) {
        SCOPED_TRACE(type);
        connection().clearStatementLog();
        inquire(type, [&](frmXray& window) {
            EXPECT_TRUE(connection().statementLog().isEmpty());
            EXPECT_EQ(window.mshflexXray->Cols(), 9);
            // An empty list keeps its heading and one blank row, which is why row 1 can still be
            // clicked.
            EXPECT_EQ(window.mshflexXray->Rows(), 2);
            click(window, 1);
            EXPECT_EQ(window.txtXrayInterp->toPlainText(), "");
        });
    }
    // CT is a known kind, but this test stores no readings, so the list stays at the same 2 rows.
    inquire("CT", [&](frmXray& window) {
        EXPECT_EQ(window.mshflexXray->Rows(), 2) << "no examination listed";
        click(window, 1);
        EXPECT_EQ(window.txtXrayInterp->toPlainText(), "");
    });
}

TEST_F(ExamInquiryTest, AHospitalNumberIsQuotedAndAFailedReadLeavesTheEmptyList) {
    SelectedPatient.PatientHospNum = "H'01";
    connection().failStatement(1, db::Error("Could not find stored procedure 'Nurse_GetXray'."));
    // The error box is followed by the window itself: a failed read is reported and the inquiry
    // still opens, with its blank row.
    ui::Script boxes{standardError("Could not find stored procedure 'Nurse_GetXray'."),
                     ui::Script::dialog("frmXray", [](QDialog& dialog) {
                         EXPECT_EQ(static_cast<frmXray&>(dialog).mshflexXray->Rows(), 2);
                         return int(QDialog::Rejected);
                     })};
    results::ShowExamInquiry("XR");
    EXPECT_TRUE(boxes.allShown());
    // The apostrophe is doubled inside the literal, so H'01 is sent as 'H''01'. The failed call is
    // logged too.
    EXPECT_EQ(connection().statementLog(), QStringList({"Nurse_GetXray 'H''01'"}));
}

TEST_F(ExamInquiryTest, ExitUnloadsAndTheNextOpeningLoadsAnew) {
    reading("XR", "XR1", "CHEST PA", "2026-12-11 09:00:00");
    SelectedPatient.PatientHospNum = "H0001";
    inquire("XR", [&](frmXray& window) {
        click(window, 1);
        window.cmdOption[1]->click();
        EXPECT_FALSE(ui::isLoaded<frmXray>());
    });
    // Clears away what the exit left to be deleted, so that the second opening does not meet the
    // first window.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    // No ultrasound is stored, so any text or row seen here would be left over from the X-ray
    // opening.
    inquire("US", [&](frmXray& window) {
        EXPECT_EQ(window.txtXrayInterp->toPlainText(), "");
        EXPECT_EQ(window.mshflexXray->TextMatrix(1, 1), "");
    });
}

}  // namespace
