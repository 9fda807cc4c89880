// Pictures kept by the display: what the widget's window shows is the picture
// asked for, each drawn once. Only on an X11 display (QT_QPA_PLATFORM=xcb);
// off screen the widgets paint as any other and these are skipped.
#include "platform/ui/display_pictures.h"

#include <gtest/gtest.h>
#include <QAbstractNativeEventFilter>
#include <QApplication>
#include <QElapsedTimer>
#include <QScreen>
#include <QWidget>
#include <QWindow>

#include <cstring>
#include <memory>

namespace {

class ShownOnDisplay : public QWidget {
public:
    explicit ShownOnDisplay(bool withAlpha) : QWidget(nullptr, Qt::FramelessWindowHint | Qt::Tool) {
        if (withAlpha) setAttribute(Qt::WA_TranslucentBackground);
        pictures = std::make_unique<ui::DisplayPictures>(this);
        setFixedSize(40, 30);
    }
    QPaintEngine* paintEngine() const override { return nullptr; }

    void showColour(const QColor& colour) {
        colour_ = colour;
        pictures->show({colour.rgba(), 0}, [this] {
            ++drawn;
            QImage picture(size(), QImage::Format_ARGB32_Premultiplied);
            picture.fill(colour_);
            return picture;
        });
    }

    std::unique_ptr<ui::DisplayPictures> pictures;
    int drawn = 0;
    int painted = 0;

protected:
    void paintEvent(QPaintEvent*) override {
        ++painted;
        showColour(colour_);
    }

private:
    QColor colour_ = Qt::white;
};

void Settle() {
    QElapsedTimer waited;
    waited.start();
    while (waited.elapsed() < 100) QApplication::processEvents(QEventLoop::AllEvents, 20);
}

// What the display shows at a point of the window (its middle unless told),
// once the loop has sent it.
QColor OnScreen(const QWidget& widget, QPoint at = {-1, -1}) {
    Settle();
    const QImage shown = widget.screen()->grabWindow(widget.winId()).toImage();
    return at.x() < 0 ? shown.pixelColor(shown.width() / 2, shown.height() / 2) : shown.pixelColor(at);
}

void ExpectPicturesShown(bool withAlpha) {
    if (!ui::DisplayPictures::available(withAlpha)) GTEST_SKIP() << "not on an X11 display";
    ShownOnDisplay widget(withAlpha);
    widget.move(100, 100);
    widget.show();
    widget.showColour(QColor(200, 30, 30));
    EXPECT_EQ(OnScreen(widget), QColor(200, 30, 30));
    widget.showColour(QColor(30, 200, 30));
    EXPECT_EQ(OnScreen(widget), QColor(30, 200, 30));
    // The first picture again: copied from the display's memory, not drawn.
    const int drawnBefore = widget.drawn;
    widget.showColour(QColor(200, 30, 30));
    EXPECT_EQ(OnScreen(widget), QColor(200, 30, 30));
    EXPECT_EQ(widget.drawn, drawnBefore);
    EXPECT_EQ(widget.pictures->size(), widget.drawn);
    widget.pictures->clear();
    widget.showColour(QColor(200, 30, 30));
    EXPECT_EQ(widget.drawn, drawnBefore + 1);
}

TEST(DisplayPictures, AnOpaqueWindowShowsThePictureAskedForEachDrawnOnce) {
    ExpectPicturesShown(false);
}

TEST(DisplayPictures, AWindowWithAlphaShowsThePictureAskedForEachDrawnOnce) {
    ExpectPicturesShown(true);
}

// The genie's shape grows at each pose of its bob; the pose copied after the
// new shape already covers what the display exposed, so the window is not
// painted again for it. What is exposed after the copy is still painted.
TEST(DisplayPictures, AnExposureTheLastCopyCoveredIsNotPaintedAgain) {
    if (!ui::DisplayPictures::available(false)) GTEST_SKIP() << "not on an X11 display";
    ShownOnDisplay widget(false);
    widget.move(100, 100);
    widget.show();
    widget.windowHandle()->setMask(QRegion(0, 0, 20, 30));
    widget.showColour(QColor(200, 30, 30));
    EXPECT_EQ(OnScreen(widget, {10, 15}), QColor(200, 30, 30));
    const int paintedBefore = widget.painted;

    widget.windowHandle()->setMask(QRegion(0, 0, 40, 30));
    widget.showColour(QColor(30, 200, 30));
    EXPECT_EQ(OnScreen(widget, {30, 15}), QColor(30, 200, 30));
    EXPECT_EQ(widget.painted, paintedBefore);

    QWidget cover(nullptr, Qt::FramelessWindowHint | Qt::Tool);
    cover.setGeometry(90, 90, 60, 50);
    cover.show();
    Settle();
    cover.hide();
    EXPECT_EQ(OnScreen(widget, {30, 15}), QColor(30, 200, 30));
    EXPECT_GT(widget.painted, paintedBefore);
}

// Counts the display's exposures of one window (the X11 protocol's Expose
// event: its type is 12, the window's id in its second four bytes).
class ExposuresCounted : public QAbstractNativeEventFilter {
public:
    explicit ExposuresCounted(WId window) : window_(quint32(window)) {
        QCoreApplication::instance()->installNativeEventFilter(this);
    }
    ~ExposuresCounted() override { QCoreApplication::instance()->removeNativeEventFilter(this); }
    bool nativeEventFilter(const QByteArray& type, void* message, qintptr*) override {
        if (type != "xcb_generic_event_t") return false;
        const auto* bytes = static_cast<const unsigned char*>(message);
        quint32 window = 0;
        std::memcpy(&window, bytes + 4, sizeof window);
        if ((bytes[0] & 0x7f) == 12 && window == window_) ++count;
        return false;
    }
    int count = 0;

private:
    quint32 window_;
};

// A window whose shape changes at every frame (the genie's) leaves its
// exposures to the display, which paints it with the picture shown last:
// the shape grows and the program is not told.
TEST(DisplayPictures, AWindowLeavingItsExposuresToTheDisplayIsNotToldOfThem) {
    if (!ui::DisplayPictures::available(true)) GTEST_SKIP() << "not on an X11 display";
    ShownOnDisplay widget(true);
    widget.pictures->leaveExposuresToTheDisplay();
    widget.move(100, 100);
    widget.show();
    widget.windowHandle()->setMask(QRegion(0, 0, 20, 30));
    widget.showColour(QColor(200, 30, 30));
    EXPECT_EQ(OnScreen(widget, {10, 15}), QColor(200, 30, 30));

    const ExposuresCounted exposures(widget.winId());
    widget.windowHandle()->setMask(QRegion(0, 0, 40, 30));
    EXPECT_EQ(OnScreen(widget, {30, 15}), QColor(200, 30, 30));
    EXPECT_EQ(exposures.count, 0);
}

TEST(DisplayPictures, OffScreenThereIsNoDisplayToKeepThem) {
    if (QGuiApplication::platformName() != QLatin1String("offscreen")) GTEST_SKIP();
    EXPECT_FALSE(ui::DisplayPictures::available(false));
    EXPECT_FALSE(ui::DisplayPictures::available(true));
}

}  // namespace
