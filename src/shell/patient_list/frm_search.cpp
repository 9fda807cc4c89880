// The patient list's handlers: the search, the selection of a patient and
// the opening of the chart.
#include "shell/patient_list/frm_search.h"

#include "chart/frm_final.h"
#include "platform/db/lock_wait.h"
#include "platform/db/sql_text.h"
#include "platform/inhouse/current_user.h"
#include "platform/inhouse/helper_objects.h"
#include "platform/inhouse/patient_search.h"
#include "platform/ui/flex_grid.h"
#include "platform/ui/msgbox.h"
#include "platform/ui/units.h"
#include "shared/globals.h"
#include "shared/patient_selection.h"
#include "shared/reload_flags.h"
#include "shared/selected_patient.h"
#include "shell/mdi_or_menu.h"
#include "shell/patient_list/mdi_child.h"
#include "shell/patient_list/patient_list_rows.h"
#include "shell/patient_list/room_transfer_confirmation.h"

#include <QEvent>
#include <QItemSelectionModel>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QRadioButton>
#include <QWidget>
#include <optional>
#include <utility>

using namespace patient_list;

namespace {

bool chartOnScreen() {
    return ui::isLoaded<frmFinal>() && ui::forms().get<frmFinal>()->isVisible();
}

constexpr int kLinkTabs[] = {frmFinal::kSendRequests, frmFinal::kResults, frmFinal::kClinicalSummary};

}  // namespace

void frmSearch::connectHandlers() {
    for (int i = 0; i < optSearchType.size(); ++i)
        connect(optSearchType[i], &QRadioButton::clicked, this, [this, i] { optSearchType_Click(i); });
    for (int i = 0; i < txtSearch.size(); ++i) {
        connect(txtSearch[i], &QLineEdit::textChanged, this, [this, i] { txtSearch_Change(i); });
        txtSearch[i]->installEventFilter(this);
    }
    connect(Command1, &QPushButton::clicked, this, &frmSearch::Command1_Click);
    connect(Command2, &QPushButton::clicked, this, &frmSearch::Command2_Click);
    connect(mshflexList, &ui::FlexGrid::EnterCell, this, &frmSearch::mshflexList_EnterCell);
    connect(mshflexList, &ui::FlexGrid::Click, this, &frmSearch::mshflexList_Click);
    // A double-click on the blank space below the rows chooses nobody.
    connect(mshflexList, &ui::FlexGrid::DblClick, this, [this] {
        if (mshflexList->MouseRow() >= 1) mshflexList_DblClick();
    });
    connect(mshflexList, &ui::FlexGrid::KeyPress, this, &frmSearch::mshflexList_KeyPress);
    connect(mshflexList, &ui::FlexGrid::RightClick, this, &frmSearch::mshflexList_RightClick);
}

void frmSearch::Form_Load() {
    SelectedPatient.InfoRow = 0;
    lblLegend[1]->hide();
    for (QLabel* link : lblProcedures) link->setEnabled(false);
    layoutList();
    mshflexList->setEnabled(false);
    Command1_Click();
}

void frmSearch::Form_Unload(int& cancel) {
    (void)cancel;
    PatientSelection::instance().setStage(PatientSelection::Stage::Closed);
}

void frmSearch::Command1_Click() {
    Trapped([this] { search(); });
}

void frmSearch::Command2_Click() {
    Trapped([this] { search(); });
}

void frmSearch::search() {
    SelectedPatient.PatientHospNum.clear();
    SelectedPatient.PatientIdNum.clear();
    Load_PatientList();
    SelectedPatient.InfoRow = 1;
    PatientSelection::instance().setStage(PatientSelection::Stage::Listed);
}

void frmSearch::layoutList() {
    LayOut(*mshflexList);
}

