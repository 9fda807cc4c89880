// frmCashAssessment, "Cash Assessment Entry": the chart's cash-basis patient
// gets priced assessment lines instead of charges to the account; the nurse
// saves them under one "SU" number and prints the slip the patient pays at
// the cashier, and sees, re-prints and revokes the admission's assessments.
#pragma once

#include "chart_assessment_form.h"

class frmCashAssessment : public assessment::ChartAssessmentForm {
    Q_OBJECT
public:
    explicit frmCashAssessment(QWidget* parent = nullptr);

    static constexpr int kColumns = 15;

    void Form_Load() override;
    void mshflexList_Click() override;

protected:
    Texts texts() const override;
    int listColumns() const override { return 12; }
    QVector<int> listWidths() const override;
    QString statusQuery() const override;
    assessment::AssessmentProcedures procedures() const override;
    assessment::AssessmentSeries series() const override;
    int wrapColumn() const override;
    bool completeRow(int row) const override;
    bool mayWrite() override;
    void reprint() override;
    LineWords lineWords() const override;
    QString stockPrice(const QString& code) const override;
    QString stockARCode(const QString& department) const override;

    bool enterDepartment(int row) override;
    bool enterItem(int row) override;

private:
    bool enterService(int row);
    bool enterQuantity(int row) override;
    // The stat or holiday surcharge asked after a quantity; a PSI line's own amount is the base.
    void askStat(int row, std::optional<db::Decimal> psiAmount);
    void askStatAgain(int row) override { askStat(row, std::nullopt); }
    // Lines priced at 0 are refused while prices are hidden.
    bool acceptPrice(int row);
};
