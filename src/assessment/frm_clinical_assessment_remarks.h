// frmClinicalAssessmentRemarks, "Remarks and Lab Specimen": the nurse's
// remarks on one clinical assessment line and, for a laboratory exam, its
// specimen; the answers go to the line's hidden columns and the slip.
#pragma once

#include "platform/ui/form.h"

#include <QVector>

class QFrame;
class QGroupBox;
class QLabel;
class QPlainTextEdit;
class QPushButton;

namespace ui {
class FlexGrid;
}

// The dialog's answers: the remarks ("" for none) and the specimen code ("0"
// when the exam has no specimen, "" when none was determined).
inline QString ClinicalRemarks;
inline QString ClinicalSpecimenCode;

class frmClinicalAssessmentRemarks : public ui::DialogForm {
    Q_OBJECT
public:
    explicit frmClinicalAssessmentRemarks(QWidget* parent = nullptr);

    // Set by the opener before the showing.
    static QString ExamID;
    static QString DeptID;
    static constexpr int kRemarksLimit = 100;

    QGroupBox* fraSpecimen;
    QVector<QLabel*> lblSpecimen;  // (0) "Specimen", (1) the chosen specimen, (2) "Remarks"
    QPushButton* cmdSpecimen;
    QPlainTextEdit* txtRemarks;
    QFrame* Picture1;  // the specimen list
    QLabel* lblHeading;
    ui::FlexGrid* mshflexSpecimen;
    QPushButton* cmdOption;  // "&Ok"

    void Form_Load() override;
    void cmdSpecimen_Click();
    void mshflexSpecimen_Click();
    void cmdOption_Click();

protected:
    // Escape leaves as the close box does: the dialog unloads, so the next
    // line's showing loads afresh and nothing typed here reaches it.
    void reject() override;

private:
    void layOutSpecimenList();
    QString specimenID_;
};
