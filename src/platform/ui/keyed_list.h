// A list worked by the keys as by the mouse, as the windows tell the nurse
// ("Use the Arrow Keys to choose and then press the Enter Key"): a line
// reached by the arrow keys (and Page Up/Down, Home, End) is chosen as a
// click chooses it, and Enter on a line does what a double-click on it does.
#pragma once

#include <QObject>
#include <functional>

namespace ui {

class FlexGrid;

class KeyedList : public QObject {
public:
    // Owned by the list. `choose` is the list's click (may be empty), `open`
    // its double-click (may be empty: Enter then only chooses).
    KeyedList(FlexGrid& list, std::function<void()> choose, std::function<void()> open);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    bool onALine() const;

    FlexGrid& list_;
    std::function<void()> choose_;
    std::function<void()> open_;
    // Between a moving key's press and its release: the line the grid makes
    // current meanwhile is the nurse's choice.
    bool moving_ = false;
};

}  // namespace ui
