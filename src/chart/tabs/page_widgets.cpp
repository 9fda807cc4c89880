/*
 * Makes the chart's common controls with their shared settings, and prepares list grids and the
 * text of their cells. The makers hand back objects owned by their Qt parent, so callers must not
 * delete them.
 */
#include "page_widgets.h"

#include "platform/ui/check_list.h"
#include "platform/ui/flex_grid.h"
#include "platform/ui/units.h"
#include "platform/vb/vb.h"

#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QVBoxLayout>

namespace chart {

QLineEdit* lockedBox(QWidget* parent, const QString& name, int twips) {
    auto* box = new QLineEdit(parent);
    box->setObjectName(name);
    box->setReadOnly(true);
    box->setMinimumWidth(ui::twipsToPixels(twips));
    return box;
}

QLabel* caption(const QString& text, QWidget* parent, QWidget* buddy) {
    auto* label = new QLabel(text, parent);
    label->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    label->setBuddy(buddy);
    return label;
}

ui::FlexGrid* grid(QWidget* parent, const QString& name) {
    auto* g = new ui::FlexGrid(parent);
    g->setObjectName(name);
    g->setSelectionByRow(true);
    return g;
}

ui::CheckList* examList(QWidget* parent, const QString& name) {
    auto* list = new ui::CheckList(parent);
    list->setObjectName(name);
    QFont fixed(QStringLiteral("Courier New"));
    fixed.setPointSizeF(9.75);
    list->setFont(fixed);
    return list;
}

QGroupBox* framed(const QString& title, QWidget* page) {
    return new QGroupBox(title, page);
}

// The page must not have a layout yet, since Qt refuses a second one.
QGroupBox* pageFrame(QWidget* page, const QString& title) {
    auto* box = framed(title, page);
    (new QVBoxLayout(page))->addWidget(box);
    return box;
}

// Afternoon times come out in the 12-hour form, such as "03/05/2024 02:07 PM".
QString gridText(const db::Value& value) {
    if (value.kind() == db::Kind::DateTime)
        return ui::Format(value, QStringLiteral("mm/dd/yyyy hh:mm AM/PM"));
    return ui::Nz(value);
}

void layOut(ui::FlexGrid* grid, const QString& format) {
    grid->Clear();
    grid->setRows(2);
    grid->setFixedRows(1);
    grid->setFormatString(format);
    // Set again after the format string, so the grid ends with two rows whatever the format did to
    // them.
    grid->setRows(2);
    // Comes after the format so that this width stands; column 0 is left as a sliver.
    grid->setColWidth(0, 1);
}

}  // namespace chart
