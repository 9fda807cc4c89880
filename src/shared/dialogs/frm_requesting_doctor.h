// The requesting doctor of a request or charge, asked as a step of its save:
// a doctor of the master list by code, or code "0" and a typed name.
#pragma once

#include "platform/ui/form.h"
#include "shared/shared_state.h"

#include <QString>
#include <QVector>

class QLabel;
class QLineEdit;
class QPushButton;
class QToolButton;

// Its answer: RequestingDoctorCode and RequestingDoctorName; the code is
// preset from AttendingDoctor1Code (shared_state.h).

// Shown with ui::showModal(*ui::forms().get<frmRequestingDoctor>()); there is
// no way out but OK with both boxes filled.
class frmRequestingDoctor : public ui::DialogForm {
    Q_OBJECT
public:
    explicit frmRequestingDoctor(QWidget* parent = nullptr);

    static constexpr int kName = 0;
    static constexpr int kCode = 1;

    QLabel* Label1;
    QVector<QLineEdit*> txtRequestingDoctor;  // kName, kCode
    QLabel* Label2;
    QToolButton* cmdReqDoc;
    QPushButton* cmdOK;

    void Form_Load() override;
    // cancel set to true keeps the focus in the box.
    void txtRequestingDoctor_Validate(int index, bool& cancel);
    void txtRequestingDoctor_KeyPress(int index, int key);
    void cmdReqDoc_Click();
    void cmdOK_Click();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void showEvent(QShowEvent* event) override;
    void reject() override;
    void closeEvent(QCloseEvent* event) override;

private:
    enum class Found { Doctor, None, Failed };
    Found searchDoctor(const QString& code);
    void focusNameBox();
    bool validating_ = false;
    bool refused_ = false;  // the last validation kept the focus
};
