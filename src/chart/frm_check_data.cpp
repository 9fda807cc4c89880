/*
 * Lets the nurse complete an admission's diagnosis, chief complaint and diet. Form_Load fills the
 * boxes from the patient search object and the chart, and remembers the current diet with its id.
 * The diet is chosen through a search that sets the visible name and a hidden code together.
 * Saving writes to the database first, then copies the values into the chart's boxes and unloads
 * the dialog.
 */
#include "frm_check_data.h"

#include "chart_action_queries.h"
#include "chart_header_queries.h"
#include "frm_final.h"

#include "platform/db/atomically.h"
#include "platform/db/column_widths.h"
#include "platform/inhouse/current_user.h"
#include "platform/inhouse/patient_search.h"
#include "platform/inhouse/search_objects.h"
#include "platform/ui/free_text.h"
#include "platform/ui/key_filters.h"
#include "platform/ui/msgbox.h"
#include "platform/ui/units.h"
#include "platform/vb/vb.h"
#include "shared/errors.h"
#include "shared/globals.h"
#include "shared/hospital_query.h"

#include <QGroupBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTextEdit>
#include <QToolButton>
#include <QVBoxLayout>

namespace {

frmFinal* chartWindow() {
    return ui::forms().get<frmFinal>();
}

}  // namespace

frmCheckData::frmCheckData(QWidget* parent) : ui::DialogForm(parent) {
    setObjectName(QStringLiteral("frmCheckData"));
    setWindowTitle(QStringLiteral("Please Enter the Missing Information"));
    setWindowFlags(Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowTitleHint |
                   Qt::WindowCloseButtonHint);

    auto* entries = new QHBoxLayout;
    // The order of the captions fixes the indexes used everywhere else: txtEntry[0] is the
    // diagnosis and txtEntry[1] the complaint.
    for (const QString& caption :
         {QStringLiteral("Admitting Diagnosis"), QStringLiteral("Chief Complaints")}) {
        auto* frame = new QGroupBox(caption, this);
        auto* box = new QPlainTextEdit(frame);
        box->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
        // Otherwise Tab would be typed into the text instead of moving to the next box.
        box->setTabChangesFocus(true);
        auto* inside = new QVBoxLayout(frame);
        inside->addWidget(box);
        entries->addWidget(frame);
        fraEntry.append(frame);
        txtEntry.append(box);
    }
    // The limits are those of the database columns, so a text that fits the box also fits its
    // column.
    ui::limitLength(txtEntry[0], db::width::kAdmittingDiagnosis);
    ui::limitLength(txtEntry[1], db::width::kChiefComplaint);

    fraDiet = new QGroupBox(QStringLiteral("Diet Name"), this);
    // The first box is the diet name the nurse sees. The second stays hidden and holds the code of
    // the diet picked in the search; empty means that none was picked.
    txtDiet = {new QLineEdit(fraDiet), new QLineEdit(fraDiet)};
    txtDiet[1]->setReadOnly(true);
    txtDiet[1]->hide();
    ui::upperCaseKeys(txtDiet[0]);
    txtDiet[0]->installEventFilter(this);
    cmdDiet = new QToolButton(fraDiet);
    cmdDiet->setText(QStringLiteral("..."));
    cmdDiet->setToolTip(QStringLiteral("Search Diet"));
    auto* diet = new QHBoxLayout(fraDiet);
    diet->addWidget(txtDiet[0], 1);
    diet->addWidget(cmdDiet);

    // The position is what cmdOption_Click receives, so Save has to stay first.
    const QStringList captions{QStringLiteral("&Save"), QStringLiteral("&Close")};
    auto* buttons = new QVBoxLayout;
    for (int i = 0; i < captions.size(); ++i) {
        auto* button = new QPushButton(captions[i], this);
        // In a QDialog, Enter in a line edit would otherwise press one of these buttons, while in
        // the diet box it should start the search.
        button->setAutoDefault(false);
        button->setMinimumSize(ui::twipsToPixels(1100), ui::twipsToPixels(450));
        connect(button, &QPushButton::clicked, this, [this, i] { cmdOption_Click(i); });
        buttons->addWidget(button);
        cmdOption.append(button);
    }
    buttons->addStretch();
    auto* bottom = new QHBoxLayout;
    bottom->addWidget(fraDiet, 1);

    auto* left = new QVBoxLayout;
    left->addLayout(entries, 1);
    left->addLayout(bottom);
    auto* layout = new QHBoxLayout(this);
    layout->addLayout(left, 1);
    layout->addLayout(buttons);
    resize(ui::twipsToPixels(7410), ui::twipsToPixels(3165));

    connect(cmdDiet, &QToolButton::clicked, this, [this] { cmdDiet_Click(); });
    ui::dropApostropheKeys(this);
    ui::freeTextBoxes(this);
}

