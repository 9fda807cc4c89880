// The seven department exam pickers the chart's other-departments list opens:
// each one sorted check-box list of its department's exams, which the
// chart's orders reset clears and fills, a hidden box naming the department
// line that opened it, and "&Close". They stay loaded and hidden between
// openings, with their ticks, until the send unloads them.
#pragma once

#include "platform/ui/form.h"

class QLineEdit;
class QPushButton;

namespace ui {
class CheckList;
}

class ExamPicker : public ui::DialogForm {
    Q_OBJECT
public:
    ui::CheckList* examList() const { return list_; }
    QLineEdit* hiddenBox() const { return hidden_; }
    QPushButton* cmdClose = nullptr;

protected:
    ExamPicker(const QString& name, const QString& caption, const QString& listName, const QString& boxName);

private:
    ui::CheckList* list_ = nullptr;
    QLineEdit* hidden_ = nullptr;
};

#define WARD_EXAM_PICKER(Class, List, Box)      \
    class Class : public ExamPicker {           \
    public:                                     \
        Class();                                \
        ui::CheckList* const List = examList(); \
        QLineEdit* const Box = hiddenBox();     \
    };

WARD_EXAM_PICKER(frmPTFile, lstListPT, txtPtDept)
WARD_EXAM_PICKER(frmCTfile, lstListCT, txtCtdept)
WARD_EXAM_PICKER(frmNuclear, lstListNuclear, txtNUDept)
WARD_EXAM_PICKER(frmNeuRoExams, lstListNeuro, txtNEDept)
WARD_EXAM_PICKER(frmHeart, lstListHS, txtHSDept)
WARD_EXAM_PICKER(frmAudio, lstListAudio, txtAUDept)
WARD_EXAM_PICKER(frmRTfile, lstListRTS, txtRTdept)

#undef WARD_EXAM_PICKER
