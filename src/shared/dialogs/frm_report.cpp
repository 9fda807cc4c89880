#include "shared/dialogs/frm_report.h"

#include "platform/ui/modal.h"
#include "platform/ui/msgbox.h"
#include "platform/ui/program_look.h"
#include "platform/vb/vb.h"
#include "shared/globals.h"

#include <QDateEdit>
#include <QEvent>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QPushButton>
#include <QVBoxLayout>

QString ReportDateFrom;
QString ReportDateTo;

namespace {

QDateEdit* makePicker(QGroupBox* frame, const QString& name) {
    auto* picker = new QDateEdit(frame);
    picker->setObjectName(name);
    picker->setCalendarPopup(true);
    picker->setDisplayFormat(QStringLiteral("MMMM dd, yyyy"));
    picker->setMinimumWidth(2400 / 15);
    auto* row = new QHBoxLayout(frame);
    row->addWidget(picker);
    return picker;
}

}  // namespace

frmReport::frmReport(QWidget* parent) : ui::DialogForm(parent) {
    setObjectName(QStringLiteral("frmReport"));
    setWindowFlags(Qt::Dialog | Qt::WindowTitleHint | Qt::WindowCloseButtonHint |
                   Qt::MSWindowsFixedSizeDialogHint);

    fraFrom = new QGroupBox(QStringLiteral("FROM"), this);
    fraTo = new QGroupBox(QStringLiteral("TO"), this);
    dtpFrom = makePicker(fraFrom, QStringLiteral("dtpFrom"));
    dtpTo = makePicker(fraTo, QStringLiteral("dtpTo"));

    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    for (const QString& caption : {QStringLiteral("&OK"), QStringLiteral("&CANCEL")}) {
        const int index = int(cmdOption.size());
        auto* button = new QPushButton(caption, this);
        button->setObjectName(QStringLiteral("cmdOption%1").arg(index));
        button->setMinimumWidth(1200 / 15);
        button->setAutoDefault(false);
        connect(button, &QPushButton::clicked, this, [this, index] { cmdOption_Click(index); });
        buttons->addWidget(button);
        cmdOption.append(button);
    }
    cmdOption[0]->setDefault(true);

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(fraFrom);
    layout->addWidget(fraTo);
    layout->addLayout(buttons);
    layout->setSizeConstraint(QLayout::SetFixedSize);
    setWindowTitle(QStringLiteral("ENTER Report Date"));
}

void frmReport::Form_Load() {
    ReportDateFrom.clear();
    ReportDateTo.clear();
    const QDate today = ServerDate.date();
    for (QDateEdit* picker : {dtpFrom, dtpTo}) {
        picker->setMaximumDate(today);
        picker->setDate(today);
    }
}

void frmReport::cmdOption_Click(int index) {
    ReportDateFrom.clear();
    ReportDateTo.clear();
    if (index != 0) {
        ui::Unload(this);
        return;
    }
    if (dtpFrom->date() > dtpTo->date()) {
        ui::MsgBox(QStringLiteral("Invalid dates."), ui::vbInformation, QStringLiteral("Notification"));
        return;
    }
    ReportDateFrom = ui::Format(dtpFrom->date(), QStringLiteral("Short Date"));
    ReportDateTo = ui::Format(dtpTo->date(), QStringLiteral("Short Date"));
    ui::Unload(this);
}

void frmReport::reject() {
    cmdOption_Click(1);
}

void frmReport::changeEvent(QEvent* event) {
    if (event->type() == QEvent::WindowTitleChange && layout() != nullptr) {
        // The opener's caption names the report ("Enter Report Date for Income Report"): widen to show it
        // whole.
        const QMargins margins = layout()->contentsMargins();
        for (QGroupBox* frame : {fraFrom, fraTo})
            frame->setMinimumWidth(ui::captionWidth(windowTitle()) - margins.left() - margins.right());
    }
    ui::DialogForm::changeEvent(event);
}

bool AskReportDates(const QString& caption) {
    // A new prompt every time, so each report starts from the server date again.
    if (ui::isLoaded<frmReport>()) ui::Unload(ui::forms().get<frmReport>());
    frmReport* prompt = ui::forms().get<frmReport>();
    prompt->setWindowTitle(caption);
    ui::showModal(*prompt);
    return !ReportDateFrom.isEmpty() || !ReportDateTo.isEmpty();
}
