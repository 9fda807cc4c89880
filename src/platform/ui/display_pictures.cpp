#include "platform/ui/display_pictures.h"

#include <QAbstractEventDispatcher>
#include <QAbstractNativeEventFilter>
#include <QCoreApplication>
#include <QGuiApplication>
#include <QWidget>
#include <QWindow>

#ifdef WARD_HAVE_XCB
#include <xcb/xcb.h>

#include <memory>
#endif

namespace ui {

#ifdef WARD_HAVE_XCB
namespace {

xcb_connection_t* Connection() {
    if (QGuiApplication::platformName() != QLatin1String("xcb")) return nullptr;
    auto* x11 = qGuiApp->nativeInterface<QNativeInterface::QX11Application>();
    return x11 ? x11->connection() : nullptr;
}

// A picture's pixels go to the display as they lie in a QImage: 32 bits a
// pixel, least significant byte first.
bool WholeWordPixels(xcb_connection_t* connection, quint8 depth) {
    const xcb_setup_t* setup = xcb_get_setup(connection);
    if (setup->image_byte_order != XCB_IMAGE_ORDER_LSB_FIRST || Q_BYTE_ORDER != Q_LITTLE_ENDIAN) return false;
    for (auto format = xcb_setup_pixmap_formats_iterator(setup); format.rem; xcb_format_next(&format))
        if (format.data->depth == depth) return format.data->bits_per_pixel == 32;
    return false;
}

// The copies of one turn of the event loop (the blinkers beat together) go to
// the display together, as the loop is about to wait.
void FlushBeforeTheLoopWaits(xcb_connection_t* connection) {
    static bool waiting = false;
    static bool watching = false;
    waiting = true;
    if (watching) return;
    if (QAbstractEventDispatcher* loop = QAbstractEventDispatcher::instance(qApp->thread())) {
        watching = true;
        QObject::connect(loop, &QAbstractEventDispatcher::aboutToBlock, qApp, [connection] {
            if (!waiting) return;
            waiting = false;
            xcb_flush(connection);
        });
    } else {
        xcb_flush(connection);
    }
}

// A window whose shape grows (the genie's, at each pose of its bob) is
// exposed where it grew, though the pose copied after the new shape already
// painted it. Such an exposure is let go here: painting again would wake the
// window thread and send the same copy for nothing, ten times a second.
class ExposuresAlreadyPainted : public QAbstractNativeEventFilter {
public:
    explicit ExposuresAlreadyPainted(const DisplayPictures& pictures) : pictures_(pictures) {}
    bool nativeEventFilter(const QByteArray& type, void* message, qintptr*) override {
        if (type != "xcb_generic_event_t") return false;
        const auto* event = static_cast<const xcb_generic_event_t*>(message);
        if ((event->response_type & 0x7f) != XCB_EXPOSE) return false;
        return pictures_.paintedAfter(reinterpret_cast<const xcb_expose_event_t*>(event)->window,
                                      event->full_sequence);
    }

private:
    const DisplayPictures& pictures_;
};

}  // namespace

bool DisplayPictures::available(bool withAlpha) {
    xcb_connection_t* connection = Connection();
    return connection != nullptr && qGuiApp->devicePixelRatio() == 1.0 &&
           WholeWordPixels(connection, withAlpha ? 32 : 24);
}

DisplayPictures::DisplayPictures(QWidget* widget) : widget_(widget), connection_(Connection()) {
    widget->setAttribute(Qt::WA_PaintOnScreen);
    widget->setAttribute(Qt::WA_NativeWindow);
    widget->setAttribute(Qt::WA_DontCreateNativeAncestors);
    widget->setAttribute(Qt::WA_OpaquePaintEvent);
    widget->setAttribute(Qt::WA_NoSystemBackground);
    if (connection_ == nullptr) return;
    exposures_ = std::make_unique<ExposuresAlreadyPainted>(*this);
    QCoreApplication::instance()->installNativeEventFilter(exposures_.get());
}

DisplayPictures::~DisplayPictures() {
    if (exposures_ && QCoreApplication::instance())
        QCoreApplication::instance()->removeNativeEventFilter(exposures_.get());
    // At the program's end the display lets go of them with the connection.
    if (QCoreApplication::closingDown()) return;
    clear();
    if (connection_ != nullptr && gc_ != 0) xcb_free_gc(connection_, gc_);
}

bool DisplayPictures::ready() {
    if (depth_ != 0 || !usable_) return usable_;
    xcb_connection_t* connection = connection_;
    const xcb_window_t window = xcb_window_t(widget_->winId());
    // The window's depth, asked once: its pictures must have the same.
    std::unique_ptr<xcb_get_geometry_reply_t, decltype(&free)> geometry(
        xcb_get_geometry_reply(connection, xcb_get_geometry(connection, window), nullptr), &free);
    usable_ = geometry != nullptr && (geometry->depth == 24 || geometry->depth == 32) &&
              WholeWordPixels(connection, geometry->depth);
    if (!usable_) {
        qWarning("The display cannot keep this window's pictures; it stays blank.");
        return false;
    }
    depth_ = geometry->depth;
    return true;
}

void DisplayPictures::show(const Key& key, const std::function<QImage()>& draw) {
    if (!ready()) return;
    xcb_connection_t* connection = connection_;
    const xcb_window_t window = xcb_window_t(widget_->winId());
    auto found = pixmaps_.constFind(key);
    if (found == pixmaps_.constEnd()) {
        const QImage image =
            draw().convertToFormat(depth_ == 32 ? QImage::Format_ARGB32_Premultiplied : QImage::Format_RGB32);
        const xcb_pixmap_t pixmap = xcb_generate_id(connection);
        xcb_create_pixmap(connection, depth_, pixmap, window, quint16(image.width()),
                          quint16(image.height()));
        if (gc_ == 0) {
            // No exposure events for the copies: nothing here needs them.
            const uint32_t noExposures = 0;
            gc_ = xcb_generate_id(connection);
            xcb_create_gc(connection, gc_, pixmap, XCB_GC_GRAPHICS_EXPOSURES, &noExposures);
        }
        // Sent in bands that fit the display's largest request.
        const qsizetype lineBytes = image.bytesPerLine();
        const qsizetype maxBytes = qsizetype(xcb_get_maximum_request_length(connection)) * 4 - 64;
        const int bandLines = int(qMax<qsizetype>(1, maxBytes / lineBytes));
        for (int top = 0; top < image.height(); top += bandLines) {
            const int lines = qMin(bandLines, image.height() - top);
            xcb_put_image(connection, XCB_IMAGE_FORMAT_Z_PIXMAP, pixmap, gc_, quint16(image.width()),
                          quint16(lines), 0, qint16(top), 0, depth_, uint32_t(lineBytes * lines),
                          image.constScanLine(top));
        }
        found = pixmaps_.insert(key, pixmap);
    }
    if (exposuresLeft_) keepAsBackground(window, *found);
    copySequence_ = xcb_copy_area(connection, *found, window, gc_, 0, 0, 0, 0, quint16(widget_->width()),
                                  quint16(widget_->height()))
                        .sequence;
    copiedTo_ = window;
    FlushBeforeTheLoopWaits(connection);
}

// Qt sees the window exposed once, as it is first shown (its first paint
// readies what waits for it); from then on the display does without.
void DisplayPictures::keepAsBackground(quint32 window, quint32 pixmap) {
    if (background_ != pixmap) {
        xcb_change_window_attributes(connection_, window, XCB_CW_BACK_PIXMAP, &pixmap);
        background_ = pixmap;
    }
    const QWindow* native = widget_->windowHandle();
    if (exposuresOff_ || native == nullptr || !native->isExposed()) return;
    std::unique_ptr<xcb_get_window_attributes_reply_t, decltype(&free)> attributes(
        xcb_get_window_attributes_reply(connection_, xcb_get_window_attributes(connection_, window), nullptr),
        &free);
    if (attributes == nullptr) return;
    const uint32_t events = attributes->your_event_mask & ~uint32_t(XCB_EVENT_MASK_EXPOSURE);
    xcb_change_window_attributes(connection_, window, XCB_CW_EVENT_MASK, &events);
    exposuresOff_ = true;
}

bool DisplayPictures::paintedAfter(quint32 window, quint32 exposureSequence) const {
    // An exposure is numbered with the last request the display had taken
    // when it made it; numbers wrap, so the difference tells which came first.
    // Qt must have seen the window exposed once, or it would never paint it.
    if (window != copiedTo_ || copiedTo_ == 0) return false;
    const QWindow* native = widget_->windowHandle();
    return native != nullptr && native->isExposed() && qint32(exposureSequence - copySequence_) < 0;
}

void DisplayPictures::clear() {
    if (connection_ != nullptr)
        for (const quint32 pixmap : std::as_const(pixmaps_)) xcb_free_pixmap(connection_, pixmap);
    pixmaps_.clear();
    background_ = 0;
}
#else
bool DisplayPictures::available(bool) {
    return false;
}
DisplayPictures::DisplayPictures(QWidget* widget) : widget_(widget), connection_(nullptr) {}
DisplayPictures::~DisplayPictures() = default;
bool DisplayPictures::paintedAfter(quint32, quint32) const {
    return false;
}
bool DisplayPictures::ready() {
    return false;
}
void DisplayPictures::show(const Key&, const std::function<QImage()>&) {}
void DisplayPictures::clear() {
    pixmaps_.clear();
}
#endif

}  // namespace ui
