/*
 * Runs one results sub-tab for whichever department it is given, with the differences held in a
 * RadiologyDepartment record instead of subclasses. loadResults fills the grid, a click on a row
 * copies its columns into the detail strip and fetches the interpretation, and View gathers the
 * same row again for PrintRadiologyResult. The grid's current row is therefore the state that
 * click and print share. The View button starts disabled, is enabled by a row click and is
 * disabled again after a print. The labels are also registered in arrays of the owning
 * ResultsPage.
 */
#include "radiology_results_page.h"

#include "page_widgets.h"
#include "radiology_result_print.h"
#include "result_lists.h"
#include "results_page.h"

#include "platform/inhouse/current_user.h"
#include "platform/inhouse/nursing_activity.h"
#include "platform/inhouse/user_right_numbers.h"
#include "platform/ui/flex_grid.h"
#include "shared/errors.h"
#include "shared/globals.h"
#include "shared/report_printing.h"
#include "shared/user_rights.h"

#include <QFrame>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QTextEdit>
#include <QVBoxLayout>

namespace chart {

namespace {

// Bars separate the columns and "<" aligns them left. The first column is the blank one, number 0,
// so the named columns run from 1 to 8, the numbers that the TextMatrix calls below rely on.
const QString kListFormat = QStringLiteral(
    " |<Trans. No |<Exam. Name               |<Trans. Date        |<Result Date       |<DR. Lastname "
    "|<DR. Firstname |<DR. Middlename |<Interpretation");
const std::vector<int> kListWidths{1000, 3000, 2000, 2000, 1500, 1500, 1500, 1500};

// The list's columns 1 to 8 and the result fields they show.
QStringList listFields(bool readsMiddleName) {
    // A department without the middle name gets an empty entry instead of a shorter list, which
    // keeps Interpretation in the eighth place.
    return {QStringLiteral("TRANS. NO"),
            QStringLiteral("EXAM. NAME"),
            QStringLiteral("TRANS. DATE"),
            QStringLiteral("RESULT DATE"),
            QStringLiteral("DR. LASTNAME"),
            QStringLiteral("DR. FIRSTNAME"),
            readsMiddleName ? QStringLiteral("Dr. MiddleName") : QString(),
            QStringLiteral("Interpretation")};
}

// Positions in the detail strip. They index values and must follow the order of the details list
// in the constructor and of captionLabels and valueBoxes in each department.
enum Detail { kTransNo, kTransDate, kResultDate, kExamName, kFilms, kReader };

QLabel* valueBox(QWidget* parent) {
    auto* box = new QLabel(parent);
    box->setFrameShape(QFrame::Box);
    box->setFrameShadow(QFrame::Plain);
    box->setAutoFillBackground(true);
    box->setBackgroundRole(QPalette::Base);
    box->setFont(QFont(QStringLiteral("Arial"), 9));
    box->setMinimumHeight(22);
    // The reader can select and copy the text although the box cannot be edited.
    box->setTextInteractionFlags(Qt::TextSelectableByMouse);
    return box;
}

QLabel* heading(const QString& text, QWidget* parent) {
    auto* label = new QLabel(text, parent);
    QFont font(QStringLiteral("Arial"), 14);
    font.setBold(true);
    label->setFont(font);
    label->setForegroundRole(QPalette::Highlight);
    return label;
}

}  // namespace

const RadiologyDepartment& RadiologyDepartment::Xray() {
    // The entries are matched to the struct's fields by position, so a new field needs its value
    // at the same place in all three departments. The static object also outlives the pages, which
    // keep only a reference to it.
    static const RadiologyDepartment xray{
        QStringLiteral("mshflexXray"),
        QStringLiteral("txtXrayInterp"),
        QStringLiteral("fraXray"),
        QStringLiteral("cmdResultX"),
        QStringLiteral("1"),
        1,
        QStringLiteral("Select * From Radiology..tbXRResult Where Requestnum =%1"),
        QStringLiteral("Radiologist"),
        false,
        true,
        QString(),
        QStringLiteral("X-RAY SECTION"),
        QStringLiteral("Xray Result"),
        {0, 1, 2, 3, 4, 5},
        {6, 7, 8, 9, 10, 11},
        0,
        1};
    return xray;
}

const RadiologyDepartment& RadiologyDepartment::Ultrasound() {
    // The two numberings differ: ultrasound is "2" for the result list but 3 for the print, and CT
    // is "3" and 2. The label numbers run downwards here, so the exam name, detail 3, has its
    // value box at 14.
    static const RadiologyDepartment ultrasound{
        QStringLiteral("mshflexUltra"),
        QStringLiteral("txtUltraInterp"),
        QStringLiteral("fraUltra"),
        QStringLiteral("cmdResultU"),
        QStringLiteral("2"),
        3,
        QStringLiteral(
            "Select Isnull(E.FormType,'') As FormType,U.* From Radiology..tbUlResult U  Inner Join "
            "Build_File..tbcoUltraExam E On U.ItemCode = E.UltraExamID  Where U.Requestnum =%1"),
        QStringLiteral("Sonologist"),
        true,
        false,
        QStringLiteral("Exit"),
        QStringLiteral("ULTRASOUND SECTION"),
        QStringLiteral("ULTRASOUND Result"),
        {23, 22, 21, 20, 19, 18},
        {17, 16, 15, 14, 13, 12},
        2,
        3};
    return ultrasound;
}

const RadiologyDepartment& RadiologyDepartment::CTScan() {
    static const RadiologyDepartment ct{
        QStringLiteral("mshflexCT"),
        QStringLiteral("txtCTInterp"),
        QStringLiteral("fraCT"),
        QStringLiteral("cmdCTExit"),
        QStringLiteral("3"),
        2,
        QStringLiteral("Select * From Radiology..tbCTResult Where Requestnum =%1"),
        QStringLiteral("Radiologist"),
        true,
        false,
        QStringLiteral("&Exit"),
        QStringLiteral("C.T. SCAN SECTION"),
        QStringLiteral("CTSCAN Result"),
        {35, 34, 33, 32, 31, 30},
        {29, 28, 27, 26, 25, 24},
        4,
        5};
    return ct;
}

RadiologyResultsPage::RadiologyResultsPage(const RadiologyDepartment& department, ResultsPage& results,
                                           QWidget* parent)
    : QWidget(parent), department_(department), results_(results) {
    auto* page = new QVBoxLayout(this);

    // The detail strip above the list.
    auto* strip = new QGridLayout;
    const QStringList details{QStringLiteral("Trans. No."),   QStringLiteral("Trans.Date"),
                              QStringLiteral("Result Date"),  QStringLiteral("Exam. Name"),
                              QStringLiteral("No. of Films"), department.readerCaption};
    // Three details fit on a row, each taking a caption column and a value column. Detail 4, the
    // number of films, lands in row 1 with its caption in column 2 and its value in column 3; only
    // value columns stretch.
    for (int d = 0; d < details.size(); ++d) {
        QLabel* value = valueBox(this);
        captions << caption(details[d], this, value);
        values << value;
        strip->addWidget(captions[d], d / 3, (d % 3) * 2);
        strip->addWidget(value, d / 3, (d % 3) * 2 + 1);
        strip->setColumnStretch((d % 3) * 2 + 1, 1);
    }
    page->addLayout(strip);

    auto* body = new QHBoxLayout;
    auto* list = new QVBoxLayout;
    QLabel* listHead = heading(QStringLiteral("List of Examinations"), this);
    grid = chart::grid(this, department.gridName);
    list->addWidget(listHead);
    list->addWidget(grid, 1);
    auto* reading = new QVBoxLayout;
    QLabel* readingHead = heading(QStringLiteral("Interpretation"), this);
    frame = new QFrame(this);
    frame->setObjectName(department.frameName);
    frame->setFrameShape(QFrame::StyledPanel);
    interpretation = new QTextEdit(frame);
    interpretation->setObjectName(department.interpretationName);
    interpretation->setReadOnly(true);
    interpretation->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    interpretation->setFont(QFont(QStringLiteral("Arial"), 10));
    (new QVBoxLayout(frame))->addWidget(interpretation);
    reading->addWidget(readingHead);
    reading->addWidget(frame, 1);
    body->addLayout(list, 3);
    body->addLayout(reading, 2);
    page->addLayout(body, 1);

    auto* row = new QHBoxLayout;
    row->addStretch();
    // A missing Exit button leaves a null entry, so that View keeps index 2 in every department.
    // Code that walks the buttons has to skip the null.
    buttons = {new QPushButton(QStringLiteral("Refresh"), this),
               department.exitCaption.isEmpty() ? nullptr : new QPushButton(department.exitCaption, this),
               new QPushButton(QStringLiteral("View"), this)};
    // This is the order on screen, View, Refresh, Exit, while names and click handling keep the
    // array index: the x-ray View is "cmdResultX(2)".
    for (int index : {2, 0, 1}) {
        if (buttons[index] == nullptr) continue;
        buttons[index]->setObjectName(QStringLiteral("%1(%2)").arg(department.buttonsName).arg(index));
        buttons[index]->setMinimumWidth(110);
        row->addWidget(buttons[index]);
        // The index is captured by value because the click comes after the loop variable is gone.
        connect(buttons[index], &QPushButton::clicked, this, [this, index] { button_Click(index); });
    }
    buttons[2]->setEnabled(false);
    page->addLayout(row);

    // The numbers of the departments do not overlap in the shared arrays: x-ray labels take 0 to
    // 11, ultrasound 12 to 23 and CT 24 to 35, and the headings take two numbers each.
    results.lblHead[department.interpretationHead] = readingHead;
    results.lblHead[department.listHead] = listHead;
    for (int d = 0; d < details.size(); ++d) {
        results.lblXrayInfo[department.captionLabels[d]] = captions[d];
        results.lblXrayInfo[department.valueBoxes[d]] = values[d];
    }
    // grid_Click has no error handling of its own, so the wrapper is added here; button_Click
    // wraps its own body.
    connect(grid, &ui::FlexGrid::Click, this, [this] { Trapped([this] { grid_Click(); }); });
}

void RadiologyResultsPage::clearValues(bool keepFilms) {
    // With keepFilms the film count survives the clearing; a row click asks for this, as it has no
    // grid column to refill that box from.
    for (int d = 0; d < values.size(); ++d)
        if (!(keepFilms && d == kFilms)) values[d]->clear();
}

void RadiologyResultsPage::loadResults() {
    if (department_.clearsEveryStrip) results_.clearRadiologyDetails();
    // The layout comes before the fill, since fillResultList puts its fields into the columns set
    // up here.
    layOutResultList(*grid, kListFormat, kListWidths);
    interpretation->clear();
    db::Recordset list = ResultList().GetResults(CurrentUser->sqlConnection().ConnectionString(),
                                                 results_.chartPatient().idNum, department_.resultKind);
    fillResultList(*grid, list, listFields(department_.readsMiddleName));
}

void RadiologyResultsPage::grid_Click() {
    // Clearing first means that a failing query or an empty row leaves no interpretation of the
    // previously clicked row on screen.
    clearValues(true);
    interpretation->clear();
    const int row = grid->Row();
    const QString transactionNumber = grid->TextMatrix(row, 1);
    // Two rows with no number in the current one mean an empty list: the heading and one blank
    // row. There is nothing to look up or print, so View goes off.
    if (transactionNumber.isEmpty() && grid->Rows() == 2) {
        buttons[2]->setEnabled(false);
        return;
    }
    // Grid columns and strip positions differ: the exam name is column 2 but detail 3, and the
    // dates are columns 3 and 4 but details 1 and 2.
    values[kTransNo]->setText(transactionNumber);
    values[kTransDate]->setText(grid->TextMatrix(row, 3));
    values[kResultDate]->setText(grid->TextMatrix(row, 4));
    values[kExamName]->setText(grid->TextMatrix(row, 2));
    values[kReader]->setText(grid->TextMatrix(row, 5) + QStringLiteral(" , ") + grid->TextMatrix(row, 6) +
                             QLatin1Char(' ') + grid->TextMatrix(row, 7));
    db::Recordset reading = CurrentUser->sqlConnection().execute(
        RadiologyResultsQueries::interpretation(department_.interpretationQuery, transactionNumber));
    // No matching row leaves the box empty, yet View is still enabled; the print makes its own
    // lookup.
    if (!reading.eof()) interpretation->setPlainText(reading[QStringLiteral("Interpretation")].toString());
    buttons[2]->setEnabled(true);
}

void RadiologyResultsPage::button_Click(int index) {
    Trapped([&] {
        // The right is read again at every click, before any branch, so a print never runs on the
        // answer from an earlier click.
        AllowReportPrint = Check_UserRight(rights::PrintResults);
        if (index == 0) {
            loadResults();
            return;
        }
        if (index == 1 && buttons[1] != nullptr) {
            results_.exitChart();
            return;
        }
        printCurrentResult();
    });
}

void RadiologyResultsPage::printCurrentResult() {
    // The chart's own patient throughout: the patient list may point at another one by now.
    const std::optional<ChartPatient> read = results_.patientToPrint();
    // Without a patient nothing is printed and View stays enabled.
    if (!read) return;
    const ChartPatient& patient = *read;
    const int row = grid->Row();
    // Filled by position, so the order must match the struct's declaration; a swap of two texts
    // would compile unnoticed. The examination, date and reading doctor come from the grid row,
    // not from the strip.
    const RadiologyPrintPatient printed{patient.patientName,
                                        patient.hospNum,
                                        patient.attendingDoctor,
                                        grid->TextMatrix(row, 2),
                                        patient.civilStatus,
                                        patient.age,
                                        patient.sex,
                                        patient.idNum,
                                        patient.room,
                                        grid->TextMatrix(row, 3),
                                        grid->TextMatrix(row, 5) + QStringLiteral(", ") +
                                            grid->TextMatrix(row, 6) + QLatin1Char(' ') +
                                            grid->TextMatrix(row, 7),
                                        patient.address};
    // The first false opens the viewer instead of printing directly, the second keeps the
    // reading's texts untrimmed.
    PrintRadiologyResult(
        grid->TextMatrix(row, 1), printed,
        {department_.printKind, department_.sectionTitle, department_.viewerCaption, false, false});
    // Another print needs a new click on a row. An exception above skips this line and leaves View
    // enabled.
    buttons[2]->setEnabled(false);
}

}  // namespace chart
