// frmCheckData: completes the chart admission's history, the admitting
// diagnosis, the chief complaint and the diet, and shows them in the chart.
// The chart offers it from its header's context menu.
#pragma once

#include "platform/ui/form.h"

#include <QString>
#include <QVector>

class QGroupBox;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;
class QToolButton;

class frmCheckData : public ui::DialogForm {
    Q_OBJECT
public:
    explicit frmCheckData(QWidget* parent = nullptr);

    QVector<QGroupBox*> fraEntry;       // 0 "Admitting Diagnosis", 1 "Chief Complaints"
    QVector<QPlainTextEdit*> txtEntry;  // 0 the diagnosis, 1 the complaint
    QGroupBox* fraDiet;
    QVector<QLineEdit*> txtDiet;  // 0 the diet's name, 1 its code (hidden, set by the search)
    QToolButton* cmdDiet;
    QVector<QPushButton*> cmdOption;  // 0 "&Save", 1 "&Close"

    void Form_Load() override;
    void cmdDiet_Click();
    void txtDiet_KeyPress(int index, int keyAscii);
    void cmdOption_Click(int index);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void reject() override;

private:
    void save();
    // The admission's diet when the dialog opened: kept unless another is searched.
    QString currentDietID_;
    QString currentDiet_;
};
