// The maker's nursing-activity objects (Tovrin): they get the connection
// string with each call, so they keep nothing but what a call leaves behind.
#pragma once

#include "create_component.h"

namespace inhouse {

class NursingActivity : public Component {
public:
    // Called by the shut-down before the object is released.
    virtual void Class_Terminate() { terminated_ = true; }
    bool isTerminated() const { return terminated_; }

private:
    bool terminated_ = false;
};

class clsRequest : public NursingActivity {};             // Tovrin.clsRequest
class clsResults : public NursingActivity {};             // Tovrin.clsResults
class clsConfinementResults : public NursingActivity {};  // Tovrin.clsConfinementResults
class clsConfinement : public NursingActivity {};         // Tovrin.clsConfinement

}  // namespace inhouse
