// The discharge list's result, disposition and reason entry: the options and
// lists, the reason frame with its hospital search, and the one-row lookups
// of the stored codes and reasons.
#include "discharge/discharge_list_queries.h"
#include "discharge/discharge_list_rules.h"
#include "discharge/frm_discharge_comm.h"

#include "platform/db/connection.h"
#include "platform/inhouse/current_user.h"
#include "platform/ui/free_text.h"
#include "platform/ui/msgbox.h"
#include "platform/ui/units.h"
#include "shared/globals.h"

#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QRadioButton>
#include <QToolButton>

using discharge::DischargeListQueries;
using discharge::FirstValue;

namespace {

// Indexes into optDisposition, one less than the stored codes: kTransferred is 1 for code "2",
// kDama is 4 for "5". kDied indexes optResults in the same way.
enum Disposition { kDischarged, kTransferred, kAbsconded, kAutopsied, kDama, kHpr };
constexpr int kDied = 3;

// VB colour values, with blue in the high byte and red in the low one: 0x000000FF is pure red and
// 0x00C00000 a dark blue.
constexpr quint32 kRequiredCaption = 0x000000FF;
constexpr quint32 kOptionalCaption = 0x00C00000;

db::Connection& Database() {
    return CurrentUser->sqlConnection();
}

void setChecked(QRadioButton* option, bool checked) {
    // An option group may have none chosen, as VB's does.
    option->setAutoExclusive(false);
    // Qt refuses to uncheck the chosen button of an exclusive group, which is why exclusivity is
    // off for this one call. It goes back on afterwards so that the nurse's clicks still replace
    // each other.
    option->setChecked(checked);
    option->setAutoExclusive(true);
}

}  // namespace

void frmDischargeComm::clearOptions() {
    for (QRadioButton* option : optResults) setChecked(option, false);
    for (QRadioButton* option : optDisposition) setChecked(option, false);
}

// setChecked emits no clicked signal, so the handler is called by hand to apply its rule on
// Autopsied. The index must be a valid one; readRow filters out -1.
void frmDischargeComm::selectResult(int index) {
    optResults[index]->setChecked(true);
    optResults_Click(index);
}

void frmDischargeComm::selectDisposition(int index) {
    optDisposition[index]->setChecked(true);
    // Untrapped: a failed read here is a failed load of the row.
    chooseDisposition(index);
}

// ---- the one-row lookups -------------------------------------------------

QString frmDischargeComm::Get_ResultID(const QString& idNum) {
    return FirstValue(Database(), DischargeListQueries::resultID(idNum), QStringLiteral("ResultID"));
}

QString frmDischargeComm::Get_DispositionID(const QString& idNum) {
    return FirstValue(Database(), DischargeListQueries::dispositionID(idNum),
                      QStringLiteral("DispositionID"));
}

QString frmDischargeComm::Get_HAMAReason(const QString& idNum) {
    return FirstValue(Database(), DischargeListQueries::hamaReason(idNum), QStringLiteral("HAMAReason"));
}

QString frmDischargeComm::Get_ReasonReferredTo(const QString& idNum) {
    return FirstValue(Database(), DischargeListQueries::reasonReferredTo(idNum),
                      QStringLiteral("ReasonReferredTo"));
}

QString frmDischargeComm::Get_TransferredTo(const QString& idNum) {
    return FirstValue(Database(), DischargeListQueries::transferredTo(idNum),
                      QStringLiteral("TransferredTo"));
}

QString frmDischargeComm::Get_ResultName(const QString& code) {
    return FirstValue(Database(), DischargeListQueries::resultName(code), QStringLiteral("Result"));
}

QString frmDischargeComm::Get_DispositionName(const QString& code) {
    return FirstValue(Database(), DischargeListQueries::dispositionName(code), QStringLiteral("Disposition"));
}

// Turns a name from the list into its code, the reverse of Get_ResultName. The found flag tells a
// missing row from a blank code. After the message the caller still gets whatever code was
// returned, so it must judge the code itself.
QString frmDischargeComm::Find_ResultID(const QString& name) {
    bool found = false;
    const QString code =
        FirstValue(Database(), DischargeListQueries::findResultID(name), QStringLiteral("ResultID"), &found);
    if (!found)
        ui::MsgBox(QStringLiteral("Invalid selection for RESULT."), ui::vbCritical,
                   QStringLiteral("Notification"));
    return code;
}

