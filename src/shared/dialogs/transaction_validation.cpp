/*
 * Asks a person to sign in before an action is carried out in their name and, for a cancellation
 * or return, takes the reason as well. ValidateUserUntilGivenUp shows the dialog in a loop; the
 * dialog checks the credentials through a stored procedure and leaves its answer in the shared
 * ValidatedUserID, ValidatedUserName and ValidationRemarks. An empty ValidatedUserID after the
 * dialog closes means that nobody signed in. From the reason box the user can open a second dialog
 * that lists standard remarks and hands the chosen one back in SelectedRemarks.
 */
#include "transaction_validation.h"

#include "platform/db/sql_text.h"
#include "platform/inhouse/current_user.h"
#include "platform/inhouse/encryption.h"
#include "platform/ui/flex_grid.h"
#include "platform/ui/free_text.h"
#include "platform/ui/key_filters.h"
#include "platform/ui/modal.h"
#include "platform/ui/msgbox.h"
#include "platform/ui/units.h"
#include "platform/vb/vb.h"
#include "shared/text_utilities.h"

#include <QFrame>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPointer>
#include <QPushButton>
#include <QScrollBar>
#include <QToolButton>
#include <QVBoxLayout>
#include <algorithm>

namespace {

constexpr int kDialogWidthTwips = 4800;

// The form sees every key of its controls first, as KeyPreview gives it.
void previewKeysOf(QWidget* form, QObject* filter) {
    // The search is recursive but finds just the children that exist at this moment, so the
    // constructor calls this after building its controls; one added later would bypass the filter.
    for (QWidget* child : form->findChildren<QWidget*>()) child->installEventFilter(filter);
}

// The reason as the nurse typed it, with the line breaks a Windows text box
// keeps (CR LF), so a stored reason reads the same from every station.
QString typedReason(const QPlainTextEdit* box) {
    // The box returns a bare LF for each line break, so every break makes the text one character
    // longer here.
    return box->toPlainText().replace(QLatin1Char('\n'), QStringLiteral("\r\n"));
}

QString withoutLineBreaks(QString text, const QString& replacement) {
    // CR and LF are replaced one after the other, so a CR LF pair yields the replacement twice:
    // with a blank, "late", a break and "order" become "late  order" with two blanks.
    return text.replace(QLatin1Char('\r'), replacement).replace(QLatin1Char('\n'), replacement);
}

}  // namespace

// --- frmTransaction_UserValidation

frmTransaction_UserValidation::frmTransaction_UserValidation(QWidget* parent) : AccessCodeDialog(parent) {
    setObjectName(QStringLiteral("frmTransaction_UserValidation"));
    setFixedWidth(ui::twipsToPixels(kDialogWidthTwips));

    const QStringList headings{QStringLiteral("Access Code Entry"),
                               QStringLiteral("Please sign in to validate user..."),
                               QStringLiteral("User Code / ID"), QStringLiteral("User Password")};
    QGridLayout* fields = buildSignInControls(headings);

    fraRemarks = new QFrame(this);
    auto* remarksTitle = new QLabel(QStringLiteral("Reason of Cancellation/Return"), fraRemarks);
    txtRemarks = new QPlainTextEdit(fraRemarks);
    txtRemarks->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    // Tab moves on instead of typing a tab character, which the tab order set below relies on.
    txtRemarks->setTabChangesFocus(true);
    ui::freeText(txtRemarks);
    Command1 = new QToolButton(fraRemarks);
    Command1->setText(QStringLiteral("..."));
    Command1->setToolTip(QStringLiteral("Search CM Remarks"));
    fraRemarks->setFrameShape(QFrame::StyledPanel);
    auto* remarksLayout = new QGridLayout(fraRemarks);
    remarksLayout->addWidget(remarksTitle, 0, 0, 1, 2);
    remarksLayout->addWidget(txtRemarks, 1, 0);
    remarksLayout->addWidget(Command1, 1, 1, Qt::AlignTop);

    cmdOK = new QPushButton(QStringLiteral("OK"), this);
    // Keeps Enter in another control from pressing OK as the dialog's automatic default button.
    cmdOK->setAutoDefault(false);

    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(cmdOK);

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 8);
    layout->addWidget(lblHeading[0]);
    auto* body = new QVBoxLayout;
    body->setContentsMargins(10, 4, 10, 0);
    body->addWidget(lblHeading[1]);
    body->addLayout(fields);
    body->addWidget(fraRemarks, 1);
    body->addLayout(buttons);
    body->addStretch();
    layout->addLayout(body, 1);

    setTabOrder(txtUserID, txtAccessCode);
    setTabOrder(txtAccessCode, txtRemarks);
    // The picker's button between the reason and OK, so the keys reach it
    // (Enter or Space on it opens the picker).
    setTabOrder(txtRemarks, Command1);
    setTabOrder(Command1, cmdOK);

    connect(cmdOK, &QPushButton::clicked, this, [this] { cmdOK_Click(); });
    connect(Command1, &QToolButton::clicked, this, [this] { Command1_Click(); });
    ui::dropApostropheKeys(this);
    previewKeysOf(this, this);
    applyLayout();
}

