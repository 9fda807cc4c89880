/*
 * Shows a frameless start window for about a second and then unloads it. The constructor builds
 * the logo and the words, Form_Load starts the timer, and the first tick stops it and closes the
 * window. The background is painted by the window itself, beneath its labels, and the window
 * centres itself on the primary screen each time it is shown.
 */
#include "shell/frm_splash.h"

#include "shell/artwork.h"

#include <QGridLayout>
#include <QGuiApplication>
#include <QLabel>
#include <QPainter>
#include <QScreen>
#include <QTimer>

namespace {

const QColor kWordBlue(0, 0, 192);
const QColor kDarkBlue(0, 0, 128);
const QColor kRed(192, 0, 0);

QLabel* Word(const QString& text, int points, bool bold, bool italic, const QColor& colour, QWidget* parent) {
    auto* label = new QLabel(text, parent);
    QFont font(QStringLiteral("Arial"), points);
    font.setBold(bold);
    font.setItalic(italic);
    label->setFont(font);
    QPalette palette = label->palette();
    // WindowText is the palette role in which a label draws its plain text.
    palette.setColor(QPalette::WindowText, colour);
    label->setPalette(palette);
    return label;
}

}  // namespace

frmSplash::frmSplash(QWidget* parent)
    : ui::DialogForm(parent), Timer1(new QTimer(this)), imgLogo(new QLabel(this)) {
    setObjectName(QStringLiteral("frmSplash"));
    setWindowFlags(Qt::Dialog | Qt::FramelessWindowHint);
    setModal(true);
    setFixedSize(520, 300);

    QPixmap logo(120, 120);
    // A new pixmap's pixels are uninitialised; filling it with transparency lets the window's
    // background show around the round logo.
    logo.fill(Qt::transparent);
    {
        // The block ends the painter before the pixmap is handed to the label.
        QPainter painter(&logo);
        shell::artwork::DrawLogo(painter, QRectF(0, 0, 120, 120));
    }
    imgLogo->setPixmap(logo);

    lblProduct = Word(QStringLiteral("Zerith"), 48, true, false, kWordBlue, this);
    lblStation = Word(QStringLiteral("TOLM"), 36, true, false, kWordBlue, this);
    // "Pel" red, "mar" dark blue: one label, two colours.
    lblCompany = new QLabel(this);
    lblCompany->setTextFormat(Qt::RichText);
    // name() gives a colour as "#rrggbb", here "#c00000" and "#000080", which the spans can use as
    // it is.
    lblCompany->setText(QStringLiteral("<span style=\"font-family:Arial; font-size:22pt; font-weight:bold; "
                                       "font-style:italic\"><span style=\"color:%1\">Pel</span>"
                                       "<span style=\"color:%2\">mar</span></span>")
                            .arg(kRed.name(), kDarkBlue.name()));
    lblRegistered = Word(QStringLiteral("\u00ae"), 14, true, false, kDarkBlue, this);
    lblPlatform = Word(QStringLiteral("For Windows"), 12, true, false, kDarkBlue, this);
    lblHospital = Word(QStringLiteral("VORNHALL"), 12, true, false, kDarkBlue, this);
    lblHospital->hide();

    auto* words = new QHBoxLayout;
    words->setSpacing(2);
    words->addWidget(lblCompany, 0, Qt::AlignBottom);
    words->addWidget(lblRegistered, 0, Qt::AlignTop);
    words->addStretch();

    auto* grid = new QGridLayout(this);
    grid->setContentsMargins(28, 24, 28, 24);
    grid->setHorizontalSpacing(20);
    grid->addWidget(imgLogo, 0, 0, 3, 1, Qt::AlignCenter);
    grid->addLayout(words, 0, 1);
    grid->addWidget(lblProduct, 1, 1);
    grid->addWidget(lblStation, 2, 1);
    grid->addWidget(lblPlatform, 3, 1, Qt::AlignRight);
    grid->addWidget(lblHospital, 3, 0);
    grid->setColumnStretch(1, 1);

    connect(Timer1, &QTimer::timeout, this, &frmSplash::Timer1_Timer);
}

void frmSplash::Form_Load() {
    Timer1->setInterval(1000);
    Timer1->start();
}

void frmSplash::Timer1_Timer() {
    // A QTimer repeats until it is stopped, so without this a later tick could unload the window
    // again.
    Timer1->stop();
    ui::Unload(this);
}

void frmSplash::paintEvent(QPaintEvent* event) {
    QPainter painter(this);
    // Drawn anew at each repaint in the window's own size; child widgets paint after their parent,
    // so the labels stay on top.
    painter.drawImage(0, 0, shell::artwork::SplashBackground(size()));
    ui::DialogForm::paintEvent(event);
}

void frmSplash::showEvent(QShowEvent* event) {
    // Subtracting the window's own middle turns the screen's centre into a top left corner: on a
    // screen of 1920 by 1080 at the origin, (959, 539) less (259, 149) gives (700, 390). Without a
    // primary screen the window stays where it is.
    if (const QScreen* screen = QGuiApplication::primaryScreen())
        move(screen->geometry().center() - rect().center());
    ui::DialogForm::showEvent(event);
}
