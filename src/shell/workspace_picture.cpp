#include "shell/workspace_picture.h"

#include "shell/artwork.h"

#include <QPainter>
#include <QRegion>
#include <system_error>

namespace shell {

namespace {
// Decoded once into the screen's own 32-bit format, so that a paint copies it
// as it stands.
QImage decoded(const QString& file) {
    QImage image(file);
    if (!image.isNull()) image.convertTo(QImage::Format_RGB32);
    return image;
}
}  // namespace

// The thread keeps the window thread's own priority: the window thread waits
// for it at sign-in, and a thread at any lower one (idle, or nice 19) gets
// next to nothing of a core that another program keeps busy, so the nurse
// would wait seconds for what takes milliseconds.
void WorkspacePicture::readAhead(const QString& file) {
    try {
        reading_ = std::async(std::launch::async, [file] { return decoded(file); });
    } catch (const std::system_error&) {
        unread_ = file;  // no thread to spare: read when taken
    }
}

void WorkspacePicture::take() {
    if (reading_.valid())
        picture_ = reading_.get();
    else if (!unread_.isEmpty())
        picture_ = decoded(unread_);
    unread_.clear();
    scaled_ = QImage();
    scaledFor_ = QSize();
}

// Scaled only when the workspace is painted at a size smaller than the
// picture, and once for that size: never for the sizes the hidden window
// passes through at sign-in, which are not painted.
void WorkspacePicture::paint(QPainter& painter, const QRect& area, const QRegion& region) {
    painter.setClipRegion(region);
    painter.fillRect(region.boundingRect(), artwork::kMainBackground);
    if (picture_.isNull() || area.isEmpty()) return;
    const QImage* shown = &picture_;
    if (picture_.width() > area.width() || picture_.height() > area.height()) {
        if (scaledFor_ != area.size()) {
            scaled_ = picture_.scaled(area.size(), Qt::KeepAspectRatio, Qt::SmoothTransformation);
            scaledFor_ = area.size();
        }
        shown = &scaled_;
    }
    painter.drawImage((area.width() - shown->width()) / 2, (area.height() - shown->height()) / 2, *shown);
}

}  // namespace shell
