// What the discharge windows' boxes and button arrays share: Enter in a box,
// a box left for another control of its window (where VB validated it), and
// a control array of buttons that hands its handler the button's index.
#pragma once

#include <QStringList>
#include <QVector>
#include <functional>
#include <initializer_list>

class QEvent;
class QPushButton;
class QWidget;

namespace discharge {

bool IsEnterPress(const QEvent* event);

// True when the event is the box losing the focus, by Tab or a click, to a
// control of `window` other than those in `exempt`.
bool LeftForAnotherBox(const QEvent* event, const QWidget* window,
                       std::initializer_list<const QWidget*> exempt);

QVector<QPushButton*> ButtonArray(QWidget* parent, const QStringList& captions,
                                  const std::function<void(int index)>& handler);

}  // namespace discharge
