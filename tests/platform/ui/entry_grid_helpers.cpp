/*
 * Builds the thirteen-column table the entry grid tests start from and replays key sequences into
 * the engine without a widget. Named keys go to its key-down handlers; characters pass its two
 * key-press filters, then edit the box's text here as a line edit would and go back through
 * setBoxText.
 */
#include "entry_grid_helpers.h"

#include "platform/ui/flex_grid_model.h"

#include <map>

namespace entry_grid_test {

ui::EntryGridConfig requestConfig() {
    ui::EntryGridConfig config;
    config.formatString = QStringLiteral("|<CODE|<DESCRIPTION|>QTY|>AMOUNT|<SECTION|^STAT|<REMARKS|||||");
    config.cols = 13;
    config.maxLength = {0, 4, 45, 2, 6, 3, 1, 100};
    config.numeric = {false, false, false, true, false, false, false, false};
    // A list of column numbers, not values indexed by column like the two tables above; the zeros
    // are free slots.
    config.exempt = {2, 4, 5, 0, 0, 0, 0, 0};
    config.hints = {{1, kCodeHint},
                    {6, QStringLiteral("Type [Y]-YES if the Exam. is STAT and [N]-NO if it is Routine")},
                    {7, QStringLiteral("Type additional Remarks.....")}};
    config.requiredColumns = {1, 2, 3, 4};
    return config;
}

namespace {

void type(ui::EntryGrid& grid, QChar typed) {
    int key = grid.Form_KeyPress(typed.unicode());
    // A filter returns 0 to swallow the key, otherwise the key to insert, perhaps changed: 'a'
    // comes back as 'A' in CODE.
    if (key != 0) key = grid.txtEntry_KeyPress(key);
    if (key == 0) return;
    const ui::EntryBox& box = grid.box();
    QString text = box.text;
    int caret = box.selStart + box.selLength;
    if (box.selLength > 0) {
        text.remove(box.selStart, box.selLength);
        caret = box.selStart;
    } else {
        caret = int(text.size());
    }
    // With a selection, its removal above is the whole edit. The length limit is also checked
    // after that removal, so a selected four-character code can be typed over.
    if (key == ui::kKeyBack) {
        if (caret > 0 && box.selLength == 0) text.remove(--caret, 1);
    } else if (box.maxLength == 0 || text.size() < box.maxLength) {
        text.insert(caret, QChar(key));
    }
    grid.setBoxText(text);
}

}  // namespace

void press(ui::EntryGrid& grid, const QString& keys) {
    static const std::map<QString, int> named{
        {QStringLiteral("{Enter}"), ui::kKeyReturn}, {QStringLiteral("{Home}"), ui::kKeyHome},
        {QStringLiteral("{End}"), ui::kKeyEnd},      {QStringLiteral("{Up}"), ui::kKeyUp},
        {QStringLiteral("{Down}"), ui::kKeyDown},    {QStringLiteral("{Left}"), ui::kKeyLeft},
        {QStringLiteral("{Right}"), ui::kKeyRight},  {QStringLiteral("{Tab}"), 9},
        {QStringLiteral("{Esc}"), ui::kKeyEscape}};
    for (const QString& token : keys.split(QLatin1Char(' '), Qt::SkipEmptyParts)) {
        if (token == QLatin1String("{F3}")) {
            grid.Form_KeyDown(ui::kKeyF3);
        } else if (token == QLatin1String("{Back}")) {
            type(grid, QChar(ui::kKeyBack));
        } else if (const auto key = named.find(token); key != named.end()) {
            grid.txtEntry_KeyDown(key->second);
        } else {
            for (const QChar c : token) type(grid, c == QLatin1Char('_') ? QLatin1Char(' ') : c);
        }
    }
}

// Writes straight to the table, past the box's filters and limits, and adds no row; cells beyond
// the list keep their text.
void fillRow(ui::EntryGrid& grid, int row, const QStringList& texts) {
    for (int col = 1; col <= texts.size(); ++col) grid.grid().setTextMatrix(row, col, texts[col - 1]);
}

}  // namespace entry_grid_test