// Works as Find_ResultID does. It also runs on each choice in cboDisposition, so the nurse hears
// of a name with no row as soon as she picks it.
QString frmDischargeComm::Find_DispositionID(const QString& name) {
    bool found = false;
    const QString code = FirstValue(Database(), DischargeListQueries::findDispositionID(name),
                                    QStringLiteral("DispositionID"), &found);
    if (!found)
        ui::MsgBox(QStringLiteral("Invalid selection for DISPOSITION."), ui::vbCritical,
                   QStringLiteral("Notification"));
    return code;
}

QString frmDischargeComm::Get_HospitalID(const QString& name) {
    return FirstValue(Database(), DischargeListQueries::hospitalID(name), QStringLiteral("HospitalID"));
}

// It decides which codes the save stores (the lists' or the options'), so an
// error passes up: off, the options would store the admission's old codes.
bool frmDischargeComm::Check_ShowNewResult() {
    db::Recordset rs = Database().execute(DischargeListQueries::showNewResult());
    // No row counts as off; eof is tested first because there would be no field to read.
    const bool on = !rs.eof() && rs[QStringLiteral("isAllowShowNewResult")].toBool();
    rs.close();
    return on;
}

// The argument is the wording put into the message: "reason for transfer" gives "Please provide
// reason for transfer."
bool frmDischargeComm::Check_ReasonText(const QString& what) {
    switch (discharge::CheckReasonLength(txtReason->toPlainText())) {
        case discharge::ReasonLength::Fine:
            return true;
        case discharge::ReasonLength::Empty:
            ui::MsgBox(QStringLiteral("Please provide ") + what + QLatin1Char('.'), ui::vbInformation,
                       QStringLiteral("Notification"));
            break;
        case discharge::ReasonLength::TooShort:
            ui::MsgBox(QStringLiteral("Length of ") + what + QStringLiteral(" too short."), ui::vbInformation,
                       QStringLiteral("Notification"));
            break;
    }
    // Both refusals open the reason frame, so the nurse has the text in front of her to correct.
    frReason->show();
    return false;
}

// ---- the options and lists -------------------------------------------------

void frmDischargeComm::optResults_Click(int index) {
    Trapped([this, index] {
        // Autopsied goes with Died alone, so any other result takes it away. chooseDisposition
        // keeps the same rule from the other side by selecting Died for Autopsied.
        if (index != kDied) setChecked(optDisposition[kAutopsied], false);
    });
}

// The nurse's click goes through Trapped, while selectDisposition calls chooseDisposition directly
// so that loadRow sees the error.
void frmDischargeComm::optDisposition_Click(int index) {
    Trapped([this, index] { chooseDisposition(index); });
}

// Applies a disposition: it adjusts the result, then sets up the reason frame for a transfer or
// DAMA/HAMA, or clears it for the rest.
void frmDischargeComm::chooseDisposition(int index) {
    // The nurse's own choice starts from empty boxes; during a load the text that readRow has just
    // filled in is kept.
    if (!LoadingDisposition) {
        txtReason->clear();
        txtTransferTo->clear();
    }
    // These four cannot stand with Died, so that result is cleared. Discharged is not among them
    // and leaves the result as it is.
    if (index == kTransferred || index == kAbsconded || index == kDama || index == kHpr)
        setChecked(optResults[kDied], false);
    else if (index == kAutopsied)
        setChecked(optResults[kDied], true);
    if (index == kDama) {
        colourReasonFor(false);
        // Reads the stored reason again, so choosing DAMA/HAMA anew brings back what the admission
        // holds, not text typed and left unsaved.
        txtReason->setPlainText(Get_HAMAReason(DcrIdNum));
        pctTransferred->hide();
        pctHama->show();
        layoutReasonFor(false);
        // While a row loads the frame stays closed, and the picture button beside the option is
        // the way to open it.
        if (!LoadingDisposition) frReason->show();
    } else if (index == kTransferred) {
        colourReasonFor(true);
        txtReason->setPlainText(Get_ReasonReferredTo(DcrIdNum));
        txtTransferTo->setText(Get_TransferredTo(DcrIdNum));
        pctHama->hide();
        pctTransferred->show();
        layoutReasonFor(true);
        if (!LoadingDisposition) frReason->show();
    } else {
        // The other dispositions take no reason, so both texts are emptied and cannot stay behind
        // from an earlier choice.
        pctTransferred->hide();
        pctHama->hide();
        frReason->hide();
        txtReason->clear();
        txtTransferTo->clear();
    }
    // The flag covers one choice: whatever is picked next is the nurse's.
    LoadingDisposition = false;
}

