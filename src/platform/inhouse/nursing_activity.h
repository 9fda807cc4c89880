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
// Tovrin.clsResults: an admission's results of one department, one row a
// result, oldest first.
class clsResults : public NursingActivity {
public:
    enum Kind { kXray = 1, kUltrasound = 2, kCTScan = 3, kLaboratory = 4 };
    // Kind "1" x-ray, "2" ultrasound, "3" CT: TRANS. NO, EXAM. NAME, TRANS. DATE,
    // RESULT DATE, DR. LASTNAME, DR. FIRSTNAME, Dr. MiddleName, Interpretation.
    // Kind "4" laboratory, one row an exam of a request: RequestNum, Resultdate,
    // LabExamID, LabExam, SectionName, Reference (its charge slip).
    // Throws db::Error when the string names no connection or the kind is unknown.
    virtual db::Recordset GetResults(const QString& connectionString, const QString& idNum,
                                     const QString& kind);
};

}  // namespace inhouse
