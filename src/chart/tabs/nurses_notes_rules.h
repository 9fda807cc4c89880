// The decisions of the nurses' notes tab, over plain values: the shift a new
// note starts on, the days it may be dated and the text as it is stored.
#pragma once

#include <QDate>
#include <QString>
#include <QStringList>

namespace chart::nurses_notes {

// The three eight-hour shifts, as both shift boxes list them.
QStringList shiftNames();

// The shift that the hour (0 to 23) of the server's clock falls in.
QString shiftForHour(int hour);

// The days a new note may be dated: from the admission day to today.
struct NoteDays {
    QDate earliest;
    QDate latest;
};

// The header's admission date as it shows ("mm/dd/yyyy hh:mm:ss AM/PM") and
// the server's day. A clock behind the admission keeps the range to the
// admission day rather than an empty range. Throws when the header holds no
// date (it was never loaded).
NoteDays noteDays(const QString& admittedText, const QDate& serverDay);

// The note's text as the notes procedure receives it: apostrophes become
// backquotes, as the station has always stored them.
QString storedNoteText(const QString& typed);

// The station log's remark for a deleted note, cut to what the log's column holds.
QString deletionRemark(const QString& deletedNote);

}  // namespace chart::nurses_notes
