/*
 * Builds a patient header in a grid: each place gives a caption, its cell and the index of the
 * value label set beside it.
 */
#include "patient_header.h"

#include <QGridLayout>
#include <QLabel>

namespace returns {

void PlaceHeader(QGridLayout* header, const QVector<QLabel*>& values,
                 std::initializer_list<HeaderPlace> places, QWidget* accessKeyTarget) {
    QWidget* frame = header->parentWidget();
    for (const HeaderPlace& place : places) {
        const QString caption = QString::fromLatin1(place.caption);
        auto* label = new QLabel(caption, frame);
        // Without a buddy the label would draw the ampersand itself.
        if (caption.contains(QLatin1Char('&'))) label->setBuddy(accessKeyTarget);
        header->addWidget(label, place.row, place.column);
        // A place at column 2 fills columns 2 and 3; its index must lie within values.
        header->addWidget(values[place.index], place.row, place.column + 1);
    }
}

}  // namespace returns
