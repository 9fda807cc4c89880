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

    // The lock-key panels; the window system does not tell a program the
    // state, so it is followed from the keys typed into the program.
    void setCapsLock(bool on);
    void setNumLock(bool on);
    bool capsLock() const { return capsLock_; }
    bool numLock() const { return numLock_; }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void showClock();
    QLabel* addPanel(const QString& text, int minimumWidth, int stretch);

    QVector<QLabel*> panels_;
    QTimer* clock_;
    bool capsLock_ = false;
    bool numLock_ = true;
};

}  // namespace shell
