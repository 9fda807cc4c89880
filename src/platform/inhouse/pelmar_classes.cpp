/*
 * Hands out claim-form objects tied to the user object's database connection, and runs their entry
 * window and entry check. The connection is borrowed and may be null: a form can be made while the
 * user is not connected, and the refusal comes as a db::Error only when the window or the check is
 * asked for.
 */
#include "pelmar_classes.h"

#include "cf4_entry_window.h"
#include "current_user.h"
#include "platform/db/connection.h"
#include "platform/db/error.h"
#include "platform/db/sql_text.h"
#include "platform/ui/modal.h"
#include "platform/ui/msgbox.h"

namespace inhouse {

clsCF4::~clsCF4() = default;

void clsCF4::ShowEntry() {
    if (connection_ == nullptr) throw db::Error(QStringLiteral("Not connected to the hospital's database."));
    frmCF4Entry window(*this, *connection_);
    ui::showModal(window);
}

bool clsCF4::ValidateRequirements() {
    if (connection_ == nullptr) throw db::Error(QStringLiteral("Not connected to the hospital's database."));
    const db::Recordset entries = connection_->execute(
        QStringLiteral("SELECT TOP 1 TransNum FROM STATION..tbNurseCF4Entry WHERE IDNum = %1")
            .arg(db::quote(IdNum.trimmed())));
    if (!entries.eof()) return true;
    ui::MsgBox(QStringLiteral("The CF4 of this patient has no entry yet. Please fill in the CF4 first."),
               ui::vbExclamation, QStringLiteral("CF4"));
    return false;
}

void clsPELMARClasses::initwithdb() {
    // UseClasses is copied here, so setting it afterwards has no effect until the next call.
    initialised_ = UseClasses;
}

std::unique_ptr<inhouse::clsCF4> clsPELMARClasses::clsCF4() const {
    return std::make_unique<inhouse::clsCF4>(user_.Connected() ? &user_.sqlConnection() : nullptr);
}

}  // namespace inhouse
