#include "platform/ui/caption_buttons.h"

#include "platform/ui/keyed_button.h"

#include <QBoxLayout>
#include <QEvent>
#include <QFrame>
#include <QLabel>
#include <QWidget>

namespace ui {

void CaptionButtons::addRowBelow(QVBoxLayout* layout, std::initializer_list<int> order, int gap) {
    auto* window = static_cast<QWidget*>(parent());
    auto* line = new QFrame(window);
    line->setFrameShape(QFrame::HLine);
    layout->addWidget(line);
    auto* row = new QHBoxLayout;
    row->addStretch(1);
    for (int index : order) {
        row->addWidget(pictures_[index]);
        row->addWidget(captions_[index]);
        row->addSpacing(gap);
    }
    layout->addLayout(row);
}

CaptionButtons::CaptionButtons(QWidget* window, const QStringList& texts) : QObject(window) {
    for (int index = 0; index < texts.size(); ++index) {
        auto* picture = new QLabel(window);
        picture->setObjectName(QStringLiteral("imgOption%1").arg(index));
        auto* caption = new QLabel(texts[index], window);
        caption->setObjectName(QStringLiteral("lblExit%1").arg(index));
        caption->setCursor(Qt::PointingHandCursor);
        caption->setMouseTracking(true);
        caption->installEventFilter(this);
        // A Tab stop of its own, Enter or Space on it being its click, so
        // that a nurse at the keyboard reaches every button of the window.
        pressableByKeys(caption, [this, index] { Q_EMIT clicked(index); });
        pictures_.append(picture);
        captions_.append(caption);
    }
}

void CaptionButtons::joinPicturesToCaptions() {
    for (QLabel* picture : pictures_) {
        picture->setCursor(Qt::PointingHandCursor);
        picture->setMouseTracking(true);
        picture->installEventFilter(this);
    }
}

bool CaptionButtons::eventFilter(QObject* watched, QEvent* event) {
    auto* label = qobject_cast<QLabel*>(watched);
    // Only a joined picture has this filter installed.
    const int index = captions_.contains(label) ? captions_.indexOf(label) : pictures_.indexOf(label);
    if (index < 0) return QObject::eventFilter(watched, event);
    switch (event->type()) {
        case QEvent::MouseButtonRelease:
            Q_EMIT clicked(index);
            return true;
        case QEvent::Enter:
            Q_EMIT hovered(index);
            break;
        case QEvent::MouseMove:
            Q_EMIT hovered(index);
            // The move stays with the caption: passed on, the window would take
            // it for a move over its own background and put the light out again.
            return true;
        default:
            break;
    }
    return QObject::eventFilter(watched, event);
}

void lightPicture(const QVector<QLabel*>& pictures, int index) {
    for (int option = 0; option < pictures.size(); ++option)
        pictures[option]->setStyleSheet(option == index ? QStringLiteral("background: #f4e27a")
                                                        : QStringLiteral("background: #6f8fd8"));
}

}  // namespace ui
