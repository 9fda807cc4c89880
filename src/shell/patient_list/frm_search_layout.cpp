// The patient list's controls: the panel of search type, search boxes,
// chart links and legend on the left, the grid filling the rest.
#include "platform/ui/flex_grid.h"
#include "platform/ui/free_text.h"
#include "platform/ui/key_filters.h"
#include "platform/ui/units.h"
#include "shell/patient_list/frm_search.h"
#include "shell/patient_list/patient_list_rows.h"

#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

namespace {

// In pixels, unlike the grid's column widths, which are in twips.
constexpr int kPanelWidth = 250;

// Copies the label's inherited font and only adds bold, so family and size stay those of the form.
// The parent owns the label.
QLabel* heading(const QString& text, QWidget* parent) {
    auto* label = new QLabel(text, parent);
    QFont font = label->font();
    font.setBold(true);
    label->setFont(font);
    return label;
}

// A small coloured square and its caption.
QWidget* legendEntry(const QColor& colour, const QString& caption, QWidget* parent) {
    auto* entry = new QWidget(parent);
    auto* row = new QHBoxLayout(entry);
    row->setContentsMargins(0, 0, 0, 0);
    auto* square = new QLabel(entry);
    square->setFixedSize(14, 14);
    // colour.name() yields "#rrggbb", so kBilledText (0, 0, 255) reaches the style sheet as
    // "#0000ff".
    square->setStyleSheet(QStringLiteral("background-color: %1; border: 1px solid #555;").arg(colour.name()));
    row->addWidget(square);
    row->addWidget(new QLabel(caption, entry), 1);
    return entry;
}

}  // namespace

// The font is set first because heading() copies a label's inherited font while the controls are
// made. connectHandlers needs the controls to exist, and coming after buildControls it leaves the
// initial setChecked and setEnabled calls ahead of its connections. The two ui calls get the form
// with its text boxes in place.
frmSearch::frmSearch(QWidget* parent) : ui::Form(parent) {
    setObjectName(QStringLiteral("frmSearch"));
    setWindowTitle(QStringLiteral("Patient List"));
    // The grid's widths in twips are made for this font.
    QFont sansSerif(QStringLiteral("MS Sans Serif"));
    sansSerif.setPointSizeF(8.25);
    setFont(sansSerif);
    buildControls();
    connectHandlers();
    ui::dropApostropheKeys(this);
    ui::freeTextBoxes(this);
}

