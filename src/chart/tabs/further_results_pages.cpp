/*
 * Builds the result pages for rehabilitation, nuclear medicine, pulmonary and neurology and
 * answers their clicks. Each page takes a list layout from FurtherResultsQueries and hands it,
 * with the admission id of the current chart patient, to loadList, which fills the grid. A click
 * then copies cells of the chosen row into the detail boxes, or on the neurology page enables
 * View, which opens a report. The handlers find cells by column number, so they depend on the
 * column order of those layouts. The grid has to be loaded before a click has anything to show.
 */
#include "further_results_pages.h"

#include "further_results_queries.h"
#include "page_widgets.h"
#include "result_lists.h"
#include "results_page.h"

#include "platform/db/recordset.h"
#include "platform/inhouse/current_user.h"
#include "platform/ui/flex_grid.h"
#include "platform/ui/free_text.h"
#include "shared/errors.h"
#include "shared/globals.h"
#include "shared/report_printing.h"

#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QTextEdit>
#include <QVBoxLayout>

namespace chart {

namespace {

// Lays the list out, reads the department's results and writes one row per
// result; an empty answer leaves the blank row and disables the list.
int loadList(ui::FlexGrid& grid, const ResultListLayout& layout, const QString& idNum) {
    // The layout is set before the query runs, so if the query throws, the grid already has its
    // new columns but no rows of this answer.
    layOutResultList(grid, layout.format, layout.extraTwips);
    db::Recordset rows = CurrentUser->sqlConnection().execute(FurtherResultsQueries::list(layout, idNum));
    // Ask for eof before the rows are read: a recordset read to its end reports eof too, and a
    // full list would then be disabled.
    grid.setEnabled(!rows.eof());
    const int count = fillResultList(grid, rows, layout.fields);
    rows.close();
    return count;
}

// Plain text only: with rich text refused, pasted formatting is dropped. `locked` stops typing but
// still lets the text be selected.
QTextEdit* textBox(QWidget* parent, const QString& name, bool locked) {
    auto* box = new QTextEdit(parent);
    box->setObjectName(name);
    box->setReadOnly(locked);
    box->setAcceptRichText(false);
    box->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    return box;
}

QLabel* headingLabel(const QString& text, QWidget* parent) {
    auto* label = new QLabel(text, parent);
    QFont font(QStringLiteral("Arial"), 14);
    font.setBold(true);
    label->setFont(font);
    label->setForegroundRole(QPalette::Highlight);
    return label;
}

QPushButton* pageButton(const QString& caption, const QString& name, QWidget* parent) {
    auto* button = new QPushButton(caption, parent);
    button->setObjectName(name);
    button->setMinimumWidth(110);
    return button;
}

}  // namespace

// --- Rehabilitation -------------------------------------------------------

RehabResultsPage::RehabResultsPage(ResultsPage& results, QWidget* parent)
    : QWidget(parent), results_(results) {
    auto* layout = new QGridLayout(this);
    lblPT = new QLabel(QStringLiteral("List of Examinations"), this);
    QFont font(QStringLiteral("Arial"), 9);
    font.setBold(true);
    lblPT->setFont(font);
    mshflexPT = grid(this, QStringLiteral("mshflexPT"));
    const QStringList titles{QStringLiteral("Result"), QStringLiteral("Initial Evaluation"),
                             QStringLiteral("Endorsement")};
    QVector<QGroupBox*> frames;
    // The position in txtPT is what mshflexPT_Click writes by, so the titles, the boxes and grid
    // columns 5 to 7 must keep the same order.
    for (int k = 0; k < 3; ++k) {
        QGroupBox* frame = framed(titles[k], this);
        frame->setObjectName(QStringLiteral("fraPT(%1)").arg(k));
        txtPT << textBox(frame, QStringLiteral("txtPT(%1)").arg(k), true);
        (new QVBoxLayout(frame))->addWidget(txtPT[k]);
        frames << frame;
    }
    auto* listColumn = new QVBoxLayout;
    listColumn->addWidget(lblPT);
    listColumn->addWidget(mshflexPT, 1);
    layout->addLayout(listColumn, 0, 0);
    // Grid places do not follow the index: Result (0) stands beside the list, Endorsement (2)
    // below the list and Initial Evaluation (1) below Result.
    layout->addWidget(frames[0], 0, 1);
    layout->addWidget(frames[2], 1, 0);
    layout->addWidget(frames[1], 1, 1);
    layout->setColumnStretch(0, 3);
    layout->setColumnStretch(1, 2);
    connect(mshflexPT, &ui::FlexGrid::Click, this, [this] { mshflexPT_Click(); });
}

// The boxes are emptied first, so that texts of an earlier patient or row do not stay beside a
// new, empty or failed list. An error is not trapped here and goes on to the caller.
void RehabResultsPage::Get_PTResults() {
    for (QTextEdit* box : txtPT) box->clear();
    loadList(*mshflexPT, FurtherResultsQueries::rehabilitation(), results_.chartPatient().idNum);
}

void RehabResultsPage::mshflexPT_Click() {
    const int row = mshflexPT->Row();
    // Column 0 is the blank leading one, so the fifth field, Result, stands in column 5, the
    // initial evaluation in 6 and the endorsement in 7.
    for (int k = 0; k < 3; ++k) txtPT[k]->setPlainText(mshflexPT->TextMatrix(row, 5 + k));
}

// --- Nuclear medicine and pulmonary --------------------------------------

ReadingResultsPage::ReadingResultsPage(Department department, ResultsPage& results, QWidget* parent)
    : QWidget(parent),
      layout_(department == kNuclear ? FurtherResultsQueries::nuclear() : FurtherResultsQueries::pulmonary()),
      results_(results) {
    // layout_ refers to a static layout inside FurtherResultsQueries, so it stays valid for as
    // long as the page lives. From here on the department only changes names, captions and the
    // lock of the text box.
    const bool nuclear = department == kNuclear;
    const QString infoName =
        nuclear ? QStringLiteral("lblNuclearInfo(%1)") : QStringLiteral("lblPulmoInfo(%1)");
    // Caption index of each detail on this page, in the order of the value boxes 5 to 9.
    const QVector<int> captionIndex = nuclear ? QVector<int>{0, 2, 4, 1, 3} : QVector<int>{0, 1, 2, 3, 4};
    const QStringList captions{QStringLiteral("Trans. No."), QStringLiteral("Trans. Date"),
                               QStringLiteral("Result Date"), QStringLiteral("Exam. Name"),
                               nuclear ? QStringLiteral("Attending Dr.") : QStringLiteral("Doctor")};
    auto* page = new QVBoxLayout(this);
    auto* strip = new QGridLayout;
    // One vector holds captions in 0 to 4 and values in 5 to 9. For nuclear medicine d = 1,
    // "Trans. Date", puts its caption in info[2] and its value in info[6]; for pulmonary the
    // caption goes to info[1]. Sizing first lets the loop fill the places out of order.
    info.resize(10);
    for (int d = 0; d < 5; ++d) {
        auto* value = new QLabel(this);
        value->setObjectName(infoName.arg(5 + d));
        value->setFont(QFont(QStringLiteral("Arial"), 9));
        value->setFrameShape(QFrame::Box);
        value->setAutoFillBackground(true);
        value->setBackgroundRole(QPalette::Base);
        value->setMinimumHeight(22);
        info[5 + d] = value;
        QLabel* label = caption(captions[d], this, value);
        label->setObjectName(infoName.arg(captionIndex[d]));
        info[captionIndex[d]] = label;
        // Three caption and value pairs to a row: d = 4 gives row 1, caption in column 2 and value
        // in column 3. The stretch goes to the value columns, so the captions keep their width.
        strip->addWidget(label, d / 3, (d % 3) * 2);
        strip->addWidget(value, d / 3, (d % 3) * 2 + 1);
        strip->setColumnStretch((d % 3) * 2 + 1, 1);
    }
    page->addLayout(strip);

    auto* halves = new QHBoxLayout;
    auto* left = new QVBoxLayout;
    QLabel* interpretationHead = headingLabel(QStringLiteral("Interpretation"), this);
    auto* frame = new QGroupBox(this);
    frame->setObjectName(nuclear ? QStringLiteral("fraInterpretation") : QStringLiteral("fraPulmo"));
    // The pulmonary box takes typing that nothing keeps; the nuclear one is locked.
    interpretation = textBox(
        frame, nuclear ? QStringLiteral("txtNucInterp") : QStringLiteral("txtPulmoInterpretation"), nuclear);
    (new QVBoxLayout(frame))->addWidget(interpretation);
    left->addWidget(interpretationHead);
    left->addWidget(frame, 1);
    auto* right = new QVBoxLayout;
    heading = headingLabel(QStringLiteral("List of Examinations"), this);
    list = grid(this, nuclear ? QStringLiteral("mshflexNuclear") : QStringLiteral("mshflexPulmo"));
    right->addWidget(heading);
    right->addWidget(list, 1);
    halves->addLayout(left, 1);
    halves->addLayout(right, 1);
    page->addLayout(halves, 1);

    auto* row = new QHBoxLayout;
    row->addStretch();
    const QString buttonName = nuclear ? QStringLiteral("cmdNuclear(%1)") : QStringLiteral("cmdPulmo(%1)");
    buttons = {
        pageButton(QStringLiteral("Refresh"), buttonName.arg(0), this),
        pageButton(nuclear ? QStringLiteral("&Exit") : QStringLiteral("Exit"), buttonName.arg(1), this)};
    // The index is captured by value, since the loop variable is gone when the click comes. It
    // must match the order of `buttons`, as buttons_Click decides by it.
    for (int index : {0, 1}) {
        row->addWidget(buttons[index]);
        connect(buttons[index], &QPushButton::clicked, this, [this, index] { buttons_Click(index); });
    }
    page->addLayout(row);
    connect(list, &ui::FlexGrid::Click, this, [this] { list_Click(); });
    ui::freeTextBoxes(this);
}

// Touches the values only; info[0] to info[4] are the captions and must keep their text.
void ReadingResultsPage::clearDetails() {
    for (int d = 5; d <= 9; ++d) info[d]->clear();
    interpretation->clear();
}

// Clearing comes before the read, so a failed read leaves no details of a row that is no longer
// listed. Refresh reaches this through the trap in buttons_Click; a direct caller gets the error
// itself.
void ReadingResultsPage::loadResults() {
    clearDetails();
    loadList(*list, layout_, results_.chartPatient().idNum);
}

void ReadingResultsPage::list_Click() {
    clearDetails();
    // With the heading row alone there is no result to show, and the details stay empty from the
    // call above.
    if (list->Rows() <= 1) return;
    const int row = list->Row();
    const auto cell = [&](int column) { return list->TextMatrix(row, column); };
    // The details do not follow the column order: the exam name is column 2 but goes to info[8],
    // after the two dates from columns 3 and 4.
    info[5]->setText(cell(1));
    info[6]->setText(cell(3));
    info[7]->setText(cell(4));
    info[8]->setText(cell(2));
    // Last name, first name and middle name: "A", "B" and "C" show as "A , B C". The comma and
    // blanks are written even when the cells are empty.
    info[9]->setText(cell(5) + QStringLiteral(" , ") + cell(6) + QLatin1Char(' ') + cell(7));
    interpretation->setPlainText(cell(8));
}

void ReadingResultsPage::buttons_Click(int index) {
    // A failed read tells the nurse as the other result pages do.
    Trapped([&] {
        if (index == 0)
            loadResults();
        else
            results_.exitChart();
    });
}

// --- Neurology ----------------------------------------------------------

NeurologyResultsPage::NeurologyResultsPage(ResultsPage& results, QWidget* parent)
    : QWidget(parent), results_(results) {
    auto* page = new QVBoxLayout(this);
    imgRequest17 = headingLabel(QStringLiteral("List of Examinations"), this);
    imgRequest17->setObjectName(QStringLiteral("imgRequest(17)"));
    page->addWidget(imgRequest17);
    mshflexNeuro = grid(this, QStringLiteral("mshflexNeuro"));
    page->addWidget(mshflexNeuro, 1);
    auto* row = new QHBoxLayout;
    row->addStretch();
    cmdNeuro = {pageButton(QStringLiteral("Refresh"), QStringLiteral("cmdNeuro(0)"), this),
                pageButton(QStringLiteral("View"), QStringLiteral("cmdNeuro(1)"), this),
                pageButton(QStringLiteral("Exit"), QStringLiteral("cmdNeuro(2)"), this)};
    for (int index : {0, 1, 2}) {
        row->addWidget(cmdNeuro[index]);
        connect(cmdNeuro[index], &QPushButton::clicked, this, [this, index] { cmdNeuro_Click(index); });
    }
    // View needs a chosen row, so it starts disabled and a click on the grid enables it.
    cmdNeuro[1]->setEnabled(false);
    page->addLayout(row);
    connect(mshflexNeuro, &ui::FlexGrid::Click, this, [this] { mshflexNeuro_Click(); });
}

// An empty list takes View away, as there is no exam to open. A list with rows leaves the button
// in the state it had.
void NeurologyResultsPage::Get_NeurologyResults() {
    if (loadList(*mshflexNeuro, FurtherResultsQueries::neurology(), results_.chartPatient().idNum) == 0)
        cmdNeuro[1]->setEnabled(false);
}

void NeurologyResultsPage::mshflexNeuro_Click() {
    cmdNeuro[1]->setEnabled(true);
}

void NeurologyResultsPage::cmdNeuro_Click(int index) {
    Trapped([&] {
        if (index == 0)
            Get_NeurologyResults();
        else if (index == 1)
            viewReport();
        else
            results_.exitChart();
    });
}

// Column 6 is the section, which decides the template, and column 7 the file number. Both come
// from the grid's current row, so View depends on a row having been chosen. The error trap is in
// cmdNeuro_Click.
void NeurologyResultsPage::viewReport() {
    const int row = mshflexNeuro->Row();
    const NeurologyReport report = FurtherResultsQueries::neurologyReport(
        mshflexNeuro->TextMatrix(row, 6), mshflexNeuro->TextMatrix(row, 7), results_.chartPatient().hospNum);
    // The main report is loaded first, its subreports are then given their own parameters, and it
    // is shown last. An EEG has no subreports, so the loop does nothing for it.
    Load_Report(ProgramReportPath(report.templateName + QStringLiteral(".rpt")), report.parameters);
    for (const NeurologyReport::Subreport& subreport : report.subreports)
        Load_Subreport(subreport.name, subreport.parameters);
    Show_Report(false, QStringLiteral("Neurology Results Viewing"), false, false);
}

}  // namespace chart
