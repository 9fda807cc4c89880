// The statements of the pharmacy transcription notes and their status list,
// and the rules over their values, free of widgets.
#pragma once

#include <QDateTime>
#include <QString>

namespace db {
class Connection;
}

namespace medication {

// One complete row of the transcription grid.
struct TranscriptionLine {
    QString code;
    QString description;
    QString dosage;
    QString quantity;
    QString amount;
    QString remarks;
    QString genericFlag;
};

// Who, when and under which note number one save writes its rows.
struct TranscriptionSave {
    QString hospNum;
    QString idNum;
    QDateTime serverDate;
    QString doctorCode;
    QString employeeCode;
    QString stationID;
    QString noteNumber;
    QString room;
};

struct TranscriptionQueries {
    static QString counter();
    static QString saveNote(const TranscriptionSave& save, const TranscriptionLine& line);
    static QString status(const QString& idNum);
    static QString revoke(const QString& idNum, const QString& code, const QString& noteNumber);
};

// Takes the next note number ("AS" and the counter) and raises the counter by
// one through the row as it was read, so a counter another station raised
// meanwhile fails the save instead of giving the same number twice. A missing
// counter row fails the save too: a note without a number could never be told apart.
QString TakeNoteNumber(db::Connection& connection);

// What the status list may do with an item, by its status as the pharmacy writes it.
enum class TranscriptionState { Revocable, Processed, Revoked };
TranscriptionState TranscriptionStateOf(const QString& status);

}  // namespace medication
