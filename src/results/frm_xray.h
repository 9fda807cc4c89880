// The examination inquiry: a radiology department's examinations with results
// of the patient chosen in the patient list, found by hospital number, with
// the interpretation of the one the nurse clicks.
#pragma once

#include "platform/ui/form.h"

#include <QString>
#include <QVector>

class QGroupBox;
class QPushButton;
class QTextEdit;

namespace ui {
class FlexGrid;
}

// The department the inquiry lists: "XR", "US" or "CT"; the opener sets it
// before the window loads.
inline QString InquiryType;

namespace results {

// The department's procedure for the hospital number; "" for a kind the
// inquiry does not know.
QString InquiryProcedure(const QString& inquiryType, const QString& hospNum);
// The caption the opener gives the window; "" for an unknown kind.
QString InquiryCaption(const QString& inquiryType);

// The opening: the kind first, then the caption (which loads the window with
// that kind), then the window shown modally until it closes.
void ShowExamInquiry(const QString& inquiryType);

}  // namespace results

class frmXray : public ui::DialogForm {
    Q_OBJECT
public:
    explicit frmXray(QWidget* parent = nullptr);

    QGroupBox* fraXrayList;
    ui::FlexGrid* mshflexXray;
    QGroupBox* fraXray;
    QTextEdit* txtXrayInterp;
    QVector<QPushButton*> cmdOption;  // (0) "&Print", never shown; (1) "&Exit"

    void Form_Load() override;
    void mshflexXray_Click();
    void cmdOption_Click(int index);
};
