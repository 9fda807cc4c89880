#include "pelmar_classes.h"

namespace inhouse {

clsCF4::~clsCF4() = default;

void clsCF4::ShowEntry() {
    // The entry window arrives with the claim-form menu; until then nothing opens.
}

void clsPELMARClasses::initwithdb() {
    initialised_ = UseClasses;
}

std::unique_ptr<inhouse::clsCF4> clsPELMARClasses::clsCF4() const {
    return std::make_unique<inhouse::clsCF4>();
}

}  // namespace inhouse
