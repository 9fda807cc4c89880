// The patient information window: the numbers, name, admission date and
// room of the patient the patient list last showed (its row InfoRow).
#pragma once

#include "platform/ui/form.h"

#include <QPixmap>
#include <QVector>

class QLabel;

class frmInfo : public ui::DialogForm {
    Q_OBJECT
public:
    explicit frmInfo(QWidget* parent = nullptr);

    QLabel* lblPatient;
    QVector<QLabel*> lblHopital;  // the captions
    QVector<QLabel*> lblInfo;     // the values
    QPixmap Image1;               // the tiled background; none by default

    void Form_Load() override;

protected:
    void paintEvent(QPaintEvent* event) override;
};
