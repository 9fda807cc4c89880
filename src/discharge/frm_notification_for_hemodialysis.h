// Asks the hemodialysis unit to dialyse the chart's patient (date and time,
// access, dialyzer, doctors, dialysate and orders); refuses while an earlier
// request of the admission is pending, and lists the station's requests, any
// of which a double-click revokes.
#pragma once

#include "platform/ui/form.h"

#include <QVector>

class QDateTimeEdit;
class QFrame;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;
class QRadioButton;
class QToolButton;

namespace ui {
class FlexGrid;
}

class frmNotificationforHemodialysis : public ui::DialogForm {
    Q_OBJECT
public:
    explicit frmNotificationforHemodialysis(QWidget* parent = nullptr);

    const QString& IdNum() const { return idNum_; }
    void setIdNum(const QString& value) { idNum_ = value; }
    const QString& HospNum() const { return hospNum_; }
    void setHospNum(const QString& value) { hospNum_ = value; }

    QGroupBox* fraHemodialysis;
    QVector<QLabel*> lblInfo;
    QVector<QLabel*> lblData;
    QVector<QDateTimeEdit*> dtpHemo;  // 0 the date, 1 the time
    QLineEdit* txtDuration;
    QVector<QRadioButton*> optAccessType;
    QVector<QLineEdit*> txtDialyzer;  // 0 the description, 1 the code (hidden)
    QToolButton* cmdDialyzer;
    QVector<QLineEdit*> txtConsultant;
    QToolButton* cmdConsultant;
    QVector<QLineEdit*> txtResident;
    QToolButton* cmdResident;
    QPlainTextEdit* txtDiagnosis;
    QVector<QRadioButton*> optDialysate;
    QLineEdit* txtHeparin;
    QLineEdit* txtPS;
    QPlainTextEdit* txtOthers;
    QVector<QRadioButton*> optTransaction;
    QVector<QPushButton*> cmdOption;  // 0 save and send, 1 exit
    QPushButton* cmdList;
    QFrame* Picture6;
    ui::FlexGrid* mshflexDialyzer;
    QGroupBox* fraList;
    ui::FlexGrid* mshflexLsitHemodialysis;

    // Prepares the window; the chart's admission box gives the patient, so
    // the opener runs it again once it has set IdNum and HospNum.
    void Form_Load() override;
    void Load_HemodialysisPatient(const QString& idNum);
    void Load_DialyzerList();
    void Load_HemodialysisRequests();
    bool Check_PendingHemodialysis(const QString& idNum);

    void cmdDialyzer_Click();
    void txtDialyzer_KeyPress(int index, int keyAscii);
    void mshflexDialyzer_Click();
    void Picture6_LostFocus();
    void cmdConsultant_Click();
    void cmdResident_Click();
    void cmdOption_Click(int index);
    void cmdList_Click();
    void mshflexLsitHemodialysis_DblClick();

    bool isExpanded() const;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void buildEntry(QWidget* area);
    void searchDoctor(QVector<QLineEdit*>& boxes);
    void saveAndSend();
    void setExpanded(bool expanded);

    QString idNum_;
    QString hospNum_;
};
