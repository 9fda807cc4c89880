// Who is doing this? The access-code dialog that every write on behalf of a
// person goes through, and the picker of standard credit-memo remarks.
#pragma once

#include "platform/ui/form.h"
#include "shared/dialogs/access_code_dialog.h"
#include "shared/globals.h"

#include <QString>
#include <QVector>

class QFrame;
class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QToolButton;
class QPushButton;

namespace ui {
class FlexGrid;
}

// Shown with ui::showModal(*ui::forms().get<frmTransaction_UserValidation>()).
class frmTransaction_UserValidation : public AccessCodeDialog {
    Q_OBJECT
public:
    explicit frmTransaction_UserValidation(QWidget* parent = nullptr);

    // 1 asks for the reason of a cancellation or return, of at most
    // reasonLength characters: the width of the column the caller saves it to.
    // Back to 0 at every unload.
    qint16 PostOrCancel() const { return postOrCancel_; }
    void setPostOrCancel(qint16 value, int reasonLength = 0);

    QFrame* fraRemarks;
    QPlainTextEdit* txtRemarks;
    QToolButton* Command1;
    QPushButton* cmdOK;

    void Form_Load() override;
    void Form_Unload(int& cancel) override;
    void cmdOK_Click();
    void Command1_Click();

    static constexpr int kShortHeightTwips = 2505;
    static constexpr int kTallHeightTwips = 4155;

protected:
    void reject() override;
    void giveUp() override { reject(); }
    void signIn() override { cmdOK_Click(); }

private:
    void applyLayout();
    void validateUser();
    bool takeReason();
    void close_();

    qint16 postOrCancel_ = 0;
    int reasonLength_ = 0;
};

// Shows the validation dialog until a user signs in (true) or the nurse
// answers No to `retryQuestion` (false); postOrCancel 1 asks for the reason
// of a cancellation (at most reasonLength characters) at every showing.
bool ValidateUserUntilGivenUp(const QString& retryQuestion, qint16 postOrCancel = 0, int reasonLength = 0);

class frmCMRemarks : public ui::DialogForm {
    Q_OBJECT
public:
    explicit frmCMRemarks(QWidget* parent = nullptr);

    QString CMRemarks;
    QString CMRemarksID;
    QString SelectedRemarks;

    QLabel* lblDoctor;
    ui::FlexGrid* mshFlexCMRemarks;
    QFrame* fraMessage;
    QVector<QToolButton*> imgLegend;

    void Form_Load() override;
    void mshFlexCMRemarks_DblClick();
    void mshFlexCMRemarks_KeyPress(int key);
    void imgLegend_Click(int index);

protected:
    void reject() override;
};
