// The patient header of the return windows: each caption beside its value
// label in the frame's grid.
#pragma once

#include <QVector>
#include <initializer_list>

class QGridLayout;
class QLabel;
class QWidget;

namespace returns {

struct HeaderPlace {
    const char* caption;
    int index;  // of the value label
    int row, column;
};

// A caption with an access key ("&Admission No.") shows it underlined and
// hands the focus to the target when the key is pressed.
void PlaceHeader(QGridLayout* header, const QVector<QLabel*>& values,
                 std::initializer_list<HeaderPlace> places, QWidget* accessKeyTarget);

}  // namespace returns
