/*
 * Looks up one patient's examinations in one department and shows the interpretation of the row
 * clicked. ShowExamInquiry puts the kind in the global InquiryType before it asks for the window,
 * because Form_Load takes no argument and reads both the kind and the hospital number from
 * globals. One table gives the caption and the procedure, so both know the same kinds. The grid is
 * filled by a single read at load, and a click then takes its text from the grid without another
 * query.
 */
#include "results/frm_xray.h"

#include "chart/tabs/result_lists.h"
#include "platform/db/recordset.h"
#include "platform/db/sql_text.h"
#include "platform/inhouse/current_user.h"
#include "platform/ui/flex_grid.h"
#include "platform/ui/modal.h"
#include "platform/ui/units.h"
#include "shared/errors.h"
#include "shared/globals.h"
#include "shared/selected_patient.h"

#include <QGroupBox>
#include <QHBoxLayout>
#include <QPushButton>
#include <QTextEdit>
#include <QVBoxLayout>

namespace results {

namespace {

// A further department needs one more row in the table below; the caption and the procedure are
// both found through it.
struct InquiryKind {
    const char* type;
    const char* caption;
    const char* procedure;
};

// In the order the load compares them.
constexpr InquiryKind kKinds[] = {{"XR", "Xray Examination Inquiry", "Nurse_GetXray"},
                                  {"US", "Ultrasound Examination Inquiry", "Nurse_GetUltra"},
                                  {"CT", "Ct-Scan Examination Inquiry", "Nurse_GetCT"}};

// The comparison is exact, so "xr" or an empty string gives null, which both callers turn into an
// empty string. The pointer leads into the static table and must not be freed.
const InquiryKind* kindOf(const QString& inquiryType) {
    for (const InquiryKind& kind : kKinds)
        if (inquiryType == QLatin1String(kind.type)) return &kind;
    return nullptr;
}

// Column 0 is the fixed 1-twip column; the interpretation is the eighth field.
const std::vector<int> kExtraTwips{1000, 3000, 2000, 2000, 1500, 1500, 1500, 1500};
constexpr int kInterpretationColumn = 8;

QFont frameFont() {
    QFont font(QStringLiteral("Arial"));
    font.setPointSizeF(9.75);
    font.setBold(true);
    return font;
}

}  // namespace

// For "XR" the result is Nurse_GetXray, a space and the quoted number. The number becomes part of
// the SQL text, so it has to pass through db::quote.
QString InquiryProcedure(const QString& inquiryType, const QString& hospNum) {
    const InquiryKind* kind = kindOf(inquiryType);
    if (kind == nullptr) return {};
    // The procedures run in the connection's own database, as the departments keep them.
    return QString::fromLatin1(kind->procedure) + QLatin1Char(' ') + db::quote(hospNum);
}

QString InquiryCaption(const QString& inquiryType) {
    const InquiryKind* kind = kindOf(inquiryType);
    return kind == nullptr ? QString() : QString::fromLatin1(kind->caption);
}

void ShowExamInquiry(const QString& inquiryType) {
    // Set before the window is fetched and titled: Form_Load chooses its procedure from this
    // global and would otherwise list the kind of the previous opening.
    InquiryType = inquiryType;
    frmXray* window = ui::forms().get<frmXray>();
    window->setWindowTitle(InquiryCaption(inquiryType));
    ui::showModal(*window);
    // Escape only hides it: unloaded either way, so the next opening loads anew.
    if (ui::isLoaded<frmXray>()) ui::Unload(window);
}

}  // namespace results

