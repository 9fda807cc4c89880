// The entry grid on screen: the flex grid `mshflexEntry` and the borderless
// box `txtEntry` floating over its current cell, both driven by one
// EntryGrid engine. The view only turns Qt's keys, clicks and focus into the
// engine's events and shows the box where and as the engine says.
#pragma once

#include "entry_grid.h"

#include <QWidget>

class QLabel;
class QLineEdit;

namespace ui {

class FlexGrid;

class EntryGridView : public QWidget {
    Q_OBJECT
public:
    explicit EntryGridView(EntryGridConfig config, QWidget* parent = nullptr);

    FlexGrid* mshflexEntry;
    QLineEdit* txtEntry;

    EntryGrid& engine() { return *engine_; }
    // The screen's hint label (lblMessage); it shows the hint of the box's column
    // and keeps room for the longest of them.
    void setMessageLabel(QLabel* label);
    // The window's load: fresh tables, one blank row, the box over its first cell.
    void Load();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void showEvent(QShowEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    bool boxKeyPress(QKeyEvent* key);
    void syncBox();
    void placeBox();

    EntryGrid* engine_;
    bool syncing_ = false;
    bool resending_ = false;
    bool apostrophesDropped_ = false;
    int boxHeight_ = 0;  // pixels; 0 until sized to the first cell
};

// VB's key code for a Qt key the entry box acts on; 0 for the others.
int vbKeyCode(int qtKey);

}  // namespace ui
