// Tab 6, "&Clinical Summary": the patient's confinements, loaded once per
// opening, the patient's personal information, and the summary of the
// confinement the nurse picks, built as rich text or printed.
#pragma once

#include "chart_page.h"
#include "clinical_summary_text.h"
#include "header_boxes.h"

#include <QVector>
#include <functional>

class QGroupBox;
class QLabel;
class QPushButton;
class QTextEdit;

namespace db {
class Recordset;
}

namespace ui {
class FlexGrid;
}

namespace chart {

class ClinicalSummaryPage : public ChartPage {
public:
    ClinicalSummaryPage(QWidget* parent, const HeaderBoxes& header) : ChartPage(parent), header_(header) {}

    // The chart's loading meter, as a percentage.
    void setProgress(std::function<void(int)> progress) { progress_ = std::move(progress); }

    QGroupBox* Frame4 = nullptr;
    ui::FlexGrid* mshflexClin = nullptr;
    QTextEdit* rtbClinical = nullptr;
    QPushButton* cmdClinical = nullptr;       // "&View"
    QVector<QPushButton*> cmdClinicalOption;  // 0 "Refresh", 1 "Print"
    QGroupBox* Frame1 = nullptr;              // "PERSONAL INFORMATION"
    QVector<QLabel*> lblClinHEad;             // 1..8 captions, 9 and 12..18 values, 10 the title
    QLabel* Image1 = nullptr;

    // The confinement last clicked in the list: what "Print" prints.
    QString ClinicalIdNum;

    void Load_PreviousConfinements();
    void cmdClinical_Click();
    void cmdClinicalOption_Click(int index);
    void mshflexClin_Click();

protected:
    void build() override;

private:
    void buildPersonalInformation();
    void writeRuns(const QVector<TextRun>& runs);
    void buildSummary(const QString& idNum, int row);
    bool readParticulars(const QString& idNum, ConfinementParticulars& who);
    db::Recordset confinementResults(const QString& idNum, const QString& kind);
    void showProgress(const db::Recordset& records);
    void pointPatientObjectAtChart();

    HeaderBoxes header_;
    std::function<void(int)> progress_;
};

}  // namespace chart
