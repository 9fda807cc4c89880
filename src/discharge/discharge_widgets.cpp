/*
 * Builds the parts the discharge windows share and settles how their list tab behaves. The tab
 * helpers belong together: onBackToListTab runs a window's reset when the user returns to tab 0,
 * and showListTab lets that same reset select tab 0 without setting it off again.
 */
#include "discharge_widgets.h"

#include "platform/ui/caption_buttons.h"

#include <QApplication>
#include <QBoxLayout>
#include <QLabel>
#include <QSignalBlocker>
#include <QTabWidget>

namespace discharge {

QLabel* pictureLabel(QWidget* parent, QStyle::StandardPixmap picture, const QString& name, int size) {
    auto* label = new QLabel(parent);
    label->setObjectName(name);
    label->setPixmap(QApplication::style()->standardIcon(picture).pixmap(size, size));
    label->setAlignment(Qt::AlignCenter);
    return label;
}

QHBoxLayout* closeAndSaveRow(ui::CaptionButtons& buttons, int captionWidth) {
    buttons.joinPicturesToCaptions();
    auto* row = new QHBoxLayout;
    row->addStretch(1);
    for (int index : {1, 0}) {
        // The index ties a picture to its caption, so both lists must hold at least two entries.
        QLabel* picture = buttons.pictures()[index];
        QLabel* caption = buttons.captions()[index];
        picture->setPixmap(
            QApplication::style()
                ->standardIcon(index == 0 ? QStyle::SP_DialogCancelButton : QStyle::SP_DialogSaveButton)
                .pixmap(32, 32));
        picture->setAlignment(Qt::AlignCenter);
        caption->setAlignment(Qt::AlignCenter);
        caption->setMinimumWidth(captionWidth);
        // No gap between them: the pair reads, and takes the mouse, as one button.
        auto* button = new QVBoxLayout;
        button->setSpacing(0);
        button->addWidget(picture);
        button->addWidget(caption);
        row->addLayout(button);
    }
    return row;
}

void tabInScreenOrder(const QVector<QLabel*>& captions) {
    QWidget::setTabOrder(captions[1], captions[0]);
}

void onBackToListTab(QTabWidget& tabs, std::function<void()> click) {
    // Only tab 0 runs the callback; moving on to an entry tab does nothing here. With the tab
    // control as context, the connection ends when it is destroyed.
    QObject::connect(&tabs, &QTabWidget::currentChanged, &tabs, [click = std::move(click)](int index) {
        if (index == 0) click();
    });
}

void showListTab(QTabWidget& tabs) {
    // Holds back currentChanged until the function returns; without it, a reset begun from the
    // entry tab would call the click handler and run a second time.
    const QSignalBlocker noClick(tabs);
    tabs.setCurrentIndex(0);
}

void focusTheList(QWidget& list) {
    if (list.isEnabled()) list.setFocus();
}

}  // namespace discharge
