#include "pelmar_classes.h"

#include "cf4_entry_window.h"
#include "current_user.h"
#include "platform/ui/modal.h"
#include "shared/globals.h"

namespace inhouse {

clsCF4::~clsCF4() = default;

void clsCF4::ShowEntry() {
    frmCF4Entry window(*this, CurrentUser->sqlConnection());
    ui::showModal(window);
}

void clsPELMARClasses::initwithdb() {
    initialised_ = UseClasses;
}

std::unique_ptr<inhouse::clsCF4> clsPELMARClasses::clsCF4() const {
    return std::make_unique<inhouse::clsCF4>();
}

}  // namespace inhouse
