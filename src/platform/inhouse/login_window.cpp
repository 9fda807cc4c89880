#include "login_window.h"

#include "embedded_hospital.h"

#include "platform/ui/error_trap.h"
#include "platform/ui/key_filters.h"
#include "platform/ui/modal.h"
#include "platform/ui/msgbox.h"
#include "platform/ui/select_on_entry.h"

#include <QFileDialog>
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

namespace inhouse {

LoginWindow::LoginWindow(Mode mode, Check check, UserSettings* settings, QWidget* owner)
    : QDialog(owner), mode_(mode), check_(std::move(check)), settings_(settings) {
    setObjectName(mode == Mode::Login ? QStringLiteral("LoginWindow") : QStringLiteral("SignInWindow"));
    setWindowTitle(mode == Mode::Login ? QStringLiteral("Nursing Station - Login")
                                       : QStringLiteral("User Settings"));
    setWindowFlags(windowFlags() & ~Qt::WindowContextHelpButtonHint);

    auto* heading =
        new QLabel(mode == Mode::Login ? QStringLiteral("Please sign in to the nursing station.")
                                       : QStringLiteral("Please sign in to change user settings."));
    QFont headingFont = heading->font();
    headingFont.setBold(true);
    heading->setFont(headingFont);

    txtUserID = new QLineEdit;
    txtUserID->setObjectName(QStringLiteral("txtUserID"));
    txtUserID->setMaxLength(10);
    ui::upperCaseKeys(txtUserID);
    txtPassword = new QLineEdit;
    txtPassword->setObjectName(QStringLiteral("txtPassword"));
    txtPassword->setEchoMode(QLineEdit::Password);
    txtPassword->setMaxLength(20);

    auto* fields = new QFormLayout;
    fields->addRow(QStringLiteral("&User ID:"), txtUserID);
    fields->addRow(QStringLiteral("&Password:"), txtPassword);

    cmdOK = new QPushButton(QStringLiteral("&OK"));
    cmdCancel = new QPushButton(QStringLiteral("&Cancel"));
    // Enter belongs to the text boxes (it moves on), not to a default button.
    for (QPushButton* button : {cmdOK, cmdCancel}) {
        button->setAutoDefault(false);
        button->setDefault(false);
    }
    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(cmdOK);
    buttons->addWidget(cmdCancel);

    // The data folder the program could not open at start, and what to do.
    lblProblem = new QLabel;
    lblProblem->setObjectName(QStringLiteral("lblProblem"));
    lblProblem->setWordWrap(true);
    lblProblem->setStyleSheet(QStringLiteral("color: #b00000;"));
    const QString problem = embeddedHospital().startProblem;
    lblProblem->setText(problem);
    lblProblem->setVisible(mode == Mode::Login && !problem.isEmpty());

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(heading);
    layout->addWidget(lblProblem);
    layout->addLayout(fields);
    fraServer = buildServerSection();
    layout->addWidget(fraServer);
    fraServer->setVisible(mode == Mode::Login);
    layout->addLayout(buttons);

    connect(txtUserID, &QLineEdit::returnPressed, this, &LoginWindow::txtUserID_KeyPress_Enter);
    connect(txtPassword, &QLineEdit::returnPressed, this, &LoginWindow::cmdOK_Click);
    connect(cmdOK, &QPushButton::clicked, this, &LoginWindow::cmdOK_Click);
    connect(cmdCancel, &QPushButton::clicked, this, &LoginWindow::cmdCancel_Click);
    connect(cmdBrowse, &QPushButton::clicked, this, &LoginWindow::cmdBrowse_Click);

    // The user ID opens on the last user and a password is retyped whole:
    // entering any box offers its text to be replaced, not appended to.
    for (QLineEdit* edit : findChildren<QLineEdit*>()) ui::selectAllOnEntry(edit);
    if (mode == Mode::Login && settings_ != nullptr) txtUserID->setText(settings_->lastUserID);
    setTabOrder(txtUserID, txtPassword);
    setTabOrder(txtPassword, cmdOK);
    setTabOrder(cmdOK, cmdCancel);
    (txtUserID->text().isEmpty() ? txtUserID : txtPassword)->setFocus();
    setMinimumWidth(420);
}

QGroupBox* LoginWindow::buildServerSection() {
    auto* box = new QGroupBox(QStringLiteral("Server"));
    optEmbedded = new QRadioButton(QStringLiteral("Embedded hospital database"));
    txtDataFolder = new QLineEdit;
    txtDataFolder->setObjectName(QStringLiteral("txtDataFolder"));
    cmdBrowse = new QPushButton(QStringLiteral("..."));
    cmdBrowse->setAutoDefault(false);
    cmdBrowse->setFixedWidth(32);
    optODBC = new QRadioButton(QStringLiteral("SQL Server through ODBC"));
    txtServerHost = new QLineEdit;
    txtServerPort = new QLineEdit;
    txtServerPort->setMaxLength(5);
    ui::digitsOnlyKeys(txtServerPort);
    txtServerDatabase = new QLineEdit;
    txtServerUser = new QLineEdit;
    txtServerPassword = new QLineEdit;
    txtServerPassword->setEchoMode(QLineEdit::Password);

    auto* folderRow = new QHBoxLayout;
    folderRow->addSpacing(20);
    folderRow->addWidget(new QLabel(QStringLiteral("Data folder:")));
    folderRow->addWidget(txtDataFolder, 1);
    folderRow->addWidget(cmdBrowse);
    auto* serverFields = new QFormLayout;
    serverFields->setContentsMargins(20, 0, 0, 0);
    serverFields->addRow(QStringLiteral("Host:"), txtServerHost);
    serverFields->addRow(QStringLiteral("Port:"), txtServerPort);
    serverFields->addRow(QStringLiteral("Database:"), txtServerDatabase);
    serverFields->addRow(QStringLiteral("SQL login:"), txtServerUser);
    serverFields->addRow(QStringLiteral("SQL password:"), txtServerPassword);

    auto* layout = new QVBoxLayout(box);
    layout->addWidget(optEmbedded);
    layout->addLayout(folderRow);
    layout->addWidget(optODBC);
    layout->addLayout(serverFields);

    const bool odbc = settings_ != nullptr && settings_->backend == DatabaseBackend::Odbc;
    (odbc ? optODBC : optEmbedded)->setChecked(true);
    if (settings_ != nullptr) {
        txtDataFolder->setText(settings_->effectiveDataFolder());
        txtServerHost->setText(settings_->server.host);
        txtServerPort->setText(QString::number(settings_->server.port));
        txtServerDatabase->setText(settings_->server.database);
        txtServerUser->setText(settings_->server.user);
    }
    connect(optEmbedded, &QRadioButton::toggled, this, &LoginWindow::enableServerRows);
    enableServerRows();
    return box;
}

void LoginWindow::enableServerRows() {
    const bool embedded = optEmbedded->isChecked();
    txtDataFolder->setEnabled(embedded);
    cmdBrowse->setEnabled(embedded);
    for (QLineEdit* edit :
         {txtServerHost, txtServerPort, txtServerDatabase, txtServerUser, txtServerPassword})
        edit->setEnabled(!embedded);
}

void LoginWindow::applyServerSection() {
    if (mode_ != Mode::Login || settings_ == nullptr) return;
    settings_->backend = optODBC->isChecked() ? DatabaseBackend::Odbc : DatabaseBackend::Embedded;
    settings_->dataFolder = txtDataFolder->text().trimmed();
    settings_->server.host = txtServerHost->text().trimmed();
    settings_->server.port = txtServerPort->text().toInt() > 0 ? txtServerPort->text().toInt() : 1433;
    settings_->server.database = txtServerDatabase->text().trimmed();
    settings_->server.user = txtServerUser->text().trimmed();
    settings_->serverPassword = txtServerPassword->text();
}

void LoginWindow::txtUserID_KeyPress_Enter() {
    txtPassword->setFocus();
    txtPassword->selectAll();
}

void LoginWindow::cmdOK_Click() {
    ui::Trapped([this] { checkSignIn(); });
}

void LoginWindow::checkSignIn() {
    applyServerSection();
    const SignInAnswer answer = check_(txtUserID->text(), txtPassword->text());
    if (answer.accepted()) {
        accept();
        return;
    }
    // The user-settings sign-in has one try; its caller says what a refusal means.
    if (mode_ == Mode::SignIn) {
        reject();
        return;
    }
    ui::MsgBox(answer.message(), ui::vbExclamation, QStringLiteral("Login"));
    if (--attemptsLeft_ <= 0) {
        reject();
        return;
    }
    // The refused password is never kept to be appended to; the user ID, which
    // may well be right, stays, and is entered first only when it is missing.
    txtPassword->clear();
    QLineEdit* retry = txtUserID->text().trimmed().isEmpty() ? txtUserID : txtPassword;
    retry->setFocus(Qt::OtherFocusReason);
    retry->selectAll();
}

void LoginWindow::cmdCancel_Click() {
    reject();
}

void LoginWindow::cmdBrowse_Click() {
    QFileDialog picker(this, QStringLiteral("Data folder"), txtDataFolder->text());
    picker.setFileMode(QFileDialog::Directory);
    picker.setOption(QFileDialog::ShowDirsOnly);
    if (ui::showModal(picker) == QDialog::Accepted && !picker.selectedFiles().isEmpty())
        txtDataFolder->setText(picker.selectedFiles().constFirst());
}

}  // namespace inhouse
