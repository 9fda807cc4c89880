#include "shell/polls/announcement.h"

#include "platform/agent/character.h"
#include "platform/ui/units.h"
#include "platform/vb/vb.h"

#include <QGuiApplication>
#include <QScreen>
#include <QTime>

namespace shell::polls {

namespace {
// In twips; zero or less means the real screen is measured.
int workAreaStandIn = 0;

// Drops the milliseconds, so they cannot affect the minute count.
QDateTime ToTheSecond(const QDateTime& when) {
    return QDateTime(when.date(), QTime(when.time().hour(), when.time().minute(), when.time().second()),
                     when.timeSpec());
}
}  // namespace

qint64 MinutesPastGoodUpTo(const QDateTime& goodUpTo, const QDateTime& serverDate) {
    return ui::DateDiff(QStringLiteral("n"), ToTheSecond(goodUpTo), ToTheSecond(serverDate));
}

bool IsAnnouncementDue(const QDateTime& goodUpTo, const QDateTime& serverDate) {
    return goodUpTo.isValid() && serverDate.isValid() &&
           MinutesPastGoodUpTo(goodUpTo, serverDate) >= kAnnounceAfterMinutes;
}

// Only an exact 12000 twips (800 pixels at 15 twips each) gets the nearer spot; any other width,
// including 0 for no screen, gets (900, 600).
QPoint AnnouncePosition(int workAreaWidthTwips) {
    return workAreaWidthTwips == 12000 ? QPoint(650, 450) : QPoint(900, 600);
}

void Announce(agent::Character& genie, int workAreaWidthTwips) {
    genie.Show();
    genie.BalloonStyle = 1;  // on; neither sized to the text nor hidden by itself
    const QPoint where = AnnouncePosition(workAreaWidthTwips);
    genie.MoveTo(where.x(), where.y());
    genie.LanguageID = 1033;
    genie.Play(QStringLiteral("announce"));
    genie.Speak(QStringLiteral("There are available patients ready to be discharge."));
    genie.Speak(QStringLiteral(" Double click me to view the list."));
    genie.setBalloonVisible(false);
    genie.Play(QStringLiteral("idle1_1"));
}

int WorkAreaWidthTwips() {
    if (workAreaStandIn > 0) return workAreaStandIn;
    const QScreen* screen = QGuiApplication::primaryScreen();
    return screen ? ui::pixelsToTwips(screen->availableGeometry().width()) : 0;
}

void SetWorkAreaWidthTwips(int twips) {
    workAreaStandIn = twips;
}

}  // namespace shell::polls
