#include "pelmar_classes.h"

#include "cf4_entry_window.h"
#include "current_user.h"
#include "platform/db/error.h"
#include "platform/ui/modal.h"

namespace inhouse {

clsCF4::~clsCF4() = default;

void clsCF4::ShowEntry() {
    if (connection_ == nullptr) throw db::Error(QStringLiteral("Not connected to the hospital's database."));
    frmCF4Entry window(*this, *connection_);
    ui::showModal(window);
}

void clsPELMARClasses::initwithdb() {
    initialised_ = UseClasses;
}

std::unique_ptr<inhouse::clsCF4> clsPELMARClasses::clsCF4() const {
    return std::make_unique<inhouse::clsCF4>(user_.Connected() ? &user_.sqlConnection() : nullptr);
}

}  // namespace inhouse
