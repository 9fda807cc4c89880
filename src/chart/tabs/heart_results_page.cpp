/*
 * Shows the heart examinations of an admission, with the details of the clicked row above the
 * list, and prints their reports. Get_HeartResults fills the grid, a click copies the row into the
 * labels and enables View, and View prints either one form letter or each exam of a package.
 * Printing takes the request number and letter from the grid row but the doctors' names from the
 * labels, so a click has to come before it. Refreshing or printing disables View again until the
 * next click.
 */
#include "heart_results_page.h"

#include "heart_results_queries.h"
#include "page_widgets.h"
#include "result_lists.h"
#include "results_page.h"

#include "platform/inhouse/current_user.h"
#include "platform/ui/flex_grid.h"
#include "shared/errors.h"
#include "shared/globals.h"
#include "shared/report_printing.h"

#include <QFrame>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

namespace chart {

namespace {

// Column 0 is blank, so the first of the fields below lands in column 1. kDetails and the print
// handler use these column numbers; headings, widths, fields and those numbers have to change
// together.
const QString kListFormat = QStringLiteral(
    " |<Trans. No |<Exam. Name               |<Trans. Date        |<Result Date       |<FORM "
    "|<ATTN. DOCTOR             |<CARDIOLOGIST             |");
const std::vector<int> kListWidths{1000, 3000, 2000, 2000, 1000, 4000, 4000};
const QStringList kListFields{QStringLiteral("Request No."), QStringLiteral("EXAMINATION NAME"),
                              QStringLiteral("TRANS. DATE"), QStringLiteral("RESULT DATE"),
                              QStringLiteral("Form"),        QStringLiteral("ATTN. DOCTOR"),
                              QStringLiteral("CARDIOLOGIST")};
// The detail label of each list column (lblHEart 6 to 11).
const struct { int label, column; } kDetails[] = {{6, 1}, {7, 3}, {8, 4}, {9, 2}, {10, 6}, {11, 7}};

}  // namespace

HeartResultsPage::HeartResultsPage(ResultsPage& results, QWidget* parent)
    : QWidget(parent), results_(results) {
    auto* page = new QVBoxLayout(this);
    fraHeart = new QFrame(this);
    fraHeart->setObjectName(QStringLiteral("fraHeart"));
    auto* strip = new QGridLayout(fraHeart);
    const QStringList captions{QStringLiteral("Request No."),      QStringLiteral("Exam. Date"),
                               QStringLiteral("Result Date"),      QStringLiteral("Exam. Name"),
                               QStringLiteral("Attending Doctor"), QStringLiteral("Cardiologist")};
    // Places 0 to 5 are captions and 6 to 11 their values: d = 4, "Attending Doctor", uses 4 and
    // 10 and stands in row 1, columns 2 and 3.
    lblHEart.resize(12);
    for (int d = 0; d < 6; ++d) {
        auto* value = new QLabel(fraHeart);
        value->setFrameShape(QFrame::Box);
        value->setAutoFillBackground(true);
        value->setBackgroundRole(QPalette::Window);
        value->setMinimumHeight(22);
        lblHEart[6 + d] = value;
        lblHEart[d] = caption(captions[d], fraHeart, value);
        strip->addWidget(lblHEart[d], d / 3, (d % 3) * 2);
        strip->addWidget(value, d / 3, (d % 3) * 2 + 1);
        strip->setColumnStretch((d % 3) * 2 + 1, 1);
    }
    page->addWidget(fraHeart);
    lblHead8 = new QLabel(QStringLiteral("List of Examinations"), this);
    QFont font(QStringLiteral("Arial"), 14);
    font.setBold(true);
    lblHead8->setFont(font);
    lblHead8->setForegroundRole(QPalette::Highlight);
    page->addWidget(lblHead8);
    mshflexHeart = grid(this, QStringLiteral("mshflexHeart"));
    page->addWidget(mshflexHeart, 1);

    auto* row = new QHBoxLayout;
    row->addStretch();
    cmdExitResultE = {new QPushButton(QStringLiteral("Exit"), this),
                      new QPushButton(QStringLiteral("Refresh"), this),
                      new QPushButton(QStringLiteral("View"), this)};
    // The index stands for the action, not the place: the buttons appear as View, Refresh, Exit,
    // while cmdExitResultE_Click expects 2, 1 and 0 for them.
    for (int index : {2, 1, 0}) {
        cmdExitResultE[index]->setObjectName(QStringLiteral("cmdExitResultE(%1)").arg(index));
        cmdExitResultE[index]->setMinimumWidth(110);
        row->addWidget(cmdExitResultE[index]);
        connect(cmdExitResultE[index], &QPushButton::clicked, this,
                [this, index] { cmdExitResultE_Click(index); });
    }
    cmdExitResultE[2]->setEnabled(false);
    page->addLayout(row);
    connect(mshflexHeart, &ui::FlexGrid::Click, this, [this] { mshflexHeart_Click(); });
    // The results page gets a pointer to this heading in its own list; the label remains a child
    // of this page and goes when the page does.
    results.lblHead[8] = lblHead8;
}

void HeartResultsPage::Get_HeartResults() {
    layOutResultList(*mshflexHeart, kListFormat, kListWidths);
    // Emptied before the query, so details of an earlier row or patient do not remain if the
    // answer is empty or the query fails.
    for (int d = 6; d <= 11; ++d) lblHEart[d]->clear();
    db::Recordset list =
        CurrentUser->sqlConnection().execute(HeartResultsQueries::list(results_.chartPatient().idNum));
    // eof tells an empty answer only until the rows have been read, so it is asked before the
    // fill.
    mshflexHeart->setEnabled(!list.eof());
    fillResultList(*mshflexHeart, list, kListFields);
}

void HeartResultsPage::mshflexHeart_Click() {
    const int row = mshflexHeart->Row();
    // For example, label 9, the exam name, takes column 2. Column 5, the form letter, has no label
    // and is read from the grid when printing.
    for (const auto& detail : kDetails)
        lblHEart[detail.label]->setText(mshflexHeart->TextMatrix(row, detail.column));
    cmdExitResultE[2]->setEnabled(true);
}

void HeartResultsPage::cmdExitResultE_Click(int index) {
    Trapped([&] {
        if (index == 1) {
            Get_HeartResults();
            // The reload has emptied the details, so View waits for a new choice.
            cmdExitResultE[2]->setEnabled(false);
            return;
        }
        if (index == 0) {
            results_.exitChart();
            return;
        }
        const std::optional<ChartPatient> patient = results_.patientToPrint();
        // Without a patient to print for, nothing is printed and View stays enabled for another
        // try.
        if (!patient) return;
        const int row = mshflexHeart->Row();
        const QString letter = mshflexHeart->TextMatrix(row, 5);
        const QString requestNumber = mshflexHeart->TextMatrix(row, 1).trimmed();
        // An empty form cell marks a package, whose letters have to be looked up exam by exam;
        // otherwise the cell itself names the letter.
        if (letter.isEmpty())
            Print_PackageExams(*patient, requestNumber);
        else
            printLetter(*patient, letter, requestNumber);
        cmdExitResultE[2]->setEnabled(false);
    });
}

// Each row brings its own form letter and request number, and those go to printLetter, not the
// package's number passed in. No rows means nothing is printed.
void HeartResultsPage::Print_PackageExams(const ChartPatient& patient, const QString& requestNumber) {
    Trapped([&] {
        db::Recordset exams = CurrentUser->sqlConnection().execute(
            HeartResultsQueries::packageExams(patient.idNum, requestNumber));
        for (; !exams.eof(); exams.moveNext())
            printLetter(patient, exams[QStringLiteral("FormType")].toString().trimmed(),
                        exams[QStringLiteral("RequestNum")].toString().trimmed());
    });
}

void HeartResultsPage::printLetter(const ChartPatient& patient, const QString& letter,
                                   const QString& requestNumber) {
    // Labels 10 and 11 hold the attending doctor and the cardiologist of the last clicked row, so
    // all exams of a package are printed with the same two names.
    const HeartPrintContext chart{
        Address1,    patient.patientName, patient.address,      patient.age,
        patient.sex, patient.room,        lblHEart[10]->text(), lblHEart[11]->text()};
    // One letter can stand for several forms. ReportParams is shared by the program, so it is set
    // anew before each form is loaded, and each form is shown before the next replaces it.
    for (const HeartReport& form : HeartResultsQueries::reports(letter)) {
        ReportParams = HeartResultsQueries::parameters(letter, requestNumber, chart);
        Load_Report(ProgramReportPath(form.templateName + QStringLiteral(".rpt")), ReportParams);
        Show_Report(false, form.caption, false, false);
    }
}

}  // namespace chart
