#include "platform/agent/character.h"

#include "platform/agent/character_window.h"

#include <QApplication>
#include <QDialog>
#include <QScreen>
#include <QWindow>

namespace agent {

namespace {
constexpr int kShowMs = 250;
constexpr int kMoveMs = 500;
constexpr int kAnnounceMs = 1600;
constexpr int kIdleMs = 2400;
constexpr int kOtherAnimationMs = 1200;
constexpr int kShortestSpeechMs = 1500;
}  // namespace

QString Character::Request::describe() const {
    switch (kind) {
        case Show:
            return QStringLiteral("Show");
        case Hide:
            return QStringLiteral("Hide");
        case MoveTo:
            return QStringLiteral("MoveTo %1,%2").arg(where.x()).arg(where.y());
        case Play:
            return QStringLiteral("Play ") + text;
        case Speak:
            return QStringLiteral("Speak ") + text;
        case Balloon:
            return flag ? QStringLiteral("Balloon show") : QStringLiteral("Balloon hide");
    }
    return {};
}

Character::Character(const QString& characterID, const QString& fileName)
    : id_(characterID),
      fileName_(fileName),
      look_(ReadCharacterFile(fileName)),
      window_(std::make_unique<CharacterWindow>(look_)),
      balloon_(std::make_unique<BalloonWindow>(look_)) {
    // Until told otherwise the figure waits at the work area's lower right.
    if (const QScreen* screen = QGuiApplication::primaryScreen()) {
        const QRect area = screen->availableGeometry();
        window_->move(area.right() - look_.size - 40, area.bottom() - look_.size - 40);
    }
    pause_.setSingleShot(true);
    connect(&pause_, &QTimer::timeout, this, &Character::playNext);
    move_.setTargetObject(window_.get());
    move_.setPropertyName("pos");
    move_.setDuration(kMoveMs);
    connect(window_.get(), &CharacterWindow::doubleClicked, this, &Character::DblClick);
    // A character shows itself to speak: its voice gets ready once the figure
    // is on screen. The engine loads its libraries meanwhile, and the window
    // thread's first painting, which starts Qt's drawing threads, would wait
    // for that loading to end. Once is enough: the voice stays ready.
    connect(
        window_.get(), &CharacterWindow::framePainted, this, [this] { voice_.prepare(); },
        Qt::ConnectionType(Qt::QueuedConnection | Qt::SingleShotConnection));
    connect(window_.get(), &CharacterWindow::movedByNurse, this, [this] {
        placedByNurse_ = true;
        if (move_.state() == QAbstractAnimation::Running) move_.stop();
    });
}

void Character::setOwner(QWidget* owner) {
    owner_ = owner;
    if (owner == nullptr) return;
    QWidget* main = owner->window();
    main->winId();
    for (QWidget* mine : {static_cast<QWidget*>(window_.get()), static_cast<QWidget*>(balloon_.get())}) {
        mine->winId();
        if (mine->windowHandle() && main->windowHandle())
            mine->windowHandle()->setTransientParent(main->windowHandle());
    }
}

void Character::showBelowDialogs(QWidget* mine) {
    if (mine->isVisible()) return;  // where it stands in the stack, it stays
    mine->show();
    // A window newly shown comes up on top: every open dialog goes back over
    // it, the one that holds the nurse's input last.
    QWidget* modal = QApplication::activeModalWidget();
    for (QWidget* other : QApplication::topLevelWidgets())
        if (other != modal && other->isVisible() && qobject_cast<QDialog*>(other) != nullptr) other->raise();
    if (modal != nullptr && modal->isVisible()) modal->raise();
}

Character::~Character() {
    voice_.stop();
}

void Character::Show() {
    enqueue({Request::Show, {}, {}});
}

void Character::Hide() {
    enqueue({Request::Hide, {}, {}});
}

void Character::MoveTo(int x, int y) {
    enqueue({Request::MoveTo, {}, QPoint(x, y)});
}

void Character::Play(const QString& animation) {
    enqueue({Request::Play, animation, {}});
}

void Character::Speak(const QString& text) {
    enqueue({Request::Speak, text, {}});
}

void Character::setBalloonVisible(bool visible) {
    enqueue({Request::Balloon, {}, {}, visible});
}

void Character::Stop() {
    record(QStringLiteral("Stop"));
    idling_ = false;
    queue_.clear();
    pause_.stop();
    move_.stop();
    voice_.stop();
    balloon_->hide();
    window_->setAnimation(QString());
    playing_ = false;
}

void Character::record(const QString& request) {
    constexpr int kRemembered = 1000;
    if (requested_.size() >= kRemembered) requested_.removeFirst();
    requested_ << request;
}

void Character::enqueue(Request request) {
    record(request.describe());
    queue_.push_back(std::move(request));
    // An idle animation is what the figure does while nothing waits: the
    // discharge poll announces every ten seconds, and an announcement that
    // waited out the idling before it would fall further behind at each.
    if (playing_ && idling_) {
        idling_ = false;
        pause_.start(0);
    }
    // Never inside the caller: the first request starts on the next turn of the event loop.
    if (!playing_) {
        playing_ = true;
        pause_.start(0);
    }
}

void Character::playNext() {
    if (queue_.empty()) {
        playing_ = false;
        return;
    }
    const Request request = queue_.front();
    queue_.pop_front();
    idling_ = request.kind == Request::Play && request.text.startsWith(QLatin1String("idle"));
    pause_.start(perform(request, true));
}

void Character::playQueueNow() {
    pause_.stop();
    if (move_.state() == QAbstractAnimation::Running) {
        move_.stop();
        window_->move(move_.endValue().toPoint());
    }
    while (!queue_.empty()) {
        const Request request = queue_.front();
        queue_.pop_front();
        perform(request, false);
    }
    playing_ = idling_ = false;
}

int Character::perform(const Request& request, bool animated) {
    switch (request.kind) {
        case Request::Show:
            showBelowDialogs(window_.get());
            return kShowMs;
        case Request::Hide:
            voice_.stop();
            balloon_->hide();
            window_->setAnimation(QString());
            window_->hide();
            return 0;
        case Request::MoveTo:
            move_.stop();
            if (placedByNurse_) return 0;  // asked for, but the nurse's place holds
            if (!animated || !window_->isVisible()) {
                window_->move(request.where);
                return 0;
            }
            // Each announcement asks again for the place the figure stands at:
            // nothing to move, and a movement would wake the window thread at
            // sixty frames a second for nothing. The queue waits as it would.
            if (window_->pos() == request.where) return kMoveMs;
            move_.setStartValue(window_->pos());
            move_.setEndValue(request.where);
            move_.start();
            return kMoveMs;
        case Request::Play:
            window_->setAnimation(request.text);
            if (request.text == QLatin1String("announce")) return kAnnounceMs;
            return request.text.startsWith(QLatin1String("idle")) ? kIdleMs : kOtherAnimationMs;
        case Request::Speak:
            if (BalloonStyle & 1) {
                balloon_->say(request.text, window_->pos(), look_.size);
                showBelowDialogs(balloon_.get());
            }
            voice_.say(request.text, LanguageID);
            return speakingTime(request.text);
        case Request::Balloon:
            balloon_->setVisible(request.flag && !balloon_->text().isEmpty());
            return 0;
    }
    return 0;
}

int Character::speakingTime(const QString& text) const {
    const qsizetype words = text.split(QLatin1Char(' '), Qt::SkipEmptyParts).size();
    return qMax<int>(kShortestSpeechMs, int(words * 60000 / look_.wordsPerMinute) + 600);
}

bool Character::Visible() const {
    return window_->isVisible();
}

QPoint Character::position() const {
    return window_->pos();
}

QString Character::animation() const {
    return window_->animation();
}

bool Character::isBalloonShown() const {
    return balloon_->isVisible();
}

QString Character::balloonText() const {
    return balloon_->text();
}

QStringList Character::pending() const {
    QStringList waiting;
    for (const Request& request : queue_) waiting << request.describe();
    return waiting;
}

}  // namespace agent
