/*
 * Shows an admission's laboratory results as a list and as a tabular grid, one visible at a time,
 * and opens the result viewer or a graph from them. Get_LabResults fills both grids, and a click
 * on a list row then supplies the reference and enables the view buttons. The viewer call combines
 * that stored reference with the list's current row and the chart's patient. The tabular form is
 * one object shared by the whole program, so its connection and admission number are set again
 * before each load.
 */
#include "laboratory_results_page.h"

#include "page_widgets.h"
#include "result_lists.h"
#include "results_page.h"

#include "platform/inhouse/current_user.h"
#include "platform/inhouse/lab_result_viewer.h"
#include "platform/inhouse/lab_tabular_format.h"
#include "platform/inhouse/nursing_activity.h"
#include "platform/ui/flex_grid.h"
#include "platform/ui/msgbox.h"
#include "shared/report_printing.h"
#include "shared/errors.h"
#include "shared/globals.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

namespace chart {

namespace {

// Seven columns parted by bars, the first one blank. The rest of the page reads them by number: 1
// is the request, 5 the section and 6 the reference, so reordering the titles means changing those
// reads too.
const QString kListFormat = QStringLiteral(
    " |<Request No.|<Result Date/Time  |<Exam. Code  |<Exam. Name               |<Section Name             "
    "|<Reference");
// Six widths and six field names, in the order of columns 1 to 6; the blank first column has no
// entry in either list.
const std::vector<int> kListWidths{1000, 2000, 1000, 4000, 2000, 1000};
const QStringList kListFields{QStringLiteral("RequestNum"),  QStringLiteral("Resultdate"),
                              QStringLiteral("LabExamID"),   QStringLiteral("LabExam"),
                              QStringLiteral("SectionName"), QStringLiteral("Reference")};
const QString kShowTabular = QStringLiteral("View Tabular Format");
const QString kShowList = QStringLiteral("View Complete List");

QPushButton* button(const QString& caption, const QString& name, QWidget* parent) {
    auto* b = new QPushButton(caption, parent);
    b->setObjectName(name);
    b->setMinimumWidth(150);
    return b;
}

}  // namespace

inhouse::clsLaboratoryTabularFormat& LaboratoryResultsPage::TabularFormat() {
    // A function static: what Get_LabResults sets in it stays set for the next caller.
    static inhouse::clsLaboratoryTabularFormat format;
    return format;
}

LaboratoryResultsPage::LaboratoryResultsPage(ResultsPage& results, QWidget* parent)
    : QWidget(parent), results_(results) {
    auto* page = new QVBoxLayout(this);
    lblHead9 = new QLabel(QStringLiteral("List of Examinations"), this);
    QFont font(QStringLiteral("Arial"), 14);
    font.setBold(true);
    lblHead9->setFont(font);
    lblHead9->setForegroundRole(QPalette::Highlight);
    page->addWidget(lblHead9);
    mshflexLab = grid(this, QStringLiteral("mshflexLab"));
    mshflexLabTabular = grid(this, QStringLiteral("mshflexLabTabular"));
    mshflexLabTabular->setSelectionByRow(false);
    // Starts hidden to agree with the button's first caption, because cmdTabular_Click decides
    // from the hidden state.
    mshflexLabTabular->hide();
    page->addWidget(mshflexLab, 1);
    page->addWidget(mshflexLabTabular, 1);

    cmdLabView = {
        button(QStringLiteral("View Result Per Exam"), QStringLiteral("cmdLabView(0)"), this),
        button(QStringLiteral("View Result Per ChargeSlip"), QStringLiteral("cmdLabView(1)"), this)};
    cmdTabular = button(kShowTabular, QStringLiteral("cmdTabular"), this);
    // Stays off until a load finds something in the tabular grid.
    cmdTabular->setEnabled(false);
    cmdExitResultL = {button(QStringLiteral("Exit"), QStringLiteral("cmdExitResultL(0)"), this),
                      button(QStringLiteral("Refresh"), QStringLiteral("cmdExitResultL(1)"), this)};
    auto* row = new QHBoxLayout;
    for (QPushButton* b : {cmdLabView[0], cmdLabView[1], cmdTabular}) row->addWidget(b);
    row->addStretch();
    row->addWidget(cmdExitResultL[1]);
    row->addWidget(cmdExitResultL[0]);
    page->addLayout(row);

    for (int index : {0, 1}) {
        connect(cmdLabView[index], &QPushButton::clicked, this, [this, index] { cmdLabView_Click(index); });
        connect(cmdExitResultL[index], &QPushButton::clicked, this,
                [this, index] { cmdExitResultL_Click(index); });
    }
    connect(cmdTabular, &QPushButton::clicked, this, [this] { cmdTabular_Click(); });
    connect(mshflexLab, &ui::FlexGrid::Click, this, [this] { mshflexLab_Click(); });
    connect(mshflexLabTabular, &ui::FlexGrid::Click, this, [this] { mshflexLabTabular_Click(); });
    results.lblHead[9] = lblHead9;
}

void LaboratoryResultsPage::Get_LabResults() {
    // A load replaces the rows, so both view buttons wait for a new click.
    cmdLabView[0]->setEnabled(false);
    cmdLabView[1]->setEnabled(false);
    const QString idNum = results_.chartPatient().idNum;
    {
        // The batch covers the layout, fill and colouring of the list, and ends with this block,
        // before the tabular grid is loaded.
        ui::FlexGridModel::Batch batch(mshflexLab->grid());
        layOutResultList(*mshflexLab, kListFormat, kListWidths);
        db::Recordset list = ResultList().GetResults(CurrentUser->sqlConnection().ConnectionString(), idNum,
                                                     QStringLiteral("4"));
        // End of data is tested before the recordset is handed on to be read into the grid.
        mshflexLab->setEnabled(!list.eof());
        fillResultList(*mshflexLab, list, kListFields);
        // Comes after the fill, because the colour is chosen from the section text in the cells.
        colourBySection();
    }
    inhouse::clsLaboratoryTabularFormat& tabular = TabularFormat();
    // The form gets a pointer to the user's connection and the admission before Load_Results runs.
    tabular.sqlConnection = &CurrentUser->sqlConnection();
    tabular.AdmissionNumber = idNum;
    tabular.Load_Results(*mshflexLabTabular);
    // The row count is tested first, so cell (2, 0) is read only when row 2 exists: with two rows
    // the button stays off without touching it.
    cmdTabular->setEnabled(mshflexLabTabular->Rows() > 2 && !mshflexLabTabular->TextMatrix(2, 0).isEmpty());
}

void LaboratoryResultsPage::colourBySection() {
    for (int row = 1; row < mshflexLab->Rows(); ++row) {
        const std::optional<QColor> colour = LabSectionColour(mshflexLab->TextMatrix(row, 5));
        // A section without a colour gets an invalid QColor, so the cell is still written and no
        // earlier colour is kept. Column 0 is left alone.
        for (int col = 1; col < mshflexLab->Cols(); ++col)
            mshflexLab->setCellBackColor(row, col, colour.value_or(QColor()));
    }
}

void LaboratoryResultsPage::mshflexLab_Click() {
    chosenReference_ = mshflexLab->TextMatrix(mshflexLab->Row(), 6).trimmed();
    cmdLabView[0]->setEnabled(true);
    cmdLabView[1]->setEnabled(true);
}

// Index 0 opens one exam: it passes the current row's request number and turns AutoPrint on. Index
// 1 opens the whole charge slip: the request number is empty and AutoPrint is off. Both pass the
// reference stored by the last row click.
void LaboratoryResultsPage::cmdLabView_Click(int index) {
    Trapped([&] {
        const ChartPatient patient = results_.chartPatient();
        inhouse::Labresultviewer& viewer = ResultViewer();
        viewer.CSNumber = chosenReference_;
        viewer.RequestNum = index == 0 ? mshflexLab->TextMatrix(mshflexLab->Row(), 1).trimmed() : QString();
        viewer.AutoPrint = index == 0;
        viewer.ViewMode = 0;
        viewer.sqlConnection = &CurrentUser->sqlConnection();
        viewer.HospitalNumber = patient.hospNum.trimmed();
        viewer.IDNumber = patient.idNum.trimmed();
        viewer.RoomNumber = patient.room.trimmed();
        viewer.PatientName = patient.patientName;
        viewer.Age = patient.age;
        viewer.Sex = patient.sex;
        viewer.Status = QString();
        viewer.UserID = CurrentUser->EmployeeCode;
        viewer.StationID = QStringLiteral("ER");
        viewer.PrintEnabled = AllowReportPrint;
        viewer.Show_Results();
    });
}

void LaboratoryResultsPage::cmdTabular_Click() {
    // isHidden() tells whether this grid itself was hidden, whereas isVisible() would also be
    // false whenever a parent is not showing.
    const bool showTabular = mshflexLabTabular->isHidden();
    mshflexLabTabular->setVisible(showTabular);
    mshflexLab->setVisible(!showTabular);
    cmdTabular->setText(showTabular ? kShowList : kShowTabular);
    // The view buttons work on the list's row, so they go off while the list is hidden.
    cmdLabView[0]->setEnabled(!showTabular);
    cmdLabView[1]->setEnabled(!showTabular);
}

void LaboratoryResultsPage::mshflexLabTabular_Click() {
    Trapped([&] {
        const int row = mshflexLabTabular->Row();
        // A row with a blank second column has no graph to offer; the return leaves the lambda
        // before the question is asked.
        if (mshflexLabTabular->TextMatrix(row, 1).trimmed().isEmpty()) return;
        if (ui::MsgBox(QStringLiteral("View Graph?"), ui::vbYesNo, QStringLiteral("Message")) != ui::vbYes)
            return;
        // The admission number comes first, then the value in the grid's last column, found by
        // count because the number of columns is not fixed here.
        ReportParams = {results_.chartPatient().idNum.trimmed(),
                        mshflexLabTabular->TextMatrix(row, mshflexLabTabular->Cols() - 1).trimmed()};
        Load_Report(ProgramReportPath(QStringLiteral("LaboratoryResult_InTabularFormat_Graph.rpt")),
                    ReportParams);
        Show_Report(false, QString(), false, false);
    });
}

void LaboratoryResultsPage::cmdExitResultL_Click(int index) {
    Trapped([&] {
        if (index == 1)
            Get_LabResults();
        else
            results_.exitChart();
    });
}

}  // namespace chart
