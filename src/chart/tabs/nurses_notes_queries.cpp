/*
 * Builds the SQL text for listing, reading, saving and deleting nurses' notes; each method only
 * returns a string for its caller to run. Listing and saving go through stored procedures by way
 * of hospital_query::Call, while reading and deleting address the notes table directly, by
 * transaction number.
 */
#include "nurses_notes_queries.h"

#include "nurses_notes_rules.h"
#include "platform/db/sql_text.h"
#include "platform/vb/vb.h"
#include "shared/hospital_query.h"

namespace chart {

QString NursesNotesQueries::notesList(const QString& idNum) {
    return hospital_query::Call(QStringLiteral("STATION..Nurse_GetNotes"), {idNum});
}

QString NursesNotesQueries::note(qint32 transNum) {
    return QStringLiteral("Select * from station..tbNurseNotes where transnum = ") +
           db::quote(QString::number(transNum));
}

QString NursesNotesQueries::saveNote(const QString& idNum, const QDateTime& written, const QString& typed,
                                     const QString& shift, const QString& validatedUserID,
                                     const QString& stationID) {
    // The procedure reads the note's time as the station writes it, month first.
    const QString when = ui::Format(written, QStringLiteral("mm/dd/yyyy")) +
                         ui::Format(written, QStringLiteral(" hh:mm:ss AM/PM"));
    // The values go by position. storedNoteText has already turned apostrophes into backquotes
    // here, so "pt's" is sent as "pt`s".
    return hospital_query::Call(
        QStringLiteral("STATION..Nurse_SaveNursingNotes"),
        {idNum, when, nurses_notes::storedNoteText(typed), shift, validatedUserID, stationID});
}

QString NursesNotesQueries::deleteNote(qint32 transNum) {
    return QStringLiteral("DELETE Station..tbNurseNotes WHERE TransNum = ") +
           db::quote(QString::number(transNum));
}

}  // namespace chart
