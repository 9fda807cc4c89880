#include "frm_transcription.h"

#include "frm_transcription_status.h"

#include "chart/frm_final.h"
#include "platform/inhouse/patient_search.h"
#include "platform/ui/flex_grid.h"
#include "platform/ui/free_text.h"
#include "platform/ui/modal.h"
#include "platform/ui/msgbox.h"
#include "platform/ui/units.h"
#include "platform/vb/vb.h"
#include "shared/errors.h"
#include "shared/globals.h"

#include <QFontMetrics>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QVBoxLayout>
#include <utility>

namespace {
const QString kNotification = QStringLiteral("Notification");
// The grid as designed; its column widths are shares of it.
constexpr int kGridWidth = 8295;
constexpr int kGridHeight = 2820;

int allUppers(int keyAscii) {
    return QChar(keyAscii).toUpper().unicode();
}
}  // namespace

ui::EntryGridConfig frmTranscription::gridConfig() {
    ui::EntryGridConfig config;
    config.formatString =
        QStringLiteral("<# |<Code |<Item Description    |<Dosage |<Quantity|<Amount |<Remarks    |");
    config.cols = 9;
    config.maxLength = {0, 5, 35, 8, 3, 3, 30, 0};
    config.numeric = {false, false, false, false, true, true, false, false};
    config.exempt = {0, 0, 5, 0, 0, 0};
    config.consultedExempt = 6;
    config.hints = {
        {1, QStringLiteral("Type Item Code or first 4 letters of Item Name then Press <Enter>.")},
        {3, QStringLiteral("Type Dosage Code or first letters of Dosage Name then Press <Enter>.")},
        {4, QStringLiteral("Type Quantity to request then Press <Enter>.")},
        {6, QStringLiteral("Type Addition Remarks and then Press <Enter>.")}};
    config.requiredColumns = {1, 3, 4, 5};
    config.itemColumn = 2;
    config.openWithoutItem = {1, 2};
    config.valueColumns = {4};
    config.lastColumn = 6;
    config.leaveLimit = 7;
    config.enterAddRowBelow = 7;
    // End goes no further than Remarks and stays there.
    config.endLimit = 6;
    config.dropApostrophes = false;
    config.freeRowMarker = true;
    config.focusAfterDelete = true;
    config.allUppers = allUppers;
    return config;
}

frmTranscription::frmTranscription(QWidget* parent) : ui::DialogForm(parent) {
    setObjectName(QStringLiteral("frmTranscription"));
    setWindowTitle(QStringLiteral("PHARMACY TRANSCRIPTION NOTES"));
    layOut();
    ui::freeTextBoxes(this);
}

