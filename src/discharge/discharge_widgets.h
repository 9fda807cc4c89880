// Small widgets the discharge windows lay out alike.
#pragma once

#include <QString>
#include <QStyle>
#include <QVector>
#include <functional>

class QHBoxLayout;
class QLabel;
class QTabWidget;
class QWidget;

namespace ui {
class CaptionButtons;
}

namespace discharge {

// A centred picture of the style's standard set, named for tests.
QLabel* pictureLabel(QWidget* parent, QStyle::StandardPixmap picture, const QString& name, int size = 32);

// The discharge windows' two picture buttons, 0 the window's close and 1 its
// save: each picture stands over its caption and the pair is one button (a
// click on either is its click). The row holds them at the right, save first.
QHBoxLayout* closeAndSaveRow(ui::CaptionButtons& buttons, int captionWidth);

// The pair's captions, Tab stops of their own, in the order they stand:
// save, then close.
void tabInScreenOrder(const QVector<QLabel*>& captions);

// The tab control's Click on going back to the list, tab 0: the nurse's
// click on it or her keys alike (Ctrl+Tab, Ctrl+Shift+Tab, the arrows on
// the tab bar) run `click`; the window's own return by showListTab does not.
void onBackToListTab(QTabWidget& tabs, std::function<void()> click);
// The window goes back to its list itself (its reset), with no Click.
void showListTab(QTabWidget& tabs);
// The list a window opens in (and comes back to) takes the focus, not the
// tab bar above it, so the arrows choose a patient at once; an empty list,
// switched off, leaves it where it is.
void focusTheList(QWidget& list);

}  // namespace discharge
