/*
 * Works out, from plain values alone, the shift of an hour, the day range of a note and the stored
 * and logged forms of its text.
 */
#include "nurses_notes_rules.h"

#include "platform/vb/vb.h"

namespace chart::nurses_notes {

namespace {

constexpr int kStationLogRemarksLength = 1000;

}  // namespace

QStringList shiftNames() {
    return {QStringLiteral("6AM-2PM"), QStringLiteral("2PM-10PM"), QStringLiteral("10PM-6AM")};
}

QString shiftForHour(int hour) {
    // The day shift keeps its name until the end of 14:59, as the ward has always reckoned it.
    if (hour >= 6 && hour <= 14) return shiftNames().at(0);
    if (hour >= 15 && hour <= 22) return shiftNames().at(1);
    return shiftNames().at(2);
}

NoteDays noteDays(const QString& admittedText, const QDate& serverDay) {
    const QDate admitted = ui::CDate(ui::Format(admittedText, QStringLiteral("mm/dd/yyyy"))).date();
    // With the admission on the 5th and the server still on the 4th, both ends become the 4th, so
    // earliest never passes latest.
    return {std::min(admitted, serverDay), serverDay};
}

QString storedNoteText(const QString& typed) {
    QString text = typed;
    return text.replace(QLatin1Char('\''), QLatin1Char('`'));
}

QString deletionRemark(const QString& deletedNote) {
    // The prefix takes 21 of the 1000 characters, leaving 979 for the note.
    return ui::Left(QStringLiteral("DELETED NURSE NOTES: ") + deletedNote, kStationLogRemarksLength);
}

}  // namespace chart::nurses_notes
