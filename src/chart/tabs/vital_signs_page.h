// Tab 3, "Vita&L Signs": the nurse types one set of readings and the
// monitoring frequency, saves it stamped with the server's time, and sees the
// admission's readings in the grid; the sheet of all readings prints from here.
#pragma once

#include "chart_page.h"
#include "header_boxes.h"
#include "vital_signs_rules.h"

#include <QVector>
#include <array>

class QComboBox;
class QLineEdit;
class QPushButton;

namespace ui {
class FlexGrid;
}

namespace chart {

class VitalSignsPage : public ChartPage {
public:
    VitalSignsPage(QWidget* parent, const HeaderBoxes& header) : ChartPage(parent), header_(header) {}

    ui::FlexGrid* mshflexProcessed3 = nullptr;  // member 3 of the chart's mshflexProcessed
    // The chart's handler of a double-click on its request lists, which this
    // grid shares.
    std::function<void()> onReadingsDblClick;
    QVector<QLineEdit*> txtBloodPressure;  // 0 systolic, 1 diastolic
    QLineEdit* txtTemperature = nullptr;
    QLineEdit* txtRespiratoryrate = nullptr;
    QLineEdit* txtPulserate = nullptr;
    QLineEdit* txtO2Sat = nullptr;
    QComboBox* cmbProfile = nullptr;
    QPushButton* cmdSaveVitalSign = nullptr;
    QPushButton* cmdVitalExit = nullptr;  // "&Refresh"
    QPushButton* cmdPrintVitalSigns = nullptr;

    // Empties the entry (all but the oxygen saturation) and reloads the grid;
    // a failure reaches the caller.
    void Get_VitalSigns();
    void cmdSaveVitalSign_Click();
    void cmdVitalExit_Click();
    void cmdPrintVitalSigns_Click();
    // The key checks: keyAscii is the character typed, 13 for Enter; 0 on
    // return means the key is dropped.
    void txtBloodPressure_KeyPress(int index, int& keyAscii);
    void txtTemperature_KeyPress(int& keyAscii);
    void txtRespiratoryrate_KeyPress(int& keyAscii);
    void txtPulserate_KeyPress(int& keyAscii);

    // The frequency last saved with a reading; sent again while none is chosen.
    const QString& keptFrequency() const { return keptFrequency_; }

protected:
    void build() override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    QWidget* buildEntry();
    void layOutReadings();
    void readingKeyPress(vital_signs::Reading reading, int& keyAscii);
    QLineEdit* boxOf(vital_signs::Reading reading) const;
    // The boxes whose keys are filtered: the pressures and the three rates.
    std::array<QLineEdit*, 5> filteredBoxes() const;
    void saveReading();

    HeaderBoxes header_;
    QString keptFrequency_;
};

}  // namespace chart
