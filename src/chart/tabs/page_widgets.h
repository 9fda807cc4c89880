// The few kinds of control the chart's header and pages are made of.
#pragma once

#include <QString>

class QGroupBox;
class QLabel;
class QLineEdit;
class QWidget;

namespace db {
class Value;
}

namespace ui {
class CheckList;
class FlexGrid;
}  // namespace ui

namespace chart {

// A read-only box at least `twips` wide.
QLineEdit* lockedBox(QWidget* parent, const QString& name, int twips);
// A right-aligned label naming the box beside it.
QLabel* caption(const QString& text, QWidget* parent, QWidget* buddy = nullptr);
// A list grid selected by whole rows.
ui::FlexGrid* grid(QWidget* parent, const QString& name);
// A sorted check-box exam list in the fixed-pitch font that lines up its columns.
ui::CheckList* examList(QWidget* parent, const QString& name);
QGroupBox* framed(const QString& title, QWidget* page);
// A frame with its caption filling the whole page, ready for the page's controls.
QGroupBox* pageFrame(QWidget* page, const QString& title);

// A field as a list grid shows it: a date and time to the minute, Null as "".
QString gridText(const db::Value& value);

// A list grid as every load leaves it before its rows: cleared, its columns
// and titles, two rows (the titles and one blank row).
void layOut(ui::FlexGrid* grid, const QString& format);

}  // namespace chart
