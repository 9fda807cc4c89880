// The standard error message and the one trap every handler a nurse can
// trigger runs in: catch, show the message, return. A failure never ends the
// program unless the caller says so.
#pragma once

#include "platform/db/lock_wait.h"

#include <QString>
#include <exception>
#include <utility>
#include <vector>

namespace ui {

// The error's description, a blank line and the note to call IT (not for a
// lock held elsewhere: the nurse tries again herself); information icon, title
// "Notification". After a commit (AfterCommit below) it is told as what failed
// after the save instead, whichever trap it comes from.
void ShowStandardError(const QString& description);
// The description of a caught error: db::Error's server text, else what().
QString ErrorDescription(const std::exception& error);

// Runs a handler's body inside the standard error trap; false when it was trapped.
template <class Body>
bool Trapped(Body&& body) {
    try {
        body();
        return true;
    } catch (const std::exception& error) {
        ShowStandardError(ErrorDescription(error));
        return false;
    }
}

// The same for a handler that only reads (a list read again, a search): a
// lock held elsewhere only keeps it from being read now.
template <class Body>
bool TrappedRead(Body&& body) {
    const db::AtStage reading(db::ActionStage::Reading);
    return Trapped(std::forward<Body>(body));
}

// What follows a save that has committed (the lists read again, the form reset, a
// form or slip written). A failure there cannot undo the save, so the nurse is
// told what stands, "<what was saved> but <what failed>: <error>", never the
// message of a failed save, and the caller carries on as after a save.
// whatNext, when given, follows the error after a blank line.
void ShowAfterSaveError(const QString& whatStands, const QString& description, const QString& whatNext = {});

// While it lives, a save has committed and what runs is what follows it. Every
// failure told through the standard error in that time, however deep the trap
// that caught it, and every failure a read passes over in silence, is told as
// "<what stands>: <error>" (once: the first failure says what did not follow),
// and a lock met then says only that the data is held. Once a lock is met,
// the rest of the action gives up at once on locks.
//
// An action whose commit is followed by several pieces of work (the lists,
// the slip, the lists again) lives in one made OneBoxAtEnd with what stands
// alone ("The charges were posted"): the pieces run inside it by then(), each
// told "<what stands> but <what failed>", are told together in one box as it
// ends, "<what stands> but <this> and <that>: <error>".
class AfterCommit : public db::CommitFollower {
public:
    struct OneBoxAtEnd {};
    // whatNext, when given, follows the error after a blank line (how to
    // print again a slip that did not print).
    explicit AfterCommit(QString whatStands, QString whatNext = {});
    AfterCommit(QString whatStands, OneBoxAtEnd);
    ~AfterCommit();
    AfterCommit(const AfterCommit&) = delete;
    AfterCommit& operator=(const AfterCommit&) = delete;

    void tell(const QString& description) override;
    const QString& whatStands() const { return whatStands_; }
    // Runs one piece of what follows the commit; false when it failed, told
    // as "<what stands> but <whatFailed>: <error>" (and whatNext).
    template <class Body>
    bool then(const QString& whatFailed, Body&& body, const QString& whatNext = {}) const;
    // Whether anything failed in its time.
    bool told() const { return told_ || !collected_.empty(); }
    // The innermost one alive, or none.
    static AfterCommit* current();

private:
    struct Failure {
        QString whatFailed;  // empty: the failure of what stands alone
        QString description;
        QString whatNext;
    };
    void collect(const QString& whatStands, const QString& description, const QString& whatNext);
    void showCollected();
    static AfterCommit* collectorAround();

    QString whatStands_;
    QString whatNext_;
    bool oneBoxAtEnd_ = false;
    bool told_ = false;
    AfterCommit* collector_;  // the one alive around it that tells its failures at its end
    std::vector<Failure> collected_;
    db::AtStage stage_;
};

// "<what stands> but <what failed>": what stands after a commit, and the
// piece of what followed it that failed.
QString But(const QString& whatStands, const QString& whatFailed);

// While it lives, what runs is an action of its own, no part of the one
// around it (a poll's tick in the event loop of a box shown after a commit).
class OwnAction {
public:
    OwnAction();
    OwnAction(const OwnAction&) = delete;
    OwnAction& operator=(const OwnAction&) = delete;

private:
    db::AtStage stage_;
};

// A failure a read goes on past without a word (a setting kept as last read):
// after a commit nothing may fail unseen, so there it is told as above.
void TellPassedOver(const QString& description);

// Runs what follows a committed save; false when it failed (and was told).
template <class Body>
bool AfterSave(const QString& whatStands, Body&& body, const QString& whatNext = {}) {
    AfterCommit afterCommit(whatStands, whatNext);
    try {
        body();
    } catch (const std::exception& error) {
        afterCommit.tell(ErrorDescription(error));
    }
    return !afterCommit.told();
}

template <class Body>
bool AfterCommit::then(const QString& whatFailed, Body&& body, const QString& whatNext) const {
    return AfterSave(But(whatStands_, whatFailed), std::forward<Body>(body), whatNext);
}

}  // namespace ui
