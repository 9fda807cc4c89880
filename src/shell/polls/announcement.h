// The character's announcement of patients ready for discharge, and the
// rule for when it is due.
#pragma once

#include <QDateTime>
#include <QPoint>

namespace agent {
class Character;
}

namespace shell::polls {

inline constexpr int kAnnounceAfterMinutes = 20;

// Minute boundaries crossed from "Good Up To" to the server's time, both as
// they read to the second ("mm/dd/yyyy hh:mm:ss AM/PM").
qint64 MinutesPastGoodUpTo(const QDateTime& goodUpTo, const QDateTime& serverDate);
// A row with no "Good Up To" is never due: there is no time to count from.
bool IsAnnouncementDue(const QDateTime& goodUpTo, const QDateTime& serverDate);

// Where the character stands to announce, by the work area's width in twips.
QPoint AnnouncePosition(int workAreaWidthTwips);

// Queues the whole announcement; returns at once.
void Announce(agent::Character& genie, int workAreaWidthTwips);

// The width of the work area (the primary screen without its panels), in
// twips; a test may stand in another width.
int WorkAreaWidthTwips();
void SetWorkAreaWidthTwips(int twips);  // 0 goes back to the screen's

}  // namespace shell::polls
