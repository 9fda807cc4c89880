// frmRequest, the typed request entry: the nurse types the exams of one
// department (laboratory, x-ray, ultrasound, MRI, the women's centre) by code
// or by the first letters of the name, and Accept hands the lines, with the
// members of any laboratory profile among them, to the chart's orders.
//
// Opening it: touch the window (its load runs), set the caption, txtDept and
// Department to the department code, then ShowModal().
#pragma once

#include "request_rules.h"

#include "platform/ui/entry_grid/entry_grid_view.h"
#include "platform/ui/form.h"

#include <QVector>

class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;

namespace ui {
class FlexGrid;
}

class frmRequest : public ui::DialogForm {
    Q_OBJECT
public:
    explicit frmRequest(QWidget* parent = nullptr);

    QString Department() const { return department_; }
    void setDepartment(const QString& code) { department_ = code; }

    QGroupBox* fraReq;
    ui::EntryGridView* entry;
    ui::FlexGrid* mshflexEntry;
    QLineEdit* txtEntry;
    QGroupBox* fraMessage;
    QLabel* lblMessage;
    QLineEdit* txtDept;                // hidden and locked
    QVector<QPushButton*> cmdOption;   // (0) Accept, (1) Exit, (2) Delete
    ui::FlexGrid* mshflexProfileList;  // hidden

    ui::EntryGrid& grid() { return entry->engine(); }

    void Form_Load() override;
    void Form_Activate();
    // Activation, then the modal window; returns when it has closed.
    void ShowModal();
    void cmdOption_Click(int index);

    enum Option { kAccept = 0, kExit = 1, kDelete = 2 };

private:
    ui::EntryGridConfig entryConfig();
    void resetProfileList();
    void handOverLines();
    void Transfer_ProfileList();
    void deleteCurrentRow();

    // What Enter does in each column (frm_request_keys.cpp); true when the
    // cursor moves on.
    bool enterWork(int row, int col);
    bool enterCode(int row);
    bool enterQuantity(int row);
    bool laboratoryProfileRefused(int row, const QString& code);
    void openRemarks(const requests::RequestDepartment& department, const QString& code);
    void clearRow(int row);
    void followProfileRow(const QString& code, int removed);

    QString department_;
};
