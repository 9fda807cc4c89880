// A list worked by the keys as by the mouse, as the windows tell the nurse
// ("Use the Arrow Keys to choose and then press the Enter Key"): a line
// reached by the arrow keys (and Page Up/Down, Home, End) is chosen as a
// click chooses it, and Enter on a chosen line does what a double-click on it
// does. Enter on a line that is only current (the window's first line, or
// the one the list showed as it took the focus) does nothing: a double-click
// is a choice, Enter only acts on one.
#pragma once

#include <QObject>
#include <functional>

namespace ui {

class ChosenLine;
class FlexGrid;

class KeyedList : public QObject {
public:
    // Owned by the list. `choice` tells whether the nurse chose the current
    // line; `choose` is the list's click (may be empty), `open` its
    // double-click (may be empty: Enter then only chooses).
    KeyedList(FlexGrid& list, const ChosenLine& choice, std::function<void()> choose,
              std::function<void()> open);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    bool onALine() const;
    void chose();

    FlexGrid& list_;
    const ChosenLine& choice_;
    std::function<void()> choose_;
    std::function<void()> open_;
    // Between a moving key's press and the line it chose: the line the grid
    // makes current meanwhile is the nurse's choice.
    bool moving_ = false;
};

}  // namespace ui