void frmTranscription::layOut() {
    setFont(QFont(QStringLiteral("Arial"), 8));
    frame3 = new QGroupBox(this);
    auto* header = new QGridLayout(frame3);
    header->setContentsMargins(6, 4, 6, 4);
    header->setVerticalSpacing(2);
    const auto box = [this, header](const char* caption, int row, int col) {
        auto* field = new QLineEdit(frame3);
        field->setReadOnly(true);
        header->addWidget(new QLabel(QString::fromUtf8(caption), frame3), row, col * 2);
        header->addWidget(field, row, col * 2 + 1);
        return field;
    };
    txtPatient = box("Patient Name", 0, 0);
    txtId = box("Admission #", 0, 1);
    txtPno = box("Hospital #", 0, 2);
    txtDoctor1 = box("Admitting Dr.", 1, 0);
    txtDateAdmitted = box("ADM Date", 1, 1);
    txtAccount = box("Account #", 1, 2);
    txtDoctor2 = box("Attending Dr.", 2, 0);
    txtRoom = box("Room #", 2, 1);
    txtAssessment = box("Assessment #", 2, 2);
    txtDiagnosis = box("Diagnosis", 3, 0);
    txtDiagnosis->setFont(QFont(QStringLiteral("Arial"), 7));
    txtStatus = box("Status", 3, 1);
    txtStatus->setReadOnly(false);
    auto* sexAge = new QHBoxLayout;
    txtSex = new QLineEdit(frame3);
    txtAge = new QLineEdit(frame3);
    for (QLineEdit* field : {txtSex, txtAge}) field->setReadOnly(true);
    sexAge->addWidget(txtSex);
    sexAge->addWidget(new QLabel(QStringLiteral("Age"), frame3));
    sexAge->addWidget(txtAge);
    header->addWidget(new QLabel(QStringLiteral("Sex"), frame3), 3, 4);
    header->addLayout(sexAge, 3, 5);
    // The names and the diagnosis take the room; numbers and dates need less.
    header->setColumnStretch(1, 3);
    header->setColumnStretch(3, 2);
    header->setColumnStretch(5, 2);

    ui::EntryGridConfig config = gridConfig();
    config.enterWork = [this](ui::EntryGrid&, int row, int col) {
        bool accepted = false;
        Trapped([&] { accepted = enterColumn(row, col); });
        return accepted;
    };
    entry = new ui::EntryGridView(config, this);
    entry->setFixedSize(ui::twipsToPixels(kGridWidth), ui::twipsToPixels(kGridHeight));
    mshflexEntry = entry->mshflexEntry;
    txtEntry = entry->txtEntry;

    fraMessage = new QGroupBox(QStringLiteral("Instructions"), this);
    lblMessage = new QLabel(fraMessage);
    lblMessage->setFont(QFont(QStringLiteral("Arial"), 9, QFont::Bold));
    lblMessage->setWordWrap(true);
    (new QVBoxLayout(fraMessage))->addWidget(lblMessage);
    entry->setMessageLabel(lblMessage);

    cmdMedOption = {new QPushButton(QStringLiteral("&Save"), this),
                    new QPushButton(QStringLiteral("&Close"), this),
                    new QPushButton(QStringLiteral("&Delete"), this)};
    cmdListTranscription = new QPushButton(QStringLiteral("List of Pending Transcription Notes"), this);
    fraOrders = new QGroupBox(QStringLiteral("Orders"), this);
    txtOrders = new QPlainTextEdit(fraOrders);
    txtOrders->setEnabled(false);
    txtOrders->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    (new QVBoxLayout(fraOrders))->addWidget(txtOrders);

    auto* buttons = new QVBoxLayout;
    for (const int index : {2, 0, 1}) {
        cmdMedOption[index]->setAutoDefault(false);
        buttons->addWidget(cmdMedOption[index]);
    }
    buttons->addWidget(fraOrders, 1);
    auto* left = new QVBoxLayout;
    left->addWidget(entry);
    auto* below = new QHBoxLayout;
    below->addWidget(fraMessage, 1);
    below->addWidget(cmdListTranscription, 0, Qt::AlignBottom);
    cmdListTranscription->setAutoDefault(false);
    left->addLayout(below);
    auto* body = new QHBoxLayout;
    body->addLayout(left);
    body->addLayout(buttons, 1);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(frame3);
    layout->addLayout(body, 1);
    resize(ui::twipsToPixels(11370), ui::twipsToPixels(5460));

    for (int index = 0; index < cmdMedOption.size(); ++index)
        connect(cmdMedOption[index], &QPushButton::clicked, this,
                [this, index] { cmdMedOption_Click(index); });
    connect(cmdListTranscription, &QPushButton::clicked, this, [this] { cmdListTranscription_Click(); });
}

void frmTranscription::Form_Load() {
    copyChartHeader();
    entry->Load();
    mshflexEntry->setTextMatrix(1, 0, QStringLiteral(" 1"));
    sizeColumns();
    lblMessage->setText(QStringLiteral("Type Item Code or first 4 letters of Item Name then Press <Enter>."));
}

