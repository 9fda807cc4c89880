// The x-ray, ultrasound and CT sub-tabs of the chart's results: one design.
// Each lists the admission's results of its department; a click shows the
// result's details and interpretation, and View prints it on RadioResult.
#pragma once

#include <QString>
#include <QVector>
#include <QWidget>

class QFrame;
class QLabel;
class QPushButton;
class QTextEdit;

namespace ui {
class FlexGrid;
}

namespace chart {

class ResultsPage;

// Where the three departments differ.
struct RadiologyDepartment {
    QString gridName, interpretationName, frameName, buttonsName;
    QString resultKind;           // of the result list: "1" x-ray, "2" ultrasound, "3" CT
    int printKind;                // of the print road: 1 x-ray, 2 CT, 3 ultrasound
    QString interpretationQuery;  // %1: the quoted transaction number
    QString readerCaption;        // "Radiologist" or "Sonologist"
    bool readsMiddleName;
    bool clearsEveryStrip;  // the x-ray load empties the details of all three pages
    QString exitCaption;    // "" when the page has no Exit button
    QString sectionTitle, viewerCaption;
    int captionLabels[6], valueBoxes[6];  // members of lblXrayInfo, in the order of the details
    int interpretationHead, listHead;     // members of lblHead

    static const RadiologyDepartment& Xray();
    static const RadiologyDepartment& Ultrasound();
    static const RadiologyDepartment& CTScan();
};

class RadiologyResultsPage : public QWidget {
public:
    RadiologyResultsPage(const RadiologyDepartment& department, ResultsPage& results, QWidget* parent);

    ui::FlexGrid* grid;
    QFrame* frame;
    QTextEdit* interpretation;
    QVector<QPushButton*> buttons;  // (0) Refresh, (1) Exit, (2) View
    QVector<QLabel*> captions;      // the details' captions, in the order of valueBoxes
    QVector<QLabel*> values;

    // The loader (Get_XrayResults...): the list of the chart's admission.
    void loadResults();
    // The grid's click: the row's details and its interpretation.
    void grid_Click();
    // The button array's click (cmdResultX_Click...).
    void button_Click(int index);

    void clearValues(bool keepFilms);

private:
    void printCurrentResult();

    const RadiologyDepartment& department_;
    ResultsPage& results_;
};

}  // namespace chart
