// frmRemarks, "Remarks Entry": every exam order passes through it before its
// row joins the chart's orders grid. It asks routine or STAT, the remarks,
// the laboratory specimen, the morning pick-up and (x-ray) the portable
// machine, and hands them back in the exam remarks results
// (shared/exam_order_results.h); on Enter it also writes the chart
// patient's transplant and dialysis status back.
//
// Opening it: set DeptID (and ExamID for a laboratory exam), touch the window
// as the opener needs, then ShowModal(). There is no cancel: Enter is the way out.
#pragma once

#include "platform/db/column_widths.h"
#include "platform/ui/form.h"

#include <QVector>

class QCheckBox;
class QComboBox;
class QDateTimeEdit;
class QFrame;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;
class QRadioButton;
class QToolButton;

namespace ui {
class FlexGrid;
}

class frmRemarks : public ui::DialogForm {
    Q_OBJECT
public:
    explicit frmRemarks(QWidget* parent = nullptr);

    // The window's two properties; set before it loads, read by its load and
    // activation, emptied by Enter.
    static QString DeptID;
    static QString ExamID;

    QLabel* lblExam;
    QVector<QRadioButton*> Option1;  // (0) Routine, (1) Stat
    QCheckBox* chkAMPickUp;
    QGroupBox* fraSpecimen;
    QVector<QLabel*> lblSpecimen;  // (0) title, (1) the chosen specimen
    QToolButton* cmdSpecimen;
    QGroupBox* fraPT;
    QLineEdit* txtPhysiatrist;
    QToolButton* cmdPhysiatrist;
    QDateTimeEdit* dtpReffered;
    QDateTimeEdit* dtpOrdered;
    QVector<QRadioButton*> optHanded;  // (0) Left, (1) Right
    QCheckBox* chkPortable;
    QLabel* lblRemarks;
    QPlainTextEdit* txtRemarks;
    QLabel* lblTransplant;
    QComboBox* cboTransplant;
    QLabel* lblDialysis;
    QComboBox* cboDialysis;
    QPushButton* Command1;  // "Enter"
    QFrame* Picture1;       // the specimen list
    QLabel* lblHeading;
    ui::FlexGrid* mshflexSpecimen;
    QLabel* lblDept;
    QLabel* lblLBExamID;

    void Form_Load() override;
    void Form_Activate();
    // Activation, then the modal window; returns when Enter unloaded it.
    void ShowModal();

    void cmdSpecimen_Click();
    void mshflexSpecimen_Click();
    void chkAMPickUp_Click();
    void cmdPhysiatrist_Click();
    void txtPhysiatrist_Validate(bool& cancel);
    void Command1_Click();

    static constexpr int kRemarksLimit = db::width::kRequestRemarks;

protected:
    void reject() override {}  // no close box and no Esc: Enter is the way out
    bool eventFilter(QObject* watched, QEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;

private:
    void buildSpecimenList();
    void keepStatUnderByPass();
    void resetSpecimenGrid();
    void layOut();
    bool searchPhysiatrist(const QString& text);

    QString physiatristCode_;
};
