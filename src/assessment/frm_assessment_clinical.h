// frmAssessmentClinical, "Assessment Entry For Clinical Department": the
// clinical departments' examinations, services, medicines, supplies and
// oxygen for the chart's patient, saved as one "SU" slip with the nurse's
// remarks and laboratory specimens, printed, re-printed and revoked line by line.
#pragma once

#include "chart_assessment_form.h"

namespace inhouse {
struct CodeRates;
class clsCodeSearch;
}  // namespace inhouse

class frmAssessmentClinical : public assessment::ChartAssessmentForm {
    Q_OBJECT
public:
    explicit frmAssessmentClinical(QWidget* parent = nullptr);

    static constexpr int kColumns = 17;

    void Form_Load() override;
    void mshflexList_Click() override;

    // The examination the code search left in a department's record.
    struct ChosenExam {
        const inhouse::CodeRates& rates;
        QString code;
        QString description;
    };
    struct ExamSearch {
        const char* department;
        int kind;
        ChosenExam (*chosen)(const inhouse::clsCodeSearch&);
    };

protected:
    Texts texts() const override;
    int listColumns() const override { return 13; }
    QVector<int> listWidths() const override;
    QString statusQuery() const override;
    assessment::AssessmentProcedures procedures() const override;
    assessment::AssessmentSeries series() const override;
    int wrapColumn() const override;
    bool completeRow(int row) const override;
    bool mayWrite() override;
    bool remarksAndSpecimen() const override { return true; }
    bool showsCdf() const override { return false; }
    void reprint() override;
    LineWords lineWords() const override;
    QString stockPrice(const QString& code) const override;
    QString stockARCode(const QString&) const override { return QString(); }

    bool enterDepartment(int row) override;
    bool enterItem(int row) override;

private:
    // A department's own examination, or its medicine or supply; nullopt: nothing was picked.
    std::optional<bool> lookUpByDepartment(int row, const QString& department);
    bool lookUpExam(int row, const ExamSearch& search);
    bool lookUpMedicine(int row, const QString& department);
    // The remarks and specimen of a department's line, then the zero-price check.
    bool closeDepartmentLine(int row, bool quantityOne);
    bool zeroPriceCheck(int row);
    bool enterQuantity(int row) override;
    void askStat(int row, bool psiLine);
    void askStatAgain(int row) override { askStat(row, false); }
};
