/*
 * Answers whether a table belongs to the fixed set that each data folder must have. The names are
 * kept by database, flattened once into "DATABASE..table" texts, and from these a set in capitals
 * is made for the lookup. refuseLostTables relies on it to tell a lost table from one that an
 * older folder never had.
 */
#include "first_tables.h"

#include <QSet>

#include <initializer_list>

namespace localdb {

namespace {
// The initializer_list only points to its names and does not own them. That works because
// kFirstTables lives as long as the program; a FirstTables made inside a function must not be used
// after it.
struct FirstTables {
    const char* database;
    std::initializer_list<const char*> tables;
};

// Never grows: a table a newer program adds goes only into its schema file.
const FirstTables kFirstTables[] = {
    {"STATION",
     {"tbNurseUsers",
      "tbNurseUserStations",
      "tbNurseUserRights",
      "tbNurseUserSettings",
      "tbNurseSetup",
      "tbNursing_Settings",
      "tbStationLogs",
      "tbNurseErrLog",
      "tbNurseNotes",
      "tbNurseProfile",
      "tbNurseVitalSigns",
      "tbNurseLogBook",
      "tbNurseCommunicationFile",
      "tbNursePrintLog",
      "tbRUVChargeSlip",
      "tbNurseDischargeNotice",
      "tbNurse_ReportList",
      "tbNurse_StatRequest",
      "tbNurse_DepartmentCharging",
      "tbUpdateDrLogs",
      "tbNurseDepartmentClearance",
      "tbNurseARCodes",
      "tbNurseCMRemarks",
      "tbNurseMaintainedRoom"}},
    {"PATIENT_DATA",
     {"tbHospitalInfo", "tbMaster", "tbMaster2", "tbMasterAllergies", "tbPatient", "tbPatient2",
      "tbPatientHistory", "tbOutPatient", "tbRoom_Transfer_Communication"}},
    {"BUILD_FILE",
     {"tbCoStation", "tbCoRoomClass", "tbCoRoom", "tbCoDoctor", "tbCoDoctorBill", "tbCoDiet",
      "tbCoRevenueCode", "tbCoHospital", "tbCoVessel", "tbCoADmPackage", "tbExecPackageCode", "tbCoLabExam",
      "tbCoLabExamSpecimen", "tbCoLabProfile", "tbCoXrayExam", "tbCoUltraExam"}},
    {"INVENTORY",
     {"tbInvMaster", "tbForGeneric", "tbInvLocation", "tbInvPackage", "tbInvStockCard", "tbCMWork"}},
    {"BILLING", {"tbBillDailyBill", "tbBillOPDailyOut", "tbCashAssessment", "tbBillClaimSlip"}},
    {"LABORATORY", {"tbLabResult", "tbLabRequestForm"}},
    {"RADIOLOGY", {"tbRadResult"}},
    {"SCHEDULE", {"tbORApplication", "tbORRoom", "tbORSchedule", "tbORScheduleRequest"}},
    {"HEMODIALYSIS", {"tbHDDialysisType", "tbHDTransplantType"}},
    {"CAPD", {"tbcapdware_Invent"}},
};
}  // namespace

// Keeps the order and the spelling of the table above, starting with "STATION..tbNurseUsers".
const QStringList& firstTables() {
    static const QStringList names = [] {
        QStringList all;
        for (const FirstTables& first : kFirstTables)
            for (const char* table : first.tables)
                all << QLatin1String(first.database) + QLatin1String("..") + QLatin1String(table);
        return all;
    }();
    return names;
}

// Both sides are put in capitals, so "station" and "TBNURSEUSERS" are found as
// STATION..TBNURSEUSERS. A name that is not listed gives false.
bool isFirstTable(const QString& database, const QString& table) {
    static const QSet<QString> names = [] {
        QSet<QString> all;
        for (const QString& name : firstTables()) all.insert(name.toUpper());
        return all;
    }();
    return names.contains((database + QStringLiteral("..") + table).toUpper());
}

}  // namespace localdb
