// The station's verified results waiting to be printed, one tab a department
// (laboratory, x-ray, CT, ultrasound): the chosen result or every listed one
// goes to the printer, and the lists are read again afterwards.
#pragma once

#include "results/auto_print_queries.h"

#include "platform/ui/form.h"

#include <QVector>

class QGroupBox;
class QLabel;
class QProgressBar;
class QPushButton;
class QTabWidget;

namespace ui {
class FlexGrid;
}

namespace results {

// Shows the window modally; a window that found nothing to print has closed
// itself during its load and is not shown.
void ShowVerifiedResults();

}  // namespace results

class frmAutoPrint : public ui::DialogForm {
    Q_OBJECT
public:
    explicit frmAutoPrint(QWidget* parent = nullptr);

    QTabWidget* tabViewResults;
    ui::FlexGrid* grdResults;
    QVector<ui::FlexGrid*> mshflexRadiology;  // (0) x-ray, (1) CT, (2) ultrasound
    QPushButton* cmdAll;
    QPushButton* cmdXrayPrintAll;
    QPushButton* cmdPrintAllCT;
    QPushButton* cmdPrintAllUltra;
    QPushButton* cmdPrint;
    QPushButton* cmdPrintTag;
    QPushButton* cmdPrintCT;
    QPushButton* cmdPrintUltra;
    QPushButton* cmdClose;
    QPushButton* cmdXrayExit;
    QPushButton* cmdCTExit;
    QPushButton* cmdUltraExit;
    QProgressBar* pbarPrint;
    QProgressBar* pbarXray;
    QProgressBar* pbarCT;
    QProgressBar* pbarUltra;
    QLabel* lblStatus;
    QLabel* lblXray;
    QLabel* lblCT;
    QLabel* lblUltra;

    bool HasLabResults = false;
    bool HasXrayResults = false;
    bool HasCTResults = false;
    bool HasUltrasoundResults = false;

    void Form_Load() override;
    void grdResults_Click();
    void mshflexRadiology_Click(int index);
    void cmdPrint_Click();
    void cmdPrintTag_Click();
    void cmdPrintCT_Click();
    void cmdPrintUltra_Click();
    void cmdAll_Click();
    void cmdXrayPrintAll_Click();
    void cmdPrintAllCT_Click();
    void cmdPrintAllUltra_Click();
    void cmdClose_Click();

    void Load_AllLists();
    void Load_LabList();
    void Load_XrayList();
    void Load_CTList();
    void Load_UltrasoundList();
    void Show_AvailableTabs();
    // The current row of the list printed; each tells the nurse of its own failure
    // and answers whether it printed.
    bool Print_LabResult();
    bool Print_XrayResult();
    bool Print_CTResult();
    bool Print_UltrasoundResult();

private:
    using List = results::AutoPrintList;
    struct Tab {
        ui::FlexGrid* grid;
        QPushButton* printAll;
        QPushButton* printTagged;
        QPushButton* close;
        QProgressBar* progress;
        QLabel* status;
        bool* hasResults;
    };
    Tab& tab(List list) { return tabs_[int(list)]; }
    void buildTab(List list, const QString& caption, const char* grid, const char* printAllName,
                  const char* printTaggedName, const char* close, const char* progress, const char* status);
    void loadList(List list);
    void Set_ListColumnWidths();
    void printTagged(List list);
    void printAll(List list);
    bool printRow(List list);
    // The current row's print, failing with the failure's own error.
    void printResult(List list);
    void printLaboratory();
    void printRadiology(List list);
    // "NAME's EXAM result", as the status line names the row.
    QString resultName(List list, int row);

    QVector<Tab> tabs_;
};
