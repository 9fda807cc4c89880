/*
 * Builds the statements that load, save and log an admission's doctors and send the SMS notice, as
 * text for the caller to run. Codes come in as a list indexed by window row, so a code's position
 * carries its meaning and has to survive into the procedure call and the log text.
 */
#include "doctors_queries.h"

#include "doctors_rules.h"

#include "platform/db/sql_text.h"
#include "platform/vb/vb.h"
#include "shared/hospital_query.h"

namespace chart::doctors {

namespace {

QStringList trimmed(const QStringList& texts) {
    QStringList list;
    for (const QString& text : texts) list << ui::Trim(text);
    return list;
}

}  // namespace

QString loadDoctors(const QString& idNum) {
    return hospital_query::Call(QStringLiteral("STATION..Nurse_LoadPxDoctors"), {idNum});
}

QString loadDoctorsFallback(const QString& idNum, bool has3rd4thDxFields) {
    // The three doctors sit in AttendingDr3 to 5 when the flag is set and in AttendingDr5 to 7
    // otherwise. The result columns are named ADr3 to ADr5 either way, so the reader of the result
    // need not know which layout the site has.
    const int first = has3rd4thDxFields ? 3 : 5;
    QStringList columns, joins;
    for (int pair = 3; pair <= 5; ++pair) {
        // Without the flag, pair 4 reads column 5 + 4 - 3 = 6, that is AttendingDr6, and returns
        // it as ADr4Code and ADr4Name.
        const QString column = QStringLiteral("A.AttendingDr%1").arg(first + pair - 3);
        const QString alias = QStringLiteral("D%1").arg(pair);
        columns << QStringLiteral("Isnull(%1,'') As ADr%2Code").arg(column).arg(pair)
                << QStringLiteral(
                       "Case When Isnull(%1,'') = '' Then '' Else Isnull(%2.Lastname,'') + ', ' + "
                       "Isnull(%2.Firstname,'') + ' ' + Isnull(%2.Middlename,'') End As ADr%3Name")
                       .arg(column, alias)
                       .arg(pair);
        // Each doctor column needs its own join under its own alias, and an outer one, so that an
        // empty or unknown code does not drop the patient's row.
        joins << QStringLiteral(" Left Outer  Join BUILD_FILE..tbCoDoctor %1 On %1.DoctorID = %2")
                     .arg(alias, column);
    }
    return QStringLiteral("Select %1 From PATIENT_DATA..tbPatient A%2 Where A.IDNum = %3;")
        .arg(columns.join(QStringLiteral(", ")), joins.join(QString()), db::quote(ui::Trim(idNum)));
}

QString changeDates(const QString& idNum) {
    return QStringLiteral("SELECT * FROM STATION..TBUPDATEDRLOGS WHERE IDNUM = ") + db::quote(idNum);
}

QString updateDoctors(const QString& idNum, const QStringList& codes, int parameterCount) {
    QStringList sent;
    // The rows left out are the last ones, so the codes that are sent keep their positions. An
    // empty code within the range is still sent, since skipping it would shift the later doctors
    // up.
    for (int row = 0; row < codes.size(); ++row)
        if (procedureTakesRow(parameterCount, row)) sent << ui::Trim(codes[row]);
    return QLatin1Char(' ') + hospital_query::Call(QStringLiteral("STATION..sp_Nurse_Update_Patient_Doctors"),
                                                   QStringList{ui::Trim(idNum)} + sent);
}

QString stationLog(const QString& idNum, const QStringList& codes, const QString& userID,
                   const QString& stationID) {
    // All codes go into one argument, including rows the update leaves out. Empty rows keep their
    // comma: "A1", "" and "C3" become "A1,,C3 - DOCTORS".
    return QLatin1Char(' ') +
           hospital_query::Call(
               QStringLiteral("STATION..sp_Save_Station_Logs"),
               {ui::Trim(idNum), trimmed(codes).join(QLatin1Char(',')) + QStringLiteral(" - DOCTORS"), userID,
                stationID});
}

QString doctorCellphone(const QString& code) {
    return QStringLiteral("SELECT ISNULL(CELLPHONE,'') as CP FROM BUILD_FILE..TBCODOCTOR WHERE DoctorID = ") +
           db::quote(code);
}

QString sendSmsNotice(const QString& doctorName, const QString& patient, const QString& idNum,
                      const QString& cellphone, const QString& userID) {
    // The five values are filled in by one arg call, so a percent sign in a name is not read as
    // another placeholder.
    return QStringLiteral("STATION..NurseSendSMSDischargeOrderNotice %1, %2,%3,%4,%5")
        .arg(db::quote(doctorName), db::quote(patient), db::quote(idNum), db::quote(ui::Trim(cellphone)),
             db::quote(userID));
}

}  // namespace chart::doctors