// Call this before each showing, since Form_Unload puts both values back to 0. A length of 0
// leaves the box's limit as it is and turns off the cut in takeReason.
void frmTransaction_UserValidation::setPostOrCancel(qint16 value, int reasonLength) {
    postOrCancel_ = value;
    reasonLength_ = reasonLength;
    if (reasonLength > 0) ui::limitLength(txtRemarks, reasonLength);
    applyLayout();
}

void frmTransaction_UserValidation::applyLayout() {
    // Every value but 0 shows the reason box and OK, yet validateUser demands a reason for the
    // value 1 alone.
    const bool tall = postOrCancel_ != 0;
    fraRemarks->setVisible(tall);
    cmdOK->setVisible(tall);
    setFixedHeight(ui::twipsToPixels(tall ? kTallHeightTwips : kShortHeightTwips));
}

void frmTransaction_UserValidation::Form_Load() {
    // The shared results are emptied at load, so a user validated earlier cannot be taken for the
    // one now being asked. ValidationRemarks is not touched until a sign-in succeeds.
    ValidatedUserID.clear();
    ValidatedUserName.clear();
    txtUserID->clear();
    txtAccessCode->clear();
    txtRemarks->clear();
    applyLayout();
    txtUserID->setFocus();
}

void frmTransaction_UserValidation::Form_Unload(int& cancel) {
    (void)cancel;
    // The form is fetched again for later showings, so the mode must not carry over: the next
    // caller starts with the short dialog unless it asks for a reason.
    postOrCancel_ = 0;
    reasonLength_ = 0;
}

void frmTransaction_UserValidation::close_() {
    ui::Unload(this);
}

void frmTransaction_UserValidation::reject() {
    // The empty ID is what tells the caller that the user gave up. It has to be cleared here
    // because validateUser may already have set it while the dialog waits for a reason.
    ValidatedUserID.clear();
    close_();
}

void frmTransaction_UserValidation::cmdOK_Click() {
    validateUser();
}

// Three outcomes: a failed query keeps the dialog open, a refusal closes it with an empty ID, and
// a success closes it with the ID set, once any required reason has been given.
void frmTransaction_UserValidation::validateUser() {
    ValidatedUserName.clear();
    const QString userID = ui::Trim(txtUserID->text());
    // The procedure is given the access code as Crypt returns it for this key, not as typed.
    // Blanks around the typed text are removed first, so they do not alter the result.
    const QString accessCode =
        ui::Trim(Crypt(QStringLiteral("E"), AccessCodeKey, ui::Trim(txtAccessCode->text())));
    db::Recordset user;
    try {
        user = CurrentUser->sqlConnection().execute(
            QStringLiteral("Station..sp_Check_User_Department_Access ") + db::quote(userID) +
            QLatin1Char(',') + db::quote(accessCode) + QLatin1Char(',') + db::quote(StationCode));
    } catch (const std::exception& error) {
        // A lost connection is no refusal: the nurse may try again or give up.
        ValidatedUserID.clear();
        Show_Error(error);
        return;
    }
    // No row means that the procedure did not accept this user, code and station together. The
    // dialog closes, and ValidateUserUntilGivenUp then puts its retry question.
    if (user.eof()) {
        ui::MsgBox(QStringLiteral("Unauthorized user for this department(") + ui::Trim(CurrentStationID) +
                       QLatin1Char('-') + ui::Trim(StationTitle) + QLatin1Char(')'),
                   ui::vbInformation, QStringLiteral("Notification"));
        ValidatedUserID.clear();
        close_();
        return;
    }
    // Built as "Lastname, FirstName MiddleName"; an empty middle name leaves a blank at the end.
    ValidatedUserName = user[QStringLiteral("Lastname")].toString() + QStringLiteral(", ") +
                        user[QStringLiteral("FirstName")].toString() + QLatin1Char(' ') +
                        user[QStringLiteral("MiddleName")].toString();
    // Set before the reason is checked, so the ID is already filled while the dialog stays open
    // for a missing reason. Leaving with Escape at that point goes through reject, which empties
    // it again.
    ValidatedUserID = userID;
    if (postOrCancel_ == 1) {
        if (IsAllowEntryOfReasonForCancellation) {
            if (!takeReason()) return;
        } else {
            // A reason not asked for now must not pass for this cancellation's.
            ValidationRemarks.clear();
        }
    }
    close_();
}

