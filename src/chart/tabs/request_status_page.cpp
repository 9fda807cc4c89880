/*
 * Shows what became of the admission's requests, with its assessments and the station reports, and
 * lets a nurse revoke a pending request. build() makes the widgets and empty grids; readLists()
 * then fills the request and assessment lists for the admission in chartIdNum_. Re-reads pass
 * through readListsAgain(), which keeps outOfDate_ set until a read has finished, so that reach()
 * can try a failed one again. A double-click on a pending row leads through a right check, a
 * question and a user validation to the revoke, after which the lists are read again.
 */
#include "request_status_page.h"

#include "page_widgets.h"
#include "platform/db/atomically.h"
#include "platform/db/connection.h"
#include "platform/inhouse/current_user.h"
#include "platform/inhouse/nursing_activity.h"
#include "platform/inhouse/user_right_numbers.h"
#include "platform/ui/flex_grid.h"
#include "platform/ui/form.h"
#include "platform/ui/free_text.h"
#include "platform/ui/keyed_list.h"
#include "platform/ui/modal.h"
#include "platform/ui/msgbox.h"
#include "platform/ui/units.h"
#include "platform/vb/vb.h"
#include "request_status_layout.h"
#include "request_status_queries.h"
#include "shared/dialogs/transaction_validation.h"
#include "shared/errors.h"
#include "shared/exam_checks.h"
#include "shared/globals.h"
#include "shared/hospital_query.h"
#include "shared/report_printing.h"
#include "shared/user_rights.h"
#include "station_reports.h"

#include <QCoreApplication>
#include <QDir>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QStyle>
#include <QToolButton>
#include <QVBoxLayout>
#include <cmath>

