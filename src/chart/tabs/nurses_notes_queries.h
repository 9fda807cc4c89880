// The statements of the nurses' notes tab, free of widgets.
#pragma once

#include <QDateTime>
#include <QString>

namespace chart {

struct NursesNotesQueries {
    // The admission's notes: date and time, shift, author, author's id, TransNum.
    static QString notesList(const QString& idNum);
    // One note, all its columns.
    static QString note(qint32 transNum);
    // A new note. `written` is the date of the entry's date picker with the
    // time of its time picker; the text as the nurse typed it.
    static QString saveNote(const QString& idNum, const QDateTime& written, const QString& typed,
                            const QString& shift, const QString& validatedUserID, const QString& stationID);
    static QString deleteNote(qint32 transNum);
};

}  // namespace chart
