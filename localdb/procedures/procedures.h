// The stored procedures of the embedded hospital, registered by area.
#pragma once

namespace localdb {

// Registers every procedure below; safe to call more than once.
void registerProcedures();

void registerStationAccessProcedures();  // access check, credit-memo remarks
void registerPatientCheckProcedures();   // the one-question probes on an admission
void registerUserRightsProcedures();     // the user-rights screen's search and save

void registerChargeLookupProcedures();      // rate classes, fees, AR codes, today's postings
void registerExamCheckProcedures();         // pending requests, clearances, specimens, profiles
void registerPharmacyCheckProcedures();     // medicine checks and the credit memo's work lines
void registerPollProcedures();              // what the main window polls for
void registerPatientListProcedures();       // the station's patient list, room-transfer answers
void registerStationReportProcedures();     // the work tables of the discharge and census reports
void registerChartHeaderProcedures();       // the chart header's membership and admission type
void registerBedsideProcedures();           // nurses' notes and vital signs
void registerExamOrderProcedures();         // the exam lists' sources, exam prices, the room check
void registerOrderSendProcedures();         // the send of the orders, its charging, the lab request form
void registerChartActionProcedures();       // charging codes, assessments, height and weight, history
void registerOrScheduleProcedures();        // operating rooms, a day's bookings, the stations' requests
void registerProfileProcedures();           // the nursing profile's allergies and findings
void registerDoctorProcedures();            // the admission's doctors and the station log
void registerRequestStatusProcedures();     // the revoke of a request, the clinical assessments entered
void registerResultProcedures();            // radiology print rows, laboratory results by day
void registerMedicineRequestProcedures();   // company prices and item tags of the medicine request
void registerCdfProcedures();               // the bill rows and used CDF of the CDF balance
void registerAdministeredMedsProcedures();  // the doses given, where the unadministered check counts them
void registerChargePostingProcedures();     // the charge window's postings and its list of posted charges
void registerOxygenProcedures();            // the oxygen tank's opening and the pipe-in oxygen of its closing
void registerTranscriptionProcedures();     // the pharmacy transcription notes: save, status list, revoke
void registerResultPrintProcedures();       // the radiology inquiry, the verified results waiting to print
void registerLabFormProcedures();           // the laboratory exams posted, for their request form again
void registerOtherDepartmentProcedures();   // the cash basis of the departments outside the pickers
void registerChargeCancelProcedures();      // what is left of a charge, its reversal, a slip printed again

void registerDischargeProcedures();  // discharge orders, transfers, notices, the discharge list and instructions
void registerDischargeListProcedures();  // discharge instructions and medication sheet, hemodialysis requests
void registerAssessmentProcedures();  // assessment slips: entry, posting, status, re-print and revoke
void registerReceivableProcedures();  // late charges on billed accounts: search, posting, re-print and cancel
void registerReturnProcedures();  // returns of posted items: credit memos, posted and pending lists

}  // namespace localdb