// The list's counterpart of chooseDisposition. It goes by the stored code, not the position,
// because the names come from the database in the order the query gives. Unlike the options, it
// reads no stored reason.
void frmDischargeComm::cboDisposition_Click() {
    Trapped([this] {
        if (LoadingDisposition) {
            LoadingDisposition = false;
        } else {
            txtReason->clear();
            txtTransferTo->clear();
        }
        const QString code = Find_DispositionID(cboDisposition->currentText()).trimmed();
        // Code "2" is the transfer and "5" is DAMA/HAMA. Any other code hides the frame and
        // empties its texts.
        if (code != QStringLiteral("2") && code != QStringLiteral("5")) {
            pctNewReason->hide();
            frReason->hide();
            txtReason->clear();
            txtTransferTo->clear();
            return;
        }
        const bool transfer = code == QStringLiteral("2");
        colourReasonFor(transfer);
        layoutReasonFor(transfer);
        pctNewReason->show();
        frReason->show();
    });
}

// Opens the frame again after OK has closed it, with the text as it was left; the caption's colour
// is worked out afresh from the parameters.
void frmDischargeComm::pctTransferred_Click() {
    Trapped([this] {
        colourReasonFor(true);
        frReason->show();
    });
}

void frmDischargeComm::pctHama_Click() {
    Trapped([this] {
        colourReasonFor(false);
        frReason->show();
    });
}

void frmDischargeComm::pctNewReason_Click() {
    Trapped([this] {
        // One button serves both kinds of reason here, so the code is looked up to choose the
        // colour.
        const QString code = Find_DispositionID(cboDisposition->currentText()).trimmed();
        if (code == QStringLiteral("2"))
            colourReasonFor(true);
        else if (code == QStringLiteral("5"))
            colourReasonFor(false);
        frReason->show();
    });
}

// Only hides the frame. The reason and the destination stay in their boxes and show again when it
// is reopened.
void frmDischargeComm::cmdCloseHama_Click() {
    frReason->hide();
}

void frmDischargeComm::cmdSearchHosp_Click() {
    TrappedRead([this] {
        // The searcher is made at the first search and then kept by the form for later ones.
        if (!searcher_) searcher_.emplace();
        // When the search returns false the destination stays as typed.
        if (searcher_->SearchHospital(txtTransferTo->text()))
            txtTransferTo->setText(searcher_->Description());
    });
}

// 13 is VB's key code for Enter, which eventFilter passes in for the Enter key.
void frmDischargeComm::txtTransferTo_KeyDown(int keyCode) {
    if (keyCode == 13) cmdSearchHosp_Click();
}

// Shows by colour whether the hospital's parameters demand this reason; transfer and DAMA/HAMA
// each have their own. It blocks nothing by itself.
void frmDischargeComm::colourReasonFor(bool transfer) {
    const clsParameters& parameters = clsParameters::instance();
    const bool required = transfer ? parameters.AskForReasonTransfer() : parameters.AskForHAMADetails();
    QPalette palette = frReason->palette();
    palette.setColor(QPalette::WindowText, ui::vbColor(required ? kRequiredCaption : kOptionalCaption));
    frReason->setPalette(palette);
}

QColor frmDischargeComm::reasonCaptionColour() const {
    return frReason->palette().color(QPalette::WindowText);
}

// Fits the shared frame to the kind of reason. A transfer needs the destination row, so its reason
// box is lower: at 15 twips to the pixel, 825 is 55 pixels against 99 for 1485.
void frmDischargeComm::layoutReasonFor(bool transfer) {
    frReason->setTitle(transfer ? QStringLiteral("Reason for Transfer")
                                : QStringLiteral("Reason for DAMA/HAMA"));
    for (QWidget* row : {static_cast<QWidget*>(txtTransferTo), static_cast<QWidget*>(lblTransferTo),
                         static_cast<QWidget*>(cmdSearchHosp)})
        row->setVisible(transfer);
    txtReason->setFixedHeight(ui::twipsToPixels(transfer ? 825 : 1485));
    // The two kinds of reason have their own length limits, so the limit is set again at each
    // change of layout.
    ui::limitLength(txtReason, transfer ? discharge::kTransferReasonLength : discharge::kHAMAReasonLength);
}
