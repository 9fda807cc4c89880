// The "&Laboratory" sub-tab of the chart's results: the admission's
// laboratory results coloured by section, the result viewer per exam or per
// charge slip, the same results in tabular form, and an exam's graph.
#pragma once

#include <QString>
#include <QVector>
#include <QWidget>

class QLabel;
class QPushButton;

namespace inhouse {
class clsLaboratoryTabularFormat;
}

namespace ui {
class FlexGrid;
}

namespace chart {

class ResultsPage;

class LaboratoryResultsPage : public QWidget {
public:
    LaboratoryResultsPage(ResultsPage& results, QWidget* parent);

    QLabel* lblHead9;
    ui::FlexGrid* mshflexLab;
    ui::FlexGrid* mshflexLabTabular;
    QVector<QPushButton*> cmdLabView;  // (0) per exam, (1) per charge slip
    QPushButton* cmdTabular;
    QVector<QPushButton*> cmdExitResultL;  // (0) Exit, (1) Refresh

    void Get_LabResults();
    void mshflexLab_Click();
    void cmdLabView_Click(int index);
    void cmdTabular_Click();
    void mshflexLabTabular_Click();
    void cmdExitResultL_Click(int index);

    // The reference (charge slip) of the row clicked last; kept across loads.
    const QString& chosenReference() const { return chosenReference_; }

    // The one tabular form of the program, made on first use.
    static inhouse::clsLaboratoryTabularFormat& TabularFormat();

private:
    void colourBySection();

    ResultsPage& results_;
    QString chosenReference_;
};

}  // namespace chart
