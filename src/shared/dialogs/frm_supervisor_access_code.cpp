/*
 * Asks a second person to sign in and reports the consent through shared globals: a filled
 * SupervisorID means it was given, an empty one that it was not. Form_Load blanks the answer, and
 * validateSupervisor fills it only after the stored procedure has returned a row for the ID,
 * access code and station and the supervisory right has been confirmed. A refusal unloads the
 * window, so another attempt needs a new showing, while an exception leaves it open.
 */
#include "frm_supervisor_access_code.h"

#include "platform/db/sql_text.h"
#include "platform/inhouse/current_user.h"
#include "platform/inhouse/encryption.h"
#include "platform/ui/key_filters.h"
#include "platform/ui/msgbox.h"
#include "platform/ui/units.h"
#include "platform/vb/vb.h"
#include "shared/globals.h"
#include "shared/user_rights.h"
#include "transaction_validation.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

frmSupervisorAccessCode::frmSupervisorAccessCode(QWidget* parent) : AccessCodeDialog(parent) {
    setObjectName(QStringLiteral("frmSupervisorAccessCode"));
    setFixedSize(ui::twipsToPixels(kWidthTwips), ui::twipsToPixels(kHeightTwips));

    const QStringList headings{QStringLiteral("Supervisor Access"),
                               QStringLiteral("Please sign in to validate user."),
                               QStringLiteral("User ID/Code"), QStringLiteral("User Password")};
    // Has to come before the layouts and the tab order, which use the heading labels and the two
    // input boxes it sets up.
    QGridLayout* fields = buildSignInControls(headings);
    cmdOption = {new QPushButton(QStringLiteral("OK"), this), new QPushButton(QStringLiteral("Close"), this)};

    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    // The position in cmdOption is the meaning of the button: 0 validates, 1 gives up. The lambda
    // copies i, since the loop variable no longer exists when a click arrives.
    for (int i = 0; i < cmdOption.size(); ++i) {
        cmdOption[i]->setAutoDefault(false);
        cmdOption[i]->setMinimumWidth(ui::twipsToPixels(1000));
        buttons->addWidget(cmdOption[i]);
        connect(cmdOption[i], &QPushButton::clicked, this, [this, i] { cmdOption_Click(i); });
    }

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 8);
    layout->addWidget(lblHeading[0]);
    auto* body = new QVBoxLayout;
    body->setContentsMargins(10, 4, 10, 0);
    body->addWidget(lblHeading[1]);
    body->addLayout(fields);
    body->addStretch();
    body->addLayout(buttons);
    layout->addLayout(body, 1);

    setTabOrder(txtUserID, txtAccessCode);
    setTabOrder(txtAccessCode, cmdOption[0]);
    setTabOrder(cmdOption[0], cmdOption[1]);

    ui::dropApostropheKeys(this);
    // The form sees every key before its controls.
    for (QWidget* child : findChildren<QWidget*>()) child->installEventFilter(this);
}

void frmSupervisorAccessCode::Form_Load() {
    SupervisorID.clear();
    ValidationRemarks.clear();
    txtUserID->clear();
    txtAccessCode->clear();
    txtUserID->setFocus();
}

// Escape and the title bar's close box both end here, so they clear the answer just as the Close
// button does.
void frmSupervisorAccessCode::reject() {
    giveUp();
}

void frmSupervisorAccessCode::cmdOption_Click(int index) {
    if (index == 0) validateSupervisor();
    if (index == 1) giveUp();
}

void frmSupervisorAccessCode::giveUp() {
    SupervisorID.clear();
    ValidationRemarks.clear();
    ui::Unload(this);
}

void frmSupervisorAccessCode::validateSupervisor() {
    const QString userID = ui::Trim(txtUserID->text());
    // The typed password goes through Crypt before it is sent, so the procedure receives the
    // converted form and not the text from the box.
    const QString accessCode =
        ui::Trim(Crypt(QStringLiteral("E"), AccessCodeKey, ui::Trim(txtAccessCode->text())));
    try {
        db::Recordset user = CurrentUser->sqlConnection().execute(
            QStringLiteral("STATION..sp_Check_User_Department_Access ") + db::quote(userID) +
            QLatin1Char(',') + db::quote(accessCode) + QLatin1Char(',') +
            db::quote(ui::Trim(CurrentStationID)));
        // An empty result is the refusal. The code cannot tell a wrong password from a missing
        // right to this department, so one message covers both.
        if (user.eof()) {
            ValidatedUserName.clear();
            ui::MsgBox(QStringLiteral("Unauthorized user for this department(") + ui::Trim(CurrentStationID) +
                           QLatin1Char('-') + ui::Trim(StationTitle) + QLatin1Char(')'),
                       ui::vbInformation, QStringLiteral("Notification"));
            SupervisorID.clear();
            ui::Unload(this);
            return;
        }
        // The name is set before the supervisory right is checked, so a filled ValidatedUserName
        // is no sign of consent; SupervisorID is.
        ValidatedUserName = ui::Nz(user[QStringLiteral("Lastname")]) + QStringLiteral(", ") +
                            ui::Nz(user[QStringLiteral("FirstName")]) + QLatin1Char(' ') +
                            ui::Nz(user[QStringLiteral("MiddleName")]);
        // The consent is the signer's, so the signer must be the supervisor.
        if (!Check_UserRight(rights::Supervisory, userID)) {
            ui::MsgBox(QStringLiteral("Sorry, you don't have supervisory rights."), ui::vbInformation,
                       QStringLiteral("Notification"));
            SupervisorID.clear();
            ui::Unload(this);
            return;
        }
    } catch (const std::exception& error) {
        // A lost connection is no refusal: the supervisor may try again or close.
        SupervisorID.clear();
        Show_Error(error);
        return;
    }
    // Reached only when both checks have passed. The ID kept is the trimmed text from the box, not
    // a value from the returned row.
    SupervisorID = userID;
    ValidationRemarks = QStringLiteral("Allowed ");
    ui::Unload(this);
}
