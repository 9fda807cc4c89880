#include "error_trap.h"

#include "platform/db/error.h"
#include "platform/ui/msgbox.h"

namespace ui {

void ShowStandardError(const QString& description) {
    MsgBox(description + QStringLiteral("\n\nPlease notify your IT department."), vbInformation,
           QStringLiteral("Notification"));
}

void ShowAfterSaveError(const QString& whatStands, const QString& description) {
    MsgBox(whatStands + QStringLiteral(": ") + description);
}

QString ErrorDescription(const std::exception& error) {
    if (const auto* dbError = dynamic_cast<const db::Error*>(&error)) return dbError->description();
    return QString::fromUtf8(error.what());
}

}  // namespace ui
