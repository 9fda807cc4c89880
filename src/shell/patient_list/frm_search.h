// frmSearch: the station's patient list, the nurse's way into a chart. A
// click selects the patient into SelectedPatient and points PatientSearch at
// the admission; a double-click, Enter or one of the three links opens the
// chart.
#pragma once

#include "platform/ui/form.h"

#include <QString>
#include <QVector>

class QFrame;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;

namespace ui {
class FlexGrid;
}

class frmSearch : public ui::Form {
    Q_OBJECT
public:
    explicit frmSearch(QWidget* parent = nullptr);

    void Form_Load() override;
    void Form_Unload(int& cancel) override;

    void Command1_Click();  // "&Search"
    void Command2_Click();  // "&Refresh"
    void optSearchType_Click(int index);
    void txtSearch_Change(int index);
    void txtSearch_GotFocus(int index);
    void txtSearch_KeyPress(int index, int keyAscii);
    void mshflexList_EnterCell();
    void mshflexList_Click();
    void mshflexList_DblClick();
    void mshflexList_KeyPress(int keyAscii);
    void mshflexList_RightClick(const QPoint& globalPos);
    void lblProcedures_Click(int index);

    void Load_PatientList();
    // True when the chart must not open: a pending transfer was not confirmed.
    bool Confirm_RoomTransfer();
    // The chart's closing gives the list back: links off, the grid focused.
    void ChartClosed();

    QGroupBox* fraTitle;  // "Patient Searching"
    QGroupBox* fraSearchType;
    QVector<QRadioButton*> optSearchType;  // (0) "TOLM Patients", (1) "All Patients"
    QFrame* picSearch;                     // the search panel
    QVector<QLineEdit*> txtSearch;         // (0) last name, (1) hospital #, (2) admission #
    QPushButton* Command1;
    QPushButton* Command2;
    QVector<QLabel*> lblProcedures;  // the three chart links
    QLabel* lbl1;
    QLabel* lblRecNum;
    QVector<QLabel*> lblLegend;             // (1) the cash-basis note
    QVector<QRadioButton*> optPatientType;  // hidden: the list works on in-patients
    ui::FlexGrid* mshflexList;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void buildControls();
    void connectHandlers();
    void search();
    void layoutList();
    void forgetPatient();
    void openChart(int row, int tab);

    QString detailsIdNum_;  // the admission SelectedPatient's details describe
};

// Shows the patient list inside the main window (made anew when it was
// closed, brought forward when open): "&Open", the toolbar and start-up.
frmSearch* ShowPatientList();
