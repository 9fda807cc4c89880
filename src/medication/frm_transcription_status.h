// frmTranscriptionStatus, "Transcription Status": the transcription note
// items of the chart's admission with their status; an item the pharmacy has
// not processed can be revoked.
#pragma once

#include "platform/ui/form.h"

#include <QVector>

class QGroupBox;
class QLabel;
class QPushButton;

namespace ui {
class FlexGrid;
}

class frmTranscriptionStatus : public ui::DialogForm {
    Q_OBJECT
public:
    explicit frmTranscriptionStatus(QWidget* parent = nullptr);

    QGroupBox* Frame1;
    ui::FlexGrid* MSHFlexAssess;
    QLabel* Image1;
    QLabel* lblMessage;
    QVector<QPushButton*> cmdOption;  // (0) "&Revoke", (1) "&Close"

    void Form_Load() override;
    void MSHFlexAssess_DblClick();
    void cmdOption_Click(int index);

protected:
    void reject() override;

private:
    void loadList();
    void layOutGrid();
    QString admissionId() const;
};
