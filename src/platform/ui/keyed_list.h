// A list worked by the keys as by the mouse, as the windows tell the nurse
// ("Use the Arrow Keys to choose and then press the Enter Key"): a line
// reached by the arrow keys (and Page Up/Down, Home, End) is chosen as a
// click chooses it, and Enter on a chosen line does what a double-click on it
// does. Enter on a line that is only current (the window's first line, the
// one the list showed as it took the focus, or the one kept current through
// a re-read) does nothing: a double-click is a choice, Enter only acts on one.
#pragma once

#include "chosen_line.h"

#include <QObject>
#include <functional>

namespace ui {

class FlexGrid;

class KeyedList : public QObject {
public:
    // Where Down goes while the nurse has chosen no line since the list was read.
    enum class FirstDown {
        NextLine,   // the line after the current one, as on every later press
        FirstLine,  // the list's first line: on a list that shows none chosen, she starts at its top
    };

    // Owned by the list. `key` identifies a line through the list's re-reads
    // (see ChosenLine); `choose` is the list's click (may be empty), `open`
    // its double-click (may be empty: Enter then only chooses).
    KeyedList(FlexGrid& list, ChosenLine::Key key, std::function<void()> choose, std::function<void()> open,
              FirstDown firstDown = FirstDown::NextLine);

    // Made on the list and owned by it; its choice is the caller's to read
    // the list again through.
    static ChosenLine& attach(FlexGrid& list, ChosenLine::Key key, std::function<void()> choose,
                              std::function<void()> open, FirstDown firstDown = FirstDown::NextLine);

    ChosenLine& choice() { return choice_; }

    // The keys that move the current line: the arrows, Page Up/Down, Home, End.
    static bool movesTheLine(int key);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    bool onALine() const;
    // An arrow moves nothing from a cell of a hidden column (a list's key,
    // kept out of sight, is often the one current as it fills): the current
    // cell goes first to the line's first shown one.
    void onAShownCell();
    // The nurse chose the current line by the keys: as her click.
    void choseByKey();
    // Down with no line chosen on a list that starts her at its top: its first line, chosen.
    bool chooseFirstLine();

    FlexGrid& list_;
    // Kept: the filter sees the list's last events while it is taken apart.
    QObject* viewport_;
    ChosenLine choice_;
    std::function<void()> choose_;
    std::function<void()> open_;
    FirstDown firstDown_;
    // What is pressed on the list now: a line the list makes current
    // meanwhile is the nurse's doing. A moving key chooses once a press.
    enum class Press { None, MovingKey, Mouse } pressed_ = Press::None;
};

}  // namespace ui
