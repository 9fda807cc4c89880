/*
 * Paints the program's pictures with QPainter, mostly from fractions of the box or size given, so
 * they adapt to other sizes. The main picture is built from back to front: background and glow,
 * bands, heart trace, then logo and wordmark. The heart trace is one shared path, which the logo,
 * the main picture and the splash background each place in a box of their own and stroke with
 * their own pen. No state is kept between calls.
 */
#include "shell/artwork.h"

#include <QFont>
#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <QRadialGradient>

namespace shell::artwork {

namespace {

// A heart-monitor trace across the box: flat, one beat, flat.
QPainterPath HeartTrace(const QRectF& box) {
    // Each point is a fraction of the box, measured from its middle line; y grows downwards, so a
    // minus rises. In a box 90 high the beat peaks 45 above the line, at the box's top edge, and
    // dips 37.8 below it.
    const qreal y = box.center().y();
    const qreal w = box.width();
    QPainterPath path(QPointF(box.left(), y));
    path.lineTo(box.left() + w * 0.36, y);
    path.lineTo(box.left() + w * 0.42, y - box.height() * 0.18);
    path.lineTo(box.left() + w * 0.48, y + box.height() * 0.42);
    path.lineTo(box.left() + w * 0.55, y - box.height() * 0.50);
    path.lineTo(box.left() + w * 0.61, y + box.height() * 0.12);
    path.lineTo(box.left() + w * 0.66, y);
    path.lineTo(box.right(), y);
    return path;
}

// The title sits at the bottom of its strip and the subtitle at the top of the next, so the two
// stay close whatever height the font takes. The font and pen stay changed on the painter, unlike
// in DrawLogo, which restores it.
void DrawWordmark(QPainter& painter, const QRectF& box, qreal scale) {
    QFont title(QStringLiteral("Arial"));
    title.setPixelSize(int(64 * scale));
    title.setBold(true);
    title.setLetterSpacing(QFont::PercentageSpacing, 104);
    painter.setFont(title);
    painter.setPen(QColor(255, 255, 255, 235));
    const QRectF titleBox(box.left(), box.top(), box.width(), 80 * scale);
    painter.drawText(titleBox, Qt::AlignHCenter | Qt::AlignBottom, QStringLiteral("Zerith Pelmar"));

    QFont subtitle(QStringLiteral("Arial"));
    subtitle.setPixelSize(int(22 * scale));
    subtitle.setLetterSpacing(QFont::AbsoluteSpacing, 6 * scale);
    painter.setFont(subtitle);
    painter.setPen(QColor(200, 222, 245, 220));
    const QRectF subtitleBox(box.left(), titleBox.bottom() + 8 * scale, box.width(), 34 * scale);
    painter.drawText(subtitleBox, Qt::AlignHCenter | Qt::AlignTop,
                     QStringLiteral("NURSING STATION  \u00b7  VORNHALL"));
}

}  // namespace

void DrawLogo(QPainter& painter, const QRectF& box) {
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    // The largest circle that fits, centred, so a box that is not square does not stretch the
    // logo.
    const qreal side = qMin(box.width(), box.height());
    const QRectF disc(box.center().x() - side / 2, box.center().y() - side / 2, side, side);
    QRadialGradient fill(disc.center() - QPointF(side * 0.15, side * 0.2), side * 0.75);
    fill.setColorAt(0, QColor(90, 150, 215));
    fill.setColorAt(1, QColor(20, 55, 110));
    painter.setPen(QPen(QColor(230, 240, 250), side * 0.035));
    painter.setBrush(fill);
    // Half of the rim's pen, 0.0175 of the side, falls outside the ellipse; the inset of 0.02
    // keeps it within the box.
    painter.drawEllipse(disc.adjusted(side * 0.02, side * 0.02, -side * 0.02, -side * 0.02));

    // The cross, with the heart trace running through it.
    const qreal arm = side * 0.17;
    const qreal reach = side * 0.30;
    QPainterPath cross;
    cross.addRoundedRect(QRectF(disc.center().x() - arm / 2, disc.center().y() - reach, arm, reach * 2),
                         arm * 0.2, arm * 0.2);
    cross.addRoundedRect(QRectF(disc.center().x() - reach, disc.center().y() - arm / 2, reach * 2, arm),
                         arm * 0.2, arm * 0.2);
    painter.setPen(Qt::NoPen);
    painter.setBrush(QColor(255, 255, 255, 240));
    painter.drawPath(cross.simplified());
    painter.setPen(QPen(QColor(200, 30, 45), side * 0.04, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    // drawPath fills as well as strokes, even an open path, so the cross's white brush has to go
    // or it would fill the areas under the beat.
    painter.setBrush(Qt::NoBrush);
    painter.drawPath(HeartTrace(disc.adjusted(side * 0.12, side * 0.3, -side * 0.12, -side * 0.3)));
    painter.restore();
}

QImage MainMenuPicture(QSize size) {
    // A new image's pixels are uninitialised, so the fill of the whole area has to come before any
    // other drawing.
    QImage image(size, QImage::Format_RGB32);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setRenderHint(QPainter::TextAntialiasing);
    const QRectF all(QPointF(0, 0), size);

    // Lighter in the middle and exactly the window's own blue at every edge,
    // so the picture shows no border on any screen size.
    painter.fillRect(all, kMainBackground);
    painter.save();
    // Moves the origin to the middle and makes half the width and half the height one unit, so the
    // round gradient of radius 1 becomes an ellipse touching all four edges. At 1100 by 640 the
    // scales are 550 and 320. Past the radius the last colour goes on, which gives the corners the
    // plain background.
    painter.translate(all.center());
    painter.scale(all.width() / 2, all.height() / 2);
    QRadialGradient glow(QPointF(0, 0), 1);
    glow.setColorAt(0, QColor(86, 128, 176));
    glow.setColorAt(0.6, QColor(64, 101, 145));
    glow.setColorAt(1, kMainBackground);
    painter.fillRect(QRectF(-1, -1, 2, 2), glow);
    painter.restore();

    // Lines fade out before the picture's edges.
    const auto fading = [&all](int alpha) {
        // White at every stop, with only the alpha changing: full strength from 20% to 80% of the
        // width, nothing at either side.
        QLinearGradient fade(all.topLeft(), all.topRight());
        fade.setColorAt(0, QColor(255, 255, 255, 0));
        fade.setColorAt(0.2, QColor(255, 255, 255, alpha));
        fade.setColorAt(0.8, QColor(255, 255, 255, alpha));
        fade.setColorAt(1, QColor(255, 255, 255, 0));
        return QBrush(fade);
    };
    // Soft sweeping bands behind the emblem.
    for (int band = 0; band < 5; ++band) {
        QPainterPath wave;
        // The bands start at 62% to 82% of the height, 396.8 to 524.8 in a picture 640 high. Each
        // lower one is wider and stronger, from pen 2 and alpha 18 to pen 6 and alpha 34.
        const qreal base = all.height() * (0.62 + band * 0.05);
        wave.moveTo(0, base);
        wave.cubicTo(all.width() * 0.3, base - 90 + band * 12, all.width() * 0.65, base + 70 - band * 10,
                     all.width(), base - 30);
        painter.setPen(QPen(fading(18 + band * 4), 2 + band));
        painter.drawPath(wave);
    }

    // A long heart trace across the picture.
    painter.setPen(QPen(fading(110), 3, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    painter.drawPath(HeartTrace(QRectF(all.width() * 0.05, all.height() * 0.70, all.width() * 0.9, 90)));

    // The logo and the words grow with the width alone, while their top stays at 14% of the
    // height. At 1100 by 640 the scale is 1: the logo starts at 89.6 and the words at 279.6.
    const qreal scale = size.width() / 1100.0;
    const qreal logoSide = 180 * scale;
    DrawLogo(painter, QRectF(all.center().x() - logoSide / 2, all.height() * 0.14, logoSide, logoSide));
    DrawWordmark(painter, QRectF(0, all.height() * 0.14 + logoSide + 10 * scale, all.width(), 140 * scale),
                 scale);
    // Ended here so that no painter is still active on the image when it is returned.
    painter.end();
    return image;
}

QImage SplashBackground(QSize size) {
    QImage image(size, QImage::Format_RGB32);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    const QRectF all(QPointF(0, 0), size);
    QLinearGradient fill(all.topLeft(), all.bottomRight());
    fill.setColorAt(0, QColor(250, 252, 255));
    fill.setColorAt(1, QColor(212, 226, 242));
    painter.fillRect(all, fill);
    painter.setPen(QPen(QColor(30, 70, 140, 40), 2));
    painter.drawPath(HeartTrace(QRectF(0, all.height() * 0.80, all.width(), 40)));
    painter.setPen(QPen(QColor(20, 50, 110), 2));
    painter.setBrush(Qt::NoBrush);
    // A pen of 2 reaches 1 to either side of its line, so the inset of 1 keeps the whole border
    // inside the image.
    painter.drawRect(all.adjusted(1, 1, -1, -1));
    painter.end();
    return image;
}

}  // namespace shell::artwork
