// Tab 2, "&View  Results": the result sub-tabs of the departments, each a
// list of the admission's exams loaded once per opening of the chart.
#pragma once

#include "chart_page.h"

#include <QVector>
#include <functional>
#include <optional>

class QLabel;
class QPushButton;
class QTabWidget;

namespace ui {
class FlexGrid;
}

namespace chart {

class HeartResultsPage;
class LaboratoryResultsPage;
class NeurologyResultsPage;
class RadiologyResultsPage;
class ReadingResultsPage;
class RehabResultsPage;

// The chart header's values as the result pages read them, at the moment they read them.
struct ChartPatient {
    QString idNum;  // txtId as it stands
    QString hospNum;
    QString patientName;
    QString age;
    QString sex;
    QString civilStatus;
    QString room;
    QString attendingDoctor;  // the first attending doctor
    QString address;          // the patient's, as the header's load read it
};

class ResultsPage : public ChartPage {
public:
    // Sub-tabs of tabSSTab2, by the index the chart's code uses.
    enum ResultTab {
        kXray,
        kUltrasound,
        kCTScan,
        kLaboratory,
        kHeart,
        kRehab,
        kNuclear,
        kPulmonary,
        kNeurology
    };

    explicit ResultsPage(QWidget* parent) : ChartPage(parent) {}

    // What the chart hands its result pages: its header and its back-to-patient-list action.
    std::function<ChartPatient()> chartPatient;
    std::function<void()> exitChart;
    // The chart's patient for a printout; nothing, once the nurse is told,
    // while the header is not read whole for the chart's admission.
    std::optional<ChartPatient> patientToPrint() const;

    QTabWidget* tabSSTab2 = nullptr;
    RadiologyResultsPage* xrayPage = nullptr;
    RadiologyResultsPage* ultrasoundPage = nullptr;
    RadiologyResultsPage* ctPage = nullptr;
    LaboratoryResultsPage* laboratoryPage = nullptr;
    HeartResultsPage* heartPage = nullptr;
    RehabResultsPage* rehabPage = nullptr;
    ReadingResultsPage* nuclearPage = nullptr;
    ReadingResultsPage* pulmonaryPage = nullptr;
    NeurologyResultsPage* neurologyPage = nullptr;
    ui::FlexGrid* mshflexXray = nullptr;
    ui::FlexGrid* mshflexUltra = nullptr;
    ui::FlexGrid* mshflexCT = nullptr;
    ui::FlexGrid* mshflexLab = nullptr;
    ui::FlexGrid* mshflexHeart = nullptr;
    ui::FlexGrid* mshflexPT = nullptr;
    ui::FlexGrid* mshflexNuclear = nullptr;
    ui::FlexGrid* mshflexPulmo = nullptr;
    ui::FlexGrid* mshflexNeuro = nullptr;
    QVector<QPushButton*> cmdResultX;  // (0) Refresh, (2) View
    QVector<QPushButton*> cmdResultU;  // (0) Refresh, (1) Exit, (2) View
    QVector<QPushButton*> cmdCTExit;   // (0) Refresh, (1) Exit, (2) View
    // The radiology pages' detail strip: captions and value boxes, x-ray 0-11,
    // ultrasound 12-23, CT 24-35.
    QVector<QLabel*> lblXrayInfo = QVector<QLabel*>(36, nullptr);
    QVector<QLabel*> lblHead = QVector<QLabel*>(10, nullptr);

    // The three "View" buttons follow the nurse-print setting of the chart's load.
    void showViewButtons(bool visible);
    // Back to the x-ray sub-tab after a header load; a page not built yet starts there.
    void selectXray();
    // Loads the chosen sub-tab when its reload flag is set, then clears the flag.
    void tabSSTab2_Click();

    // Empties the detail boxes of the three radiology pages.
    void clearRadiologyDetails();

    void Get_XrayResults();
    void Get_UltrasoundResults();
    void Get_CTResults();
    void Get_LabResults();
    void Get_HeartResults();
    void Get_PTResults();
    void Get_NuclearResults();
    void Get_PulmonaryResults();
    void Get_NeuroResults();

protected:
    void build() override;

private:
    void applyViewButtons();

    bool viewButtonsVisible_ = false;
};

}  // namespace chart
