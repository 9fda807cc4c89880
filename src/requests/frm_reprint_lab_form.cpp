/*
 * Fills a grid with posted exams and prints again the form of the line that is current in it. The
 * constructor builds the grid and buttons, Form_Load runs the query and binds its result, and
 * cmdOption_Click reads the charge slip straight from the grid. The chosen line is not stored
 * anywhere else, so the grid's current row is the state that matters. The chart window's txtId
 * must already hold the admission's ID number when the load runs.
 */
#include "frm_reprint_lab_form.h"

#include "lab_form_queries.h"
#include "lab_form_reprint.h"

#include "chart/frm_final.h"

#include "platform/ui/flex_grid.h"
#include "platform/ui/keyed_list.h"
#include "platform/ui/units.h"
#include "platform/vb/vb.h"
#include "shared/errors.h"
#include "shared/globals.h"
#include "shared/hospital_query.h"

#include <QHBoxLayout>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace {

// Bars separate the columns and "<" aligns one to the left. The string has thirteen columns,
// counting the blank first one, and must stay in step with kWidths, with the 13 used below and
// with kChargeSlip, which is 3 because CHARGE SLIP is the fourth heading.
const QString kFormat = QStringLiteral(
    " |<CODE |<DESCRIPTION                 |<CHARGE SLIP|<CHARGE DATE/TIME    |<SECTION|<TYPE   |<SPECIMEN|"
    "<DIALYSIS|<TRANSPLANT|<REQUESTNUM|<NURSE                    |<CNURSE");
// The charge slip, specimen, transplant and request number columns are wider
// than first designed so that their headings and ten-character numbers show whole.
constexpr int kWidths[] = {0, 800, 3000, 1250, 2500, 800, 800, 950, 800, 1150, 1200, 2500, 800};

}  // namespace

frmReprintLabForm::frmReprintLabForm(QWidget* parent) : ui::DialogForm(parent) {
    setObjectName(QStringLiteral("frmReprintLabForm"));
    setWindowTitle(QStringLiteral("List of Posted Laboratory Exams"));
    setWindowFlags(Qt::Dialog | Qt::WindowTitleHint | Qt::WindowCloseButtonHint |
                   Qt::MSWindowsFixedSizeDialogHint);

    mshflexLabList = new ui::FlexGrid(this);
    mshflexLabList->setObjectName(QStringLiteral("mshflexLabList"));
    mshflexLabList->setSelectionByRow(true);
    mshflexLabList->setFixedSize(ui::twipsToPixels(11295), ui::twipsToPixels(5535));
    connect(mshflexLabList, &ui::FlexGrid::Click, this, [this] { mshflexLabList_Click(); });
    // An exam reached by the arrow keys is chosen as a click chooses it; a
    // line is the charge slip whose form is printed again.
    ui::KeyedList::attach(*mshflexLabList, ui::ChosenLine::cellsOf({kChargeSlip}),
                          [this] { mshflexLabList_Click(); }, {});

    cmdOption = {new QPushButton(QStringLiteral("Re-print Request Form"), this),
                 new QPushButton(QStringLiteral("Exit"), this)};
    // Paired with cmdOption by index: 1755 twips for the re-print button, 1035 for Exit.
    const int widths[] = {1755, 1035};
    for (int index = 0; index < cmdOption.size(); ++index) {
        cmdOption[index]->setObjectName(QStringLiteral("cmdOption%1").arg(index));
        cmdOption[index]->setFixedSize(ui::twipsToPixels(widths[index]), ui::twipsToPixels(435));
        cmdOption[index]->setAutoDefault(false);
        connect(cmdOption[index], &QPushButton::clicked, this, [this, index] { cmdOption_Click(index); });
    }
    // Stays disabled until mshflexLabList_Click runs, so nothing can be printed before a line is
    // chosen.
    cmdOption[kReprint]->setEnabled(false);

    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(cmdOption[kReprint]);
    buttons->addWidget(cmdOption[kExit]);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(ui::twipsToPixels(60), ui::twipsToPixels(60), ui::twipsToPixels(60),
                               ui::twipsToPixels(60));
    layout->addWidget(mshflexLabList);
    layout->addLayout(buttons);
    setFixedSize(ui::twipsToPixels(11415), ui::twipsToPixels(6120));
    setTabOrder(mshflexLabList, cmdOption[kReprint]);
    setTabOrder(cmdOption[kReprint], cmdOption[kExit]);
}

// Called twice by Form_Load when exams are found, before the query and again after the binding.
// The widths are set after the format string so that they have the last word on the columns.
void frmReprintLabForm::layOutList() {
    mshflexLabList->setFormatString(kFormat);
    for (int col = 0; col < 13; ++col) mshflexLabList->setColWidth(col, kWidths[col]);
}

void frmReprintLabForm::Form_Load() {
    Trapped([this] {
        mshflexLabList->setCols(13);
        // One heading row and one blank line, which is also what the nurse sees when no exam is
        // found.
        mshflexLabList->setRows(2);
        layOutList();
        db::Recordset posted = hospital_query::Ask(requests::LabFormQueries::postedExams(
            ui::forms().get<frmFinal>()->txtId->text(), CurrentStationID, QString(),
            requests::LabFormQueries::Posted::All));
        if (posted.eof()) {
            mshflexLabList->setRows(2);
            // A disabled Qt widget receives no mouse or key input, so on an empty list no line can
            // be chosen and the re-print button stays disabled.
            mshflexLabList->setEnabled(false);
            return;
        }
        mshflexLabList->bindRecordset(posted);
        // The binding heads the columns with the field names; the nurse reads the list's own.
        layOutList();
        mshflexLabList->setEnabled(true);
    });
}

// The row is not noted here: cmdOption_Click asks the grid for its current row when the button is
// pressed.
void frmReprintLabForm::mshflexLabList_Click() {
    cmdOption[kReprint]->setEnabled(true);
}

void frmReprintLabForm::cmdOption_Click(int index) {
    // Exit is the one index tested; any other goes on to the re-print. That path does not unload
    // the window, so several slips can be printed in one visit.
    if (index == kExit) {
        ui::Unload(this);
        return;
    }
    Trapped([this] {
        requests::Reprint_RequestForm(
            requests::kReprintLabFormVariant,
            ui::Trim(mshflexLabList->TextMatrix(mshflexLabList->Row(), kChargeSlip)));
    });
}
