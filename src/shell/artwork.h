// The program's own pictures, drawn in code: the main window's background
// picture (written to "Main Menu1.jpg" by the build), the splash window's
// background and the product logo.
#pragma once

#include <QColor>
#include <QImage>
#include <QRectF>
#include <QSize>

class QPainter;

namespace shell::artwork {

// The main window's background colour, which the picture fades into.
inline const QColor kMainBackground(54, 89, 131);

QImage MainMenuPicture(QSize size = QSize(1100, 640));
QImage SplashBackground(QSize size);
void DrawLogo(QPainter& painter, const QRectF& box);

}  // namespace shell::artwork
