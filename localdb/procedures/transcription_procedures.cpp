// The pharmacy transcription notes: the save of one note item, the list of an
// admission's items with their status, and the revoke of an item the
// pharmacy has not processed yet.
#include "platform/db/decimal.h"
#include "platform/db/error.h"
#include "platform/db/sql_text.h"
#include "procedure_helpers.h"
#include "procedures.h"

#include <QDateTime>

namespace localdb {

namespace {

// The argument order of the ward's call; the three fixed markers ("I", two
// blanks, "Y") are taken and not kept.
const char* const kSaveParams[] = {"@HospNum",   "@IdNum",     "@PatientType", "@ItemID",    "@Amount",
                                   "@Quantity",  "@Dosage",    "@Blank1",      "@TransDate", "@RevenueID",
                                   "@DoctorID",  "@Blank2",    "@UserID",      "@Remarks",   "@Description",
                                   "@StationID", "@Confirmed", "@IsGeneric",   "@AssessNum", "@RoomID"};

db::ResultSet saveNoteItem(db::ProcContext& context) {
    const auto quoted = [&context](const char* name) {
        return db::quote(context.text(QString::fromLatin1(name)).trimmed());
    };
    const QDateTime written = QDateTime::fromString(context.text(QStringLiteral("@TransDate")).trimmed(),
                                                    QStringLiteral("MM/dd/yyyy hh:mm:ss AP"));
    if (!written.isValid())
        throw db::Error(
            QStringLiteral("Conversion failed when converting date and/or time from character string."));
    const std::optional<db::Decimal> amount =
        db::Decimal::parse(context.text(QStringLiteral("@Amount")).trimmed());
    if (!amount) throw db::Error(QStringLiteral("Error converting data type varchar to money."));
    context.exec(
        QStringLiteral(
            "INSERT INTO STATION..tbNurseTranscriptionNotes (HospNum, IDNum, PatientType, ItemID, "
            "Amount, Quantity, Dosage, RevenueID, TransDate, DoctorID, UserID, Remarks, Description, "
            "StationID, IsGeneric, AssessNum, RoomID, Status) VALUES (%1, %2, %3, %4, %5, %6, %7, "
            "%8, %9, %10, %11, %12, %13, %14, %15, %16, %17, 'PENDING')")
            .arg(quoted("@HospNum"), quoted("@IdNum"), quoted("@PatientType"), quoted("@ItemID"),
                 amount->toString(), quoted("@Quantity"), quoted("@Dosage"), quoted("@RevenueID"),
                 db::sqlDateTime(written))
            .arg(quoted("@DoctorID"), quoted("@UserID"), quoted("@Remarks"), quoted("@Description"),
                 quoted("@StationID"), quoted("@IsGeneric"), quoted("@AssessNum"), quoted("@RoomID")));
    return {};
}

}  // namespace

void registerTranscriptionProcedures() {
    std::vector<db::ProcParam> params;
    for (const char* name : kSaveParams) params.push_back(textParam(name, 100));
    db::ProcedureRegistry::instance().add(
        {QStringLiteral("STATION"), QStringLiteral("sp_Nurse_SaveTranscriptionNote"), params, saveNoteItem});

    // Every item of the admission, oldest first, in the columns of the status list.
    addQueryProcedure(
        QStringLiteral("STATION"), QStringLiteral("sp_Nurse_TranscriptionStatus"), {QStringLiteral("@IdNum")},
        QStringLiteral(
            "SELECT T.TransNum AS TransNum, rtrim(isnull(M.LastName, '')) + ', ' + "
            "rtrim(isnull(M.FirstName, '')) + ' ' + rtrim(isnull(M.MiddleName, '')) AS PatientName, "
            "T.ItemID AS Code, T.Description AS Description, T.AssessNum AS AssessNum, "
            "T.Amount AS Amount, T.Status AS Status "
            "FROM STATION..tbNurseTranscriptionNotes T "
            "LEFT JOIN PATIENT_DATA..tbMaster M ON M.HospNum = T.HospNum "
            "WHERE T.IDNum = %1 ORDER BY T.TransNum"));

    // An item the pharmacy has processed ("OR...") or that is revoked already stays as it is.
    addQueryProcedure(QStringLiteral("STATION"), QStringLiteral("sp_Nurse_RevokeTranscriptionNotes"),
                      {QStringLiteral("@IdNum"), QStringLiteral("@ItemID"), QStringLiteral("@AssessNum")},
                      QStringLiteral("UPDATE STATION..tbNurseTranscriptionNotes SET Status = 'REVOKED', "
                                     "RevokeDate = getdate() WHERE IDNum = %1 AND ItemID = %2 "
                                     "AND isnull(AssessNum, '') = %3 AND isnull(Status, '') <> 'REVOKED' "
                                     "AND isnull(Status, '') NOT LIKE 'OR%'"));
}

}  // namespace localdb
