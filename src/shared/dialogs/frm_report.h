// The date prompt of the station's reports: a From and a To date, never later
// than the server's date. The opener sets the caption, shows it modally and
// reads ReportDateFrom / ReportDateTo.
#pragma once

#include "platform/ui/form.h"

#include <QString>
#include <QVector>

class QDateEdit;
class QGroupBox;
class QPushButton;

// The prompt's answer in the short date form ("3/4/2024"); both "" when cancelled.
extern QString ReportDateFrom;
extern QString ReportDateTo;

class frmReport : public ui::DialogForm {
    Q_OBJECT
public:
    explicit frmReport(QWidget* parent = nullptr);

    QGroupBox* fraFrom;
    QGroupBox* fraTo;
    QDateEdit* dtpFrom;
    QDateEdit* dtpTo;
    QVector<QPushButton*> cmdOption;  // 0 "&OK", 1 "&CANCEL"

    void Form_Load() override;
    void cmdOption_Click(int index);

protected:
    // Escape and the close box cancel.
    void reject() override;
    void changeEvent(QEvent* event) override;
};

// Shows a new prompt with the caption modally; true when dates were given.
bool AskReportDates(const QString& caption);
