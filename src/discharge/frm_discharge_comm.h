// The station's patients ready for discharge (Billing printed their
// processing sheet): the nurse loads one, records the final diagnosis,
// result and disposition with their reasons, and discharges the patient or,
// where the station only records them, saves them.
#pragma once

#include "shared/searcher.h"

#include "platform/ui/form.h"

#include <QVector>
#include <optional>

class QComboBox;
class QDateTimeEdit;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QRadioButton;
class QTabWidget;
class QToolButton;
class QPushButton;

namespace ui {
class ChosenLine;
class FlexGrid;
}  // namespace ui

class frmDischargeComm : public ui::DialogForm {
    Q_OBJECT
public:
    explicit frmDischargeComm(QWidget* parent = nullptr);

    QLabel* Image1;
    QLabel* lblInfo;
    QLabel* imgPatient;
    QLabel* lblPatient;
    QLabel* imgLegend1;  // "Exit"
    QTabWidget* tabDcr;
    ui::FlexGrid* mshFlexDcrList;
    QGroupBox* Frame2;
    QLineEdit* txtADMDate;
    QLineEdit* txtADMTime;
    QLabel* lblDischargeDate;
    QLabel* lblDischargeTime;
    QVector<QDateTimeEdit*> dtpDCR;
    QGroupBox* fraFinaldiagnosis;
    QPlainTextEdit* txtFinalDiagnosis;
    QVector<QLabel*> lblExit;    // 0 "Close", 1 "Discharge" or "Save"
    QVector<QLabel*> imgOption;  // the pictures behind lblExit

    QGroupBox* Frame4;  // "Result"
    QVector<QRadioButton*> optResults;
    QGroupBox* Frame5;  // "Disposition"
    QVector<QRadioButton*> optDisposition;
    QToolButton* pctTransferred;
    QToolButton* pctHama;
    QGroupBox* frmNewDisposition;
    QComboBox* cboDisposition;
    QComboBox* cboResult;
    QToolButton* pctNewReason;
    QGroupBox* frReason;
    QPlainTextEdit* txtReason;
    QLabel* lblTransferTo;
    QLineEdit* txtTransferTo;
    QToolButton* cmdSearchHosp;
    QPushButton* cmdCloseHama;

    QString DcrIdNum;
    QString DcrRoom;
    QString DcrDoctorCode;
    QString DcrDiagnosis;
    QString cresult;
    QString cdisposition;
    bool AllowPHICOverride = false;
    bool LoadingDisposition = false;

    // The reset: also run on a return to tab 0 and after every completed save.
    void Form_Load() override;
    void Load_DischargeList();
    void mshFlexDcrList_DblClick();
    void tabDcr_Click();
    void lblExit_Click(int index);
    void lblExit_MouseMove(int index);
    void imgLegend_Click();
    void Form_KeyDown(int keyCode, Qt::KeyboardModifiers shift);

    // Result, disposition and reason entry.
    void optResults_Click(int index);
    void optDisposition_Click(int index);
    void cboDisposition_Click();
    void pctTransferred_Click();
    void pctHama_Click();
    void pctNewReason_Click();
    void cmdCloseHama_Click();
    void cmdSearchHosp_Click();
    void txtTransferTo_KeyDown(int keyCode);

    // The one-row lookups of stored codes and reasons.
    QString Get_ResultID(const QString& idNum);
    QString Get_DispositionID(const QString& idNum);
    QString Get_HAMAReason(const QString& idNum);
    QString Get_ReasonReferredTo(const QString& idNum);
    QString Get_TransferredTo(const QString& idNum);
    QString Get_ResultName(const QString& code);
    QString Get_DispositionName(const QString& code);
    QString Find_ResultID(const QString& name);
    QString Find_DispositionID(const QString& name);
    QString Get_HospitalID(const QString& name);
    bool Check_ShowNewResult();
    bool Check_ReasonText(const QString& what);
    bool Check_DischargeDate(const QDateTime& discharge);

    // The colour of the reason frame's caption (red when required, dark blue when optional).
    QColor reasonCaptionColour() const;
    // The patient's row, as a double-click loads it. A row that fails part way
    // leaves the entry empty and the save unavailable until a row loads whole.
    void loadRow(int row);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    // No control box: Escape leaves as Close does.
    void reject() override;

private:
    ui::ChosenLine* choice_;
    void resetWindow();
    void buildEntry(QWidget* page);
    void readRow(int row);
    void forgetPatient();
    void clearEntry();
    void dropPartialLoad();
    void forgetEntry();
    void forgetSavedPatient();
    void setSaveAvailable(bool available);
    void chooseDisposition(int index);
    void selectResult(int index);
    void selectDisposition(int index);
    void clearOptions();
    void colourReasonFor(bool transfer);
    void layoutReasonFor(bool transfer);
    void save();
    bool settleCodes();
    bool checkReasons();
    bool validateUser(const QString& question, const QString& title);
    void writeReasons();
    void saveWithoutDischarge();
    void dischargePatient();
    void afterSave(const QString& whatStands, const QString& told, bool diagnosisStored);
    bool writeFinalDiagnosis(const QString& diagnosis);
    void tellDiagnosisNotStored();
    bool saveOnlyMode() const;

    std::optional<clsSearcher> searcher_;
    bool listMode_ = false;
    bool saveAvailable_ = true;
};
