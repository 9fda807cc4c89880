// The widths the free-text boxes take their limits from are the widths of
// the embedded hospital's columns and of the procedure parameters that fill
// them, so a box never holds more than a save can store.
#include "platform/db/column_widths.h"
#include "localdb/procedures/procedures.h"
#include "localdb/schema.h"
#include "platform/db/sqlite/procedures.h"

#include <gtest/gtest.h>
#include <QRegularExpression>

namespace {

// The declared width of a varchar column; 0 when the column is not there.
int declaredWidth(const QString& database, const QString& table, const QString& column) {
    for (const localdb::DatabaseSchema& schema : localdb::hospitalSchema()) {
        if (schema.database.compare(database, Qt::CaseInsensitive) != 0) continue;
        for (const localdb::TableSpec& spec : schema.spec.tables) {
            if (spec.name.compare(table, Qt::CaseInsensitive) != 0) continue;
            for (const localdb::ColumnSpec& c : spec.columns) {
                if (c.name.compare(column, Qt::CaseInsensitive) != 0) continue;
                const auto match = QRegularExpression(QStringLiteral("^varchar\\((\\d+)\\)$"),
                                                      QRegularExpression::CaseInsensitiveOption)
                                       .match(c.type);
                return match.hasMatch() ? match.captured(1).toInt() : -1;
            }
        }
    }
    return 0;
}

int parameterWidth(const QString& database, const QString& procedure, const QString& parameter) {
    const db::Procedure* found = db::ProcedureRegistry::instance().find(database, procedure);
    if (!found) return 0;
    for (const db::ProcParam& p : found->params)
        if (p.name.compare(parameter, Qt::CaseInsensitive) == 0) return p.size;
    return 0;
}

TEST(ColumnWidths, TheBoxesLimitsAreTheColumnsWidths) {
    struct Case {
        const char* database;
        const char* table;
        const char* column;
        int width;
    };
    const Case cases[] = {
        {"PATIENT_DATA", "tbPatientHistory", "ADMDiagnosis", db::width::kAdmittingDiagnosis},
        {"PATIENT_DATA", "tbPatientHistory", "ChiefComplaint", db::width::kChiefComplaint},
        {"PATIENT_DATA", "tbPatientHistory", "FinalDiagnosis", db::width::kFinalDiagnosis},
        {"PATIENT_DATA", "tbPatientHistory", "HAMAReason", db::width::kHAMAReason},
        {"PATIENT_DATA", "tbPatient", "ReferredTo", db::width::kReferredTo},
        {"PATIENT_DATA", "tbPatient", "ReasonReferredTo", db::width::kReasonReferredTo},
        {"PATIENT_DATA", "tbPatient2", "DietRemarks", db::width::kDietRemarks},
        {"STATION", "tbNurseLogBook", "DoctorName", db::width::kDoctorName},
        {"BUILD_FILE", "tbCoDoctor", "DoctorID", db::width::kDoctorCode},
        {"BUILD_FILE", "tbCoDoctor", "CellPhone", db::width::kDoctorCellphone},
        {"BILLING", "tbBillAdjustInfo", "Remarks", db::width::kCancelReturnReason},
        {"INVENTORY", "tbInvStockCard", "Remarks", db::width::kCancelReturnReason},
        {"STATION", "tbNurseDischargeNotice", "Procedures", db::width::kNoticeProcedures},
        {"STATION", "tbNurseDischargeNotice", "FinalDiagnosis", db::width::kNoticeFinalDiagnosis},
        {"STATION", "tbNurseDischargeNotice", "MedicalFees", db::width::kNoticeMedicalFees},
        {"STATION", "tbNurseDischargeNotice", "Remarks", db::width::kNoticeRemarks},
        {"STATION", "tbNurseDischargeInstructions", "Instructions", db::width::kDischargeInstructions},
        {"STATION", "tbNurseDischargeInstructions", "Medications", db::width::kDischargeInstructions},
        {"STATION", "tbNurseDischargeInstructions", "CheckUpTo", db::width::kCheckUp},
        {"STATION", "tbNurseDischargeInstructions", "CheckUpInOn", db::width::kCheckUp},
        {"STATION", "tbNurseDietOrder", "Remarks", db::width::kDietRemarks},
        {"HEMODIALYSIS", "tbHemo_Communication", "Duration", db::width::kHemoDuration},
        {"HEMODIALYSIS", "tbHemo_Communication", "Diagnosis", db::width::kHemoDiagnosis},
        {"HEMODIALYSIS", "tbHemo_Communication", "Heparin", db::width::kHemoHeparin},
        {"HEMODIALYSIS", "tbHemo_Communication", "Others", db::width::kHemoOthers},
        {"HEMODIALYSIS", "tbHemo_Communication", "ProtamineSulfate", db::width::kHemoProtamineSulfate},
        {"BUILD_FILE", "tbCoRoom", "RoomID", db::width::kRoomID},
        {"SCHEDULE", "tbORScheduleRequest", "Remarks", db::width::kORRequestRemarks},
        {"BILLING", "tbCashAssessment", "PatientName", db::width::kWalkInName},
        {"STATION", "tbNurseOxygenMonitoring", "TankNumber", db::width::kTankNumber},
        {"STATION", "tbNurseCF4Entry", "Entry", db::width::kCF4Entry},
    };
    for (const Case& c : cases)
        EXPECT_EQ(declaredWidth(c.database, c.table, c.column), c.width) << c.table << "." << c.column;
    // A request's remark is held to what the request screens take, within its column.
    EXPECT_LE(db::width::kRequestRemarks, declaredWidth("STATION", "tbNurseLogBook", "Remarks"));
}

TEST(ColumnWidths, TheProceduresTakeWhatTheBoxesHold) {
    localdb::registerProcedures();
    struct Case {
        const char* database;
        const char* procedure;
        const char* parameter;
        int width;
    };
    const Case cases[] = {
        {"STATION", "Nurse_UpdatePatientHistory", "@ADMDiagnosis", db::width::kAdmittingDiagnosis},
        {"STATION", "Nurse_UpdatePatientHistory", "@ChiefComplaint", db::width::kChiefComplaint},
        {"STATION", "Nurse_UpdateCharging", "@Remarks", db::width::kCancelReturnReason},
        {"STATION", "Nurse_SendDcrNotice", "@Procedures", db::width::kNoticeProcedures},
        {"STATION", "Nurse_SendDcrNotice", "@FinalDiagnosis", db::width::kNoticeFinalDiagnosis},
        {"STATION", "Nurse_SendDcrNotice", "@MedicalFees", db::width::kNoticeMedicalFees},
        {"STATION", "Nurse_SendDcrNotice", "@Remarks", db::width::kNoticeRemarks},
        {"STATION", "Nurse_AppendDiet", "@Remarks", db::width::kDietRemarks},
        {"SCHEDULE", "sp_Save_RequestORSchedule", "@Remarks", db::width::kORRequestRemarks},
        {"STATION", "sp_ICU_AssessmentEntry", "@PatientName", db::width::kWalkInName},
    };
    for (const Case& c : cases)
        EXPECT_EQ(parameterWidth(c.database, c.procedure, c.parameter), c.width)
            << c.procedure << " " << c.parameter;
}

}  // namespace
