#include "frm_message.h"

#include "platform/ui/units.h"

#include <QApplication>
#include <QFontMetrics>
#include <QLabel>
#include <QPushButton>
#include <QStyle>

bool MessageAnswer = false;

namespace {

QRect twips(int left, int top, int width, int height) {
    return {ui::twipsToPixels(left), ui::twipsToPixels(top), ui::twipsToPixels(width),
            ui::twipsToPixels(height)};
}

// One sentence a line: line breaks, not runs of blanks that only a font
// of the right width would wrap there.
const QString kUnsentOrders = QStringLiteral(
    "  The request entered were not yet sent to the departments!\n"
    "Press Yes Button to send the request now\n"
    "Press No Button to cancel the request.");

}  // namespace

// Placed by position, not by layout: the pharmacy entry moves the controls itself.
frmMessage::frmMessage(QWidget* parent) : ui::DialogForm(parent) {
    setObjectName(QStringLiteral("frmMessage"));
    setWindowTitle(QStringLiteral("IMPORTANT MESSAGE"));
    setWindowFlags(Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowTitleHint |
                   Qt::WindowCloseButtonHint);
    setFixedSize(ui::twipsToPixels(7575), ui::twipsToPixels(1620));
    setAutoFillBackground(true);
    QPalette yellow = palette();
    yellow.setColor(QPalette::Window, ui::vbColor(0x0080FFFF));
    setPalette(yellow);

    Image1 = new QLabel(this);
    Image1->setGeometry(twips(270, 420, 480, 480));
    const int icon = ui::twipsToPixels(480);
    Image1->setPixmap(QApplication::style()->standardIcon(QStyle::SP_MessageBoxWarning).pixmap(icon, icon));

    lblMessage = new QLabel(kUnsentOrders, this);
    lblMessage->setObjectName(QStringLiteral("lblMessage"));
    lblMessage->setGeometry(twips(0, 0, 7575, 975));
    lblMessage->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    lblMessage->setContentsMargins(ui::twipsToPixels(900), 4, 4, 0);  // clear of the icon
    QFont label(QStringLiteral("MS Sans Serif"));
    label.setPointSize(12);
    label.setBold(true);
    lblMessage->setFont(label);
    // Wider than designed only when the font needs it, so no sentence is cut.
    int longest = 0;
    for (const QString& line : kUnsentOrders.split(QLatin1Char('\n')))
        longest = std::max(longest, QFontMetrics(label).horizontalAdvance(line));
    const int width = std::max(ui::twipsToPixels(7575), ui::twipsToPixels(900) + longest + 12);
    setFixedWidth(width);
    lblMessage->resize(width, lblMessage->height());

    QFont buttonFont(QStringLiteral("Arial"));
    buttonFont.setPointSize(12);
    buttonFont.setBold(true);
    const std::pair<QString, int> buttons[] = {{QStringLiteral("YES"), 2400}, {QStringLiteral("NO"), 3780}};
    for (int i = 0; i < 2; ++i) {
        auto* button = new QPushButton(buttons[i].first, this);
        button->setFont(buttonFont);
        button->setAutoDefault(false);
        button->setGeometry(twips(buttons[i].second, 1110, 945, 375));
        connect(button, &QPushButton::clicked, this, [this, i] { cmdOption_Click(i); });
        cmdOption.append(button);
    }
}

void frmMessage::cmdOption_Click(int index) {
    MessageAnswer = index == 0;
    ui::Unload(this);
}

// Each showing starts as No: closed without a button, an earlier YES must
// not send today's orders.
void frmMessage::Form_Load() {
    MessageAnswer = false;
}

void frmMessage::reject() {
    ui::Unload(this);
}
