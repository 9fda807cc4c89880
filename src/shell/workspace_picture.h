// The main window's background picture ("Main Menu1.jpg" in the program's
// folder): read on a thread of its own, at the window thread's priority,
// while the nurse signs in, and painted straight into the workspace, in its
// middle on the window's own blue.
#pragma once

#include <QImage>
#include <QString>
#include <future>

class QPainter;
class QRect;
class QRegion;

namespace shell {

class WorkspacePicture {
public:
    // Starts reading the file; a missing or unreadable file leaves no picture.
    void readAhead(const QString& file);
    // Waits for the reading to end; the picture is in place afterwards.
    void take();
    const QImage& picture() const { return picture_; }

    // Paints `region` of a workspace of the size of `area`: the blue, and the
    // picture in the middle, scaled down to fit where the workspace is smaller.
    void paint(QPainter& painter, const QRect& area, const QRegion& region);

private:
    std::future<QImage> reading_;
    QString unread_;  // the file, when no thread could read it ahead
    QImage picture_;
    QImage scaled_;    // for the last size smaller than the picture that was painted
    QSize scaledFor_;  // that size
};

}  // namespace shell
