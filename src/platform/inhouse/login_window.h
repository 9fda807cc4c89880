// The user object's login window: user ID and password (Enter moves on,
// Escape or closing refuses) and where the hospital's database is. The same
// window, without the server section, is the user-settings sign-in.
#pragma once

#include "employee_sign_in.h"
#include "user_settings.h"

#include <QDialog>
#include <functional>

class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;

namespace inhouse {

class LoginWindow : public QDialog {
    Q_OBJECT
public:
    enum class Mode { Login, SignIn };
    using Check = std::function<SignInAnswer(const QString& userID, const QString& password)>;

    // In Login mode the server section edits `settings`; in SignIn mode it is hidden.
    LoginWindow(Mode mode, Check check, UserSettings* settings, QWidget* owner = nullptr);

    QLabel* lblProblem;
    QLineEdit* txtUserID;
    QLineEdit* txtPassword;
    QGroupBox* fraServer;
    QRadioButton* optEmbedded;
    QLineEdit* txtDataFolder;
    QPushButton* cmdBrowse;
    QRadioButton* optODBC;
    QLineEdit* txtServerHost;
    QLineEdit* txtServerPort;
    QLineEdit* txtServerDatabase;
    QLineEdit* txtServerUser;
    QLineEdit* txtServerPassword;
    QPushButton* cmdOK;
    QPushButton* cmdCancel;

    void txtUserID_KeyPress_Enter();
    void cmdOK_Click();
    void cmdCancel_Click();
    void cmdBrowse_Click();

    // Tries left before the login window gives up.
    static constexpr int kAttempts = 3;
    int attemptsLeft() const { return attemptsLeft_; }

private:
    void checkSignIn();
    QGroupBox* buildServerSection();
    void applyServerSection();
    void enableServerRows();

    Mode mode_;
    Check check_;
    UserSettings* settings_;
    int attemptsLeft_ = kAttempts;
};

}  // namespace inhouse
