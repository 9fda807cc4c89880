// frmProcessNotification: the notices of room transfers between stations.
// ShowType 1 lists the moves into this station, which the nurse confirms or
// revokes; any other type those this station sent elsewhere, which she can
// only revoke. Opened modally from the main window's notice button.
#pragma once

#include "platform/ui/form.h"

#include <QString>
#include <QVector>

class QLabel;
class QLineEdit;
class QPushButton;
class QTimeEdit;
class QWidget;

namespace ui {
class ChosenLine;
class FlexGrid;
}  // namespace ui

class frmProcessNotification : public ui::DialogForm {
    Q_OBJECT
public:
    explicit frmProcessNotification(QWidget* parent = nullptr);

    // 1 from the start: the main window, its one opener, asks for the moves in.
    qint16 ShowType = 1;

    // Loads the list of ShowType (the opener sets it, then loads).
    void Form_Load() override;
    void mshflexnotification_Click();
    void cmdConfirm_Click();
    void cmdSave_Click(int index);
    void cmdOption_Click(int index);

    ui::FlexGrid* mshflexnotification;
    QWidget* pctDetails;
    QVector<QLineEdit*> txtInfo;  // 0 name .. 6 new station
    QLabel* lblTimeTransfered;
    QTimeEdit* dtpTime;
    QVector<QPushButton*> cmdSave;  // 0 save, 1 cancel
    QPushButton* cmdConfirm;
    QVector<QPushButton*> cmdOption;  // 0 revoke, 1 exit

private:
    void loadList();
    void clearDetails();
    void confirm();
    void revoke();
    QString cell(int col) const;

    // The transfer number of the row whose boxes the details show.
    QString detailsTransNum_;
    ui::ChosenLine* choice_;
};
