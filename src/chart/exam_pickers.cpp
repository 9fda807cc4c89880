/*
 * Builds the department exam pickers from one shared base class; a macro supplies each one's name,
 * caption, kind and hidden box. A picker keeps no orders itself: clicks on its list and its
 * closing are passed to frmFinal. Closing only hides the window, so its ticks survive until it is
 * unloaded, and each way of closing it runs through cmdClose_Click.
 */
#include "exam_pickers.h"

#include "frm_final.h"
#include "tabs/page_widgets.h"

#include "platform/ui/check_list.h"
#include "platform/ui/units.h"

#include <QCloseEvent>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

ExamPicker::ExamPicker(const QString& name, const QString& caption, const ExamPickerKind& kind,
                       const QString& boxName)
    : kind_(kind) {
    setObjectName(name);
    setWindowTitle(caption);
    // The chart:: prefix is needed, because the member examList() would otherwise be found first.
    list_ = chart::examList(this, kind.listName);
    list_->setMinimumSize(ui::twipsToPixels(8400), ui::twipsToPixels(5000));
    connect(list_, &ui::CheckList::Click, this, [this] { lstList_Click(); });
    hidden_ = new QLineEdit(this);
    hidden_->setObjectName(boxName);
    hidden_->hide();
    cmdClose = new QPushButton(QStringLiteral("&Close"), this);
    connect(cmdClose, &QPushButton::clicked, this, [this] { cmdClose_Click(); });
    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(cmdClose);
    auto* page = new QVBoxLayout(this);
    page->addWidget(list_);
    page->addLayout(buttons);
}

void ExamPicker::lstList_Click() {
    ui::forms().get<frmFinal>()->pickerLineClicked(*this);
}

void ExamPicker::cmdClose_Click() {
    // The chart is told before the window hides, with the picker itself as argument, so it can
    // tell which department is being closed.
    ui::forms().get<frmFinal>()->closePicker(*this);
    hide();
}

void ExamPicker::showEvent(QShowEvent* event) {
    // Focus is set on every showing, not once in the constructor, because the same window is
    // hidden and shown again.
    ui::DialogForm::showEvent(event);
    if (kind_.focusOnClose)
        cmdClose->setFocus();
    else
        list_->setFocus();
}

void ExamPicker::closeEvent(QCloseEvent* event) {
    // A real unload has to get through to the base class. Any other close is ignored as an event
    // and handled as a press of Close, which keeps the window loaded.
    if (isUnloading()) {
        ui::DialogForm::closeEvent(event);
        return;
    }
    event->ignore();
    cmdClose_Click();
}

// QDialog calls this for Escape, and its own version would hide the picker without telling the
// chart.
void ExamPicker::reject() {
    cmdClose_Click();
}

namespace {

// The two fixed true values are priced and statAsked. A picker that differs in either, as frmAudio
// does, has to spell out its whole ExamPickerKind.
ExamPickerKind kindOf(const char* code, const char* list, bool focusOnClose = false) {
    return {QString::fromLatin1(code), QString::fromLatin1(list), true, true, focusOnClose};
}

}  // namespace

// Turns the class and box names into object names, so renaming either also changes the name the
// widget carries. The base constructor has finished before the class's own list and box members
// are set from it. A braced Kind needs parentheses around it, or the preprocessor splits it at its
// commas.
#define WARD_EXAM_PICKER_CTOR(Class, Caption, Kind, Box) \
    Class::Class()                                       \
        : ExamPicker(QStringLiteral(#Class), QStringLiteral(Caption), Kind, QStringLiteral(#Box)) {}

WARD_EXAM_PICKER_CTOR(frmPTFile, "PTExaminations", kindOf("PT", "lstListPT", true), txtPtDept)
WARD_EXAM_PICKER_CTOR(frmCTfile, "CT Scan Examinations", kindOf("CT", "lstListCT"), txtCtdept)
WARD_EXAM_PICKER_CTOR(frmNuclear, "Nuclear Medicine Examinations", kindOf("NU", "lstListNuclear"), txtNUDept)
WARD_EXAM_PICKER_CTOR(frmNeuRoExams, "Neurology Examinations", kindOf("NE", "lstListNeuro"), txtNEDept)
WARD_EXAM_PICKER_CTOR(frmHeart, "Heart Station Examinations", kindOf("HS", "lstListHS"), txtHSDept)
WARD_EXAM_PICKER_CTOR(frmAudio, "Audiometry Examinations",
                      (ExamPickerKind{QStringLiteral("AU"), QStringLiteral("lstListAudio"), false, false,
                                      true}),
                      txtAUDept)
WARD_EXAM_PICKER_CTOR(frmRTfile, "Pulmonary Examinations", kindOf("PA", "lstListRTS"), txtRTdept)

ExamPicker* PickerOfDepartment(const QString& code) {
    // The match is exact, so "pt" finds nothing. Callers have to be ready for nullptr, and asking
    // for a known code may load its window.
    if (code == QLatin1String("PT")) return ui::forms().get<frmPTFile>();
    if (code == QLatin1String("CT")) return ui::forms().get<frmCTfile>();
    if (code == QLatin1String("NU")) return ui::forms().get<frmNuclear>();
    if (code == QLatin1String("NE")) return ui::forms().get<frmNeuRoExams>();
    if (code == QLatin1String("HS")) return ui::forms().get<frmHeart>();
    if (code == QLatin1String("AU")) return ui::forms().get<frmAudio>();
    if (code == QLatin1String("PA")) return ui::forms().get<frmRTfile>();
    return nullptr;
}
