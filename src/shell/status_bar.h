// The main window's status bar: eight panels addressed from 1, as the
// screens know them (user's initials, name, lock keys, time, date, server).
#pragma once

#include <QStatusBar>
#include <QVector>

class QLabel;
class QTimer;

namespace shell {

class StatusBar : public QStatusBar {
    Q_OBJECT
public:
    enum Panel { Caption = 1, Initials, EmployeeName, CapsLock, NumLock, Time, Date, Server };

    explicit StatusBar(QWidget* parent = nullptr);

    QLabel* Panels(int index) const { return panels_.at(index - 1); }

    // The lock-key panels show the keyboard's state as the window system
    // tells it (platform/ui/lock_keys.h); where it does not, the lock keys
    // pressed in the program turn them.
    void setCapsLock(bool on);
    void setNumLock(bool on);
    bool capsLock() const { return capsLock_; }
    bool numLock() const { return numLock_; }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void showClock();
    // False when the window system does not tell.
    bool readLockKeys();
    QLabel* addPanel(const QString& text, int minimumWidth, int stretch);

    QVector<QLabel*> panels_;
    QTimer* clock_;
    bool capsLock_ = false;
    bool numLock_ = true;
};

}  // namespace shell
