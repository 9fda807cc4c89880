// One announcing character: its requests (show, move, play, speak, hide)
// wait in a queue and play one after the other on the event loop, so the
// code that asks never waits for the figure.
#pragma once

#include "platform/agent/character_file.h"
#include "platform/agent/voice.h"

#include <QObject>
#include <QPoint>
#include <QPointer>
#include <QPropertyAnimation>
#include <QString>
#include <QStringList>
#include <QTimer>
#include <deque>
#include <memory>

namespace agent {

class BalloonWindow;
class CharacterWindow;

class Character : public QObject {
    Q_OBJECT
public:
    Character(const QString& characterID, const QString& fileName);
    ~Character() override;

    const QString& ID() const { return id_; }
    const QString& fileName() const { return fileName_; }
    const CharacterLook& look() const { return look_; }

    // Requests, queued.
    void Show();
    void Hide();
    void MoveTo(int x, int y);  // the figure's top-left corner, in screen pixels
    void Play(const QString& animation);
    void Speak(const QString& text);
    void setBalloonVisible(bool visible);
    // At once: ends what plays and drops what waits.
    void Stop();

    // The window the figure stands over (the main window): the figure floats
    // above it and below every dialog.
    void setOwner(QWidget* owner);

    // Properties, set at once. Balloon style bit 0: the balloon is on.
    int BalloonStyle = 0;
    int LanguageID = 1033;

    // Plays every waiting request now, without its pauses.
    void playQueueNow();

    bool Visible() const;
    QPoint position() const;
    // Whether the figure is on its way to the place last asked for.
    bool moving() const { return move_.state() == QAbstractAnimation::Running; }
    QString animation() const;
    bool isBalloonShown() const;
    QString balloonText() const;
    // The requests still waiting, e.g. "Speak Hello", "MoveTo 650,450".
    QStringList pending() const;
    // The requests asked since the character was loaded, in order: the last
    // thousand, so a shift of announcements every ten seconds keeps no more.
    const QStringList& requested() const { return requested_; }

    CharacterWindow* window() const { return window_.get(); }

Q_SIGNALS:
    void DblClick();

private:
    struct Request {
        enum Kind { Show, Hide, MoveTo, Play, Speak, Balloon } kind;
        QString text;
        QPoint where;
        bool flag = false;
        QString describe() const;
    };
    void enqueue(Request request);
    void record(const QString& request);
    void playNext();
    // Does the request; answers how long it holds the queue (ms).
    int perform(const Request& request, bool animated);
    int speakingTime(const QString& text) const;
    // Shows one of the figure's windows without putting it over a dialog.
    void showBelowDialogs(QWidget* mine);

    QString id_;
    QString fileName_;
    CharacterLook look_;
    std::unique_ptr<CharacterWindow> window_;
    std::unique_ptr<BalloonWindow> balloon_;
    Voice voice_;
    std::deque<Request> queue_;
    QStringList requested_;
    QTimer pause_;
    QPropertyAnimation move_;
    bool playing_ = false;
    // What plays now is an idle animation: it holds the queue only until
    // another request comes.
    bool idling_ = false;
    // Once the nurse has put the figure somewhere, it stays there.
    bool placedByNurse_ = false;
    QPointer<QWidget> owner_;
};

}  // namespace agent
