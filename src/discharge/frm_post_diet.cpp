#include "frm_post_diet.h"

#include "box_events.h"
#include "chart_boxes.h"
#include "post_diet_queries.h"

#include "chart/frm_final.h"
#include "platform/db/atomically.h"
#include "platform/db/column_widths.h"
#include "platform/db/connection.h"
#include "platform/inhouse/code_search_kinds.h"
#include "platform/inhouse/current_user.h"
#include "platform/inhouse/search_objects.h"
#include "platform/ui/free_text.h"
#include "platform/ui/key_filters.h"
#include "platform/ui/modal.h"
#include "platform/ui/msgbox.h"
#include "platform/ui/units.h"
#include "platform/vb/vb.h"
#include "shared/dialogs/transaction_validation.h"
#include "shared/globals.h"

#include <QCheckBox>
#include <QFocusEvent>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTextCursor>

using namespace discharge;

frmPostDiet::frmPostDiet(QWidget* parent) : ui::DialogForm(parent) {
    setObjectName(QStringLiteral("frmPostDiet"));
    setWindowTitle(QStringLiteral("Post New Diet"));
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint);

    txtOldDiet = new QLineEdit(this);
    txtOldDiet->setReadOnly(true);
    txtOldDiet->setFocusPolicy(Qt::ClickFocus);  // the nurse starts at the new diet
    txtNewDiet = new QLineEdit(this);
    ui::upperCaseKeys(txtNewDiet);
    txtNewDiet->installEventFilter(this);
    cmdSearchDiet = new QPushButton(QStringLiteral("..."), this);
    cmdSearchDiet->setAutoDefault(false);
    cmdSearchDiet->setFixedWidth(ui::twipsToPixels(400));
    connect(cmdSearchDiet, &QPushButton::clicked, this, &frmPostDiet::cmdSearchDiet_Click);
    txtRemarks = new QPlainTextEdit(this);
    txtRemarks->setTabChangesFocus(true);
    txtRemarks->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    txtRemarks->setMinimumHeight(ui::twipsToPixels(1200));
    ui::limitLength(txtRemarks, db::width::kDietRemarks);
    txtRemarks->installEventFilter(this);
    connect(txtRemarks, &QPlainTextEdit::textChanged, this, &frmPostDiet::separateFromFilledRemarks);
    chkExtraMeal = new QCheckBox(QStringLiteral("Extra Meal"), this);
    txtDietCode = new QLineEdit(this);
    txtDietCode->setReadOnly(true);
    txtDietCode->setVisible(false);
    Command1 = ButtonArray(this, {QStringLiteral("Save New diet"), QStringLiteral("Cancel")},
                           [this](int index) { Command1_Click(index); });

    auto* grid = new QGridLayout(this);
    grid->addWidget(new QLabel(QStringLiteral("Old Diet"), this), 0, 0);
    grid->addWidget(txtOldDiet, 0, 1, 1, 2);
    grid->addWidget(new QLabel(QStringLiteral("New Diet"), this), 1, 0);
    grid->addWidget(txtNewDiet, 1, 1);
    grid->addWidget(cmdSearchDiet, 1, 2);
    grid->addWidget(new QLabel(QStringLiteral("Remarks"), this), 2, 0, Qt::AlignTop);
    grid->addWidget(txtRemarks, 2, 1, 1, 2);
    grid->addWidget(chkExtraMeal, 3, 1);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(Command1[0]);
    buttons->addWidget(Command1[1]);
    grid->addLayout(buttons, 4, 0, 1, 3);
    grid->setColumnStretch(1, 1);
    setTabOrder(txtNewDiet, cmdSearchDiet);
    setTabOrder(cmdSearchDiet, txtRemarks);
    setTabOrder(txtRemarks, chkExtraMeal);
    setTabOrder(chkExtraMeal, Command1[0]);
    setTabOrder(Command1[0], Command1[1]);
    resize(ui::twipsToPixels(6600), ui::twipsToPixels(3600));
    ui::dropApostropheKeys(this);
    ui::freeTextBoxes(this);
}

void frmPostDiet::Form_Load() {
    Trapped([this] {
        txtOldDiet->setText(ChartText(&frmFinal::txtAdiet));
        Load_CurrentDiet(ui::Trim(ChartText(&frmFinal::txtId)));
        txtNewDiet->clear();
    });
}

bool frmPostDiet::Load_CurrentDiet(const QString& idNum) {
    const db::Recordset rs = CurrentUser->sqlConnection().execute(CurrentDietSql(idNum));
    if (rs.eof()) {
        txtDietCode->clear();
        fillRemarks(QString());
        return false;
    }
    txtDietCode->setText(ui::Nz(rs[QStringLiteral("DietID")]));
    fillRemarks(ui::Nz(rs[QStringLiteral("DietRemarks")]));
    return true;
}

