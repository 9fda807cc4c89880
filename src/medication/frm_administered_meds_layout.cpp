// The administered-medicines window's controls: the medicine list and the tab
// of transactions on the left, the chosen medicine's values, its update and
// the doses given on the right.
#include "frm_administered_meds.h"

#include "platform/ui/flex_grid.h"
#include "platform/ui/free_text.h"
#include "platform/ui/key_filters.h"
#include "platform/ui/units.h"

#include <QCheckBox>
#include <QDateTimeEdit>
#include <QEvent>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRegularExpressionValidator>
#include <QStyle>
#include <QTabWidget>
#include <QVBoxLayout>

namespace {

// The quantity box takes digits, ".", "/" and Backspace; Enter goes nowhere.
class QuantityKeys : public QObject {
public:
    using QObject::QObject;

protected:
    // Returning true ends the handling of an Enter press here, so neither the line edit nor the
    // dialog around it sees the key and no default button is pressed by it. Other events go on to
    // QObject's filter, which lets them through.
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() == QEvent::KeyPress && ui::isEnterKey(static_cast<QKeyEvent*>(event)->key()))
            return true;
        return QObject::eventFilter(watched, event);
    }
};

// A label dressed as a sunken white field: it shows a value the nurse cannot type into. The
// minimum height of 315 twips comes to 21 pixels at 15 twips to the pixel.
QLabel* valueBox(QWidget* parent) {
    auto* box = new QLabel(parent);
    box->setFrameShape(QFrame::Panel);
    box->setFrameShadow(QFrame::Sunken);
    box->setAutoFillBackground(true);
    box->setStyleSheet(QStringLiteral("background-color: #ffffff;"));
    box->setMinimumHeight(ui::twipsToPixels(315));
    return box;
}

// Because the format ends in AP, hh counts twelve hours: 14:05:09 is shown as 02:05:09 PM.
QDateTimeEdit* wardPicker(QWidget* parent) {
    auto* picker = new QDateTimeEdit(parent);
    picker->setDisplayFormat(QStringLiteral("MM/dd/yyyy hh:mm:ss AP"));
    picker->setCalendarPopup(true);
    return picker;
}

// The two sizes are minimums in twips, not fixed sizes, so the layouts may still stretch the grid.
ui::FlexGrid* listGrid(QWidget* parent, int widthTwips, int heightTwips) {
    auto* grid = new ui::FlexGrid(parent);
    grid->setSelectionByRow(true);
    grid->setMinimumSize(ui::twipsToPixels(widthTwips), ui::twipsToPixels(heightTwips));
    return grid;
}

}  // namespace

// The constructor only builds the window; the reading is left to Form_Load. layOut has to come
// before the two calls after it, which are handed the form and would find none of its boxes
// beforehand.
frmAdministeredMeds::frmAdministeredMeds(QWidget* parent) : ui::DialogForm(parent) {
    setObjectName(QStringLiteral("frmAdministeredMeds"));
    setWindowTitle(QStringLiteral("Entry for Medicine(s) Administered"));
    setWindowFlags(Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowTitleHint |
                   Qt::WindowCloseButtonHint);
    layOut();
    ui::dropApostropheKeys(this);
    ui::freeTextBoxes(this);
}