void frmTranscription::copyChartHeader() {
    if (!ui::isLoaded<frmFinal>()) return;
    frmFinal& chart = *ui::forms().get<frmFinal>();
    const std::pair<QLineEdit*, QLineEdit*> copies[] = {
        {txtPatient, chart.txtPatient}, {txtDoctor1, chart.txtDoctor1},
        {txtDoctor2, chart.txtDoctor2}, {txtPno, chart.txtPno},
        {txtId, chart.txtId},           {txtDateAdmitted, chart.txtDateAdmitted},
        {txtRoom, chart.txtRoom},       {txtStatus, chart.txtStatus},
        {txtSex, chart.txtSex},         {txtAge, chart.txtAge}};
    for (const auto& [mine, chartBox] : copies) mine->setText(chartBox->text());
    txtDiagnosis->setText(chart.txtADMDiagnosis->text());
    // The shared patient object follows the patient list; the account is the chart's.
    Trapped([&chart, this] {
        if (chart.PointPatientSearchAtChart())
            txtAccount->setText(PatientSearch->Admission.Account.AccountNumber);
    });
}

void frmTranscription::sizeColumns() {
    ui::FlexGrid& cells = *mshflexEntry;
    const int quantity = kGridWidth / 11;
    // The width the Dosage title takes in the grid's font, as the header format gives it.
    const int dosageTitle =
        ui::pixelsToTwips(QFontMetrics(cells.font()).horizontalAdvance(QStringLiteral("Dosage ")) + 8);
    const int number = dosageTitle / 3 + 50;
    const int code = number + 500;
    const int widths[] = {number, code, code * 4, number + 500, quantity, 1, quantity * 2 + 500, 1, 1};
    for (int col = 0; col < 9; ++col) cells.setColWidth(col, widths[col]);
}

void frmTranscription::reject() {
    cmdMedOption_Click(1);
}

void frmTranscription::cmdListTranscription_Click() {
    Trapped([] { ui::showModal(*ui::forms().get<frmTranscriptionStatus>()); });
}

void frmTranscription::cmdMedOption_Click(int index) {
    try {
        switch (index) {
            case 0:
                saveNote();
                break;
            case 1:
                ui::Unload(this);
                break;
            case 2:
                deleteCurrentRow();
                break;
            default:
                break;
        }
    } catch (const std::exception& error) {
        // A failed save is rolled back by now, so the box never stands over an open transaction.
        Show_Error(error);
    }
}

void frmTranscription::Form_KeyDown(int keyCode) {
    grid().Form_KeyDown(keyCode);
}

void frmTranscription::typeIntoBox(const QString& text) {
    grid().setBoxText(text);
}

void frmTranscription::txtEntry_KeyDown(int keyCode) {
    grid().txtEntry_KeyDown(keyCode);
}

void frmTranscription::deleteCurrentRow() {
    ui::EntryGrid& engine = grid();
    ui::FlexGrid& cells = *mshflexEntry;
    const int row = cells.Row();
    if (!engine.QualifiedRow(row)) {
        ui::MsgBox(QStringLiteral("Row cannot be deleted because there are no entries yet."),
                   ui::vbInformation, kNotification);
        return;
    }
    if (ui::MsgBox(QStringLiteral("Are you sure to delete the request?"), ui::vbYesNo | ui::vbQuestion,
                   QStringLiteral("Confirmation")) == ui::vbYes) {
        if (cells.Rows() - 1 > 1) {
            cells.RemoveItem(row);
            --engine.RowCounter;
            engine.showInBox(cells.TextMatrix(cells.Row(), cells.Col()));
        } else {
            engine.showInBox(QString());
            for (int col = 1; col <= 8; ++col) cells.setTextMatrix(row, col, QString());
        }
    }
    for (int data = 1; data < cells.Rows(); ++data) cells.setTextMatrix(data, 0, QString::number(data));
}

void frmTranscription::tell(const QString& text, int icon) {
    ui::MsgBox(text, icon, kNotification);
}
