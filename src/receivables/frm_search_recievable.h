// frmSearchRecievable, "Search Patient": the receivable patient list. The
// nurse finds a patient whose account is billed by last name, hospital number
// or admission number; a choice refuses an invoiced account, points the
// shared patient object at the admission and leaves it in the receivable
// variables for the late-charge window, which shows this list modally.
#pragma once

#include "platform/ui/form.h"

#include <QVector>
#include <functional>

class QLabel;
class QLineEdit;
class QProgressBar;
class QPushButton;
class QRadioButton;

namespace ui {
class FlexGrid;
}

class frmSearchRecievable : public ui::DialogForm {
    Q_OBJECT
public:
    explicit frmSearchRecievable(QWidget* parent = nullptr);

    QVector<QLineEdit*> txtSearch;          // (0) last name, (1) hospital number, (2) admission number
    QPushButton* Command1;                  // "&Search"
    QPushButton* Command2;                  // "&Close"
    QVector<QRadioButton*> optPatientType;  // (0) "In Patient", (1) "Out Patient" (never offered)
    ui::FlexGrid* mshflexList;
    QProgressBar* ProgressBar1;
    QLabel* lblMessage;  // "Loading..."

    void txtSearch_Change(int index);
    void txtSearch_GotFocus(int index);
    void txtSearch_KeyPress(int index, int keyAscii);
    void Command1_Click();
    void Command2_Click();
    void optPatientType_Click(int index);
    void mshflexList_DblClick();
    void mshflexList_KeyPress(int keyAscii);
    void Form_Unload(int& cancel) override;

    void Load_ReceivableList();
    // What the nurse is told when the list holds only the first ListLimit found.
    static QString cutListMessage();
    void Clear_ReceivableList();
    // The choice of the list's current row; true when the window was hidden with it.
    bool chooseCurrentRow();

    // The most rows a list holds (its row counter is a 16-bit integer); a
    // longer result is cut there and the nurse asked to narrow the search.
    static inline int ListLimit = 32767;

    // Enables the main window's "Patient's Ledger" and "Request Status" (true),
    // or disables them with "Personal Info" (false); set by the main window.
    static inline std::function<void(bool)> SwitchPatientMenus;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void showEvent(QShowEvent* event) override;

private:
    void layOut();
    void layOutList();
    // Load_ReceivableList's fill; true when the result was cut at ListLimit.
    bool fillList();
    // Colours each row by whether `billed(row)` (read from its billing date as
    // the list is filled) and, for a row not billed, its cash basis.
    void Color_ReceivableList(const std::function<bool(int)>& billed);
    bool inPatient() const;
    void writeInPatient();
    bool writeOutPatient();
};