// False keeps the dialog open for the missing reason.
bool frmTransaction_UserValidation::takeReason() {
    // Cleared first, so an attempt without a reason leaves no earlier remark behind.
    ValidationRemarks.clear();
    const QString reason = typedReason(txtRemarks);
    // Breaks are dropped rather than turned into blanks for this test, so a box holding nothing
    // but line breaks counts as empty.
    if (ui::Trim(withoutLineBreaks(reason, QString())).isEmpty()) {
        ui::MsgBox(QStringLiteral("Please enter reason of cancellation."), ui::vbCritical,
                   QStringLiteral("Notification"));
        txtRemarks->setFocus();
        return false;
    }
    // A line break is kept as two blanks, so a reason that fills the box may
    // still run over its column: it is cut there, as a procedure would cut it.
    ValidationRemarks = ui::Trim(withoutLineBreaks(reason, QStringLiteral(" ")));
    // With a limit of 10, "late", a break and "order" fill the box at 10 characters, but the break
    // becomes two blanks and makes 11, so the last letter is cut. The second Trim removes a blank
    // that the cut may leave at the end.
    if (reasonLength_ > 0) ValidationRemarks = ui::Trim(CutToColumn(ValidationRemarks, reasonLength_));
    return true;
}

void frmTransaction_UserValidation::Command1_Click() {
    // The guarded pointer turns null if the picker is destroyed while it is shown or as it
    // unloads; the code below then takes an empty remark and skips the unload.
    QPointer<frmCMRemarks> picker = ui::forms().get<frmCMRemarks>();
    ui::showModal(*picker);
    // The choice is copied out before Unload, after which the picker's fields can no longer be
    // relied on.
    const QString remark = picker ? picker->SelectedRemarks : QString();
    if (picker) ui::Unload(picker.data());
    const QString current = txtRemarks->toPlainText();
    // Every string contains the empty one, so leaving the picker without a choice ends here with
    // the text unchanged. The match is on any part of the text and respects case: "Wrong" is not
    // added to "Wrong dose".
    if (current.contains(ui::Trim(remark))) return;
    // A first remark stands alone and later ones follow a comma: "Wrong dose" and then "Expired"
    // give "Wrong dose, Expired". The whole text is set anew, so what the nurse typed has to be
    // part of it.
    txtRemarks->setPlainText(ui::Trim(current).isEmpty() ? remark : current + QStringLiteral(", ") + remark);
}

// --- frmCMRemarks

frmCMRemarks::frmCMRemarks(QWidget* parent) : ui::DialogForm(parent) {
    setObjectName(QStringLiteral("frmCMRemarks"));
    setWindowFlags(Qt::Dialog | Qt::FramelessWindowHint);
    setStyleSheet(QStringLiteral("frmCMRemarks { border: 2px outset palette(dark); }"));

    lblDoctor = new QLabel(this);
    QFont headingFont = lblDoctor->font();
    headingFont.setBold(true);
    headingFont.setPointSize(headingFont.pointSize() + 2);
    lblDoctor->setFont(headingFont);

    // Slot 0 is a null placeholder that puts the Exit button at index 1, the index imgLegend_Click
    // tests for. Code that walks this list must skip the null.
    imgLegend = {nullptr, new QToolButton(this)};
    imgLegend[1]->setText(QStringLiteral("X"));
    imgLegend[1]->setToolTip(QStringLiteral("Exit"));
    imgLegend[1]->setAutoRaise(true);

    mshFlexCMRemarks = new ui::FlexGrid(this);
    mshFlexCMRemarks->setSelectionByRow(true);
    mshFlexCMRemarks->setMinimumSize(ui::twipsToPixels(3600), ui::twipsToPixels(2400));

    fraMessage = new QFrame(this);
    fraMessage->setFrameShape(QFrame::StyledPanel);
    auto* messageTitle = new QLabel(QStringLiteral("Important Message"), fraMessage);
    auto* message =
        new QLabel(QStringLiteral("Double-click the list to select the CM Remark(s) or use the arrow keys "
                                  "Up/Down to choose then press Enter Key."),
                   fraMessage);
    message->setWordWrap(true);
    auto* messageLayout = new QVBoxLayout(fraMessage);
    messageLayout->addWidget(messageTitle);
    messageLayout->addWidget(message);

    auto* top = new QHBoxLayout;
    top->addWidget(lblDoctor, 1);
    top->addWidget(imgLegend[1]);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(top);
    layout->addWidget(mshFlexCMRemarks, 1);
    layout->addWidget(fraMessage);

    connect(mshFlexCMRemarks, &ui::FlexGrid::DblClick, this, [this] { mshFlexCMRemarks_DblClick(); });
    connect(mshFlexCMRemarks, &ui::FlexGrid::KeyPress, this,
            [this](int key) { mshFlexCMRemarks_KeyPress(key); });
    connect(imgLegend[1], &QToolButton::clicked, this, [this] { imgLegend_Click(1); });
}