namespace chart {

namespace {

// Format string for a processed or cancelled list without records: | parts the columns, < aligns
// one to the left, and the blanks after a title widen its column.
const QString kEmptyRequests = QStringLiteral(
    " |<ITEM DESCRIPTION                                     |QTY|DEPT|<DATE/TIME                     "
    "|<Code");

const QString kPendingTemplate = QStringLiteral("List_Of_All_PendingRequest_ByAll_Station.Rpt");

// Cleared, two rows, one fixed row and column, the titles and widths of the
// request lists; the pending grid has one more column for the request number.
void layOutRequests(ui::FlexGrid* grid, int list) {
    // The list number is the grid's place in mshflexProcessed and in kDesignWidths. The column
    // count must match the widths fetched below: column 0 and 11 titled columns make 12, and the
    // pending grid's request number makes 13.
    const bool pending = list == 1;
    grid->Clear();
    grid->setRows(2);
    grid->setCols(pending ? 13 : 12);
    grid->setFixedRows(1);
    grid->setFixedCols(1);
    // Both widths go in as twips. A pending grid narrower than 5715 twips counts as 5715, so its
    // QTY column gets 5715 / 13 = 439.6, rounded to 440.
    const QList<int> widths = request_status::RequestColumnWidths(
        ui::pixelsToTwips(grid->width()), request_status::kDesignWidths[list], pending);
    // The empty list's format string aligned some columns to the left; a full
    // list shows its numbers on the right again.
    for (int col = 0; col < widths.size(); ++col) {
        grid->setColWidth(col, widths[col]);
        grid->setColAlignment(col, ui::flexAlignGeneral);
    }
    const QStringList titles = request_status::RequestTitles();
    // Titles start at column 1 because column 0 only serves as the hidden fixed column; the
    // pending grid's column 12 gets no title here.
    for (int col = 1; col <= titles.size(); ++col) grid->setTextMatrix(0, col, titles[col - 1]);
}

// GetRequests() takes a connection string instead of an open connection, so it is asked of the
// current user's connection at each read.
QString connectionStringOfUser() {
    return CurrentUser->sqlConnection().ConnectionString();
}

QString cellText(const db::Value& value) {
    return value.isNull() ? QString() : value.toString();
}

}  // namespace

void RequestStatusPage::build() {
    auto* page = new QGridLayout(this);
    // The four builders come first: the layout calls further down write into the grids they make.
    buildRequestGrids(page);
    buildLinks(page);
    buildAssessments(page);
    buildReports(page);
    // The design widths serve as stretch factors, so the two columns share the page as 5955 to
    // 5715, about 51 to 49 percent.
    page->setColumnStretch(0, request_status::kDesignWidths[0]);
    page->setColumnStretch(1, request_status::kDesignWidths[1]);
    // Rows 0, 2 and 3 share the spare height equally; row 1 holds the print links and has no
    // stretch of its own.
    page->setRowStretch(0, 3);
    page->setRowStretch(2, 3);
    page->setRowStretch(3, 3);

    // The grids stay disabled until a read finds records for them.
    for (int i = 0; i < 3; ++i) {
        layOutRequests(mshflexProcessed[i], i);
        mshflexProcessed[i]->setEnabled(false);
    }
    layOutAssessments();
    layOutReports();
    ui::freeTextBoxes(this);
}

void RequestStatusPage::buildRequestGrids(QGridLayout* page) {
    const QString titles[3] = {QStringLiteral("Processed Requests"), QStringLiteral("Pending Requests"),
                               QStringLiteral("Cancelled Requests")};
    // processed top left, pending top right, cancelled below the processed
    const int rows[3] = {0, 0, 2}, cols[3] = {0, 1, 0};
    // The order of appending fixes the meaning of the index, which the double-click handler,
    // layOutRequests() and readLists() all rely on.
    for (int i = 0; i < 3; ++i) {
        mshflexProcessed.append(grid(this, QStringLiteral("mshflexProcessed%1").arg(i)));
        // The index is captured by value, so each grid keeps reporting its own number after the
        // loop has ended.
        connect(mshflexProcessed[i], &ui::FlexGrid::DblClick, this,
                [this, i] { mshflexProcessed_DblClick(i); });
        // The key is taken from the last column, the same cell revokePending() reads the number
        // from; the two must stay in step.
        if (i == 1) {
            // A request is known by its number, the list's last column.
            pendingChoice_ = &ui::KeyedList::attach(
                *mshflexProcessed[i],
                [](const ui::FlexGrid& list, int row) { return list.TextMatrix(row, list.Cols() - 1); }, {},
                {});
        }
        auto* box = framed(titles[i], this);
        (new QVBoxLayout(box))->addWidget(mshflexProcessed[i]);
        // The processed box spans rows 0 and 1, which leaves row 1 of the right column to the
        // links under the pending box.
        page->addWidget(box, rows[i], cols[i], i == 0 ? 2 : 1, 1);
    }
}

// The two print links under the pending list.
void RequestStatusPage::buildLinks(QGridLayout* page) {
    auto* links = new QHBoxLayout;
    const QString texts[2] = {QStringLiteral("Pending Requests Current Station"),
                              QStringLiteral("Pending Requests All Station")};
    const QString tips[2] = {QStringLiteral("View All Pending Request in current Station"),
                             QStringLiteral("View All Pending Request in All Station")};
    for (int i = 0; i < 2; ++i) {
        auto* image = new QToolButton(this);
        image->setObjectName(QStringLiteral("imgPendingRequest%1").arg(i));
        image->setIcon(style()->standardIcon(QStyle::SP_FileDialogContentsView));
        image->setAutoRaise(true);
        image->setToolTip(tips[i]);
        image->setCursor(Qt::PointingHandCursor);
        connect(image, &QToolButton::clicked, this, [this, i] { imgPendingRequest_Click(i); });
        // QLabel emits linkActivated only for an anchor, so the text needs an href; the handler
        // ignores its value and goes by the captured index.
        auto* label = new QLabel(QStringLiteral("<a href=\"print\">%1</a>").arg(texts[i]), this);
        label->setObjectName(QStringLiteral("lblPendingRequest%1").arg(i));
        label->setToolTip(tips[i]);
        connect(label, &QLabel::linkActivated, this, [this, i] { imgPendingRequest_Click(i); });
        imgPendingRequest.append(image);
        lblPendingRequest.append(label);
        links->addWidget(image);
        links->addWidget(label);
        links->addSpacing(12);
    }
    links->addStretch();
    page->addLayout(links, 1, 1);
}

void RequestStatusPage::buildAssessments(QGridLayout* page) {
    fraList = framed(QStringLiteral("List of Assessment Entered"), this);
    fraList->setObjectName(QStringLiteral("fraList"));
    QFont bold(QStringLiteral("Arial"));
    bold.setPointSizeF(9.75);
    bold.setBold(true);
    fraList->setFont(bold);
    mshflexList = grid(fraList, QStringLiteral("mshflexList"));
    // The group box's bold font would pass down to the grid, so the grid is given the page's own
    // font; only the frame's title stays bold.
    mshflexList->setFont(font());
    txtMessage = new QLineEdit(QStringLiteral("No Assessment Entered........"), fraList);
    txtMessage->setObjectName(QStringLiteral("txtMessage"));
    txtMessage->setReadOnly(true);
    txtMessage->setFrame(false);
    QFont notice = bold;
    notice.setPointSizeF(14.25);
    txtMessage->setFont(notice);
    txtMessage->setAlignment(Qt::AlignCenter);
    // The box is at least 16 pixels wider than its text in the larger font, so the notice is not
    // cut off when the layout centres it.
    txtMessage->setMinimumWidth(QFontMetrics(notice).horizontalAdvance(txtMessage->text()) + 16);
    txtMessage->hide();
    auto* list = new QGridLayout(fraList);
    // List and notice share one layout cell, which puts the notice over the empty grid;
    // readAssessments() decides whether it shows.
    list->addWidget(mshflexList, 0, 0);
    list->addWidget(txtMessage, 0, 0, Qt::AlignCenter);
    page->addWidget(fraList, 3, 0);
}

void RequestStatusPage::buildReports(QGridLayout* page) {
    auto* reports = framed(QStringLiteral("Station Reports"), this);
    mshflexReports = grid(reports, QStringLiteral("mshflexReports"));
    connect(mshflexReports, &ui::FlexGrid::DblClick, this, [this] { mshflexReports_DblClick(); });
    auto* r = new QVBoxLayout(reports);
    r->addWidget(mshflexReports);
    cmdView = new QPushButton(QStringLiteral("Refresh"), this);
    cmdView->setObjectName(QStringLiteral("cmdView"));
    connect(cmdView, &QPushButton::clicked, this, [this] { cmdView_Click(); });
    auto* refresh = new QHBoxLayout;
    refresh->addStretch();
    refresh->addWidget(cmdView);
    r->addLayout(refresh);
    // The reports span rows 2 and 3, beside the cancelled requests and the assessments.
    page->addWidget(reports, 2, 1, 2, 1);
}

void RequestStatusPage::Get_CanPenProc() {
    readListsAgain();
}

void RequestStatusPage::readListsAgain() {
    // Set before the read and cleared only after it: when readLists() throws, or the page is not
    // built yet, the flag stays set and the next reach() reads the lists.
    outOfDate_ = true;
    if (!built()) return;
    readLists();
    outOfDate_ = false;
}

void RequestStatusPage::reach() {
    // Building has to come first, since readListsAgain() returns without reading while the page is
    // not built.
    ensureBuilt();
    if (outOfDate_) Get_CanPenProc();
}

void RequestStatusPage::resetReports() {
    if (built()) layOutReports();
}

void RequestStatusPage::readReports() {
    if (built()) LoadStationReportList(*mshflexReports);
}

void RequestStatusPage::readLists() {
    // The pending request chosen is placed again before the other lists are
    // read: a failure there leaves no other request current in its place.
    pendingChoice_->reread(chartIdNum_->text(), [this] {
        // All three request grids are emptied before the first read, so a failure on the way
        // leaves the unread ones blank instead of showing rows of an earlier read.
        for (int i = 0; i < 3; ++i) layOutRequests(mshflexProcessed[i], i);
        CurrentUser->sqlConnection().setCursorLocation(db::CursorLocation::Client);
        readPending();
    });
    // The kind handed to GetRequests() is the grid's index plus one: "1" for processed, "2" for
    // pending in readPending(), "3" for cancelled.
    readClosed(mshflexProcessed[0], QStringLiteral("1"));
    readClosed(mshflexProcessed[2], QStringLiteral("3"));
    readAssessments();
}

// The pending list is bound to its recordset, unlike the closed lists, which are written cell by
// cell. readLists() has just laid the grid out, so without records it only needs disabling.
void RequestStatusPage::readPending() {
    ui::FlexGrid* pending = mshflexProcessed[1];
    db::Recordset requests =
        NurseRequests->GetRequests(connectionStringOfUser(), chartIdNum_->text(), QStringLiteral("2"));
    if (requests.recordCount() == 0) {
        pending->setEnabled(false);
    } else {
        pending->bindRecordset(requests);
        pending->setEnabled(true);
    }
    requests.close();
}

// One row per record, the fields in the columns' order, nulls as empty cells.
void RequestStatusPage::readClosed(ui::FlexGrid* grid, const QString& kind) {
    db::Recordset requests = NurseRequests->GetRequests(connectionStringOfUser(), chartIdNum_->text(), kind);
    if (requests.recordCount() == 0) {
        // The format string takes the place of the full layout here; the next readLists() restores
        // titles, widths and alignment through layOutRequests().
        layOut(grid, kEmptyRequests);
        grid->setEnabled(false);
        requests.close();
        return;
    }
    // The empty case has returned above, so the progress division below never divides by zero.
    const int count = requests.recordCount();
    const QStringList fields = request_status::RequestFields();
    // Painting is held back while the rows are written and resumes once the last one is in.
    grid->setRedraw(false);
    for (; !requests.eof(); requests.moveNext()) {
        // The position counts from 0: with 4 records the first reports (0 + 1) * 100 / 4 = 25 and
        // the last 100. The processed and cancelled lists each run through their own count, so the
        // percentage starts over for the second.
        if (onProgress) onProgress(int(std::lround((requests.absolutePosition() + 1) * 100.0 / count)));
        // The first record takes the blank row, each later one a row of its
        // own: a record without a description must not overwrite another.
        const int row = requests.absolutePosition() + 1;
        // The layout leaves 2 rows, so the first record fits into row 1; the second needs row 2
        // and raises the count to 3.
        if (row >= grid->Rows()) grid->setRows(row + 1);
        int col = 1;
        // The fields follow the order of the titles in kColumns, so the first one belongs in
        // column 1.
        for (const QString& field : fields) grid->setTextMatrix(row, col++, cellText(requests[field]));
    }
    grid->setRedraw(true);
    grid->setEnabled(true);
    requests.close();
}

void RequestStatusPage::layOutAssessments() {
    mshflexList->Clear();
    mshflexList->setRows(2);
    // One hidden column after another has width 0, which keeps its field in the grid but out of
    // sight. Column 5 shows, at 3000 twips, only while IsShowAmount is set.
    mshflexList->setCols(12);
    // The date column holds a date and a time ("12/12/2026 9:33:06 AM") and its title whole.
    const int widths[12] = {1, 0, 0, 1000, 0, IsShowAmount ? 3000 : 0, 0, 0, 2500, 2000, 0, 1000};
    for (int col = 0; col < 12; ++col) mshflexList->setColWidth(col, widths[col]);
}

void RequestStatusPage::readAssessments() {
    layOutAssessments();
    db::Recordset assessments =
        hospital_query::Ask(request_status::assessmentStatusQuery(chartIdNum_->text()));
    mshflexList->bindRecordset(assessments);
    const bool none = assessments.recordCount() == 0;
    txtMessage->setVisible(none);
    // Row 1 is the first below the header and becomes current only when an assessment stands
    // there.
    if (!none) mshflexList->setRow(1);
    assessments.close();
}

void RequestStatusPage::cmdView_Click() {
    TrappedRead([this] { Get_CanPenProc(); });
}

void RequestStatusPage::mshflexProcessed_DblClick(int index) {
    try {
        if (!Check_UserRight(rights::CancelRequestedExams)) {
            ui::MsgBox(QStringLiteral("Sorry you don't have access right to Cancel Requested Exams."),
                       ui::vbInformation, QStringLiteral("Message"));
            return;
        }
        // Only the pending grid reaches revokePending(), and true means the revoke is written. The
        // re-read then runs under a message of its own, so that its failure is not told as a
        // failed cancellation.
        if (index == 1 && revokePending()) {
            AfterSave(QStringLiteral("The request was canceled but the lists could not be read again"),
                      [this] { readListsAgain(); });
            return;
        }
        // Reached for the other two lists, and for a pending request that was declined or refused:
        // the lists are refreshed and nothing is written.
        Get_CanPenProc();
    } catch (const std::exception& error) {
        ui::MsgBox(QStringLiteral("Error While Canceling Request  ") + ErrorDescription(error), ui::vbOKOnly);
    }
}

// Asks, validates and revokes; false without a write when the nurse declines,
// the check refuses or no user is validated.
bool RequestStatusPage::revokePending() {
    ui::FlexGrid* pending = mshflexProcessed[1];
    // No line current (the one revoked is gone), or a blank one: nothing to revoke.
    if (pending->Row() < 1) return false;
    const QString requestNum = pending->TextMatrix(pending->Row(), pending->Cols() - 1);
    if (ui::Trim(requestNum).isEmpty()) return false;
    // The check runs before the question, so the nurse is not asked to confirm a revoke that would
    // be refused.
    if (Check_RevokeRefused(requestNum)) return false;
    if (ui::MsgBox(QStringLiteral("Are you sure you want to Cancel this request?"),
                   ui::vbYesNo + ui::vbQuestion) == ui::vbNo)
        return false;
    // The validation form comes back until a user is validated or the nurse answers No to the
    // question below; Yes leads to another try.
    for (;;) {
        ui::showModal(*ui::forms().get<frmTransaction_UserValidation>());
        if (!ValidatedUserID.isEmpty()) {
            Get_ServerDate();
            db::Connection& connection = CurrentUser->sqlConnection();
            // The request revoked is the one she chose: read again, the list
            // makes no other request current in its place.
            pendingChoice_->choose();
            db::atomically(connection, [&] {
                connection.execute(request_status::revokeCall(requestNum, ValidatedUserID));
            });
            // Reached only when the transaction went through; an exception from it passes to the
            // catch in mshflexProcessed_DblClick().
            return true;
        }
        if (ui::MsgBox(QStringLiteral("Entered request(s) will not be save! \r\n"
                                      "Do you want to save and send the request(s)?"),
                       ui::vbYesNo + ui::vbInformation, QStringLiteral("Message")) == ui::vbNo)
            return false;
    }
}

void RequestStatusPage::imgPendingRequest_Click(int index) {
    Trapped([index] {
        // Both links print the same template; the index picks the parameter, the current station's
        // ID for 0, and the title below.
        ReportParams = {db::Value(index == 0 ? CurrentStationID : QString())};
        // The path starts at the program's own folder, so the template is found whatever the
        // working directory is.
        Load_Report(QDir(QCoreApplication::applicationDirPath())
                        .filePath(QStringLiteral("Reports/") + kPendingTemplate),
                    ReportParams);
        Show_Report(false,
                    index == 0 ? QStringLiteral("List of All Pending Requests By Station")
                               : QStringLiteral("List of All Pending Requests By All Station"),
                    false, false);
    });
}

void RequestStatusPage::layOutReports() {
    // A failure is dealt with here and does not stop build(), which calls this near its end.
    Trapped([this] { LoadStationReportList(*mshflexReports); });
}

void RequestStatusPage::mshflexReports_DblClick() {
    // A disabled (empty) list takes no double-click.
    if (!mshflexReports->isEnabled()) return;
    Trapped([this] {
        // Column 1 of the current row names the report type; the report is printed for the
        // admission in chartIdNum_.
        PrintStationReportOfType(mshflexReports->TextMatrix(mshflexReports->Row(), 1), chartIdNum_->text());
    });
}

}  // namespace chart
