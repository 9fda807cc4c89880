#include "server_requirements.h"

#include "missing_server_object.h"
#include "platform/db/connection.h"
#include "platform/db/sql_text.h"

namespace inhouse {

namespace {

ServerRequirement table(const char* name, const char* neededBy) {
    return {QStringLiteral("table"), QString::fromLatin1(name), QString::fromLatin1(neededBy)};
}

ServerRequirement procedure(const char* name, const char* neededBy) {
    return {QStringLiteral("procedure"), QString::fromLatin1(name), QString::fromLatin1(neededBy)};
}

// True when the server answered that the object is there. A table (or view)
// costs a statement that reads no row; a procedure, a look-up in its
// database's catalogue, which both servers answer.
bool isThere(db::Connection& connection, const ServerRequirement& requirement) {
    if (requirement.kind == QLatin1String("table")) {
        connection.execute(QStringLiteral("SELECT TOP 0 * FROM ") + requirement.name);
        return true;
    }
    const QString database = requirement.name.section(QStringLiteral(".."), 0, 0);
    const QString name = requirement.name.section(QStringLiteral(".."), 1);
    return !connection
                .execute(QStringLiteral("SELECT name FROM %1.sys.procedures WHERE name = ").arg(database) +
                         db::quote(name))
                .eof();
}

}  // namespace

const std::vector<ServerRequirement>& serverRequirements() {
    static const std::vector<ServerRequirement> list{
        // Added by the program.
        table("STATION..tbNurseUsers", "sign-in"),
        table("STATION..tbNurseUserStations", "sign-in"),
        table("STATION..tbNurseCF4Entry", "the CF4 entry"),
        table("INVENTORY..tbInvCMNumber", "the credit memo"),
        procedure("INVENTORY..sp_Nurse_StockItem", "charging a medicine or supply"),
        procedure("INVENTORY..sp_Nurse_AppendStockCard", "posting a medicine or supply"),
        procedure("INVENTORY..sp_Nurse_AppendReturnStockCard", "posting a return"),
        procedure("INVENTORY..Pharma_ListIssued", "the returns window"),
        procedure("INVENTORY..Pharma_ListPostedDrugs", "the list of posted medicines"),
        procedure("INVENTORY..Pharma_ListPostedCSR", "the list of posted supplies"),
        // The hospital's data, read under these names.
        table("PATIENT_DATA..tbMaster", "the patient object"),
        table("BUILD_FILE..tbCoRoom", "the patient object's room"),
        table("BUILD_FILE..tbCoRoomClass", "the patient object's room rate"),
        table("BUILD_FILE..tbCoHowAdmitted", "the chart header"),
        table("BUILD_FILE..tbCoDosage", "the dosage list"),
        table("BUILD_FILE..tbCoICD10", "the diagnosis search"),
        table("BUILD_FILE..tbCoOtherRevenue", "the other-revenue list"),
        table("BUILD_FILE..tbCoOtherExam", "the exam list of the clinical assessment"),
        table("BUILD_FILE..tbCoLabSection", "the laboratory results"),
        table("BUILD_FILE..tbCoLabExamSpecimen", "the laboratory request form"),
        table("LABORATORY..tbLabResult", "the laboratory results"),
        table("LABORATORY..tbLabRequestForm", "the laboratory request form"),
        table("RADIOLOGY..tbRadResult", "the clinical summary"),
        table("RADIOLOGY..tbHSResult", "the print of heart-station results"),
        table("RADIOLOGY..tbNeuroResult", "the print of neurology results"),
        table("RADIOLOGY..tbNeuroNCV", "the EMG-NCV report"),
        table("RADIOLOGY..tbNeuroEMG", "the EMG-NCV report"),
        table("INVENTORY..tbInvOnHand", "the drug object"),
        table("INVENTORY..tbInvClassification", "the drug object"),
        table("INVENTORY..tbCMWork", "the print of the credit memo"),
        table("PATIENT_DATA..tbCensusByStation", "the census by station"),
        table("STATION..tbNurseVitalSigns", "the vital-signs list"),
        table("STATION..tbNurseDischargeInstructions", "the print of discharge instructions"),
        table("STATION..tbNurseDischargeReport", "the discharge report"),
        table("STATION..tbNursePatientMedicines", "the medication sheet"),
        table("STATION..tbNurseAdministeredMeds", "the medication sheet"),
    };
    return list;
}

std::vector<ServerRequirement> missingServerRequirements(db::Connection& connection) {
    std::vector<ServerRequirement> missing;
    for (const ServerRequirement& requirement : serverRequirements()) {
        try {
            if (!isThere(connection, requirement)) missing.push_back(requirement);
        } catch (const std::exception& error) {
            if (!missingServerObject(error, requirement.name).found()) break;
            missing.push_back(requirement);
        }
    }
    return missing;
}

QString missingRequirementsMessage(const std::vector<ServerRequirement>& missing,
                                   const QString& alreadyTold) {
    QStringList lines;
    for (const ServerRequirement& requirement : missing) {
        if (alreadyTold.contains(requirement.name, Qt::CaseInsensitive)) continue;
        lines << missingObjectMessage({requirement.kind, requirement.name, QString()}, requirement.neededBy);
    }
    return lines.join(QLatin1Char('\n'));
}

}  // namespace inhouse
