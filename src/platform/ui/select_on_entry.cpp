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
                // Qt selects on Tab only while nothing is selected; a box entered
                // by Tab must offer its whole text every time.
                if (reason == Qt::TabFocusReason || reason == Qt::BacktabFocusReason) edit_->selectAll();
                // The application gives the focus before the press reaches the box.
                enteringByClick_ = reason == Qt::MouseFocusReason;
                return false;
            }
            case QEvent::FocusOut:
                enteringByClick_ = false;
                return false;
            case QEvent::MouseButtonPress:
                if (!enteringByClick_) return false;
                // The press would put the caret where it landed and drop the
                // selection; entering the box is all this click asks for.
                enteringByClick_ = false;
                if (static_cast<QMouseEvent*>(event)->button() != Qt::LeftButton) return false;
                edit_->selectAll();
                return true;
            default:
                return false;
        }
    }

private:
    QLineEdit* edit_;
    bool enteringByClick_ = false;
};

}  // namespace

void selectAllOnEntry(QLineEdit* edit) {
    edit->installEventFilter(new SelectOnEntry(edit));
}

}  // namespace ui
