// The main window's background picture, read ahead on a thread of its own (at
// the window thread's priority, since sign-in waits for it) and painted
// straight into the workspace: the same picture on the same blue as a canvas
// of the workspace's size showed, scaled down only where the picture would
// not fit.
#include "shell/workspace_picture.h"

#include "shell/artwork.h"

#include <gtest/gtest.h>
#include <QPainter>
#include <QTemporaryDir>

#include <chrono>
#include <thread>

#if defined(__linux__)
#include <fcntl.h>
#include <sched.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <unistd.h>
#include <QBuffer>
#include <QDir>
#include <QFile>
#endif

namespace {

// What the workspace showed when the picture was drawn on a canvas of its size.
QImage onACanvas(const QImage& picture, QSize area) {
    QImage canvas(area, QImage::Format_RGB32);
    canvas.fill(shell::artwork::kMainBackground);
    QPainter painter(&canvas);
    const QImage shown = picture.width() > area.width() || picture.height() > area.height()
                             ? picture.scaled(area, Qt::KeepAspectRatio, Qt::SmoothTransformation)
                             : picture;
    painter.drawImage((area.width() - shown.width()) / 2, (area.height() - shown.height()) / 2, shown);
    return canvas;
}

QImage painted(shell::WorkspacePicture& workspace, QSize area) {
    QImage screen(area, QImage::Format_RGB32);
    screen.fill(Qt::black);
    QPainter painter(&screen);
    workspace.paint(painter, QRect(QPoint(0, 0), area), QRegion(QRect(QPoint(0, 0), area)));
    return screen;
}

TEST(WorkspacePicture, PaintsWhatTheCanvasShowedAtEverySize) {
    QTemporaryDir folder;
    const QString file = folder.filePath(QStringLiteral("Main Menu1.jpg"));
    ASSERT_TRUE(shell::artwork::MainMenuPicture().save(file, "JPG", 92));
    const QImage picture = QImage(file).convertToFormat(QImage::Format_RGB32);

    shell::WorkspacePicture workspace;
    workspace.readAhead(file);
    workspace.take();
    ASSERT_FALSE(workspace.picture().isNull());
    EXPECT_EQ(workspace.picture().format(), QImage::Format_RGB32);
    for (const QSize area : {QSize(1280, 917), QSize(800, 400), QSize(1100, 640), QSize(600, 900)})
        EXPECT_EQ(painted(workspace, area), onACanvas(picture, area)) << area.width() << "x" << area.height();

    // A part of the workspace painted again, as when a window over it closes.
    QImage screen = painted(workspace, QSize(1280, 917));
    {
        QPainter painter(&screen);
        workspace.paint(painter, QRect(0, 0, 1280, 917), QRegion(500, 300, 200, 100));
    }
    EXPECT_EQ(screen, onACanvas(picture, QSize(1280, 917)));
}

TEST(WorkspacePicture, AMissingFileLeavesThePlainBlue) {
    shell::WorkspacePicture workspace;
    workspace.readAhead(QStringLiteral("/nonexistent/Main Menu1.jpg"));
    workspace.take();
    EXPECT_TRUE(workspace.picture().isNull());
    QImage blue(QSize(300, 200), QImage::Format_RGB32);
    blue.fill(shell::artwork::kMainBackground);
    EXPECT_EQ(painted(workspace, QSize(300, 200)), blue);

    shell::WorkspacePicture neverRead;
    neverRead.take();
    EXPECT_EQ(painted(neverRead, QSize(300, 200)), blue);
}

#if defined(__linux__)
// Every thread of this process whose scheduling (policy and nice value) is
// not that of the calling thread, as "tid policy nice".
QStringList threadsScheduledUnlikeThisOne() {
    const int policy = sched_getscheduler(0);
    const int nice = getpriority(PRIO_PROCESS, 0);
    QStringList below;
    for (const QString& task :
         QDir(QStringLiteral("/proc/self/task")).entryList(QDir::Dirs | QDir::NoDotAndDotDot)) {
        const pid_t tid = task.toInt();
        const int theirs = sched_getscheduler(tid);
        const int theirNice = getpriority(PRIO_PROCESS, id_t(tid));
        if (theirs < 0) continue;  // ended since listed
        if (theirs != policy || theirNice != nice)
            below << QStringLiteral("%1 %2 %3").arg(task).arg(theirs).arg(theirNice);
    }
    return below;
}

// Opens the pipe for writing once its reader has opened it (a minute at most).
int openedByItsReader(const QByteArray& pipe) {
    for (int tries = 0; tries < 6000; ++tries) {
        const int fd = ::open(pipe.constData(), O_WRONLY | O_NONBLOCK);
        if (fd >= 0) {
            fcntl(fd, F_SETFL, fcntl(fd, F_GETFL) & ~O_NONBLOCK);
            return fd;
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
    return -1;
}

// The picture comes through a pipe, so that the thread reading it is caught
// at its work: the window thread waits for that thread at sign-in, which must
// then share a core as the window thread would, not wait for every other
// thread of the machine.
TEST(WorkspacePicture, IsReadAtTheWindowThreadsOwnPriority) {
    QTemporaryDir folder;
    const QByteArray pipe = QFile::encodeName(folder.filePath(QStringLiteral("Main Menu1.jpg")));
    ASSERT_EQ(mkfifo(pipe.constData(), 0600), 0);
    QByteArray jpeg;
    QBuffer buffer(&jpeg);
    buffer.open(QIODevice::WriteOnly);
    ASSERT_TRUE(shell::artwork::MainMenuPicture().save(&buffer, "JPG", 92));

    shell::WorkspacePicture workspace;
    workspace.readAhead(QFile::decodeName(pipe));
    const int fd = openedByItsReader(pipe);
    ASSERT_GE(fd, 0) << "the picture was never opened";
    EXPECT_EQ(threadsScheduledUnlikeThisOne(), QStringList());
    for (qsizetype at = 0; at < jpeg.size();) {
        const ssize_t written = ::write(fd, jpeg.constData() + at, size_t(jpeg.size() - at));
        if (written <= 0) break;
        at += written;
    }
    ::close(fd);
    workspace.take();
    EXPECT_EQ(workspace.picture(), QImage::fromData(jpeg).convertToFormat(QImage::Format_RGB32));
}
#endif

}  // namespace
