// A supervisor's approval (SupervisorID) and a validation's reason
// (ValidationRemarks) belong to the one action they were given for: the
// action holds an ApprovalScope from before its first dialog to its end.
#pragma once

#include "shared/exam_order_results.h"
#include "shared/shared_state.h"

#include <QString>

// What a supervisor's sign-in gave: who approved, and the words noted with it.
struct Approval {
    QString supervisorID;
    QString remarks;
    bool given() const { return !supervisorID.trimmed().isEmpty(); }
};

// Nothing an earlier action left counts inside the scope, and whatever road
// the action ends by (posted, refused, failed, an exception) both are empty
// after it: nothing later is written in a supervisor's name, or under a
// reason, that was given for something else.
class ApprovalScope {
public:
    ApprovalScope() { clear(); }
    ~ApprovalScope() { clear(); }
    ApprovalScope(const ApprovalScope&) = delete;
    ApprovalScope& operator=(const ApprovalScope&) = delete;

    // The approval as the action's dialogs left it, for an action whose
    // writes come after its dialogs have closed (the chart's orders).
    static Approval given() { return {SupervisorID.trimmed(), ValidationRemarks}; }

private:
    static void clear() {
        SupervisorID.clear();
        ValidationRemarks.clear();
    }
};

// IsStatByPass holds while the window opened under a supervisor's by-pass of
// cash basis is shown, and no longer, whatever becomes of that window.
class StatByPassShown {
public:
    StatByPassShown() { IsStatByPass = true; }
    ~StatByPassShown() { IsStatByPass = false; }
    StatByPassShown(const StatByPassShown&) = delete;
    StatByPassShown& operator=(const StatByPassShown&) = delete;
};
