#include "frm_requesting_doctor.h"

#include "platform/db/column_widths.h"
#include "platform/inhouse/search_objects.h"
#include "platform/ui/free_text.h"
#include "platform/ui/key_filters.h"
#include "platform/ui/msgbox.h"
#include "platform/ui/units.h"
#include "platform/vb/vb.h"
#include "shared/globals.h"

#include <QFocusEvent>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTimer>
#include <QToolButton>
#include <QVBoxLayout>

namespace {

const QString kFreeNameCode = QStringLiteral("0");

// Focus that leaves for a message box or another window is no leaving of the box.
bool leftForAnotherControl(const QFocusEvent* event) {
    return event->reason() != Qt::ActiveWindowFocusReason && event->reason() != Qt::PopupFocusReason;
}

}  // namespace

frmRequestingDoctor::frmRequestingDoctor(QWidget* parent) : ui::DialogForm(parent) {
    setObjectName(QStringLiteral("frmRequestingDoctor"));
    setWindowTitle(QStringLiteral("Enter Requesting Doctor"));
    setWindowFlags(Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::CustomizeWindowHint |
                   Qt::WindowTitleHint);

    Label1 = new QLabel(QStringLiteral("Requesting Doctor :"), this);
    txtRequestingDoctor = {new QLineEdit(this), new QLineEdit(this)};
    txtRequestingDoctor[kCode]->setFixedWidth(ui::twipsToPixels(1000));
    txtRequestingDoctor[kName]->setMinimumWidth(ui::twipsToPixels(3600));
    txtRequestingDoctor[kName]->setEnabled(false);
    ui::limitLength(txtRequestingDoctor[kCode], db::width::kDoctorCode);
    ui::limitLength(txtRequestingDoctor[kName], db::width::kDoctorName);
    Label2 = new QLabel(QStringLiteral("-"), this);
    cmdReqDoc = new QToolButton(this);
    cmdReqDoc->setText(QStringLiteral("..."));
    cmdReqDoc->setToolTip(QStringLiteral("Search Doctor"));
    cmdOK = new QPushButton(QStringLiteral("OK"), this);
    // No default button: Enter confirms only on OK itself (the program's
    // keyboard rules), so Enter elsewhere cannot write the preset doctor unseen.
    cmdOK->setAutoDefault(false);
    cmdOK->setDefault(false);
    cmdOK->setMinimumWidth(ui::twipsToPixels(1200));

    auto* fields = new QHBoxLayout;
    fields->addWidget(Label1);
    fields->addWidget(txtRequestingDoctor[kCode]);
    fields->addWidget(Label2);
    fields->addWidget(txtRequestingDoctor[kName], 1);
    fields->addWidget(cmdReqDoc);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(cmdOK);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(fields);
    layout->addLayout(buttons);
    layout->setSizeConstraint(QLayout::SetFixedSize);

    // OK follows the boxes, so Enter in the name box (a Tab) reaches it; the
    // search button comes last.
    setTabOrder(txtRequestingDoctor[kCode], txtRequestingDoctor[kName]);
    setTabOrder(txtRequestingDoctor[kName], cmdOK);
    setTabOrder(cmdOK, cmdReqDoc);

    for (QLineEdit* box : txtRequestingDoctor) {
        ui::upperCaseKeys(box);
        box->installEventFilter(this);
    }
    ui::dropApostropheKeys(this);
    // The search button takes no focus, so the box being left is validated
    // here, as a move of the focus would: a refused box keeps the search from running.
    connect(cmdReqDoc, &QToolButton::clicked, this, [this] {
        const int left = txtRequestingDoctor.indexOf(qobject_cast<QLineEdit*>(focusWidget()));
        if (left >= 0) {
            bool cancel = false;
            txtRequestingDoctor_Validate(left, cancel);
            if (cancel) return;
        }
        cmdReqDoc_Click();
    });
    // A box whose validation just refused keeps the click from counting, as
    // the validation runs before the click when the focus leaves for OK.
    connect(cmdOK, &QPushButton::clicked, this, [this] {
        if (!refused_) cmdOK_Click();
    });
    ui::freeTextBoxes(this);
}

void frmRequestingDoctor::Form_Load() {
    txtRequestingDoctor[kCode]->setText(AttendingDoctor1Code);
    RequestingDoctorCode.clear();
    RequestingDoctorName.clear();
    if (!ui::Trim(txtRequestingDoctor[kCode]->text()).isEmpty()) {
        bool cancel = false;
        txtRequestingDoctor_Validate(kCode, cancel);
    }
}

// The focus lands once the dialog is on screen: in the name box when the
// preset code asked for a typed name.
void frmRequestingDoctor::showEvent(QShowEvent* event) {
    ui::DialogForm::showEvent(event);
    QLineEdit* box =
        txtRequestingDoctor[kName]->isEnabled() ? txtRequestingDoctor[kName] : txtRequestingDoctor[kCode];
    QTimer::singleShot(0, box, [box] { box->setFocus(); });
}

// No cancel and no close box: the dialog ends only with a doctor.
void frmRequestingDoctor::reject() {}

