/*
 * Builds a small dialog with two number boxes and two buttons, and carries their values between
 * the chart window and the database. Form_Load copies the chart's current figures into the boxes.
 * Each key typed there passes through eventFilter, which asks txtHeight_KeyPress about printable
 * characters. Save writes to the database first and to the chart window second, so the window does
 * not show figures the database refused.
 */
#include "frm_ht_wt.h"

#include "chart_action_queries.h"
#include "frm_final.h"

#include "platform/db/atomically.h"
#include "platform/inhouse/current_user.h"
#include "platform/ui/free_text.h"
#include "platform/ui/key_filters.h"
#include "platform/ui/msgbox.h"
#include "platform/ui/units.h"
#include "shared/errors.h"
#include "shared/globals.h"

#include <QGridLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

frmHtWt::frmHtWt(QWidget* parent) : ui::DialogForm(parent) {
    setObjectName(QStringLiteral("frmHtWt"));
    setWindowTitle(QStringLiteral("Height and Weight Entry"));
    setWindowFlags(Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowTitleHint |
                   Qt::WindowCloseButtonHint);

    QFont bold = font();
    bold.setBold(true);
    auto* grid = new QGridLayout(this);
    grid->setContentsMargins(8, 8, 8, 8);
    grid->setHorizontalSpacing(10);
    const QStringList captions{QStringLiteral("Height                        cm."),
                               QStringLiteral("Weight                        kg.")};
    // The loop index is also the box's role: 0 must stay kHeight and 1 kWeight, because Form_Load
    // and Save pick the boxes by those constants.
    for (int i = 0; i < 2; ++i) {
        auto* label = new QLabel(captions[i], this);
        label->setFont(bold);
        label->setMinimumWidth(ui::twipsToPixels(2300));
        auto* box = new QLineEdit(this);
        box->setObjectName(QStringLiteral("txtHeight%1").arg(i));
        box->setMaxLength(6);
        box->setFixedWidth(ui::twipsToPixels(900));
        box->setAlignment(Qt::AlignRight);
        box->installEventFilter(this);
        // The box stands over the middle of its caption, between the word and the unit.
        grid->addWidget(label, i, 0);
        grid->addWidget(box, i, 0, Qt::AlignCenter);
        Label1.append(label);
        txtHeight.append(box);
    }
    const QStringList buttons{QStringLiteral("Save"), QStringLiteral("Exit")};
    for (int i = 0; i < 2; ++i) {
        auto* button = new QPushButton(buttons[i], this);
        // Without this, Qt could make a button the dialog's default and let the Enter key press
        // it.
        button->setAutoDefault(false);
        button->setMinimumWidth(ui::twipsToPixels(1000));
        connect(button, &QPushButton::clicked, this, [this, i] { cmdOption_Click(i); });
        grid->addWidget(button, i, 1);
        cmdOption.append(button);
    }
    grid->setSizeConstraint(QLayout::SetFixedSize);
    ui::dropApostropheKeys(this);
    ui::freeTextBoxes(this);
}

void frmHtWt::Form_Load() {
    // With no chart window loaded there is nothing to copy, and the boxes stay blank.
    if (!ui::isLoaded<frmFinal>()) return;
    const frmFinal* chart = ui::forms().get<frmFinal>();
    txtHeight[kHeight]->setText(chart->txtHt->text());
    txtHeight[kWeight]->setText(chart->txtWt->text());
}

bool frmHtWt::txtHeight_KeyPress(int keyAscii) {
    return keyAscii == 8 || (keyAscii >= 46 && keyAscii <= 57);
}

bool frmHtWt::eventFilter(QObject* watched, QEvent* event) {
    // The cast gives null for an object that is not a line edit, and the list holds no null, so
    // other widgets fall through to the base class.
    if (event->type() == QEvent::KeyPress && txtHeight.contains(qobject_cast<QLineEdit*>(watched))) {
        const auto* key = static_cast<QKeyEvent*>(event);
        const QString text = key->text();
        // Editing keys (arrows, Delete, Ctrl shortcuts) type nothing and keep working.
        if (ui::isEnterKey(key->key())) return true;
        // Control characters, below 32, skip the test, so Backspace (8) passes here. A comma (44)
        // or a letter is swallowed, while "7" (55) goes on to the box.
        if (text.size() == 1 && text.at(0).unicode() >= 32 && !txtHeight_KeyPress(text.at(0).unicode()))
            return true;
    }
    return ui::DialogForm::eventFilter(watched, event);
}

void frmHtWt::cmdOption_Click(int index) {
    if (index != 0) {
        ui::Unload(this);
        return;
    }
    frmFinal* chart = ui::forms().get<frmFinal>();
    // The height kept beside the weight is the header's.
    if (RefuseUnreadChartHeader(chart->txtId->text())) return;
    // Both texts are read once, so the header later receives the very strings that were saved.
    const QString height = txtHeight[kHeight]->text();
    const QString weight = txtHeight[kWeight]->text();
    try {
        db::executeAtomically(CurrentUser->sqlConnection(),
                              chart_actions::saveHeightWeightCall(chart->txtId->text(), height, weight));
    } catch (const std::exception& error) {
        Show_Error(error);  // nothing saved: the header keeps what the database holds
        return;
    }
    ui::MsgBox(QStringLiteral("Data Successfully Saved! "), ui::vbOKOnly);
    chart->txtHt->setText(height);
    chart->txtWt->setText(weight);
}

void frmHtWt::reject() {
    // Dismissing the dialog takes the same path as Exit: it unloads and saves nothing.
    cmdOption_Click(1);
}
