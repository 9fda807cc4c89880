// The main window's background picture, read ahead on a thread of its own and
// painted straight into the workspace: the same picture on the same blue as a
// canvas of the workspace's size showed, scaled down only where the picture
// would not fit.
#include "shell/workspace_picture.h"

#include "shell/artwork.h"

#include <gtest/gtest.h>
#include <QPainter>
#include <QTemporaryDir>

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

}  // namespace