void frmRequestingDoctor::closeEvent(QCloseEvent* event) {
    event->ignore();
}

bool frmRequestingDoctor::eventFilter(QObject* watched, QEvent* event) {
    const int index = txtRequestingDoctor.indexOf(qobject_cast<QLineEdit*>(watched));
    if (index < 0) return ui::DialogForm::eventFilter(watched, event);
    if (event->type() == QEvent::KeyPress && ui::isEnterKey(static_cast<QKeyEvent*>(event)->key())) {
        txtRequestingDoctor_KeyPress(index, 13);
        return true;
    }
    if (event->type() == QEvent::FocusOut && !validating_ &&
        leftForAnotherControl(static_cast<QFocusEvent*>(event))) {
        bool cancel = false;
        txtRequestingDoctor_Validate(index, cancel);
        if (cancel && !txtRequestingDoctor[kName]->hasFocus()) {
            QLineEdit* box = txtRequestingDoctor[index];
            QTimer::singleShot(0, box, [box] { box->setFocus(); });
        }
    }
    return ui::DialogForm::eventFilter(watched, event);
}

void frmRequestingDoctor::txtRequestingDoctor_KeyPress(int index, int key) {
    if (key != 13) return;
    // Where Enter moves the focus (the name box asked for, the control after
    // the name), it lands drawn with the focus, as after a Tab.
    setAttribute(Qt::WA_KeyboardFocusChange);
    if (index == kCode) {
        // Enter only checks the code: the focus stays in the box, unless the
        // validation itself moves it (into the name box for code 0).
        txtRequestingDoctor[kName]->clear();
        bool cancel = false;
        txtRequestingDoctor_Validate(kCode, cancel);
    } else {
        focusNextChild();
    }
}

void frmRequestingDoctor::focusNameBox() {
    if (txtRequestingDoctor[kName]->isVisible()) txtRequestingDoctor[kName]->setFocus();
}

void frmRequestingDoctor::txtRequestingDoctor_Validate(int index, bool& cancel) {
    // Both boxes are validated together.
    validating_ = true;
    refused_ = false;
    QLineEdit* code = txtRequestingDoctor[kCode];
    QLineEdit* name = txtRequestingDoctor[kName];
    if (ui::Trim(code->text()) == kFreeNameCode) {
        name->setEnabled(true);
        // A typed name lets the focus leave the name box for where it was going (OK).
        if (index != kName || name->text().isEmpty()) focusNameBox();
        if (name->text().isEmpty()) {
            ui::MsgBox(QStringLiteral("Please Enter the Name of the requesting Doctor."), ui::vbExclamation,
                       QStringLiteral("Message"));
            focusNameBox();
            cancel = true;
        }
    } else {
        name->setEnabled(false);
        const Found found = searchDoctor(ui::Trim(code->text()));
        if (found == Found::None) {
            ui::MsgBox(QStringLiteral("Doctor code does not exist."), ui::vbInformation,
                       QStringLiteral("Notification"));
            cancel = true;
        } else if (found == Found::Failed) {
            cancel = true;
        } else {
            const inhouse::CodeSearchDoctor& doctor = CodeSearch->DoctorRecord;
            code->setText(doctor.ResultCode);
            // A resident cannot request: the name stays empty, so OK refuses.
            name->setText(doctor.resident ? QString()
                                          : ui::Trim(doctor.Lastname) + QStringLiteral(" ,") +
                                                ui::Trim(doctor.FirstName));
        }
    }
    refused_ = cancel;
    validating_ = false;
}

frmRequestingDoctor::Found frmRequestingDoctor::searchDoctor(const QString& code) {
    try {
        return CodeSearch->SearchListing(code, inhouse::kDoctorListing) ? Found::Doctor : Found::None;
    } catch (const std::exception& error) {
        Show_Error(error);
        return Found::Failed;
    }
}

void frmRequestingDoctor::cmdReqDoc_Click() {
    const Found found = searchDoctor(ui::Trim(txtRequestingDoctor[kCode]->text()));
    if (found == Found::Doctor) {
        const inhouse::CodeSearchDoctor& doctor = CodeSearch->DoctorRecord;
        txtRequestingDoctor[kCode]->setText(doctor.ResultCode);
        txtRequestingDoctor[kName]->setText(ui::Trim(doctor.Lastname) + QStringLiteral(", ") +
                                            ui::Trim(doctor.FirstName));
        refused_ = false;
    } else if (found == Found::None) {
        ui::MsgBox(QStringLiteral("Doctor code does not exist."), ui::vbInformation,
                   QStringLiteral("Notification"));
    }
}

void frmRequestingDoctor::cmdOK_Click() {
    const QString name = txtRequestingDoctor[kName]->text();
    const QString code = txtRequestingDoctor[kCode]->text();
    if (name.isEmpty() || code.isEmpty()) {
        ui::MsgBox(QStringLiteral("Please provide requesting doctor."), ui::vbInformation,
                   QStringLiteral("Notification"));
        return;
    }
    RequestingDoctorCode = code;
    RequestingDoctorName = name;
    ui::Unload(this);
}
