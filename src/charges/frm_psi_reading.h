// frmPSIReading: the PSI readings of an oxygen line charged by the pressure
// it used. The nurse types the tank number (its last recorded reading becomes
// the initial one), then the readings; "Save" writes them into the opener's
// grid row and hands back the pressure consumed.
#pragma once

#include "platform/ui/form.h"

#include <QVector>

class QLabel;
class QLineEdit;
namespace ui {
class FlexGrid;
}

// The pressure consumed that the dialog hands back; openers set it to 0 first.
inline qint16 ConsumedPSI = 0;

class frmPSIReading : public ui::DialogForm {
    Q_OBJECT
public:
    explicit frmPSIReading(QWidget* parent = nullptr);

    // Set by the opener before the showing; kept from one showing to the next.
    static ui::FlexGrid* Grid;
    static qint16 SelectedRow;
    static QString Code;
    static QString Description;

    // The opener's grid columns the dialog writes.
    enum Column { kPsiFlag = 11, kInitialReading, kLastReading, kTankNumber };

    QVector<QLabel*> lblExit;    // 0 "Exit", 1 "Save"
    QVector<QLabel*> imgOption;  // the buttons' pictures
    QLabel* lblPSI;
    QLabel* lblCode;
    QLabel* lblDescription;
    QLabel* lblConsumed;
    QLineEdit* txtTank;
    QLineEdit* txtInitialReading;
    QLineEdit* txtLastReading;
    QLabel* imgLegend;  // the exit icon

    void Form_Load() override;
    // Enter in each box.
    void txtTank_Enter();
    void txtInitialReading_Enter();
    void txtLastReading_Enter();
    void lblExit_Click(int index);
    void imgLegend_Click();
    // True when the typed character goes into a box.
    static bool readingKeyAllowed(int keyAscii);

protected:
    void mouseMoveEvent(QMouseEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;
    // Escape leaves as the icon does, unloading: the next line's showing loads
    // afresh instead of showing this line's tank and readings.
    void reject() override;

private:
    void Load_TankReading();
    bool Check_InitialReading();
    void refuse(const QString& message, QLineEdit* box, bool selectAll);
    void highlightButton(int index);  // -1: none
};