void frmSearch::Load_PatientList() {
    // A list writes nothing: a lock held elsewhere only keeps it from being read now.
    const db::AtStage reading(db::ActionStage::Reading);
    SelectedPatient.PatientHospNum.clear();
    SelectedPatient.PatientIdNum.clear();
    lblRecNum->clear();
    mshflexList->setEnabled(true);
    mshflexList->setRedraw(false);
    // Laying out, filling and colouring reach the view as one reset.
    std::optional<ui::FlexGridModel::Batch> filling(std::in_place, mshflexList->grid());
    layoutList();
    SelectedPatient.PatientType = QStringLiteral("I");

    const QString kind = optSearchType[1]->isChecked() ? QStringLiteral("A") : QStringLiteral("C");
    db::Connection& connection = CurrentUser->sqlConnection();
    connection.setCursorLocation(db::CursorLocation::Client);
    db::Recordset patients =
        connection.execute(QStringLiteral("STATION..sp_Get_NIRA_PatientList %1,%2,%3,%4")
                               .arg(db::quote(kind), db::quote(txtSearch[0]->text()),
                                    db::quote(txtSearch[1]->text()), db::quote(txtSearch[2]->text())));
    if (patients.recordCount() == 0) {
        patients.close();
        mshflexList->setRows(2);
        mshflexList->setEnabled(false);
    } else {
        // The headings become the list's column names; the widths stay. The
        // list takes the rows as read (the recordset is closed by it).
        mshflexList->bindRecordset(std::move(patients));
        if (mshflexList->Rows() < 2) mshflexList->setRows(2);
        if (mshflexList->Rows() > 2 || !mshflexList->TextMatrix(1, kHospNum).trimmed().isEmpty()) {
            mshflexList->setEnabled(true);
            ColourRows(*mshflexList);
            mshflexList->setRow(1);
            filling.reset();
            // A window still loading counts as visible, as its grid is not hidden.
            if (!mshflexList->isHidden()) {
                // Focus would bring the list in front of a chart a link has just opened.
                if (!chartOnScreen()) mshflexList->setFocus();
                mshflexList_EnterCell();
            }
        } else {
            mshflexList->setRows(2);
            mshflexList->setEnabled(false);
        }
    }
    filling.reset();
    mshflexList->setRedraw(true);
    if (mdiOrMenu* main = mdiOrMenu::instance(); main != nullptr && main->ProgressBar1 != nullptr)
        main->ProgressBar1->hide();
}

void frmSearch::mshflexList_EnterCell() {
    const int row = mshflexList->Row();
    if (row < 1) return;
    SelectedPatient.PatientHospNum = mshflexList->TextMatrix(row, kHospNum);
    SelectedPatient.PatientIdNum = mshflexList->TextMatrix(row, kIdNum);
    SelectedPatient.PatientRow = qint16(row);
    SelectedPatient.InfoRow = qint16(row);
    // Moving to another patient leaves the details of the last click behind;
    // the menus that need only the current row stay with it.
    if (SelectedPatient.PatientIdNum != detailsIdNum_) forgetPatient();

    mshflexList->setCol(kHospNum);
    // The whole row shows as chosen, not only its first cell.
    mshflexList->selectionModel()->select(mshflexList->grid().index(row - 1, kHospNum),
                                          QItemSelectionModel::ClearAndSelect | QItemSelectionModel::Rows);
    const QColor text = mshflexList->CellForeColor(row, kHospNum);
    if (text == kBilledText || text == kCashBasisText || text == ui::vbColor(ui::vbWindowText)) {
        QPalette colours = mshflexList->palette();
        colours.setColor(QPalette::HighlightedText, text);
        colours.setColor(QPalette::Inactive, QPalette::HighlightedText, text);
        mshflexList->setPalette(colours);
    }
    if (IsCashBasis(mshflexList->TextMatrix(row, kCashBasis))) {
        lblLegend[1]->setText(CashBasisNote(mshflexList->TextMatrix(row, kCashBasisNote)));
        lblLegend[1]->show();
    } else {
        lblLegend[1]->hide();
        lblLegend[1]->clear();
    }
    lblRecNum->setText(RecordLabel(row, mshflexList->Rows() - 1));
}

