// frmAssessmentEntry, "ASSESSMENT ENTRY": priced assessment slips for a
// walk-in patient known only by the name typed, saved under a "C…Q" number
// with the slip printed at once, listed, re-printed and revoked.
#pragma once

#include "assessment_form.h"

class QLabel;

class frmAssessmentEntry : public assessment::AssessmentForm {
    Q_OBJECT
public:
    explicit frmAssessmentEntry(QWidget* parent = nullptr);

    static constexpr int kColumns = 9;
    static constexpr int kDepartmentLabels = 9;

    QLabel* lblInfo;
    QLineEdit* txtName;
    QVector<QLabel*> lblDepartment;

    // The station's departments on the labels, then the window shown
    // (the right is the opener's, OpenWalkInAssessment).
    void openWalkIn();
    void Form_Load() override;
    void mshflexList_Click() override;
    bool Check_DeptCode(const QString& code) const;
    // Upper-cases the name; Enter on a name moves on to the lines.
    void txtName_Return();

protected:
    Texts texts() const override;
    int listColumns() const override { return 12; }
    QVector<int> listWidths() const override;
    QString statusQuery() const override;
    assessment::AssessmentProcedures procedures() const override;
    assessment::AssessmentSeries series() const override;
    int wrapColumn() const override;
    bool completeRow(int row) const override;
    bool readyToSave() override;
    bool mayWrite() override;
    assessment::AssessmentHeader header() const override;
    QString revokeAdmission() const override;
    SlipPrinting printsSlip() override { return {true, {}}; }
    bool listsAfterSave() const override { return false; }
    void printSlip(const QString& number, const assessment::AssessmentHeader& header,
                   const QString& remarks) override;
    void reprint() override;
    LineWords lineWords() const override;
    QString stockPrice(const QString& code) const override;
    QString stockARCode(const QString& department) const override;

    bool enterDepartment(int row) override;
    bool enterItem(int row) override;

private:
    bool enterQuantity(int row) override;
    bool enterUnitPrice(int row) override;
};
