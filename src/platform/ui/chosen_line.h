// The line the nurse chose on a list that is read again while she works on
// it (the window coming back to the front, a refresh, the end of a dialog):
// the re-read finds it again by its key and makes it current wherever it now
// lies, so an action on "the current line" never falls on a line she did not
// pick. A chosen line that is gone leaves none current.
// The choice itself ends with the read: the line stays current, but what
// acts only on a chosen line (Enter) waits until she chooses again. She
// chose among the lines she saw, and the list she sees now is another.
// Made and fed by the list's KeyedList, which tells it when she chose.
#pragma once

#include <QString>
#include <QVector>
#include <functional>
#include <utility>

namespace ui {

class FlexGrid;

class ChosenLine {
public:
    // What identifies a line of the list: the cells an action on it reads.
    using Key = std::function<QString(const FlexGrid& list, int row)>;

    ChosenLine(FlexGrid& list, Key key);

    // The cells of the given columns, joined.
    static Key cellsOf(QVector<int> columns);
    // Every cell of the line from the given column to the list's last.
    static Key cellsFrom(int firstColumn);

    // She chose the current line since the list was last read.
    bool chosen() const { return chosen_; }
    // She chose the current line (the list's own moves while it fills are none of hers).
    void choose();
    void forget();
    // The window went behind another. A line she chooses from now until it is
    // in front again was chosen by the click that brings it there, which the
    // window system may tell before the window's activation.
    void wentBehind() { behind_ = true; }
    // The window came to the front again: the line stays current (and is
    // kept through a later read), but what acts only on a chosen line waits
    // until she chooses again, as after a read; a line chosen by the click
    // that brought the window to the front stays chosen.
    void end();
    // Told each time the choice ends (a read, end, forget): the buttons that
    // act on the chosen line wait for her next choice, as Enter does. A line
    // still highlighted is not one she chose among the lines she sees now.
    void whenChoiceEnds(std::function<void()> waitForChoice) { waitForChoice_ = std::move(waitForChoice); }

    // Empties and fills the list again through fill. listOf names what the
    // list shows (its query, its patient): another list forgets the line.
    // True when the nurse had picked a line (it is current again, or none is
    // when it is gone); false when she had not, and the caller's fill decides
    // which line is current. No line is chosen afterwards, but the one chosen
    // by the click that brings the window to the front, found again.
    bool reread(const QString& listOf, const std::function<void()>& fill);

private:
    FlexGrid& list_;
    Key key_;
    QString listOf_;
    // Chosen since the last read: what Enter acts on.
    bool chosen_ = false;
    // Picked in this list at some time: kept current through the reads.
    bool kept_ = false;
    bool filling_ = false;
    // Behind another window since end(); the choice was made meanwhile.
    bool behind_ = false;
    bool chosenBehind_ = false;
    std::function<void()> waitForChoice_;
    void ended();
};

}  // namespace ui
