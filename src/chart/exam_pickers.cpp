#include "exam_pickers.h"

#include "tabs/page_widgets.h"

#include "platform/ui/check_list.h"
#include "platform/ui/units.h"

#include <QHBoxLayout>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

ExamPicker::ExamPicker(const QString& name, const QString& caption, const QString& listName,
                       const QString& boxName) {
    setObjectName(name);
    setWindowTitle(caption);
    list_ = chart::examList(this, listName);
    list_->setMinimumSize(ui::twipsToPixels(8400), ui::twipsToPixels(5000));
    hidden_ = new QLineEdit(this);
    hidden_->setObjectName(boxName);
    hidden_->hide();
    cmdClose = new QPushButton(QStringLiteral("&Close"), this);
    connect(cmdClose, &QPushButton::clicked, this, [this] { hide(); });
    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(cmdClose);
    auto* page = new QVBoxLayout(this);
    page->addWidget(list_);
    page->addLayout(buttons);
}

#define WARD_EXAM_PICKER_CTOR(Class, Caption, List, Box)                                     \
    Class::Class()                                                                           \
        : ExamPicker(QStringLiteral(#Class), QStringLiteral(Caption), QStringLiteral(#List), \
                     QStringLiteral(#Box)) {}

WARD_EXAM_PICKER_CTOR(frmPTFile, "PTExaminations", lstListPT, txtPtDept)
WARD_EXAM_PICKER_CTOR(frmCTfile, "CT Scan Examinations", lstListCT, txtCtdept)
WARD_EXAM_PICKER_CTOR(frmNuclear, "Nuclear Medicine Examinations", lstListNuclear, txtNUDept)
WARD_EXAM_PICKER_CTOR(frmNeuRoExams, "Neurology Examinations", lstListNeuro, txtNEDept)
WARD_EXAM_PICKER_CTOR(frmHeart, "Heart Station Examinations", lstListHS, txtHSDept)
WARD_EXAM_PICKER_CTOR(frmAudio, "Audiometry Examinations", lstListAudio, txtAUDept)
WARD_EXAM_PICKER_CTOR(frmRTfile, "Pulmonary Examinations", lstListRTS, txtRTdept)
