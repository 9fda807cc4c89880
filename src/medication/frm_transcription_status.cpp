#include "frm_transcription_status.h"

#include "transcription_queries.h"

#include "chart/frm_final.h"
#include "platform/db/atomically.h"
#include "platform/db/connection.h"
#include "platform/db/recordset.h"
#include "platform/inhouse/current_user.h"
#include "platform/ui/flex_grid.h"
#include "platform/ui/msgbox.h"
#include "platform/ui/units.h"
#include "platform/vb/vb.h"
#include "shared/errors.h"
#include "shared/globals.h"

#include <QApplication>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QStyle>
#include <QVBoxLayout>

using medication::TranscriptionState;

namespace {
const QString kNotification = QStringLiteral("Notification");
constexpr int kWidths[] = {1, 1000, 3500, 600, 2650, 1000, 1, 2000};
constexpr int kCodeCol = 3, kNoteCol = 5, kStatusCol = 7;
}  // namespace

frmTranscriptionStatus::frmTranscriptionStatus(QWidget* parent) : ui::DialogForm(parent) {
    setObjectName(QStringLiteral("frmTranscriptionStatus"));
    setWindowTitle(QStringLiteral("Transcription Status"));
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint);
    Frame1 = new QGroupBox(this);
    MSHFlexAssess = new ui::FlexGrid(Frame1);
    MSHFlexAssess->setSelectionByRow(true);
    MSHFlexAssess->setMinimumSize(ui::twipsToPixels(11355), ui::twipsToPixels(5835));
    (new QVBoxLayout(Frame1))->addWidget(MSHFlexAssess);
    Image1 = new QLabel(this);
    const int icon = ui::twipsToPixels(480);
    Image1->setPixmap(
        QApplication::style()->standardIcon(QStyle::SP_MessageBoxInformation).pixmap(icon, icon));
    lblMessage = new QLabel(QStringLiteral("Double click the request to cancel/revoke."), this);
    cmdOption = {new QPushButton(QStringLiteral("&Revoke"), this),
                 new QPushButton(QStringLiteral("&Close"), this)};
    auto* bottom = new QHBoxLayout;
    bottom->addWidget(Image1);
    bottom->addWidget(lblMessage, 1);
    for (QPushButton* button : cmdOption) {
        button->setAutoDefault(false);
        button->setMinimumWidth(ui::twipsToPixels(1200));
        bottom->addWidget(button);
    }
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(Frame1, 1);
    layout->addLayout(bottom);
    for (int index = 0; index < cmdOption.size(); ++index)
        connect(cmdOption[index], &QPushButton::clicked, this, [this, index] { cmdOption_Click(index); });
    connect(MSHFlexAssess, &ui::FlexGrid::DblClick, this, [this] { MSHFlexAssess_DblClick(); });
}

void frmTranscriptionStatus::Form_Load() {
    Trapped([this] { loadList(); });
}

void frmTranscriptionStatus::reject() {
    cmdOption_Click(1);
}

QString frmTranscriptionStatus::admissionId() const {
    return ui::isLoaded<frmFinal>() ? ui::Trim(ui::forms().get<frmFinal>()->txtId->text()) : QString();
}

void frmTranscriptionStatus::layOutGrid() {
    MSHFlexAssess->setFormatString(
        QStringLiteral(" |<TRANSNUM|^PATIENT NAME |<CODE|<DESCRIPTION|<ASSESS #|<AMOUNT|<STATUS"));
    for (int col = 0; col < 8; ++col) MSHFlexAssess->setColWidth(col, kWidths[col]);
}

void frmTranscriptionStatus::loadList() {
    ui::FlexGrid& grid = *MSHFlexAssess;
    grid.Clear();
    grid.setCols(8);
    grid.setRows(2);
    layOutGrid();
    db::Recordset items =
        CurrentUser->sqlConnection().execute(medication::TranscriptionQueries::status(admissionId()));
    grid.bindRecordset(items);
    // The binding brings the result's own column names; the list keeps its titles.
    layOutGrid();
    // An empty result still leaves one blank row under the titles.
    const bool any = items.recordCount() > 0;
    grid.setEnabled(any);
    cmdOption[0]->setEnabled(any);
    items.close();
}

void frmTranscriptionStatus::MSHFlexAssess_DblClick() {
    Trapped([this] {
        ui::FlexGrid& grid = *MSHFlexAssess;
        const int row = grid.Row();
        if (row < 1 || row >= grid.Rows()) return;
        switch (medication::TranscriptionStateOf(grid.TextMatrix(row, kStatusCol))) {
            case TranscriptionState::Revocable:
                if (ui::MsgBox(QStringLiteral("Are you sure to revoke this transcription?"),
                               ui::vbYesNo | ui::vbQuestion, QStringLiteral("Confirmation")) != ui::vbYes)
                    return;
                db::executeAtomically(
                    CurrentUser->sqlConnection(),
                    medication::TranscriptionQueries::revoke(admissionId(), grid.TextMatrix(row, kCodeCol),
                                                             grid.TextMatrix(row, kNoteCol)));
                AfterSave(
                    QStringLiteral("The transcription was revoked but the list could not be read again"),
                    [this] { loadList(); });
                break;
            case TranscriptionState::Processed:
                ui::MsgBox(
                    QStringLiteral("Can't revoke this transcription. It is already been PROCESSED BY the "
                                   "PHARMACY."),
                    ui::vbExclamation, kNotification);
                break;
            case TranscriptionState::Revoked:
                ui::MsgBox(QStringLiteral("Can't revoke this transcription. It is already been REVOKED."),
                           ui::vbExclamation, kNotification);
                break;
        }
    });
}

void frmTranscriptionStatus::cmdOption_Click(int index) {
    if (index == 0)
        MSHFlexAssess_DblClick();
    else if (index == 1)
        ui::Unload(this);
}
