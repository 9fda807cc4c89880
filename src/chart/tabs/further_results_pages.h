// The "Rehab. Medicine", "Nuclear", "Pulmonary" and "Neurology" sub-tabs of
// the chart's results: each lists the admission's exams of its department;
// a click shows the row's details, or on the neurology page readies the
// exam's report.
#pragma once

#include <QString>
#include <QVector>
#include <QWidget>

class QLabel;
class QPushButton;
class QTextEdit;

namespace ui {
class FlexGrid;
}

namespace chart {

class ResultsPage;
struct ResultListLayout;

class RehabResultsPage : public QWidget {
public:
    RehabResultsPage(ResultsPage& results, QWidget* parent);

    QLabel* lblPT;
    ui::FlexGrid* mshflexPT;
    QVector<QTextEdit*> txtPT;  // (0) Result, (1) Initial Evaluation, (2) Endorsement

    void Get_PTResults();
    void mshflexPT_Click();

private:
    ResultsPage& results_;
};

// Nuclear medicine and pulmonary: one design, each with its own list and names.
class ReadingResultsPage : public QWidget {
public:
    enum Department { kNuclear, kPulmonary };
    ReadingResultsPage(Department department, ResultsPage& results, QWidget* parent);

    QLabel* heading;                // lblHead(7) / lblHead(10)
    ui::FlexGrid* list;             // mshflexNuclear / mshflexPulmo
    QVector<QLabel*> info;          // lblNuclearInfo / lblPulmoInfo: 0-4 captions, 5-9 values
    QTextEdit* interpretation;      // txtNucInterp / txtPulmoInterpretation
    QVector<QPushButton*> buttons;  // (0) Refresh, (1) Exit

    void loadResults();
    void list_Click();
    void buttons_Click(int index);

private:
    void clearDetails();

    const ResultListLayout& layout_;
    ResultsPage& results_;
};

class NeurologyResultsPage : public QWidget {
public:
    NeurologyResultsPage(ResultsPage& results, QWidget* parent);

    QLabel* imgRequest17;
    ui::FlexGrid* mshflexNeuro;
    QVector<QPushButton*> cmdNeuro;  // (0) Refresh, (1) View, (2) Exit

    void Get_NeurologyResults();
    void mshflexNeuro_Click();
    void cmdNeuro_Click(int index);

private:
    void viewReport();

    ResultsPage& results_;
};

}  // namespace chart
