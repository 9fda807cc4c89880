#include "error_trap.h"

#include "platform/db/error.h"
#include "platform/ui/msgbox.h"

namespace ui {

namespace {
AfterCommit*& currentSlot() {
    static AfterCommit* current = nullptr;
    return current;
}
}  // namespace

void ShowStandardError(const QString& description) {
    if (AfterCommit* afterCommit = AfterCommit::current()) {
        afterCommit->tell(description);
        return;
    }
    const QString toIT =
        db::SaysLockHeld(description) ? QString() : QStringLiteral("\n\nPlease notify your IT department.");
    MsgBox(description + toIT, vbInformation, QStringLiteral("Notification"));
}

void ShowAfterSaveError(const QString& whatStands, const QString& description) {
    MsgBox(whatStands + QStringLiteral(": ") + description);
}

AfterCommit::AfterCommit(QString whatStands, QString whatNext)
    : whatStands_(std::move(whatStands)),
      whatNext_(std::move(whatNext)),
      outer_(currentSlot()),
      stage_(db::ActionStage::AfterCommit) {
    currentSlot() = this;
}

AfterCommit::~AfterCommit() {
    currentSlot() = outer_;
}

AfterCommit* AfterCommit::current() {
    return currentSlot();
}

void AfterCommit::tell(const QString& description) {
    if (told_) return;
    told_ = true;
    ShowAfterSaveError(whatStands_,
                       whatNext_.isEmpty() ? description : description + QStringLiteral("\n\n") + whatNext_);
}

OwnAction::OwnAction() : around_(currentSlot()), stage_(db::ActionStage::Writing) {
    currentSlot() = nullptr;
}

OwnAction::~OwnAction() {
    currentSlot() = around_;
}

void TellPassedOver(const QString& description) {
    if (AfterCommit* afterCommit = AfterCommit::current(); afterCommit && !description.isEmpty())
        afterCommit->tell(description);
}

QString ErrorDescription(const std::exception& error) {
    if (const auto* dbError = dynamic_cast<const db::Error*>(&error)) return dbError->description();
    return QString::fromUtf8(error.what());
}

}  // namespace ui