// Creates the controls, places them and connects their signals last, when each pointer used in a
// connection is set. Widgets get a parent as they are made and inner layouts get one through
// addLayout, so Qt deletes them with the form and nothing here needs a delete.
void frmAdministeredMeds::layOut() {
    // Left: the medicines, then the transactions of the chosen one.
    auto* listFrame = new QGroupBox(QStringLiteral("List Of Medicines"), this);
    mshflexList = listGrid(listFrame, 7000, 3000);
    (new QVBoxLayout(listFrame))->addWidget(mshflexList);

    tabAdministered = new QTabWidget(this);
    auto* detailsTab = new QWidget(tabAdministered);
    auto* transactionsFrame = new QGroupBox(QStringLiteral("List of Transactions"), detailsTab);
    mshflexMeds = listGrid(transactionsFrame, 6800, 1600);
    (new QVBoxLayout(transactionsFrame))->addWidget(mshflexMeds);
    auto* transactionFrame = new QGroupBox(QStringLiteral("Details of Transaction"), detailsTab);
    mshFlexTrans = listGrid(transactionFrame, 6800, 1400);
    (new QVBoxLayout(transactionFrame))->addWidget(mshFlexTrans);
    auto* detailsColumn = new QVBoxLayout(detailsTab);
    detailsColumn->addWidget(transactionsFrame);
    detailsColumn->addWidget(transactionFrame);
    tabAdministered->addTab(detailsTab, QStringLiteral("Details of Medicine"));
    // An empty second page. The click handler at the end of this method answers for page 0 alone,
    // so choosing this one runs no code of the form.
    tabAdministered->addTab(new QWidget(tabAdministered), QStringLiteral("Details"));

    // Right: the chosen medicine and its update.
    auto* valuesFrame = new QGroupBox(this);
    // The places match the numbers the labels are used by, so 0 to 3 stay null. A loop over the
    // whole vector has to skip them.
    lblMed = QVector<QLabel*>(8, nullptr);
    for (int i = 4; i <= 7; ++i) lblMed[i] = valueBox(valuesFrame);
    // This label only carries a value for the code. It is not placed in the grid layout below, so
    // if made visible it would lie over the frame's top left corner.
    lblMed[4]->setVisible(false);
    lblMed[4]->setToolTip(QStringLiteral("Date Posted"));
    chkFromPx = new QCheckBox(QStringLiteral("Qty. From Patient"), valuesFrame);
    txtRecievedFromPx = new QLineEdit(QStringLiteral("0"), valuesFrame);
    txtRecievedFromPx->setAlignment(Qt::AlignRight);
    // Starts disabled, in step with chkFromPx, which starts unticked.
    txtRecievedFromPx->setEnabled(false);
    chkOrder = new QCheckBox(QStringLiteral("Ordered Date"), valuesFrame);
    for (QCheckBox* box : {chkFromPx, chkOrder}) box->setStyleSheet(QStringLiteral("color: #0000ff;"));
    dtpOrder = wardPicker(valuesFrame);
    cmdUpdate = new QPushButton(QStringLiteral("Update"), valuesFrame);
    cmdUpdate->setEnabled(false);
    cmdPrintMedsSheet = new QPushButton(valuesFrame);
    cmdPrintMedsSheet->setIcon(style()->standardIcon(QStyle::SP_FileDialogContentsView));
    cmdPrintMedsSheet->setIconSize(QSize(32, 32));
    cmdPrintMedsSheet->setToolTip(QStringLiteral("Print/View Medication Sheet"));
    auto* values = new QGridLayout(valuesFrame);
    const char* const captions[] = {"Drug Name:", "Qty. Posted", "Qty. Administered:"};
    // Caption i belongs to lblMed[5 + i]: for i = 2, "Qty. Administered:" stands beside lblMed[7].
    // Reordering the captions without the labels would put values under the wrong names.
    for (int i = 0; i < 3; ++i) {
        values->addWidget(new QLabel(QString::fromLatin1(captions[i]), valuesFrame), i, 0);
        values->addWidget(lblMed[5 + i], i, 1, 1, 3);
    }
    values->addWidget(chkFromPx, 3, 0);
    values->addWidget(chkOrder, 3, 1, 1, 2);
    values->addWidget(txtRecievedFromPx, 4, 0);
    values->addWidget(dtpOrder, 4, 1, 1, 2);
    values->addWidget(cmdUpdate, 4, 3);
    values->addWidget(cmdPrintMedsSheet, 3, 3, Qt::AlignRight);
    values->setColumnStretch(1, 1);

    // Right below: the doses given and the entry of one.
    auto* dosesFrame = new QGroupBox(QStringLiteral("Administered Medicine Details"), this);
    mshflexDetails = listGrid(dosesFrame, 8900, 2200);
    dtpADM = wardPicker(dosesFrame);
    // Sized so that the value box can be reached as lblInfo[2]; places 0 and 1 stay null.
    lblInfo = QVector<QLabel*>(3, nullptr);
    lblInfo[2] = valueBox(dosesFrame);
    cmdUserSearch = new QPushButton(QStringLiteral("..."), dosesFrame);
    cmdUserSearch->setEnabled(false);
    txtQuantity = new QLineEdit(dosesFrame);
    // The pattern limits the characters, not their arrangement: "1/2" and ".5" pass, but so do an
    // empty box and "1//2". Code that reads the box cannot take its text for a number.
    txtQuantity->setValidator(
        new QRegularExpressionValidator(QRegularExpression(QStringLiteral("[0-9./]*")), txtQuantity));
    // The filter's parent is the box it watches, so the two are deleted together.
    txtQuantity->installEventFilter(new QuantityKeys(txtQuantity));
    cmdOption = {new QPushButton(QStringLiteral("Save"), dosesFrame),
                 new QPushButton(QStringLiteral("Exit"), dosesFrame)};
    // With auto-default off, Enter pressed elsewhere in the dialog does not choose Save or Exit as
    // the button to press.
    for (QPushButton* button : cmdOption) button->setAutoDefault(false);
    auto* entry = new QGridLayout;
    entry->addWidget(new QLabel(QStringLiteral("Date/Time Administered:"), dosesFrame), 0, 0);
    entry->addWidget(dtpADM, 0, 1);
    entry->addWidget(new QLabel(QStringLiteral("Administered By:"), dosesFrame), 1, 0);
    auto* byRow = new QHBoxLayout;
    byRow->addWidget(lblInfo[2], 1);
    byRow->addWidget(cmdUserSearch);
    entry->addLayout(byRow, 1, 1);
    entry->addWidget(new QLabel(QStringLiteral("Quantity:"), dosesFrame), 2, 0);
    entry->addWidget(txtQuantity, 2, 1);
    auto* buttons = new QVBoxLayout;
    buttons->addWidget(cmdOption[0]);
    buttons->addWidget(cmdOption[1]);
    buttons->addStretch();
    auto* entryRow = new QHBoxLayout;
    entryRow->addLayout(entry, 1);
    entryRow->addLayout(buttons);
    auto* dosesColumn = new QVBoxLayout(dosesFrame);
    dosesColumn->addWidget(mshflexDetails, 1);
    dosesColumn->addLayout(entryRow);

    auto* left = new QVBoxLayout;
    left->addWidget(listFrame, 1);
    left->addWidget(tabAdministered, 1);
    auto* right = new QVBoxLayout;
    right->addWidget(valuesFrame);
    right->addWidget(dosesFrame, 1);
    auto* whole = new QHBoxLayout(this);
    whole->addLayout(left);
    whole->addLayout(right);

    connect(mshflexList, &ui::FlexGrid::Click, this, [this] { mshflexList_Click(); });
    connect(mshflexMeds, &ui::FlexGrid::Click, this, [this] { mshflexMeds_Click(); });
    // Qt emits clicked for the user's click but not for setChecked, so code that ticks a box
    // itself has to run the click rule too. The same holds for chkOrder.
    connect(chkFromPx, &QCheckBox::clicked, this, [this] { chkFromPx_Click(); });
    connect(chkOrder, &QCheckBox::clicked, this, [this] { chkOrder_Click(); });
    connect(cmdUpdate, &QPushButton::clicked, this, [this] { cmdUpdate_Click(); });
    connect(cmdPrintMedsSheet, &QPushButton::clicked, this, [this] { cmdPrintMedsSheet_Click(); });
    connect(cmdUserSearch, &QPushButton::clicked, this, [this] { cmdUserSearch_Click(); });
    // tabBarClicked also comes when the tab already in front is clicked, which currentChanged
    // would not report. A click beside the tabs gives -1 and is passed over by the test for 0.
    connect(tabAdministered, &QTabWidget::tabBarClicked, this, [this](int index) {
        if (index == 0) tabAdministered_Click();
    });
    // The index is captured by value, since the loop variable is gone when a button is clicked.
    // Place 0 reaches cmdOption_Click as Save and place 1 as Exit.
    for (int index = 0; index < cmdOption.size(); ++index)
        connect(cmdOption[index], &QPushButton::clicked, this, [this, index] { cmdOption_Click(index); });
}
