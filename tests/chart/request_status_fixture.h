// A chart with requests of every kind in the log book: two processed, two
// pending (one charged directly), one cancelled, and one pending of another
// admission; the nurses who sent and revoked them.
#pragma once

#include "chart_fixture.h"

#include "chart/tabs/request_status_page.h"
#include "platform/report/renderer.h"
#include "platform/report/report.h"
#include "platform/ui/flex_grid.h"
#include "program_folder.h"
#include "report_pdf.h"
#include "shared/exam_order_results.h"
#include "shared/report_printing.h"

#include <QLineEdit>
#include <QTemporaryDir>

// Base for the request tests. SetUp fills the log book through request() and then adds with plain
// updates what that helper has no parameter for; a test opens a chart, makes a pending row current
// with pick(), and scripts the dialogs it expects with validation() or viewer(). Counts and row
// orders in the tests depend on exactly these seeded rows, so a request added here changes
// expectations elsewhere.
class RequestStatusTest : public ChartTest {
protected:
    void SetUp() override {
        ChartTest::SetUp();
        // Right 2 is the one cancelling a request needs; the revoke tests replace this list with
        // one lacking it to see the refusal.
        grantRights("|1|2|10|11|12|16");
        // The lists show a nurse as first initial and surname, looked up from these rows: N0101
        // sent every request, N0102 revoked the cancelled one.
        hospital.insert("STATION..tbNurseUsers",
                        {{"EmployeeID", "N0101"}, {"LastName", "MACAPAGAL"}, {"FirstName", "ROSALINDA"}});
        hospital.insert("STATION..tbNurseUsers",
                        {{"EmployeeID", "N0102"}, {"LastName", "SANTOS"}, {"FirstName", "MARIA"}});
        hospital.insert("BUILD_FILE..tbCoStation", {{"StationID", "TLM"}, {"Station", "TOLM WARD"}});
        hospital.insert("BUILD_FILE..tbCoRevenueCode", {{"RevenueID", "XR"}, {"ItemName", "X-RAY"}});
        hospital.insert("BUILD_FILE..tbCoRevenueCode", {{"RevenueID", "LB"}, {"ItemName", "LABORATORY"}});
        request("N00000001", "A0001", "L001", "LB", "COMPLETE BLOOD COUNT", "2026-12-11 23:00:00", "X");
        // Only this processed request gets result details and remarks. N00000002 keeps them null,
        // which lets a test check that null remarks show as an empty cell.
        connection().execute(
            "UPDATE STATION..tbNurseLogBook SET ProcessBy = 'LB07', ProcessDate = '2026-12-12 01:15:00', "
            "ResultBy = 'MT02', ResultDate = '2026-12-12 03:40:00', Remarks = 'HEMOLYZED, REPEATED' "
            "WHERE RequestNum = 'N00000001'");
        request("N00000002", "A0001", "L003", "LB", "FASTING BLOOD SUGAR", "2026-12-12 05:00:00", "X");
        request("N00000003", "A0001", "X001", "XR", "CHEST PA", "2026-12-12 08:00:00", "");
        request("N00000004", "A0001", "U001", "US", "WHOLE ABDOMEN", "2026-12-12 08:30:00", "");
        // The reference number ties this request to the 1800 charge inserted next. Revoking it
        // leaves two billing rows under that reference that sum to zero.
        connection().execute(
            "UPDATE STATION..tbNurseLogBook SET ReferenceNum = 'US00000004', Amount = 1800 "
            "WHERE RequestNum = 'N00000004'");
        hospital.insert("BILLING..tbBillDailyBill", {{"Refnum", "US00000004"},
                                                     {"IDNum", "A0001"},
                                                     {"RevenueID", "US"},
                                                     {"ItemID", "U001"},
                                                     {"Quantity", 1},
                                                     {"Amount", 1800}});
        request("N00000005", "A0001", "X003", "XR", "PELVIS AP", "2026-12-11 23:30:00", "R");
        connection().execute(
            "UPDATE STATION..tbNurseLogBook SET RevokeBy = 'N0102', "
            "RevokeDate = '2026-12-11 23:45:00' WHERE RequestNum = 'N00000005'");
        // Belongs to A0002, so it must not appear in A0001's lists. It is also the single request
        // that the tests opening A0002 start from.
        request("N00000006", "A0002", "X001", "XR", "CHEST PA", "2026-12-12 07:00:00", "");
        // Tests count statements, so what the seeding sent must not be in the log.
        connection().clearStatementLog();
        IsStatByPass = false;
    }

