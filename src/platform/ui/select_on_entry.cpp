#include "select_on_entry.h"

#include <QEvent>
#include <QFocusEvent>
#include <QLineEdit>
#include <QMouseEvent>

namespace ui {

namespace {

class SelectOnEntry : public QObject {
public:
    explicit SelectOnEntry(QLineEdit* edit) : QObject(edit), edit_(edit) {}

    bool eventFilter(QObject* watched, QEvent* event) override {
        if (watched != edit_) return false;
        switch (event->type()) {
            case QEvent::FocusIn: {
                const Qt::FocusReason reason = static_cast<QFocusEvent*>(event)->reason();
                // Qt selects on Tab and on a label's letter only while nothing is
                // selected; a box entered so must offer its whole text every time.
                const bool byKeys = reason == Qt::TabFocusReason || reason == Qt::BacktabFocusReason ||
                                    reason == Qt::ShortcutFocusReason;
                // A click that made the window active entered the box before the
                // focus came; what the line control did meanwhile may have
                // dropped the selection that click made.
                if (byKeys || (reason == Qt::ActiveWindowFocusReason && activatingClick_)) edit_->selectAll();
                activatingClick_ = false;
                // The application gives the focus before the press reaches the box.
                enteringByClick_ = reason == Qt::MouseFocusReason;
                return false;
            }
            case QEvent::FocusOut:
                enteringByClick_ = false;
                return false;
            case QEvent::MouseButtonPress: {
                // A click into a window that is not active yet enters the box
                // too, though no focus came first: the window system makes the
                // window active only after the press.
                const bool activating = !edit_->hasFocus();
                const bool entering = enteringByClick_ || activating;
                enteringByClick_ = false;
                if (!entering) return false;
                // The press would put the caret where it landed and drop the
                // selection; entering the box is all this click asks for.
                if (static_cast<QMouseEvent*>(event)->button() != Qt::LeftButton) return false;
                edit_->selectAll();
                activatingClick_ = activating;
                return true;
            }
            default:
                return false;
        }
    }

private:
    QLineEdit* edit_;
    bool enteringByClick_ = false;
    bool activatingClick_ = false;  // the box entered by the click that activates its window
};

}  // namespace

void selectAllOnEntry(QLineEdit* edit) {
    edit->installEventFilter(new SelectOnEntry(edit));
}

}  // namespace ui
