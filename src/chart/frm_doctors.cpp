#include "frm_doctors.h"

#include "doctors_queries.h"

#include "platform/db/atomically.h"
#include "platform/db/column_widths.h"
#include "platform/inhouse/current_user.h"
#include "platform/inhouse/patient_search.h"
#include "platform/inhouse/search_objects.h"
#include "platform/ui/free_text.h"
#include "platform/ui/key_filters.h"
#include "platform/ui/modal.h"
#include "platform/ui/msgbox.h"
#include "platform/ui/units.h"
#include "platform/vb/vb.h"
#include "shared/dialogs/transaction_validation.h"
#include "shared/globals.h"
#include "shared/hospital_query.h"
#include "shared/introspection.h"

#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QStyle>
#include <QTimer>
#include <QToolButton>
#include <QVBoxLayout>

namespace doctors = chart::doctors;

namespace {

// Where each row stands on the window, from the top: the attending doctors
// in their order, then the admitting and the referring doctor.
int lineOf(int row) {
    if (row < doctors::kAdmittingRow) return row;
    if (row == doctors::kAdmittingRow) return doctors::kRows - 2;
    if (row == doctors::kReferringRow) return doctors::kRows - 1;
    return row - 2;
}

const QString kDateFormat = QStringLiteral("mm/dd/yyyy");

}  // namespace

frmDoctors::frmDoctors(QWidget* parent) : ui::DialogForm(parent) {
    setObjectName(QStringLiteral("frmDoctors"));
    setWindowTitle(QStringLiteral("Patient's Doctors"));
    setWindowFlags(Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::CustomizeWindowHint |
                   Qt::WindowTitleHint);
    setStyleSheet(QStringLiteral("frmDoctors { background: white; }"));
    setAutoFillBackground(true);
    QPalette white = palette();
    white.setColor(QPalette::Window, Qt::white);
    setPalette(white);

    Image1 = new QLabel(this);
    Image1->setStyleSheet(QStringLiteral("background: rgb(0, 0, 128);"));
    Image1->setFixedHeight(ui::twipsToPixels(600));
    imgPatient = new QLabel(Image1);
    imgPatient->setPixmap(style()->standardIcon(QStyle::SP_FileDialogInfoView).pixmap(28, 28));
    lblPatient = {new QLabel(Image1)};
    QFont bold = font();
    bold.setBold(true);
    bold.setPointSizeF(10);
    lblPatient[0]->setFont(bold);
    lblPatient[0]->setStyleSheet(QStringLiteral("color: white;"));
    auto* banner = new QHBoxLayout(Image1);
    banner->addWidget(imgPatient);
    banner->addWidget(lblPatient[0], 1);

    fraDoctors = new QGroupBox(QStringLiteral("Doctors"), this);
    buildRows();

    const QStringList captions{QStringLiteral("&Save"), QStringLiteral("&Close"),
                               QStringLiteral("SMS &Logs")};
    const QStyle::StandardPixmap icons[] = {QStyle::SP_DialogSaveButton, QStyle::SP_DialogCloseButton,
                                            QStyle::SP_FileDialogDetailedView};
    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    for (int i = 0; i < 3; ++i) {
        auto* button = new QPushButton(style()->standardIcon(icons[i]), captions[i], this);
        button->setObjectName(QStringLiteral("cmdOption%1").arg(i));
        button->setFixedSize(ui::twipsToPixels(1600), ui::twipsToPixels(850));
        button->setAutoDefault(false);
        connect(button, &QPushButton::clicked, this, [this, i] { cmdOption_Click(i); });
        cmdOption << button;
        buttons->addWidget(button);
    }
    cmdOption[2]->hide();

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 6, 6);
    layout->addWidget(Image1);
    auto* body = new QVBoxLayout;
    body->setContentsMargins(6, 0, 0, 0);
    body->addWidget(fraDoctors);
    body->addLayout(buttons);
    layout->addLayout(body);
    layout->setSizeConstraint(QLayout::SetFixedSize);

    ui::dropApostropheKeys(this);
    ui::freeTextBoxes(this);
}

