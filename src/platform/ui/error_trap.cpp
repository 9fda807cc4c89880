/*
 * Words error messages and decides whether each is shown now, held back or dropped.
 * ShowStandardError hands its text to the innermost AfterCommit when one is alive; that one shows
 * it at once or passes it to the collector around it, which joins its failures into one box in its
 * destructor.
 */
#include "error_trap.h"

#include "platform/db/error.h"
#include "platform/ui/msgbox.h"

namespace ui {

namespace {
// What failed after a commit is told as the window's failures are: the same
// icon and title as the standard message it stands in for.
void tellAsTheWindowsMessage(const QString& text) {
    MsgBox(text, vbInformation, QStringLiteral("Notification"));
}
}  // namespace

void ShowStandardError(const QString& description) {
    if (AfterCommit* afterCommit = AfterCommit::current()) {
        afterCommit->tell(description);
        return;
    }
    const bool lock = db::SaysLockHeld(description);
    // A read in pieces tells its lock once: the nurse has been told to try again.
    if (lock && !db::FirstTellingOfLock()) return;
    const QString toIT = lock ? QString() : QStringLiteral("\n\nPlease notify your IT department.");
    tellAsTheWindowsMessage(description + toIT);
}

// The temporary lives to the end of this statement, and its constructor looks for a collector, so
// inside a OneBoxAtEnd the failure is collected, not shown.
void ShowAfterSaveError(const QString& whatStands, const QString& description, const QString& whatNext) {
    AfterCommit(whatStands, whatNext).tell(description);
}

namespace {
// "a", "a and b", "a, b and c".
QString listed(const QStringList& items) {
    if (items.size() < 2) return items.join(QString());
    return QStringList(items.mid(0, items.size() - 1)).join(QStringLiteral(", ")) + QStringLiteral(" and ") +
           items.back();
}

// Two pieces that fail with the same error text thus give one line in the box.
void appendOnce(QStringList& items, const QString& item) {
    if (!item.isEmpty() && !items.contains(item)) items << item;
}
}  // namespace

// Members are initialised in the order the class declares them, so collector_ must stay declared
// before stage_, or the lookup would come too late.
AfterCommit::AfterCommit(QString whatStands, QString whatNext)
    : whatStands_(std::move(whatStands)),
      whatNext_(std::move(whatNext)),
      collector_(collectorAround()),
      stage_(*this) {}

// Read before this one becomes the current one.
AfterCommit* AfterCommit::collectorAround() {
    AfterCommit* around = current();
    if (!around) return nullptr;
    // With a collector A, a piece B in it and C inside B, C finds B and takes over B's collector,
    // A.
    return around->oneBoxAtEnd_ ? around : around->collector_;
}

AfterCommit::AfterCommit(QString whatStands, OneBoxAtEnd) : AfterCommit(std::move(whatStands)) {
    oneBoxAtEnd_ = true;
}

// A collector inside another shows no box: it hands its failures outwards, each prefixed with its
// own whatStands_.
AfterCommit::~AfterCommit() {
    if (!oneBoxAtEnd_ || collected_.empty()) return;
    if (collector_) {
        for (const Failure& failure : collected_)
            collector_->collect(But(whatStands_, failure.whatFailed), failure.description, failure.whatNext);
        return;
    }
    showCollected();
}

AfterCommit* AfterCommit::current() {
    return dynamic_cast<AfterCommit*>(db::CurrentCommitFollower());
}

void AfterCommit::tell(const QString& description) {
    if (told_) return;
    // Only the first failure told here counts; pieces reach a collector through collect, which has
    // no such limit.
    told_ = true;
    if (AfterCommit* to = oneBoxAtEnd_ ? this : collector_) {
        to->collect(whatStands_, description, whatNext_);
        return;
    }
    tellAsTheWindowsMessage(
        whatStands_ + QStringLiteral(": ") +
        (whatNext_.isEmpty() ? description : description + QStringLiteral("\n\n") + whatNext_));
}

QString But(const QString& whatStands, const QString& whatFailed) {
    return whatStands + QStringLiteral(" but ") + whatFailed;
}

// A piece's words begin with what stands, as this one's do (But): the rest is what failed.
void AfterCommit::collect(const QString& whatStands, const QString& description, const QString& whatNext) {
    // With "The charges were posted" standing, a piece's "The charges were posted but the slip did
    // not print" leaves "the slip did not print". Equal words leave it empty, and words that begin
    // otherwise are kept whole.
    const QString but = But(whatStands_, QString());
    QString whatFailed;
    if (whatStands.startsWith(but))
        whatFailed = whatStands.mid(but.size());
    else if (whatStands != whatStands_)
        whatFailed = whatStands;
    collected_.push_back({whatFailed, description, whatNext});
}

void AfterCommit::showCollected() {
    QStringList failed, descriptions, next;
    for (const Failure& failure : collected_) {
        appendOnce(failed, failure.whatFailed);
        appendOnce(descriptions, failure.description);
        appendOnce(next, failure.whatNext);
    }
    QString text = whatStands_;
    // Without a named piece the text stays "<what stands>: <errors>", with no "but".
    if (!failed.isEmpty()) text = But(text, listed(failed));
    text += QStringLiteral(": ") + descriptions.join(QLatin1Char('\n'));
    if (!next.isEmpty()) text += QStringLiteral("\n\n") + next.join(QLatin1Char('\n'));
    tellAsTheWindowsMessage(text);
}

OwnAction::OwnAction() : stage_(db::ActionStage::Writing) {}

void TellPassedOver(const QString& description) {
    // With no commit around, the failure stays untold.
    if (AfterCommit* afterCommit = AfterCommit::current(); afterCommit && !description.isEmpty())
        afterCommit->tell(description);
}

QString ErrorDescription(const std::exception& error) {
    if (const auto* dbError = dynamic_cast<const db::Error*>(&error)) return dbError->description();
    return QString::fromUtf8(error.what());
}

}  // namespace ui
