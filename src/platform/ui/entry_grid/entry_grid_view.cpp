/*
 * Carries a key typed over the grid to the engine and the engine's answer back to the screen. A
 * key press goes through eventFilter to boxKeyPress, which asks the engine what to do with it;
 * text the line edit accepts returns through textEdited. The other way, boxChanged runs syncBox,
 * which copies the box's state to the line edit and has placeBox lay it over its cell.
 */
#include "entry_grid_view.h"
#include "hint_room.h"

#include "platform/ui/flex_grid.h"
#include "platform/ui/free_text.h"
#include "platform/ui/key_filters.h"
#include "platform/ui/units.h"

#include <QApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QShortcut>
#include <QVBoxLayout>

namespace ui {

namespace {

// The box's colours: a pale yellow ground (&H00FFFFC0&) and the system's
// information-text colour (&H80000017&).
constexpr quint32 kBoxBackColor = 0x00FFFFC0;
constexpr quint32 kBoxForeColor = 0x80000017;

}  // namespace

// Qt numbers letters and digits by their upper-case character, so Key_A is already 65 and passes
// through, while Home, the arrows and the like need the table.
int vbKeyCode(int qtKey) {
    switch (qtKey) {
        case Qt::Key_Return:
        case Qt::Key_Enter:
            return kKeyReturn;
        case Qt::Key_Home:
            return kKeyHome;
        case Qt::Key_End:
            return kKeyEnd;
        case Qt::Key_Left:
            return kKeyLeft;
        case Qt::Key_Up:
            return kKeyUp;
        case Qt::Key_Right:
            return kKeyRight;
        case Qt::Key_Down:
            return kKeyDown;
        case Qt::Key_Delete:
            return kKeyDelete;
        case Qt::Key_Escape:
            return kKeyEscape;
        case Qt::Key_F3:
            return kKeyF3;
        default:
            // Letters, digits and the space bar carry their character code, as VB's do.
            if ((qtKey >= Qt::Key_A && qtKey <= Qt::Key_Z) || (qtKey >= Qt::Key_0 && qtKey <= Qt::Key_9) ||
                qtKey == Qt::Key_Space)
                return qtKey;
            return 0;
    }
}

EntryGridView::EntryGridView(EntryGridConfig config, QWidget* parent) : QWidget(parent) {
    mshflexEntry = new FlexGrid(this);
    mshflexEntry->setObjectName(QStringLiteral("mshflexEntry"));
    // Built on the grid's own model, so the grid has to exist first. config is moved away here;
    // read engine_->config() afterwards.
    engine_ = new EntryGrid(mshflexEntry->grid(), std::move(config), this);

    txtEntry = new QLineEdit(this);
    txtEntry->setObjectName(QStringLiteral("txtEntry"));
    txtEntry->setFrame(false);
    QPalette palette = txtEntry->palette();
    palette.setColor(QPalette::Base, vbColor(kBoxBackColor));
    palette.setColor(QPalette::Text, vbColor(kBoxForeColor));
    txtEntry->setPalette(palette);
    QFont font(QStringLiteral("Arial"), 9);
    font.setBold(true);
    txtEntry->setFont(font);
    txtEntry->hide();
    txtEntry->installEventFilter(this);
    setFocusProxy(txtEntry);

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(mshflexEntry);

    connect(engine_, &EntryGrid::boxChanged, this, &EntryGridView::syncBox);
    // textEdited fires for the user's edits but not for setText, so what syncBox writes does not
    // come back to the engine as typing.
    connect(txtEntry, &QLineEdit::textEdited, engine_, &EntryGrid::setBoxText);
    connect(mshflexEntry, &FlexGrid::LeaveCell, engine_, &EntryGrid::mshflexEntry_LeaveCell);
    connect(mshflexEntry, &FlexGrid::EnterCell, engine_, &EntryGrid::mshflexEntry_EnterCell);
    // The box is a child of the view, not of the scrolling viewport, so it has to be moved
    // whenever the cells scroll.
    connect(mshflexEntry, &FlexGrid::Scroll, this, &EntryGridView::placeBox);
    // A value wider than its column (a long quantity, an amount of many
    // digits) widens the column rather than show the nurse a cut number.
    connect(&mshflexEntry->grid(), &QAbstractItemModel::dataChanged, this,
            [this](const QModelIndex& from, const QModelIndex& to) {
                for (int col = from.column(); col <= to.column(); ++col)
                    mshflexEntry->widenColumnToItsTexts(col);
                placeBox();
            });

    // F3 deletes the current row wherever the focus is in the window.
    auto* deleteRow = new QShortcut(QKeySequence(Qt::Key_F3), this);
    deleteRow->setContext(Qt::WindowShortcut);
    connect(deleteRow, &QShortcut::activated, this, [this] { engine_->Form_KeyDown(kKeyF3); });
}

void EntryGridView::setMessageLabel(QLabel* label) {
    QStringList hints;
    for (const auto& [column, hint] : engine_->config().hints) hints << hint;
    KeepRoomForEveryHint(label, hints);
    label->setText(engine_->message());
    connect(engine_, &EntryGrid::messageChanged, label, &QLabel::setText);
}

void EntryGridView::Load() {
    mshflexEntry->setRedraw(false);
    engine_->Load();
    mshflexEntry->setRedraw(true);
    // Cleared after the engine's load, so that the height is measured afresh even if a signal
    // during the load has already placed the box.
    boxHeight_ = 0;
    syncBox();
}

void EntryGridView::showEvent(QShowEvent* event) {
    QWidget::showEvent(event);
    // The window drops the apostrophe wherever it is typed (every entry screen
    // composes SQL from what is typed).
    if (!apostrophesDropped_ && engine_->config().dropApostrophes) {
        dropApostropheKeys(window());
        apostrophesDropped_ = true;
    }
    placeBox();
}

void EntryGridView::resizeEvent(QResizeEvent* event) {
    QWidget::resizeEvent(event);
    placeBox();
}

void EntryGridView::syncBox() {
    // Taking the focus runs txtEntry_GotFocus through the event filter; should that change the
    // box, the nested call ends here instead of starting over halfway.
    if (syncing_) return;
    syncing_ = true;
    const EntryBox& box = engine_->box();
    limitLength(txtEntry, box.maxLength);
    // setText loses the selection and the undo history, so equal text is left alone.
    if (txtEntry->text() != box.text) txtEntry->setText(box.text);
    if (box.selLength > 0)
        txtEntry->setSelection(box.selStart, box.selLength);
    else
        txtEntry->setCursorPosition(box.selStart);
    // Placed before it is shown, so that the box does not flash up over its former cell.
    placeBox();
    txtEntry->setVisible(box.visible);
    if (engine_->takeFocusRequest() && box.visible) txtEntry->setFocus();
    syncing_ = false;
}

void EntryGridView::placeBox() {
    const EntryBox& box = engine_->box();
    const FlexGridModel& model = mshflexEntry->grid();
    // The box's row counts the fixed rows and the model's does not: with one fixed row, box row 1
    // is model row 0. For a heading or a row past the end the box stays where it was.
    const int dataRow = box.row - model.FixedRows();
    if (dataRow < 0 || dataRow >= model.rowCount() || box.col >= model.Cols()) return;
    const EntryGridConfig& config = engine_->config();
    QRect cell = mshflexEntry->visualRect(model.index(dataRow, box.col));
    cell.moveTopLeft(mshflexEntry->viewport()->mapTo(this, cell.topLeft()));
    // The first height measured is kept unless the config makes the box follow its cell. A 16
    // pixel cell under a minimum hint of 20 gives 20.
    if (boxHeight_ == 0 || config.boxHeightFollowsCell)
        boxHeight_ = qMax(cell.height(), txtEntry->minimumSizeHint().height());
    txtEntry->setGeometry(cell.left() + twipsToPixels(config.boxTopOffset),
                          cell.top() + twipsToPixels(config.boxTopOffset),
                          qMax(0, cell.width() - twipsToPixels(config.boxWidthTrim)), boxHeight_);
    txtEntry->raise();
}

bool EntryGridView::eventFilter(QObject* watched, QEvent* event) {
    if (watched == txtEntry) {
        if (event->type() == QEvent::FocusIn) engine_->txtEntry_GotFocus();
        if (event->type() == QEvent::KeyPress && !resending_)
            return boxKeyPress(static_cast<QKeyEvent*>(event));
    }
    return QWidget::eventFilter(watched, event);
}

// Key down first (the movement keys and Enter), then the typed character
// through the window's and the box's key-press filters.
bool EntryGridView::boxKeyPress(QKeyEvent* key) {
    const int code = vbKeyCode(key->key());
    if (code == kKeyF3) return false;
    engine_->txtEntry_KeyDown(code);
    // The keys that moved the cursor are used up; Left and Right still move
    // the caret inside the box, and every other key edits it as usual.
    if (code == kKeyReturn || code == kKeyHome || code == kKeyEnd || code == kKeyUp || code == kKeyDown)
        return true;
    // Stays 0 for keys that type nothing and for Ctrl, Alt and Meta combinations, which go on to
    // the line edit. Backspace is named because its character is not printable.
    int typed = 0;
    if (key->key() == Qt::Key_Backspace)
        typed = kKeyBack;
    else if (!key->text().isEmpty() && key->text().at(0).isPrint() &&
             !(key->modifiers() & (Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier)))
        typed = key->text().at(0).unicode();
    if (typed == 0) return false;
    // Each filter returns the character to keep, or 0 to drop it. If 'a' (97) comes back as 97,
    // the original event goes on; as 65, an 'A' is sent in its place; as 0, nothing is typed.
    int kept = engine_->Form_KeyPress(typed);
    if (kept != 0) kept = engine_->txtEntry_KeyPress(kept);
    if (kept == 0) return true;
    if (kept == typed) return false;
    QKeyEvent replaced(QEvent::KeyPress, key->key(), key->modifiers(), QString(QChar(kept)),
                       key->isAutoRepeat(), ushort(key->count()));
    // sendEvent passes through eventFilter again before it returns; the flag lets the replacement
    // reach the line edit without being filtered twice.
    resending_ = true;
    QCoreApplication::sendEvent(txtEntry, &replaced);
    resending_ = false;
    return true;
}

}  // namespace ui
