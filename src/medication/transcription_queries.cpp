/*
 * Writes the statements that save, list and revoke transcription notes, and sorts a status text
 * into what may be done with the item. A save needs its number first: TakeNoteNumber reads and
 * raises the counter row, and the number travels in TranscriptionSave into saveNote. Only
 * TakeNoteNumber uses the connection.
 */
#include "transcription_queries.h"

#include "platform/db/connection.h"
#include "platform/db/error.h"
#include "platform/db/recordset.h"
#include "platform/db/sql_text.h"
#include "platform/vb/vb.h"

#include <QStringList>

namespace medication {

QString TranscriptionQueries::counter() {
    return QStringLiteral("Select * from BILLING..tbAssessmentNum");
}

QString TranscriptionQueries::saveNote(const TranscriptionSave& save, const TranscriptionLine& line) {
    // The 20 values are positional, so an entry added or moved shifts those after it. Only the
    // generic flag is trimmed here.
    const QStringList values{save.hospNum,
                             save.idNum,
                             QStringLiteral("I"),
                             line.code,
                             line.amount,
                             line.quantity,
                             line.dosage,
                             QStringLiteral(" "),
                             ui::Format(save.serverDate, QStringLiteral("mm/dd/yyyy hh:mm:ss AM/PM")),
                             QStringLiteral("PH"),
                             save.doctorCode,
                             QStringLiteral(" "),
                             save.employeeCode,
                             line.remarks,
                             line.description,
                             save.stationID,
                             QStringLiteral("Y"),
                             ui::Trim(line.genericFlag),
                             save.noteNumber,
                             save.room};
    QStringList quoted;
    // Quoting in one loop covers the constants too, so an entry added to the list cannot miss it.
    for (const QString& value : values) quoted << db::quote(value);
    return QStringLiteral("STATION..sp_Nurse_SaveTranscriptionNote ") + quoted.join(QLatin1Char(','));
}

QString TranscriptionQueries::status(const QString& idNum) {
    return QStringLiteral("STATION..sp_Nurse_TranscriptionStatus ") + db::quote(ui::Trim(idNum));
}

QString TranscriptionQueries::revoke(const QString& idNum, const QString& code, const QString& noteNumber) {
    return QStringLiteral("STATION..sp_Nurse_RevokeTranscriptionNotes ") + db::quote(ui::Trim(idNum)) +
           QLatin1Char(',') + db::quote(ui::Trim(code)) + QLatin1Char(',') + db::quote(ui::Trim(noteNumber));
}

QString TakeNoteNumber(db::Connection& connection) {
    db::Recordset counter = connection.execute(TranscriptionQueries::counter(), db::LockType::Optimistic);
    if (counter.eof())
        throw db::Error(
            QStringLiteral("The assessment number counter (BILLING..tbAssessmentNum) has no row."));
    const qint64 number = counter[QStringLiteral("AssessmentNum")].toInt();
    // The note gets the number read before the raise: a counter at 41 is stored as 42 and the note
    // becomes "AS41".
    counter.setField(QStringLiteral("AssessmentNum"), db::Value(number + 1));
    counter.update();
    counter.close();
    return QStringLiteral("AS") + QString::number(number);
}

// The match is case-sensitive after trimming: "OR123" is Processed, while an empty or unknown
// status, or "revoked" in small letters, comes out as Revocable.
TranscriptionState TranscriptionStateOf(const QString& status) {
    const QString trimmed = ui::Trim(status);
    if (trimmed == QLatin1String("REVOKED")) return TranscriptionState::Revoked;
    if (trimmed.startsWith(QLatin1String("OR"))) return TranscriptionState::Processed;
    return TranscriptionState::Revocable;
}

}  // namespace medication