void frmSearch::mshflexList_Click() {
    Trapped([this] {
        // The patient's details are read, nothing written: a lock held
        // elsewhere only keeps them from being read now.
        const db::AtStage reading(db::ActionStage::Reading);
        const int row = mshflexList->Row();
        if (!mshflexList->isEnabled() || row < 1) return;
        for (QLabel* link : lblProcedures) link->setEnabled(true);
        SelectedPatient.PatientHospNum = mshflexList->TextMatrix(row, kHospNum);
        SelectedPatient.PatientIdNum = mshflexList->TextMatrix(row, kIdNum);
        SelectedPatient.PatientRow = qint16(row);
        SelectedPatient.InfoRow = qint16(row);
        forgetPatient();
        PatientSelection::instance().setStage(PatientSelection::Stage::Row);

        const QString hospNum = SelectedPatient.PatientHospNum.trimmed();
        if (PatientSearch->ValidatePatient(hospNum)) {
            const inhouse::PatientMasterRecord& master = PatientSearch->PatientMaster;
            SelectedPatient.PatientFullName = master.Lastname.trimmed() + QStringLiteral(" ,") +
                                              master.FirstName.trimmed() + QLatin1Char(' ') +
                                              master.MiddleName.trimmed();
            SelectedPatient.PatientAddress = master.Address.CompleteAddress;
        }
        if (!PatientSearch->ValidateAdmission(SelectedPatient.PatientIdNum)) {
            // The accepted hospital number keeps its name; only the admission stays empty.
            ui::MsgBox(QStringLiteral("No records found."), ui::vbInformation,
                       QStringLiteral("Notification"));
            return;
        }
        const inhouse::clsAdmission& admission = PatientSearch->Admission;
        SelectedPatient.RoomClassID = admission.Room.RoomClassID;
        SelectedPatient.RoomID = admission.Room.RoomID;
        SelectedPatient.RoomRate = db::Value(admission.Room.RoomRate).toString();
        SelectedPatient.setAdmissionDates(admission.AdmissionDate, admission.DischargeDate);
        const QString account = admission.Account.AccountNumber.trimmed();
        SelectedPatient.AccountNumber = account.isEmpty() ? hospNum : account;
        SelectedPatient.AccountCompany = SelectedPatient.AccountNumber.trimmed() == hospNum
                                             ? QStringLiteral("PERSONAL")
                                             : admission.Account.Company;
        detailsIdNum_ = SelectedPatient.PatientIdNum;
        PatientSelection::instance().setStage(PatientSelection::Stage::Details,
                                              Check_MaintainedRoom(SelectedPatient.PatientIdNum));
    });
}

void frmSearch::forgetPatient() {
    SelectedPatient.clearPerson();
    SelectedPatient.clearAdmission();
    detailsIdNum_.clear();
    // After a search nobody is chosen until a click; after a click the row stays chosen.
    PatientSelection& selection = PatientSelection::instance();
    if (selection.stage() == PatientSelection::Stage::Details ||
        selection.stage() == PatientSelection::Stage::Row)
        selection.setStage(PatientSelection::Stage::Row);
}

void frmSearch::mshflexList_DblClick() {
    Trapped([this] {
        if (!mshflexList->isEnabled() || SelectedPatient.PatientRow < 1 ||
            SelectedPatient.PatientRow >= mshflexList->Rows())
            return;
        RequestChartReload(true);
        if (Confirm_RoomTransfer()) {
            Form_Load();
            return;
        }
        openChart(SelectedPatient.PatientRow, frmFinal::kSendRequests);
    });
}

void frmSearch::mshflexList_KeyPress(int keyAscii) {
    if (keyAscii != 13) return;
    mshflexList_Click();
    mshflexList_DblClick();
}

void frmSearch::mshflexList_RightClick(const QPoint& globalPos) {
    // The menu concerns the row under the pointer: it is chosen as a click chooses it.
    const int row = mshflexList->MouseRow();
    if (mshflexList->isEnabled() && row >= 1 && row < mshflexList->Rows()) {
        if (row != mshflexList->Row()) {
            mshflexList->setRow(row);
            mshflexList_EnterCell();
        }
        mshflexList_Click();
    }
    if (mdiOrMenu* main = mdiOrMenu::instance(); main != nullptr && main->mnuInquiry != nullptr)
        main->mnuInquiry->popup(globalPos);
}