// Must run once only: txtSearch and lblProcedures are appended to, so a second run would double
// them. The order of creation fixes each control's index in its vector. Every widget gets a Qt
// parent, which deletes it.
void frmSearch::buildControls() {
    auto* page = new QHBoxLayout(this);
    page->setContentsMargins(2, 2, 2, 2);
    page->setSpacing(6);

    fraTitle = new QGroupBox(this);
    fraTitle->setFixedWidth(kPanelWidth);
    auto* panel = new QVBoxLayout(fraTitle);
    panel->setContentsMargins(6, 6, 6, 6);
    auto* title = new QLabel(QStringLiteral("Patient Searching"), fraTitle);
    title->setAlignment(Qt::AlignCenter);
    title->setStyleSheet(
        QStringLiteral("font-weight: bold; font-size: 11pt; color: white; "
                       "background-color: #1F4E79; padding: 4px;"));
    panel->addWidget(title);

    fraSearchType = new QGroupBox(QStringLiteral("Search Type"), fraTitle);
    auto* types = new QVBoxLayout(fraSearchType);
    // These two exclude each other because they share fraSearchType as parent; optPatientType
    // below hangs on picSearch and so forms a separate group.
    optSearchType = {new QRadioButton(QStringLiteral("TOLM Patients"), fraSearchType),
                     new QRadioButton(QStringLiteral("All Patients"), fraSearchType)};
    for (QRadioButton* option : optSearchType) types->addWidget(option);
    optSearchType[0]->setChecked(true);
    panel->addWidget(fraSearchType);

    picSearch = new QFrame(fraTitle);
    auto* boxes = new QVBoxLayout(picSearch);
    boxes->setContentsMargins(0, 4, 0, 0);
    boxes->addWidget(heading(QStringLiteral("Search Category"), picSearch));
    const QStringList captions{QStringLiteral("Enter Lastname :"), QStringLiteral("Enter Hospital Number :"),
                               QStringLiteral("Enter Admission Number :")};
    for (const QString& caption : captions) {
        boxes->addWidget(new QLabel(caption, picSearch));
        auto* box = new QLineEdit(picSearch);
        txtSearch.append(box);
        boxes->addWidget(box);
    }
    auto* buttons = new QHBoxLayout;
    Command1 = new QPushButton(QStringLiteral("&Search"), picSearch);
    Command2 = new QPushButton(QStringLiteral("&Refresh"), picSearch);
    // The search boxes start empty, so there is nothing to search for yet; Refresh stays enabled.
    Command1->setEnabled(false);
    buttons->addWidget(Command1);
    buttons->addWidget(Command2);
    boxes->addLayout(buttons);

    boxes->addSpacing(10);
    boxes->addWidget(heading(QStringLiteral("Clinical Procedures"), picSearch));
    for (const QString& caption :
         {QStringLiteral("Send Requests / Post charges"), QStringLiteral("View Clinical Results"),
          QStringLiteral("Clinical Summary")}) {
        auto* link = new QLabel(caption, picSearch);
        // The disabled rule greys the link, so setEnabled alone switches its look.
        link->setStyleSheet(QStringLiteral("QLabel { color: #0000C0; } QLabel:disabled { color: gray; }"));
        link->setCursor(Qt::PointingHandCursor);
        // Makes Qt send hover events for the label, which then reach the event filter too.
        link->setAttribute(Qt::WA_Hover);
        link->setContentsMargins(12, 2, 0, 2);
        // QLabel has no clicked signal, so the form watches the link's events in eventFilter. The
        // filter is live from here on: the setEnabled(false) below already passes through it,
        // before this link is in lblProcedures.
        link->installEventFilter(this);
        link->setEnabled(false);
        lblProcedures.append(link);
        boxes->addWidget(link);
    }

    boxes->addSpacing(10);
    auto* position = new QHBoxLayout;
    lbl1 = new QLabel(QStringLiteral("Rec. No."), picSearch);
    lblRecNum = new QLabel(picSearch);
    lblRecNum->setFrameShape(QFrame::StyledPanel);
    lblRecNum->setMinimumWidth(110);
    position->addWidget(lbl1);
    position->addWidget(lblRecNum, 1);
    boxes->addLayout(position);

    boxes->addSpacing(10);
    boxes->addWidget(heading(QStringLiteral("LEGEND:"), picSearch));
    boxes->addWidget(legendEntry(patient_list::kBilledText, QStringLiteral("Billed Patient"), picSearch));
    boxes->addWidget(
        legendEntry(patient_list::kCashBasisText, QStringLiteral("Cash Basis Patient"), picSearch));
    // Slot 0 is null so that the note sits at index 1; a loop over lblLegend must skip it.
    lblLegend = {nullptr, new QLabel(picSearch)};
    lblLegend[1]->setWordWrap(true);
    lblLegend[1]->setStyleSheet(QStringLiteral("color: rgb(255, 0, 0); font-weight: bold;"));
    // A hidden widget takes no room in the layout, so the panel closes up until the note is shown.
    lblLegend[1]->hide();
    boxes->addWidget(lblLegend[1]);

    // Never shown: other screens read the first to know the list is of in-patients.
    optPatientType = {new QRadioButton(QStringLiteral("In Patient"), picSearch),
                      new QRadioButton(QStringLiteral("Out Patient"), picSearch)};
    // They are in no layout, and the explicit hide keeps them unseen when the panel is shown.
    for (QRadioButton* option : optPatientType) option->hide();
    optPatientType[0]->setChecked(true);
    boxes->addStretch(1);
    panel->addWidget(picSearch, 1);
    page->addWidget(fraTitle);

    mshflexList = new ui::FlexGrid(this);
    mshflexList->setObjectName(QStringLiteral("mshflexList"));
    mshflexList->setSelectionByRow(true);
    mshflexList->setEditTriggers(QAbstractItemView::NoEditTriggers);
    mshflexList->verticalHeader()->hide();
    // A light selection keeps the billed and cash-basis colours readable.
    QPalette colours = mshflexList->palette();
    colours.setColor(QPalette::Highlight, QColor(255, 239, 170));
    colours.setColor(QPalette::Inactive, QPalette::Highlight, QColor(255, 239, 170));
    mshflexList->setPalette(colours);
    page->addWidget(mshflexList, 1);
    // Shapes the grid before any search: columns 0, 7 and 8 are one twip wide, the last two
    // carrying the cash-basis flag and note.
    patient_list::LayOut(*mshflexList);
}