void frmCheckData::Form_Load() {
    Trapped([&] {
        frmFinal* chart = chartWindow();
        // The admission is refreshed only when the chart reports false here; either way its
        // history is read from the same object below.
        if (!chart->PointPatientSearchAtChart()) PatientSearch->Admission.Refresh();
        txtEntry[0]->setPlainText(PatientSearch->Admission.History.AdmittingDiagnosis);
        txtEntry[1]->setPlainText(PatientSearch->Admission.History.ChiefComplaint);
        // Kept apart from the box, which the nurse can overtype, so that save can fall back on the
        // diet shown at loading.
        currentDiet_ = chart->txtAdiet->text();
        txtDiet[0]->setText(currentDiet_);
        db::Recordset diet = hospital_query::Ask(chart_header::dietQuery(chart->txtId->text()));
        // No row leaves the id empty, and Nz covers a row whose DietID is Null.
        currentDietID_ = diet.eof() ? QString() : ui::Nz(diet[QStringLiteral("DietID")]);
    });
}

bool frmCheckData::eventFilter(QObject* watched, QEvent* event) {
    if (watched == txtDiet[0] && event->type() == QEvent::KeyPress &&
        ui::isEnterKey(static_cast<QKeyEvent*>(event)->key())) {
        txtDiet_KeyPress(0, 13);
        // The key counts as handled and goes no further, neither to the line edit nor to the
        // dialog.
        return true;
    }
    return ui::DialogForm::eventFilter(watched, event);
}

void frmCheckData::txtDiet_KeyPress(int index, int keyAscii) {
    if (index == 0 && keyAscii == 13) cmdDiet_Click();
}

void frmCheckData::cmdDiet_Click() {
    Trapped([&] {
        // The typed text is the search term. When the search returns false, both diet boxes stay
        // as they were.
        if (!CodeSearch->SearchListing(txtDiet[0]->text(), inhouse::kDietListing)) return;
        txtDiet[0]->setText(CodeSearch->DietRecord.Diet);
        // The code has to be set along with the name, since save takes a filled code box as the
        // sign that a diet was picked.
        txtDiet[1]->setText(CodeSearch->DietRecord.ResultCode);
    });
}

void frmCheckData::cmdOption_Click(int index) {
    if (index == 0)
        save();
    else
        ui::Unload(this);
}

void frmCheckData::save() {
    if (txtDiet[0]->text().isEmpty()) {
        ui::MsgBox(QStringLiteral("Can't Save a Blank Diet."), ui::vbExclamation, QStringLiteral("Message"));
        return;
    }
    frmFinal* chart = chartWindow();
    // Without a search the admission keeps the diet it has.
    const bool searched = !txtDiet[1]->text().isEmpty();
    // Id and name are chosen by the same test, so they stay a pair. If the chart shows SOFT and
    // the nurse types LIQUID without searching, SOFT and its id are saved and LIQUID is dropped.
    const QString dietID = searched ? txtDiet[1]->text() : currentDietID_;
    const QString diet = searched ? txtDiet[0]->text() : currentDiet_;
    const QString diagnosis = txtEntry[0]->toPlainText();
    const QString complaint = txtEntry[1]->toPlainText();
    // A failure is told by the trap; the dialog stays open with what the nurse typed.
    Trapped([&] {
        // The order matters: when the update throws, the lines after it are skipped, so the
        // chart's boxes never show values that were not stored.
        db::Connection& connection = CurrentUser->sqlConnection();
        db::atomically(connection, [&] {
            connection.execute(
                chart_actions::updatePatientHistoryCall(chart->txtId->text(), dietID, diagnosis, complaint));
        });
        chart->txtADMDiagnosis->setText(diagnosis);
        // The chart shows the diagnosis in two boxes, and both have to follow the change.
        chart->txtDiagnosis->setPlainText(diagnosis);
        chart->txtChiefComplaints->setText(complaint);
        chart->txtAdiet->setText(diet);
        // Comes last, after a successful save only; the values used above are local copies and do
        // not depend on the dialog's boxes.
        ui::Unload(this);
    });
}

void frmCheckData::reject() {
    // QDialog's own reject would only hide the dialog with the typed text still in it. Escape thus
    // ends the same way as the Close button, without saving.
    ui::Unload(this);
}
