// What the two access-code dialogs (the user's validation and the
// supervisor's consent) share: a user ID and an access code, Escape gives up,
// Enter moves on from the ID and signs in from the code.
#pragma once

#include "platform/ui/form.h"

#include <QStringList>
#include <QVector>

class QGridLayout;
class QLabel;
class QLineEdit;

class AccessCodeDialog : public ui::DialogForm {
    Q_OBJECT
public:
    using ui::DialogForm::DialogForm;

    QVector<QLabel*> lblHeading;
    QLineEdit* txtUserID = nullptr;
    QLineEdit* txtAccessCode = nullptr;

    void Form_KeyPress(int key, QObject* target, bool& consumed);

protected:
    // The frameless bordered window, its headings (the first one the dark title
    // band) and the two boxes; returns the grid of headings 2 and 3 beside the
    // boxes, for the dialog to place in its own layout.
    QGridLayout* buildSignInControls(const QStringList& headings);
    bool eventFilter(QObject* watched, QEvent* event) override;
    virtual void giveUp() = 0;
    virtual void signIn() = 0;
};
