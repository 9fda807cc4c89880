// The line the nurse chose on a list that is read again while she works on
// it (the window coming back to the front, a refresh, the end of a dialog):
// the re-read finds it again by its key and makes it current wherever it now
// lies, so an action on "the current line" never falls on a line she did not
// pick. A chosen line that is gone leaves none current.
// A line is chosen by a click on the list (from the press on), or by a key
// the nurse presses on it that moves the line (or would, at the list's end);
// never by the list taking the focus, nor by the window making a line
// current as it fills.
#pragma once

#include <QObject>
#include <QString>
#include <QVector>
#include <functional>

namespace ui {

class FlexGrid;

class ChosenLine : public QObject {
public:
    // What identifies a line of the list: the cells an action on it reads.
    using Key = std::function<QString(const FlexGrid& list, int row)>;

    // Owned by the list; a click on it or the arrow keys choose a line.
    ChosenLine(FlexGrid& list, Key key);

    // The cells of the given columns, joined.
    static Key cellsOf(QVector<int> columns);
    // Every cell of the line from the given column to the list's last.
    static Key cellsFrom(int firstColumn);

    bool chosen() const { return chosen_; }
    void forget() { chosen_ = false; }

    // The keys that move the current line: the arrows, Page Up/Down, Home, End.
    static bool movesTheLine(int key);

    // Empties and fills the list again through fill. listOf names what the
    // list shows (its query, its patient): another list forgets the choice.
    // True when the nurse had chosen a line (it is current again, or none is
    // when it is gone); false when she had not, and the caller's fill decides
    // which line is current.
    bool reread(const QString& listOf, const std::function<void()>& fill);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    FlexGrid& list_;
    // Kept: the filter sees the list's last events while it is taken apart.
    QObject* viewport_;
    Key key_;
    QString listOf_;
    bool chosen_ = false;
    bool filling_ = false;
    // Between a key's or a mouse button's press on the list and its release:
    // a line the list makes current meanwhile is the nurse's doing.
    bool pressed_ = false;
};

}  // namespace ui