void frmDoctors::buildRows() {
    auto* grid = new QGridLayout(fraDoctors);
    grid->setVerticalSpacing(ui::twipsToPixels(60));
    const QStringList labels = doctors::rowLabels(QString());
    for (int row = 0; row < doctors::kRows; ++row) {
        auto* label = new QLabel(labels[row], fraDoctors);
        label->setFixedWidth(ui::twipsToPixels(1335));
        auto* code = new QLineEdit(fraDoctors);
        code->setObjectName(QStringLiteral("txtDoctor%1").arg(row));
        code->setFixedWidth(ui::twipsToPixels(675));
        ui::limitLength(code, db::width::kDoctorCode);
        ui::upperCaseKeys(code);
        code->installEventFilter(this);
        auto* search = new QToolButton(fraDoctors);
        search->setIcon(style()->standardIcon(QStyle::SP_FileDialogContentsView));
        search->setFixedWidth(ui::twipsToPixels(345));
        search->setToolTip(QStringLiteral("Search Doctor"));
        auto* name = new QLabel(fraDoctors);
        name->setFrameShape(QFrame::Box);
        name->setFixedWidth(ui::twipsToPixels(3495));
        auto* date = new QLabel(QStringLiteral("Date Encoded"), fraDoctors);
        date->setFixedWidth(ui::twipsToPixels(1695));
        auto* cellphone = new QLineEdit(fraDoctors);
        cellphone->setFixedWidth(ui::twipsToPixels(1755));
        ui::limitLength(cellphone, db::width::kDoctorCellphone);
        cellphone->setStyleSheet(QStringLiteral("background: rgb(204, 255, 255);"));
        auto* send = new QPushButton(QStringLiteral("Send"), fraDoctors);
        send->setFixedWidth(ui::twipsToPixels(915));
        send->setAutoDefault(false);

        const int line = lineOf(row);
        int col = 0;
        for (QWidget* w : std::initializer_list<QWidget*>{label, code, search, name, date, cellphone, send})
            grid->addWidget(w, line, col++);
        connect(search, &QToolButton::clicked, this, [this, row] { cmdDoc_Click(row); });
        connect(code, &QLineEdit::textChanged, this, [this, row] { txtDoctor_Change(row); });
        connect(send, &QPushButton::clicked, this, [this, row] { cmdSend_Click(row); });
        lblDoctors << label;
        txtDoctor << code;
        cmdDoc << search;
        lblDoctorName << name;
        lblDateEncoded << date;
        txtCPNo << cellphone;
        cmdSend << send;
    }
    // The first attending doctor is the admission's own and is changed at admission.
    for (QWidget* w : std::initializer_list<QWidget*>{lblDoctors[0], lblDoctorName[0]})
        w->setStyleSheet(QStringLiteral("color: rgb(128, 0, 0);"));
    txtDoctor[0]->setStyleSheet(QStringLiteral("color: rgb(128, 0, 0);"));
    txtDoctor[0]->setReadOnly(true);
    cmdDoc[0]->setEnabled(false);
    for (int row : {doctors::kAdmittingRow, doctors::kReferringRow})
        lblDoctors[row]->setStyleSheet(QStringLiteral("color: rgb(0, 0, 128);"));
}

void frmDoctors::Form_Load() {
    applyLayout(doctors::layoutFor(SMSMode, ClientName));
}

void frmDoctors::applyLayout(doctors::Layout layout) {
    layout_ = layout;
    const doctors::LayoutSize size = doctors::sizeOf(layout);
    // The frame's width decides which columns show; here they are left out instead of clipped.
    for (int row = 0; row < doctors::kRows; ++row) {
        lblDateEncoded[row]->setVisible(size.showsDates);
        txtCPNo[row]->setVisible(size.showsCellphones);
        cmdSend[row]->setVisible(size.showsCellphones);
    }
    cmdOption[2]->setVisible(layout == doctors::Layout::Sms);

    const QStringList labels = doctors::rowLabels(ClientName);
    for (int row = 0; row < doctors::kRows; ++row) lblDoctors[row]->setText(labels[row]);
    if (!doctors::showsReferringRow(ClientName)) {
        for (QWidget* w : std::initializer_list<QWidget*>{
                 lblDoctors[doctors::kReferringRow], txtDoctor[doctors::kReferringRow],
                 cmdDoc[doctors::kReferringRow], lblDoctorName[doctors::kReferringRow],
                 lblDateEncoded[doctors::kReferringRow], txtCPNo[doctors::kReferringRow],
                 cmdSend[doctors::kReferringRow]})
            w->setVisible(false);
    }
    if (ClientName.trimmed().compare(QStringLiteral("ZOLB"), Qt::CaseInsensitive) == 0)
        for (QWidget* w : std::initializer_list<QWidget*>{lblDoctors[0], txtDoctor[0], lblDoctorName[0]})
            w->setStyleSheet(QStringLiteral("color: rgb(0, 0, 255);"));
}

