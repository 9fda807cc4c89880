// The maker's nursing-activity objects (Tovrin): they get the connection
// string with each call, so they keep nothing but what a call leaves behind.
#pragma once

#include "connection_handover.h"
#include "create_component.h"
#include "platform/db/recordset.h"

namespace inhouse {

class NursingActivity : public Component, protected ConnectionByString {
public:
    // Called by the shut-down before the object is released.
    virtual void Class_Terminate() { terminated_ = true; }
    bool isTerminated() const { return terminated_; }

private:
    bool terminated_ = false;
};

// Tovrin.clsRequest
class clsRequest : public NursingActivity {
public:
    // The admission's list of one kind: "1" its processed requests, "2" its
    // pending ones, "3" its cancelled ones, "4" its vital-sign readings, newest
    // first, with when the next one is due. Throws db::Error for a kind it
    // does not keep or a connection string that does not answer.
    virtual db::Recordset GetRequests(const QString& connectionString, const QString& idNum,
                                      const QString& kind);
};
class clsResults : public NursingActivity {};  // Tovrin.clsResults

}  // namespace inhouse
