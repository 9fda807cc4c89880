// The small dialogs' "picture and caption" buttons: a picture label with a
// caption label for each button. A release on a caption (and, once joined, on
// its picture) is the button's click; the mouse over it is its hover, which
// the window shows on the picture. Each caption is a Tab stop, Enter or Space
// on it its click.
// addRowBelow lays the pairs out under a window's fields; lightPicture paints
// them as the charge dialogs do.
#pragma once

#include <QObject>
#include <QStringList>
#include <QVector>
#include <initializer_list>

class QLabel;
class QVBoxLayout;
class QWidget;

namespace ui {

class CaptionButtons : public QObject {
    Q_OBJECT
public:
    // Makes the pairs as children of window: captions "lblExit<i>", pictures
    // "imgOption<i>", in the order of texts.
    CaptionButtons(QWidget* window, const QStringList& texts);

    const QVector<QLabel*>& pictures() const { return pictures_; }
    const QVector<QLabel*>& captions() const { return captions_; }

    // A separating line, then the pairs named by `order` at the right, each
    // followed by `gap` pixels.
    void addRowBelow(QVBoxLayout* layout, std::initializer_list<int> order, int gap);

    // Each picture becomes part of its button, for windows whose pictures are
    // the button's face: a click on it is the click, the mouse over it the hover.
    void joinPicturesToCaptions();

Q_SIGNALS:
    void clicked(int index);
    void hovered(int index);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    QVector<QLabel*> pictures_;
    QVector<QLabel*> captions_;
};

// Paints the pictures in the charge dialogs' colours, the index'th lit (-1: none).
void lightPicture(const QVector<QLabel*>& pictures, int index);

}  // namespace ui