void frmDoctors::Load_DoctorChangeDates() {
    lblDateEncoded[0]->setText(QStringLiteral("DATE REFERRED"));
    db::Recordset log = hospital_query::Ask(doctors::changeDates(IdNum));
    for (int row = 1; row < doctors::kRows; ++row) {
        const db::Value date = log.eof() ? db::Value() : log[doctors::logColumnOf(row)];
        lblDateEncoded[row]->setText(date.isNull() ? QString() : ui::Format(date.toDateTime(), kDateFormat));
    }
}

void frmDoctors::showEvent(QShowEvent* event) {
    ui::DialogForm::showEvent(event);
    if (!activated_) QTimer::singleShot(0, this, [this] { Form_Activate(); });
}

void frmDoctors::Form_Activate() {
    if (activated_) return;
    activated_ = true;
    // Save sends every row the window holds: rows not read whole, or read
    // without knowing which of them the procedure takes, are never sent.
    if (!Trapped([this] { loadDoctors(); })) ui::Unload(this);
}

void frmDoctors::setDoctor(int row, const QString& code, const QString& name) {
    txtDoctor[row]->setText(code);  // its change empties the name first
    lblDoctorName[row]->setText(name);
}

void frmDoctors::loadDoctors() {
    const QString query =
        Check_ProcMissing(QStringLiteral("STATION"), QStringLiteral("Nurse_LoadPxDoctors"))
            ? doctors::loadDoctorsFallback(IdNum, clsParameters::instance().Has3rd4thDxFields())
            : doctors::loadDoctors(IdNum);
    updateParameters_ =
        Get_ProcParamCount(QStringLiteral("STATION"), QStringLiteral("sp_Nurse_Update_Patient_Doctors"));

    // The shared object may answer for another patient the list chose meanwhile.
    if (PatientSearch->ValidateAdmission(IdNum)) {
        const inhouse::clsAdmission& admission = PatientSearch->Admission;
        const std::pair<int, const inhouse::DoctorRecord*> fromAdmission[] = {
            {0, &admission.AttendingDoctor1},
            {1, &admission.AttendingDoctor2},
            {doctors::kAdmittingRow, &admission.AdmittingDoctor},
            {doctors::kReferringRow, &admission.ReferringDoctor}};
        for (const auto& [row, doctor] : fromAdmission)
            setDoctor(row, doctor->Code, doctor->Code.isEmpty() ? QString() : doctor->CompleteName);
    }

    db::Recordset listed = hospital_query::Ask(query);
    if (!listed.eof()) {
        for (int n = 3; n <= 15; ++n) {
            const int row = n <= 5 ? n - 1 : n + 1;
            const QString code = QStringLiteral("ADr%1Code").arg(n);
            const QString name = QStringLiteral("ADr%1Name").arg(n);
            if (n > 5 && !Check_FieldExists(listed, code)) continue;
            txtDoctor[row]->setText(ui::Nz(listed[code]));
            if (n <= 5 || Check_FieldExists(listed, name)) lblDoctorName[row]->setText(ui::Nz(listed[name]));
        }
    }
    lblPatient[0]->setText(QStringLiteral(" Patient : ") + PName);
    // Read here, not with the layout: the admission is only known once the opener set IdNum.
    if (layout_ == doctors::Layout::Client) Load_DoctorChangeDates();
    lockRowsNotSaved();
    if (layout_ == doctors::Layout::Sms) Load_DoctorCellphones();
}

// An older update procedure does not receive these rows: better locked than edited in vain.
void frmDoctors::lockRowsNotSaved() {
    for (int row = 0; row < doctors::kRows; ++row) {
        if (rowSaved(row)) continue;
        txtDoctor[row]->setReadOnly(true);
        cmdDoc[row]->setEnabled(false);
        txtDoctor[row]->setToolTip(QStringLiteral("This doctor cannot be changed from the station."));
    }
}

// --- the doctor search

void frmDoctors::cmdDoc_Click(int index) {
    Trapped([this, index] {
        if (!CodeSearch->SearchListing(txtDoctor[index]->text(), inhouse::kDoctorListing)) return;
        const inhouse::CodeSearchDoctor& doctor = CodeSearch->DoctorRecord;
        setDoctor(index, doctor.ResultCode,
                  ui::Trim(doctor.Lastname) + QStringLiteral(", ") + ui::Trim(doctor.FirstName) +
                      QLatin1Char(' ') + ui::Trim(doctor.MiddleName));
    });
}

void frmDoctors::txtDoctor_KeyDown(int index, int key) {
    if (key != 13) {
        if (ui::Trim(txtDoctor[index]->text()).isEmpty()) lblDoctorName[index]->clear();
        return;
    }
    // A row that cannot be changed here does not open the search either.
    if (txtDoctor[index]->isReadOnly()) return;
    txtDoctor[index]->setText(ui::Trim(txtDoctor[index]->text()));
    cmdDoc_Click(index);
}

