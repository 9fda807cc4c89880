// The stored procedures of the embedded hospital, registered by area.
#pragma once

namespace localdb {

// Registers every procedure below; safe to call more than once.
void registerProcedures();

void registerStationAccessProcedures();  // access check, credit-memo remarks
void registerPatientCheckProcedures();   // the one-question probes on an admission

}  // namespace localdb
