// Small widgets the discharge windows lay out alike.
#pragma once

#include <QString>
#include <QStyle>

class QLabel;
class QWidget;

namespace discharge {

// A centred picture of the style's standard set, named for tests.
QLabel* pictureLabel(QWidget* parent, QStyle::StandardPixmap picture, const QString& name, int size = 32);

}  // namespace discharge