void frmCMRemarks::Form_Load() {
    // Each showing starts without a choice, so leaving by Exit hands back nothing.
    SelectedRemarks.clear();
    try {
        mshFlexCMRemarks->Clear();
        mshFlexCMRemarks->setCols(3);
        mshFlexCMRemarks->setRows(2);
        db::Recordset remarks =
            CurrentUser->sqlConnection().execute(QStringLiteral("STATION..sp_Nurse_Get_CMRemarks 11"));
        if (remarks.eof()) {
            // Disabling the grid keeps a double-click or Enter from picking one of the blank rows
            // set up above.
            mshFlexCMRemarks->setEnabled(false);
        } else {
            mshFlexCMRemarks->bindRecordset(remarks);
            mshFlexCMRemarks->setEnabled(true);
        }
        // Column 0 is given no width, and column 2 holds the remark that the double-click handler
        // reads.
        mshFlexCMRemarks->setColWidth(0, 0);
        mshFlexCMRemarks->setColWidth(1, 800);
        // A remark wider than its column widens the column and the list with
        // it, rather than being cut.
        mshFlexCMRemarks->setColWidth(2, 2500);
        mshFlexCMRemarks->widenColumnToItsTexts(2);
        const int remarksWidth = mshFlexCMRemarks->ColWidth(2);
        // The column widths are added in twips and converted together, while the scroll bar and
        // frame are already in pixels. A remark column of 4000 makes 4800 twips and passes the
        // 3600 floor; at the starting 2500 the sum is 3300, and the floor holds unless bar and
        // frame make up the difference.
        mshFlexCMRemarks->setMinimumWidth(
            std::max(ui::twipsToPixels(3600), ui::twipsToPixels(800 + remarksWidth) +
                                                  mshFlexCMRemarks->verticalScrollBar()->sizeHint().width() +
                                                  2 * mshFlexCMRemarks->frameWidth()));
        adjustSize();
        lblDoctor->setText(QStringLiteral("List of CM Remarks"));
    } catch (const std::exception& error) {
        Show_Error(error);
    }
}

void frmCMRemarks::mshFlexCMRemarks_DblClick() {
    // Takes the remark from the grid's current row, so a double-click and Enter after the arrow
    // keys share this one path. It must be stored before Unload, because the opener reads it
    // afterwards.
    SelectedRemarks = mshFlexCMRemarks->TextMatrix(mshFlexCMRemarks->Row(), 2);
    ui::Unload(this);
}

void frmCMRemarks::mshFlexCMRemarks_KeyPress(int key) {
    // 13 is the character code of Enter; other keys are ignored here.
    if (key == 13) mshFlexCMRemarks_DblClick();
}

void frmCMRemarks::imgLegend_Click(int index) {
    // SelectedRemarks stays as Form_Load left it, empty, which the opener treats as no choice.
    if (index == 1) ui::Unload(this);
}

// Escape leaves as the Exit picture does, choosing nothing, as the dialog
// that opened the picker is left by Escape.
void frmCMRemarks::reject() {
    imgLegend_Click(1);
}

bool ValidateUserUntilGivenUp(const QString& retryQuestion, qint16 postOrCancel, int reasonLength) {
    for (;;) {
        // The form is fetched anew on each pass because the previous showing ended in an unload.
        frmTransaction_UserValidation& dialog = *ui::forms().get<frmTransaction_UserValidation>();
        // Set again on each pass, since that unload also put the mode and the length back to 0.
        if (postOrCancel != 0) dialog.setPostOrCancel(postOrCancel, reasonLength);
        ui::showModal(dialog);
        // The dialog returns nothing itself: a filled ID is the sole sign of success, and a
        // refusal and Escape both lead to the question below.
        if (!ValidatedUserID.isEmpty()) return true;
        if (ui::MsgBox(retryQuestion, ui::vbInformation + ui::vbYesNo, QStringLiteral("Message")) !=
            ui::vbYes)
            return false;
    }
}
