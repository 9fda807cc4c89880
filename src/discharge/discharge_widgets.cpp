#include "discharge_widgets.h"

#include <QApplication>
#include <QLabel>

namespace discharge {

QLabel* pictureLabel(QWidget* parent, QStyle::StandardPixmap picture, const QString& name, int size) {
    auto* label = new QLabel(parent);
    label->setObjectName(name);
    label->setPixmap(QApplication::style()->standardIcon(picture).pixmap(size, size));
    label->setAlignment(Qt::AlignCenter);
    return label;
}

}  // namespace discharge