frmXray::frmXray(QWidget* parent) : ui::DialogForm(parent) {
    setObjectName(QStringLiteral("frmXray"));
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint |
                   Qt::MSWindowsFixedSizeDialogHint);
    setFont(QFont(QStringLiteral("Arial"), 9));
    setFixedSize(ui::twipsToPixels(11370), ui::twipsToPixels(6870));

    const auto frame = [this](const char* name, const char* title) {
        auto* box = new QGroupBox(QString::fromLatin1(title), this);
        box->setObjectName(QString::fromLatin1(name));
        // Child widgets inherit a group box's font, so the grid and the text box each set the
        // form's own font again to avoid this bold one.
        box->setFont(results::frameFont());
        box->setStyleSheet(QStringLiteral("QGroupBox { color: palette(highlight); }"));
        return box;
    };
    fraXrayList = frame("fraXrayList", "List of Examinations with Results");
    mshflexXray = new ui::FlexGrid(fraXrayList);
    mshflexXray->setObjectName(QStringLiteral("mshflexXray"));
    mshflexXray->setFont(font());
    mshflexXray->setSelectionByRow(true);
    (new QVBoxLayout(fraXrayList))->addWidget(mshflexXray);

    fraXray = frame("fraXray", "INTERPRETATIONS");
    txtXrayInterp = new QTextEdit(fraXray);
    txtXrayInterp->setObjectName(QStringLiteral("txtXrayInterp"));
    txtXrayInterp->setReadOnly(true);
    txtXrayInterp->setFont(font());
    txtXrayInterp->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    // Background and text colour are taken from the tooltip pair together, so the text stays
    // readable under any colour scheme.
    QPalette tip = txtXrayInterp->palette();
    tip.setColor(QPalette::Base, tip.color(QPalette::ToolTipBase));
    tip.setColor(QPalette::Text, tip.color(QPalette::ToolTipText));
    txtXrayInterp->setPalette(tip);
    (new QVBoxLayout(fraXray))->addWidget(txtXrayInterp);

    cmdOption = {new QPushButton(QStringLiteral("&Print"), this),
                 new QPushButton(QStringLiteral("&Exit"), this)};
    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    for (int index : {0, 1}) {
        cmdOption[index]->setObjectName(QStringLiteral("cmdOption(%1)").arg(index));
        cmdOption[index]->setMinimumWidth(ui::twipsToPixels(1300));
        // The index is captured by value because the loop variable is gone when a click arrives.
        connect(cmdOption[index], &QPushButton::clicked, this, [this, index] { cmdOption_Click(index); });
        buttons->addWidget(cmdOption[index]);
    }
    cmdOption[0]->hide();  // nothing offers a print of the inquiry

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(fraXrayList, 3);
    layout->addWidget(fraXray, 2);
    layout->addLayout(buttons);
    connect(mshflexXray, &ui::FlexGrid::Click, this, [this] { Trapped([this] { mshflexXray_Click(); }); });
}

void frmXray::Form_Load() {
    cmdOption[0]->setEnabled(false);
    // Laid out before anything can return or fail, so an unknown kind still opens with a prepared
    // grid.
    chart::layOutResultList(*mshflexXray, QString(), results::kExtraTwips);
    const QString procedure = results::InquiryProcedure(InquiryType, SelectedPatient.PatientHospNum);
    if (procedure.isEmpty()) return;
    // A failed read leaves the prepared, empty list and says why.
    Trapped([&] {
        db::Recordset examinations = CurrentUser->sqlConnection().execute(procedure);
        mshflexXray->bindRecordset(examinations);
        examinations.close();
    });
}

void frmXray::mshflexXray_Click() {
    // Rows() counts the heading row: 1 means nothing is listed, 2 means one examination.
    if (mshflexXray->Rows() <= 1) return;
    // Set as plain text, so a "<" in an interpretation such as "<5 mm" is shown and not taken for
    // markup.
    txtXrayInterp->setPlainText(mshflexXray->TextMatrix(mshflexXray->Row(), results::kInterpretationColumn));
    cmdOption[0]->setEnabled(true);
}

void frmXray::cmdOption_Click(int index) {
    // Unloading here makes the isLoaded test in ShowExamInquiry false, so the window is not
    // unloaded twice.
    if (index == 1) ui::Unload(this);
}