bool frmSearch::Confirm_RoomTransfer() {
    return ConfirmRoomTransfer(SelectedPatient.PatientHospNum, SelectedPatient.PatientIdNum);
}

void frmSearch::lblProcedures_Click(int index) {
    if (!lblProcedures[index]->isEnabled()) return;
    // A link only opens the chart and lists the patients again: one read, so
    // a lock held elsewhere is told once, as could not be read now.
    const db::OneRead reading;
    Trapped([this, index] {
        RequestChartReload(false);
        openChart(mshflexList->Row(), kLinkTabs[index]);
    });
    Command1_Click();
}

void frmSearch::openChart(int row, int tab) {
    const QString hospNum = mshflexList->TextMatrix(row, kHospNum);
    const QString idNum = mshflexList->TextMatrix(row, kIdNum);
    // A chart shows only the admission it is handed: with nobody listed there is none.
    if (!mshflexList->isEnabled() || idNum.trimmed().isEmpty()) return;
    // The chart's load, its tab and its header are one read of the nurse's.
    const db::OneRead opening;
    frmFinal* chart = ui::forms().get<frmFinal>();
    connect(chart, &frmFinal::backToPatientList, this, &frmSearch::ChartClosed, Qt::UniqueConnection);
    chart->OpenAdmission(hospNum, idNum, tab);
}

void frmSearch::ChartClosed() {
    for (QLabel* link : lblProcedures) link->setEnabled(false);
    mshflexList->setFocus();
}

void frmSearch::optSearchType_Click(int index) {
    (void)index;
    SelectedPatient.PatientHospNum.clear();
    SelectedPatient.PatientIdNum.clear();
    lblRecNum->clear();
    Form_Load();
    txtSearch[0]->setFocus();
}

void frmSearch::txtSearch_Change(int index) {
    Command1->setEnabled(!txtSearch[index]->text().isEmpty());
}

void frmSearch::txtSearch_GotFocus(int index) {
    // One criterion at a time.
    for (int other = 0; other < txtSearch.size(); ++other)
        if (other != index) txtSearch[other]->clear();
}

void frmSearch::txtSearch_KeyPress(int index, int keyAscii) {
    (void)index;
    if (keyAscii == 13) Command1_Click();
}

bool frmSearch::eventFilter(QObject* watched, QEvent* event) {
    const int link = lblProcedures.indexOf(qobject_cast<QLabel*>(watched));
    if (link >= 0) {
        if (event->type() == QEvent::MouseButtonRelease) lblProcedures_Click(link);
        if (event->type() == QEvent::Enter || event->type() == QEvent::Leave) {
            // Only the link under the pointer is underlined.
            for (int i = 0; i < lblProcedures.size(); ++i) {
                QFont font = lblProcedures[i]->font();
                font.setUnderline(i == link && event->type() == QEvent::Enter);
                lblProcedures[i]->setFont(font);
            }
        }
        return false;
    }
    const int box = txtSearch.indexOf(qobject_cast<QLineEdit*>(watched));
    if (box < 0) return ui::Form::eventFilter(watched, event);
    if (event->type() == QEvent::FocusIn) txtSearch_GotFocus(box);
    if (event->type() != QEvent::KeyPress) return false;
    auto* key = static_cast<QKeyEvent*>(event);
    if (key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter) {
        txtSearch_KeyPress(box, 13);
        return true;
    }
    if (box != 0 || key->text().size() != 1 || !key->text().at(0).isPrint()) return false;
    // The last name takes no digits and only capitals.
    static const inhouse::KeyPress standIn;
    const inhouse::KeyPress& keys = KeyHelper != nullptr ? *KeyHelper : standIn;
    const int typed = key->text().at(0).unicode();
    if (keys.IsNumber(typed)) return true;
    const QChar upper(keys.AllUppers(typed));
    if (upper == key->text().at(0)) return false;
    txtSearch[0]->insert(QString(upper));
    return true;
}

frmSearch* ShowPatientList() {
    frmSearch* list = ui::forms().get<frmSearch>();
    shell::ShowAsChild(list);
    return list;
}
