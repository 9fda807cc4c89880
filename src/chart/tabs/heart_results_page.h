// The "Heart Station" sub-tab of the chart's results: the admission's heart
// station exams and packages, the details of the row clicked, and the report
// of the exam (or of each exam of a package) on the forms its letter names.
#pragma once

#include <QString>
#include <QVector>
#include <QWidget>

class QFrame;
class QLabel;
class QPushButton;

namespace ui {
class FlexGrid;
}

namespace chart {

class ResultsPage;
struct ChartPatient;

class HeartResultsPage : public QWidget {
public:
    HeartResultsPage(ResultsPage& results, QWidget* parent);

    QLabel* lblHead8;
    ui::FlexGrid* mshflexHeart;
    QFrame* fraHeart;
    QVector<QLabel*> lblHEart;             // 0-5 captions, 6-11 the row's details
    QVector<QPushButton*> cmdExitResultE;  // (0) Exit, (1) Refresh, (2) View

    void Get_HeartResults();
    void mshflexHeart_Click();
    void cmdExitResultE_Click(int index);
    void Print_PackageExams(const ChartPatient& patient, const QString& requestNumber);

private:
    void printLetter(const ChartPatient& patient, const QString& letter, const QString& requestNumber);

    ResultsPage& results_;
};

}  // namespace chart
