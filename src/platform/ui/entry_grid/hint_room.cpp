/*
 * Watches a label and, when its width, font or style changes, measures all the hints at that width
 * and sets the label's minimum height to the tallest.
 */
#include "hint_room.h"

#include <QEvent>
#include <QLabel>

namespace ui {

namespace {

class HintRoom : public QObject {
public:
    HintRoom(QLabel* label, const QStringList& texts) : QObject(label), texts_(texts) {
        label->installEventFilter(this);
    }

    bool eventFilter(QObject* watched, QEvent* event) override {
        const QEvent::Type type = event->type();
        // Not while the label is being torn down.
        auto* label = qobject_cast<QLabel*>(watched);
        if (label != nullptr &&
            (type == QEvent::Resize || type == QEvent::FontChange || type == QEvent::StyleChange))
            fit(*label);
        return false;
    }

private:
    // Measured on a twin of the label, so the box keeps the text it shows.
    void fit(QLabel& label) const {
        QLabel twin;
        twin.setFont(label.font());
        twin.setFrameStyle(label.frameStyle());
        twin.setLineWidth(label.lineWidth());
        twin.setMargin(label.margin());
        twin.setIndent(label.indent());
        twin.setAlignment(label.alignment());
        twin.setWordWrap(label.wordWrap());
        int tallest = 0;
        for (const QString& text : texts_) {
            twin.setText(text);
            tallest = qMax(tallest, twin.heightForWidth(label.width()));
        }
        // A new minimum height can resize the label and so bring fit back; at the same width the
        // second pass finds the height equal and stops there.
        if (tallest != label.minimumHeight()) label.setMinimumHeight(tallest);
    }

    QStringList texts_;
};

}  // namespace

void KeepRoomForEveryHint(QLabel* label, const QStringList& texts) {
    // The label is the parent and deletes the watcher with itself. Nothing is measured yet: the
    // first fit comes with the label's next resize, font or style event.
    new HintRoom(label, texts);
}

}  // namespace ui
