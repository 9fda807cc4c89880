// A supervisor's consent on top of the acting user's validation: the person
// who signs in here must hold the supervisory right at this station.
#pragma once

#include "shared/dialogs/access_code_dialog.h"
#include "shared/shared_state.h"

#include <QString>
#include <QVector>

class QLabel;
class QLineEdit;
class QPushButton;

// Its answer: SupervisorID (shared_state.h).

// Shown with ui::showModal(*ui::forms().get<frmSupervisorAccessCode>()).
class frmSupervisorAccessCode : public AccessCodeDialog {
    Q_OBJECT
public:
    explicit frmSupervisorAccessCode(QWidget* parent = nullptr);

    QVector<QPushButton*> cmdOption;

    void Form_Load() override;
    void cmdOption_Click(int index);

    static constexpr int kWidthTwips = 4500;
    static constexpr int kHeightTwips = 2940;

protected:
    void reject() override;
    void giveUp() override;
    void signIn() override { validateSupervisor(); }

private:
    void validateSupervisor();
};