    void TearDown() override {
        // The current report and the reports folder outlive a single test, so both are reset here
        // before the next one starts.
        CurrentReport.reset();
        report::Report::setReportsFolder({});
        ChartTest::TearDown();
    }

    // Inserts the same request into the log book and the communication file with the same status.
    // An empty status is stored as NULL, which means pending; it must not be a null pointer, as
    // its first character is read. The hospital number is derived from the admission: "A0001"
    // gives "H0001".
    void request(const char* number, const char* idNum, const char* item, const char* dept,
                 const char* description, const char* when, const char* status, const char* station = "TLM") {
        hospital.insert("STATION..tbNurseLogBook",
                        {{"RequestNum", number},
                         {"IdNum", idNum},
                         {"HospNum", QString(idNum).replace('A', 'H')},
                         {"ItemID", item},
                         {"RevenueID", dept},
                         {"Description", description},
                         {"Quantity", 1},
                         {"RequestDate", when},
                         {"RequestBy", "N0101"},
                         {"StationID", station},
                         {"RecordStatus", *status ? db::Value(status) : db::Value()}});
        hospital.insert("STATION..tbNurseCommunicationFile",
                        {{"RequestNum", number},
                         {"IDNum", idNum},
                         {"RecordStatus", *status ? db::Value(status) : db::Value()}});
    }

    // Column 0 is skipped, so element 0 of the result is grid column 1.
    static QStringList rowOf(ui::FlexGrid* grid, int row) {
        QStringList cells;
        for (int col = 1; col < grid->Cols(); ++col) cells << grid->TextMatrix(row, col);
        return cells;
    }
    // Skips the heading row. An empty list still has one blank row, so the result is then one
    // empty string and not an empty list.
    static QStringList column(ui::FlexGrid* grid, int col) {
        QStringList cells;
        for (int row = 1; row < grid->Rows(); ++row) cells << grid->TextMatrix(row, col);
        return cells;
    }
    // The pending grid's row of the request, made current as a click makes it.
    static void pick(frmFinal* chart, const QString& requestNum) {
        ui::FlexGrid* pending = chart->mshflexProcessed[1];
        // The request number is in the pending grid's last column. The first match becomes the
        // current row, which is the one a double-click revokes.
        for (int row = 1; row < pending->Rows(); ++row)
            if (pending->TextMatrix(row, pending->Cols() - 1) == requestNum) {
                pending->setRow(row);
                return;
            }
        // This marks the test failed but does not stop it, so the row that was current before
        // stays current.
        ADD_FAILURE() << "no pending row " << requestNum.toStdString();
    }
    // A pending request reads as an empty string because its NULL status is converted in the
    // query.
    QString statusOf(const QString& requestNum) {
        return hospital
            .value("STATION..tbNurseLogBook", "isnull(RecordStatus, '')",
                   QStringLiteral("RequestNum = '%1'").arg(requestNum))
            .toString();
    }

    // Scripts the user validation dialog: a user id accepts it, an empty one rejects it. `then`
    // runs after the id is set and before the dialog closes, so a failure armed there counts only
    // the statements sent after validation. Both arguments are captured by value because the entry
    // runs later.
    static ui::Script::Entry validation(const QString& user, std::function<void()> then = {}) {
        return ui::Script::dialog(QStringLiteral("frmTransaction_UserValidation"), [user, then](QDialog&) {
            ValidatedUserID = user;
            if (then) then();
            return int(user.isEmpty() ? QDialog::Rejected : QDialog::Accepted);
        });
    }

    // The viewer as a script entry: its report rendered to PDF and read back into `printed`.
    ui::Script::Entry viewer() {
        // The report is rendered while the viewer is open. `printed` and `viewerCaption` are
        // therefore filled only once the dialog has been shown, and the entry must not outlive the
        // fixture it captures.
        return ui::Script::dialog(QStringLiteral("frmReportViewer"), [this](QDialog& dialog) {
            viewerCaption = dialog.windowTitle();
            printed = RenderedReportText(RunCurrentReport(), scratch.filePath(QStringLiteral("pending.pdf")));
            return int(QDialog::Rejected);
        });
    }

    // Holds the rendered PDF; the folder is deleted with the fixture object, which is new for each
    // test.
    QTemporaryDir scratch;
    QString printed;
    QString viewerCaption;
};
