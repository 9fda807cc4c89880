// The two assessment windows the chart opens for its admission, the cash
// assessment and the clinical departments' one: the patient's header, the
// departments the chart hands over, the CDF button, and the line entry's
// steps both share (a stock item, a doctor, a service, an oxygen line, a
// typed price or total), each in its window's words.
#pragma once

#include "assessment_form.h"

#include "charges/charge_slip_print.h"
#include "charges/chart_header.h"

#include <optional>

class QTreeWidget;

namespace chart {
struct WindowHandOver;
}

namespace assessment {

class ChartAssessmentForm : public AssessmentForm, public charges::ChartHeader {
    Q_OBJECT
public:
    QTreeWidget* lvwDepartments;
    QPushButton* cmdCDF;

    // What the chart hands over, then the window shown.
    void openFromChart(const chart::WindowHandOver& handOver);
    bool Check_DeptCode(const QString& code) const;
    void cmdCDF_Click();
    void Form_Activate();

protected:
    ChartAssessmentForm(const QString& objectName, int cols, const std::map<int, QString>& hints,
                        const QString& listCaption, QWidget* parent);
    bool event(QEvent* event) override;

    // A doctor priced as the station's charges price one: the class rate, or the fee picked.
    bool lookUpDoctor(int row);
    // The lines' PSI oxygen: the dialog, the price by the readings; the amount, or nullopt
    // when the line took no readings.
    std::optional<db::Decimal> takePsiReadings(int row, int computationType,
                                               bool emptyQuantityWithoutReading);
    bool enterUnitPrice(int row) override;
    bool enterAmount(int row) override;
    // The stat question asked again for a line priced anew, in the window's own way.
    virtual void askStatAgain(int row) = 0;
    // Columns 1 to the last emptied and the box back on the department.
    void discardLine(int row);
    // The rate class of the window's own admission.
    QString rateClass() const;

    // The clinical window's CDF button stays as designed: disabled.
    virtual bool showsCdf() const { return true; }
    AssessmentHeader header() const override;
    QString revokeAdmission() const override;
    // The patient, the room and the membership saved are the chart's header's.
    bool readyToSave() override;
    charges::ChargeSlipPatient slipPatient() const;
    // The slip after a save, when the hospital prints slips.
    SlipPrinting printsSlip() override;
    void printSlip(const QString& number, const AssessmentHeader& header, const QString& remarks) override;
    void reprintWithRemarks(const QString& remarksOfNumber);
    // The admission's values the chart held when it opened the window.
    QString company_;

private:
    void layOutChartParts();
};

}  // namespace assessment
