/*
 * Builds a fixed-size dialog of four messages and two buttons, and acts on the button pressed.
 * Both buttons lead to cmdOption_Click with their index, which unloads the window in either case
 * and runs the reprint first for REPRINT. The window stores no reference number of its own: it
 * relies on the shared LastReferenceNum.
 */
#include "frm_print_request_form.h"

#include "lab_form_reprint.h"

#include "platform/ui/units.h"
#include "shared/errors.h"
#include "shared/exam_order_results.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QStyle>
#include <QVBoxLayout>

frmPrintRequestForm::frmPrintRequestForm(QWidget* parent) : ui::DialogForm(parent) {
    setObjectName(QStringLiteral("frmPrintRequestForm"));
    setWindowTitle(QStringLiteral("Printing of Request Form"));
    // No control box: the nurse answers with one of the two buttons.
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                   Qt::MSWindowsFixedSizeDialogHint);
    setAutoFillBackground(true);
    // palette() returns a read-only reference, so a copy is changed and then set back.
    QPalette back = palette();
    back.setColor(QPalette::Window, ui::vbColor(0x00C0FFFF));
    setPalette(back);

    const QString texts[] = {
        QStringLiteral("Printing of request form is now being sent to the printer. Depending on the speed of "
                       "your printer, it may take a minute or two before the request form is printed."),
        QStringLiteral("If the request form is printed, click OK."),
        QStringLiteral("If the request form did not print, click REPRINT."),
        QStringLiteral("Make sure that the printer is properly connected to the computer and is turned-on "
                       "before you click the REPRINT button.")};
    // The index picks the text, the object name and the weight: message 3 alone is bold, and it is
    // the one laid out beside the warning icon below.
    for (int index = 0; index < 4; ++index) {
        auto* label = new QLabel(texts[index], this);
        label->setObjectName(QStringLiteral("lblMessage%1").arg(index));
        QFont font(QStringLiteral("MS Sans Serif"));
        font.setPointSizeF(9.75);
        font.setBold(index == 3);
        label->setFont(font);
        label->setWordWrap(true);
        lblMessage << label;
    }
    Image1 = new QLabel(this);
    Image1->setPixmap(style()->standardIcon(QStyle::SP_MessageBoxWarning).pixmap(ui::twipsToPixels(480)));
    // The label is fixed at the size asked of the icon: 480 twips are a third of an inch, 32
    // pixels at 96 dpi.
    Image1->setFixedSize(ui::twipsToPixels(480), ui::twipsToPixels(480));

    // The order must follow the Option enum, because a button's position here is the index that
    // cmdOption_Click compares with kReprint.
    cmdOption = {new QPushButton(QStringLiteral("OK"), this),
                 new QPushButton(QStringLiteral("REPRINT"), this)};
    for (int index = 0; index < cmdOption.size(); ++index) {
        cmdOption[index]->setObjectName(QStringLiteral("cmdOption%1").arg(index));
        cmdOption[index]->setFixedSize(ui::twipsToPixels(975), ui::twipsToPixels(375));
        // With auto-default off, Enter pressed elsewhere in the dialog does not press this button.
        cmdOption[index]->setAutoDefault(false);
        // The index is captured by value, since the loop variable is gone by the time a click
        // arrives.
        connect(cmdOption[index], &QPushButton::clicked, this, [this, index] { cmdOption_Click(index); });
    }

    auto* warning = new QHBoxLayout;
    warning->addWidget(Image1, 0, Qt::AlignTop);
    warning->addWidget(lblMessage[3], 1);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(cmdOption[kOK]);
    buttons->addWidget(cmdOption[kReprint]);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(lblMessage[0]);
    layout->addWidget(lblMessage[1]);
    layout->addWidget(lblMessage[2]);
    layout->addLayout(warning);
    layout->addStretch();
    layout->addLayout(buttons);
    setFixedSize(ui::twipsToPixels(5445), ui::twipsToPixels(3510));
}

// LastReferenceNum is read at the click and not when the window is built, so the reprint takes the
// number that is current then. The unload stands after the reprint, which therefore runs while the
// window still exists.
void frmPrintRequestForm::cmdOption_Click(int index) {
    if (index == kReprint)
        Trapped([] { requests::Reprint_RequestForm(requests::kPrintRequestFormVariant, LastReferenceNum); });
    ui::Unload(this);
}