void frmPostDiet::searchDiet(const QString& text) {
    if (!CodeSearch->SearchListing(text, inhouse::kDietListing)) return;
    txtNewDiet->setText(CodeSearch->DietRecord.Diet);
    txtDietCode->setText(CodeSearch->DietRecord.ResultCode);
    fillRemarks(CodeSearch->DietRecord.Remarks);
}

void frmPostDiet::fillRemarks(const QString& text) {
    remarksUntouched_ = false;
    txtRemarks->setPlainText(text);
    filledRemarks_ = txtRemarks->toPlainText();
    remarksUntouched_ = true;
}

// The remarks a diet brings are kept, and what the nurse adds at their end
// reads as a word of its own: the first letter or digit added to them comes
// after a blank ("NO FRIED FOOD low salt", not "NO FRIED FOODlow salt").
// Typed or pasted alike; once she has edited the box it is left as she makes it.
void frmPostDiet::separateFromFilledRemarks() {
    if (!remarksUntouched_) return;
    const QString text = txtRemarks->toPlainText();
    if (text == filledRemarks_) return;  // nothing came in (cut at the box's limit)
    remarksUntouched_ = false;
    // Added at their end: the caret stands after what came in, and the remarks before it.
    const qsizetype end = filledRemarks_.size();
    const bool atTheEnd = txtRemarks->textCursor().position() == text.size() && text.size() > end &&
                          text.startsWith(filledRemarks_);
    if (!atTheEnd || end == 0 || filledRemarks_.back().isSpace() || !text.at(end).isLetterOrNumber()) return;
    QTextCursor at(txtRemarks->document());
    at.setPosition(int(end));
    at.insertText(QStringLiteral(" "));
}

void frmPostDiet::cmdSearchDiet_Click() {
    TrappedRead([this] { searchDiet(QString()); });
}

void frmPostDiet::txtNewDiet_Validate() {
    TrappedRead([this] { searchDiet(txtNewDiet->text()); });
}

// Enter in the new diet, and leaving it for another box of the window, ask
// the diet list; leaving it for Cancel or the search button does not.
bool frmPostDiet::eventFilter(QObject* watched, QEvent* event) {
    // Tabbed into, the remarks take what is typed after them, not before.
    if (watched == txtRemarks && event->type() == QEvent::FocusIn) {
        const Qt::FocusReason reason = static_cast<QFocusEvent*>(event)->reason();
        if (reason == Qt::TabFocusReason || reason == Qt::BacktabFocusReason)
            txtRemarks->moveCursor(QTextCursor::End);
    }
    if (watched == txtNewDiet && IsEnterPress(event)) {
        txtNewDiet_Validate();
        return true;
    }
    if (watched == txtNewDiet && LeftForAnotherBox(event, this, {Command1[1], cmdSearchDiet}))
        txtNewDiet_Validate();
    return ui::DialogForm::eventFilter(watched, event);
}

void frmPostDiet::Command1_Click(int index) {
    if (index == 1) {
        ui::Unload(this);
        return;
    }
    save();
}

void frmPostDiet::save() {
    try {
        if (txtDietCode->text().isEmpty()) {
            searchDiet(QString());
            return;
        }
        ExtraMealFlag = chkExtraMeal->isChecked() ? QStringLiteral("Y") : QString();
        ui::showModal(*ui::forms().get<frmTransaction_UserValidation>());
        if (ui::Trim(ValidatedUserID).isEmpty()) return;
        db::Connection& connection = CurrentUser->sqlConnection();
        Get_ServerDate();
        DietOrder order;
        order.idNum = ChartText(&frmFinal::txtId);
        order.hospNum = ChartText(&frmFinal::txtPno);
        order.dietCode = txtDietCode->text();
        order.serverDateTime = ui::Format(ServerDate, QStringLiteral("mm/dd/yyyy hh:mm:ss AM/PM"));
        order.remarks = txtRemarks->toPlainText();
        order.userName = ValidatedUserName;
        order.extraMeal = ExtraMealFlag;
        db::atomically(connection, [&] { connection.execute(AppendDietSql(order)); });
    } catch (const std::exception& error) {
        ui::MsgBox(QStringLiteral("Error While Saving New Diet  ") + ErrorDescription(error));
        return;
    }
    SetChartText(&frmFinal::txtAdiet, txtNewDiet->text());
    ui::MsgBox(QStringLiteral("Successfully updated patient's diet."), ui::vbInformation,
               QStringLiteral("Notification"));
    ui::Unload(this);
}