void frmDoctors::txtDoctor_Change(int index) {
    lblDoctorName[index]->clear();
}

bool frmDoctors::eventFilter(QObject* watched, QEvent* event) {
    const int index = int(txtDoctor.indexOf(qobject_cast<QLineEdit*>(watched)));
    if (index >= 0 && event->type() == QEvent::KeyPress) {
        const int key = static_cast<QKeyEvent*>(event)->key();
        txtDoctor_KeyDown(index, ui::isEnterKey(key) ? 13 : key);
        if (ui::isEnterKey(key)) return true;
    }
    return ui::DialogForm::eventFilter(watched, event);
}

// --- save and close

QStringList frmDoctors::codes() const {
    QStringList list;
    for (const QLineEdit* code : txtDoctor) list << code->text();
    return list;
}

void frmDoctors::cmdOption_Click(int index) {
    if (index != 0) {
        ui::Unload(this);
        return;
    }
    if (IdNum.isEmpty()) return;  // saved already: nothing left to save
    bool saved = false;
    Trapped([this, &saved] {
        ui::showModal(*ui::forms().get<frmTransaction_UserValidation>());
        if (ValidatedUserID.isEmpty()) return;
        save();
        saved = true;
    });
    if (!saved) return;  // the window stays with the nurse's rows
    // One box: that they were saved, or that they were and what failed after it.
    if (AfterSave(
            QStringLiteral("The patient's doctors were saved but the admission could not be read again"),
            [] { PatientSearch->Admission.Refresh(); }))
        ui::MsgBox(QStringLiteral("Successfully updated patient's doctors."), ui::vbInformation,
                   QStringLiteral("Notification"));
    ui::Unload(this);
}

// The change and its entry in the station log stand or fall together, so the
// message the nurse reads is what the database holds.
void frmDoctors::save() {
    db::Connection& connection = CurrentUser->sqlConnection();
    const QStringList rows = codes();
    db::atomically(connection, [&] {
        connection.execute(doctors::updateDoctors(IdNum, rows, updateParameters_));
        connection.execute(doctors::stationLog(IdNum, rows, ValidatedUserID, CurrentStationID));
    });
    // Saved: the window forgets the admission before anything that can fail,
    // so that Save pressed again stores nothing twice.
    IdNum.clear();
}

// --- the SMS layout, which no caller chooses yet

void frmDoctors::Load_DoctorCellphones() {
    for (int row = 0; row < doctors::kRows; ++row)
        if (const QString code = ui::Trim(txtDoctor[row]->text()); !code.isEmpty())
            txtCPNo[row]->setText(Get_DoctorCellphone(code));
}

QString frmDoctors::Get_DoctorCellphone(const QString& code) {
    QString cellphone;
    Trapped([&] {
        db::Recordset phone = hospital_query::Ask(doctors::doctorCellphone(code));
        if (!phone.eof()) cellphone = ui::Nz(phone[QStringLiteral("CP")]);
    });
    return cellphone;
}

void frmDoctors::cmdSend_Click(int index) {
    const QString name = lblDoctorName[index]->text();
    const QString cellphone = txtCPNo[index]->text();
    const auto tell = [](const QString& text) {
        ui::MsgBox(text, ui::vbInformation, QStringLiteral("Notification"));
    };
    if (ui::Trim(name).isEmpty()) return tell(QStringLiteral("Please enter doctor name."));
    if (ui::Trim(cellphone).isEmpty())
        return tell(QStringLiteral("Please provide cellphone number of Dr. ") + name + QLatin1Char('.'));
    if (cellphone.size() != 11)
        return tell(QStringLiteral("Invalid cellphone number for Dr. ") + name + QLatin1Char('.'));
    // The notice names the doctor of the row whose "Send" was pressed.
    if (ui::MsgBox(QStringLiteral("You are about to notify Dr. ") + name + QStringLiteral(". Proceed? "),
                   ui::vbQuestion + ui::vbYesNo, QStringLiteral("Confirmation")) != ui::vbYes)
        return;
    bool sent = false;
    Trapped([&] {
        db::executeAtomically(
            CurrentUser->sqlConnection(),
            doctors::sendSmsNotice(name, lblPatient[0]->text(), IdNum, cellphone, ValidatedUserID));
        sent = true;
    });
    if (sent) tell(QStringLiteral("SMS notification sent to Dr. ") + name + QLatin1Char('.'));
}
