#include "platform/ui/after_first_paint.h"

#include <QEvent>
#include <QPointer>
#include <QTimer>
#include <QWidget>

namespace ui {

namespace {

class FirstPaintWatch : public QObject {
public:
    FirstPaintWatch(QWidget& painted, std::function<void()> work)
        : QObject(&painted), work_(std::move(work)) {
        painted.installEventFilter(this);
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() != QEvent::Paint || done_) return false;
        done_ = true;
        watched->removeEventFilter(this);
        // The paint that brought us here is not over yet: the window is put
        // on the screen at the end of this turn.
        QTimer::singleShot(0, this, [this] {
            const std::function<void()> work = std::move(work_);
            deleteLater();
            work();
        });
        return false;
    }

private:
    std::function<void()> work_;
    bool done_ = false;
};

}  // namespace

void AfterFirstPaint(QWidget& painted, std::function<void()> work) {
    new FirstPaintWatch(painted, std::move(work));
}

}  // namespace ui
