/*
 * Builds the statements that list, read and save discharge instructions, and compares stored texts
 * with typed ones. Trimming is the same in the comparison and in the save, so blanks at the ends
 * neither count as a change nor reach the procedure.
 */
#include "discharge/dcr_instructions_queries.h"

#include "platform/db/sql_text.h"

namespace discharge {

bool InstructionsChanged(const InstructionTexts& stored, const InstructionTexts& typed) {
    return stored.instructions.trimmed() != typed.instructions.trimmed() ||
           stored.medications.trimmed() != typed.medications.trimmed() ||
           stored.checkUpTo.trimmed() != typed.checkUpTo.trimmed() ||
           stored.checkUpInOn.trimmed() != typed.checkUpInOn.trimmed();
}

QString DcrInstructionsQueries::patientList() {
    return QStringLiteral("Station..sp_Nurse_Get_Patient_ForDischargeInstructions_MedicationSheet 'TOLM'");
}

QString DcrInstructionsQueries::record(const QString& idNum) {
    return QStringLiteral("Station..sp_Nurse_Get_DischargeInstructions_MedicationsSheet ") +
           db::quote(idNum.trimmed());
}

QString DcrInstructionsQueries::save(const QString& idNum, const InstructionTexts& typed,
                                     const QString& userID, bool changed, qint32 transNum) {
    using db::quote;
    const QString user = quote(userID.trimmed());
    // The user fills both the fourth and fifth arguments, and the flag and number go unquoted. One
    // arg call fills all nine places in a single pass, so a "%1" typed into the instructions stays
    // as typed; chained calls would replace it.
    return QStringLiteral(
               "STATION..sp_Nurse_Update_DischargeInstructions_MedicationsSheet %1,%2,%3,%4,%5,%6,%7,%8,%9;")
        .arg(quote(idNum.trimmed()), quote(typed.instructions.trimmed()), quote(typed.medications.trimmed()),
             user, user, quote(typed.checkUpTo.trimmed()), quote(typed.checkUpInOn.trimmed()),
             changed ? QStringLiteral("True") : QStringLiteral("False"), QString::number(transNum));
}

}  // namespace discharge
