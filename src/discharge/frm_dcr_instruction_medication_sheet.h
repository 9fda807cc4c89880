// The station's patients for discharge or discharged today: the nurse writes
// one patient's discharge instructions, discharge medicines and follow-up,
// saves them under a validated user and prints the sheet the patient takes home.
#pragma once

#include "discharge/dcr_instructions_queries.h"

#include "platform/ui/form.h"

#include <QVector>

class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QTabWidget;
class QToolButton;

namespace ui {
class ChosenLine;
class FlexGrid;
}  // namespace ui

class frmDCRInstructionMedicationSheet : public ui::DialogForm {
    Q_OBJECT
public:
    explicit frmDCRInstructionMedicationSheet(QWidget* parent = nullptr);

    QLabel* lblTitle;
    QLabel* imgPatient;
    QLabel* lblPatient;
    QLabel* imgLegend1;  // "Exit"
    QTabWidget* tabDcr;
    ui::FlexGrid* mshFlexDcrList;
    QToolButton* cmdRefreshList;
    QLineEdit* txtIDnum;
    QLineEdit* txtSex;
    QLineEdit* txtAge;
    QLineEdit* txtCS;
    QLineEdit* txtADMDate;
    QLineEdit* txtADMTime;
    QLineEdit* txtDcrDate;
    QLineEdit* txtDcrTime;
    QLineEdit* txtDoctors;
    QPlainTextEdit* txtFinalDiagnosis;
    QPlainTextEdit* txtDCRInstructions;
    QPlainTextEdit* txtDCRMedications;
    QLineEdit* txtCheckUp;
    QLineEdit* txtCheckInOn;
    QVector<QLabel*> lblExit;    // 0 "Exit", 1 "Save & Print"
    QVector<QLabel*> imgOption;  // the pictures behind lblExit

    void Form_Load() override;
    void Form_Initialize();
    void Load_DischargeInstructionList();
    void cmdRefreshList_Click();
    void mshFlexDcrList_DblClick();
    void mshFlexDcrList_EnterCell();
    void tabDcr_Click();
    void lblExit_Click(int index);
    void lblExit_MouseMove(int index);
    void imgLegend_Click();

    // The opened patient's row, as a double-click opens it.
    void openRow(int row);
    qint32 TransNum() const { return transNum_; }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    // No control box: Escape leaves as Exit does.
    void reject() override;

private:
    QWidget* buildEntry();
    void clearEntry();
    void saveAndPrint();
    void loadWindow();

    ui::ChosenLine* choice_;
    QString patientName_;
    discharge::InstructionTexts stored_;
    // Kept 32 bits wide: a sheet's number past 32767 still finds its own row.
    qint32 transNum_ = 0;
};
