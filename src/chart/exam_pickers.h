// The seven department exam pickers the chart's other-departments list opens:
// each one sorted check-box list of its department's exams, which the
// chart's orders reset clears and fills, a hidden box naming the department
// line that opened it, and "&Close". They stay loaded and hidden between
// openings, with their ticks, until the send unloads them. A tick puts the
// exam into the chart's orders grid, an untick takes it out; the chart does
// both (frm_final_pickers.cpp).
#pragma once

#include "platform/ui/form.h"

class QLineEdit;
class QPushButton;

namespace ui {
class CheckList;
}

// What differs between the seven.
struct ExamPickerKind {
    QString code;      // the department code of its lines
    QString listName;  // the LIST column of its rows
    bool priced = true;
    bool statAsked = true;  // the audiometry rows go without a STAT mark
    bool focusOnClose = false;
};

class ExamPicker : public ui::DialogForm {
    Q_OBJECT
public:
    ui::CheckList* examList() const { return list_; }
    QLineEdit* hiddenBox() const { return hidden_; }
    const ExamPickerKind& kind() const { return kind_; }
    QPushButton* cmdClose = nullptr;

    void lstList_Click();
    // Unticks the department line that opened the picker, then hides it.
    void cmdClose_Click();

protected:
    ExamPicker(const QString& name, const QString& caption, const ExamPickerKind& kind,
               const QString& boxName);
    void showEvent(QShowEvent* event) override;
    // The title bar's close box and Escape leave the way Close does, so the
    // department line never stays ticked behind a closed picker.
    void closeEvent(QCloseEvent* event) override;
    void reject() override;

private:
    ExamPickerKind kind_;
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

// The picker of a department code ("PT", "CT", "NU", "NE", "HS", "AU", "PA"),
// loaded on first use; nullptr for any other code.
ExamPicker* PickerOfDepartment(const QString& code);
