// Pictures kept in the display's own memory and copied into a widget's own
// window. A widget that shows one of a few pictures over and over (a notice
// button's blink, the genie's poses) then sends the display one small request
// for each change, where Qt's painting would walk the window's widgets, wait
// for the display to have read the last picture, and send the picture again,
// twenty times a second for as long as the program runs.
//
// Only on an X11 display with whole pixels of 32 bits; elsewhere (and in the
// tests, which run off screen) the widget paints as any other.
#pragma once

#include <QHash>
#include <QImage>
#include <QtGlobal>

#include <functional>
#include <memory>
#include <utility>

class QAbstractNativeEventFilter;
class QWidget;
struct xcb_connection_t;

namespace ui {

class DisplayPictures {
public:
    using Key = std::pair<quint64, quint64>;

    // Whether a widget of this kind can show its pictures this way: opaque, or
    // with an alpha channel (a window of its own that the desktop may blend).
    static bool available(bool withAlpha);

    // Sets the widget to paint on screen through its own native window; the
    // widget's paintEngine() must then return no engine.
    explicit DisplayPictures(QWidget* widget);
    ~DisplayPictures();
    DisplayPictures(const DisplayPictures&) = delete;
    DisplayPictures& operator=(const DisplayPictures&) = delete;

    // Shows the picture kept under key, drawn by draw() the first time
    // (a picture of the widget's size, RGB32 or premultiplied ARGB32).
    void show(const Key& key, const std::function<QImage()>& draw);
    bool contains(const Key& key) const { return pixmaps_.contains(key); }
    qsizetype size() const { return pixmaps_.size(); }
    // Lets go of every picture (another size or look).
    void clear();

    // Whether the display painted the whole window after it made the exposure
    // numbered so: the copy it processed later covered what it exposed.
    bool paintedAfter(quint32 window, quint32 exposureSequence) const;

    // The display paints the window itself, with the picture shown last,
    // wherever the window is uncovered or its shape grows, and no longer
    // tells the program: for a window whose shape changes at every frame (the
    // genie's), each change came back as a score of exposures that woke the
    // program's threads for nothing.
    void leaveExposuresToTheDisplay() { exposuresLeft_ = true; }

private:
    bool ready();
    void keepAsBackground(quint32 window, quint32 pixmap);

    QWidget* widget_;
    // The display's connection, found once: finding it asks the platform by
    // name, which cost more than the copy itself at every blink.
    xcb_connection_t* connection_;
    std::unique_ptr<QAbstractNativeEventFilter> exposures_;
    quint32 copiedTo_ = 0;      // the window last copied into, whole
    quint32 copySequence_ = 0;  // that copy's request
    QHash<Key, quint32> pixmaps_;
    quint32 gc_ = 0;
    bool exposuresLeft_ = false;
    bool exposuresOff_ = false;
    quint32 background_ = 0;
    quint8 depth_ = 0;
    bool usable_ = true;
};

}  // namespace ui
