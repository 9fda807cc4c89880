// The assessments of a generated hospital, kept as its charges are: each
// cash-basis stay's slips through its days (nursing services and medicines
// paid at the cashier before they are given), at the station of its room, and
// the walk-ins' slips at every station through the years. The cashier took
// ('P') nearly all of them and a few were revoked ('R'); only some of the last
// day's still wait.
#include "generator.h"

#include "../demo/names.h"
#include "../native.h"

#include <QDateTime>
#include <algorithm>
#include <random>

namespace localdb {

namespace {
constexpr int kSlipsPerStay = 20;
constexpr int kLinesPerSlip = 3;
constexpr int kWalkInSlipsPerStay = 10;  // one to three lines each
constexpr int kYearsOfWalkIns = 5;

QDateTime stored(const QString& text) {
    // UTC as the generator writes them: the stored text is the wall-clock time.
    const QDateTime when = QDateTime::fromString(text.left(19), QStringLiteral("yyyy-MM-dd HH:mm:ss"));
    return QDateTime(when.date(), when.time(), Qt::UTC);
}

class AssessmentHistory {
public:
    explicit AssessmentHistory(sqlite3* db)
        : db_(db),
          line_(db, QStringLiteral("BILLING.tbCashAssessment"),
                {QStringLiteral("Refnum"), QStringLiteral("IDNum"), QStringLiteral("HospNum"),
                 QStringLiteral("PatientName"), QStringLiteral("RevenueID"), QStringLiteral("ItemID"),
                 QStringLiteral("Description"), QStringLiteral("Quantity"), QStringLiteral("Amount"),
                 QStringLiteral("TransDate"), QStringLiteral("UserID"), QStringLiteral("StationID"),
                 QStringLiteral("RecordStatus")}) {}

    void run() {
        const QString stays = QStringLiteral(
            " FROM PATIENT_DATA.tbPatient P JOIN PATIENT_DATA.tbPatient2 Q ON Q.IDNum = P.IDNum "
            "JOIN BUILD_FILE.tbCoRoom R ON R.RoomID = P.RoomID "
            "LEFT JOIN PATIENT_DATA.tbMaster M ON M.HospNum = P.HospNum "
            "WHERE Q.OkeySU = 0 AND P.IDNum LIKE 'G%' ORDER BY P.rowid");
        const auto column = [&](const char* expression) {
            return nativeTexts(db_, QStringLiteral("SELECT ") + QLatin1String(expression) + stays);
        };
        const QStringList ids = column("P.IDNum"), hospNums = column("P.HospNum"),
                          names = column("coalesce(M.LastName || ', ' || M.FirstName, '')"),
                          admitted = column("P.AdmDate"), left = column("coalesce(P.DischDate, '')"),
                          stations = column("R.StationID");
        const QStringList latest =
            nativeTexts(db_, QStringLiteral("SELECT max(AdmDate) FROM PATIENT_DATA.tbPatient"));
        if (ids.isEmpty() || latest.isEmpty()) return;
        now_ = QDateTime(stored(latest[0]).date().addDays(1), QTime(0, 0), Qt::UTC);
        chartSlip_ = counter(QStringLiteral("STATION.tbRUVChargeSlip"), QStringLiteral("AssessNum"));
        walkInSlip_ = counter(QStringLiteral("STATION.tbICUChargeSlip"), QStringLiteral("ChargeSlip"));
        for (qsizetype s = 0; s < ids.size(); ++s) {
            const QDateTime from = stored(admitted[s]);
            const QDateTime to = left[s].isEmpty() ? now_ : stored(left[s]);
            std::vector<qint64> minutes;
            for (int k = 0; k < kSlipsPerStay; ++k)
                minutes.push_back(below(int(qMax<qint64>(1, from.secsTo(to) / 60))));
            std::sort(minutes.begin(), minutes.end());
            for (qint64 m : minutes)
                slip(QStringLiteral("SU%1").arg(++chartSlip_), ids[s], hospNums[s], names[s],
                     from.addSecs(m * 60), stations[s], kLinesPerSlip);
        }
        walkIns(int(ids.size()) * kWalkInSlipsPerStay);
        // The counters stand past the last slip, as the stations left them.
        execNative(db_,
                   QStringLiteral("UPDATE STATION.tbRUVChargeSlip SET AssessNum = %1").arg(chartSlip_ + 1));
        execNative(db_,
                   QStringLiteral("UPDATE STATION.tbICUChargeSlip SET ChargeSlip = %1").arg(walkInSlip_ + 1));
    }

private:
    int below(int n) { return n <= 1 ? 0 : int(random_() % unsigned(n)); }
    int counter(const QString& table, const QString& column) {
        const QStringList value =
            nativeTexts(db_, QStringLiteral("SELECT coalesce(max(%1), 0) FROM %2").arg(column, table));
        if (value.isEmpty())
            execNative(db_, QStringLiteral("INSERT INTO %2 (%1) VALUES (0)").arg(column, table));
        return value.isEmpty() ? 0 : value[0].toInt();
    }

    // Oldest first, as the walk-in counter numbered them; each at a station
    // of the hospital (its nurse's), between seven in the morning and nine at night.
    void walkIns(int count) {
        const QStringList stations = nativeTexts(
            db_, QStringLiteral("SELECT StationID FROM BUILD_FILE.tbCoStation WHERE StationID = 'TLM' OR "
                                "StationID LIKE 'G%' ORDER BY StationID"));
        if (stations.isEmpty()) return;
        for (int w = 0; w < count; ++w) {
            const int daysBack = int(qint64(count - 1 - w) * 365 * kYearsOfWalkIns / count);
            const QDateTime when = now_.addDays(-1 - daysBack).addSecs(60 * (7 * 60 + below(14 * 60)));
            slip(QStringLiteral("C%1Q").arg(++walkInSlip_), QStringLiteral("CASH"), QStringLiteral("CASH"),
                 QStringLiteral("%1, %2").arg(names::pick(names::lastNames(), random_()),
                                              names::pick(names::femaleFirstNames(), random_())),
                 when, stations[below(int(stations.size()))], 1 + below(3));
        }
    }

    // A slip's lines: the ward's services and the pharmacy's medicines as the
    // generated hospital lists them, answered as one.
    void slip(const QString& refnum, const QString& idNum, const QString& hospNum, const QString& name,
              const QDateTime& when, const QString& station, int lines) {
        const bool waiting = when.secsTo(now_) < 24 * 3600 && below(3) == 0;
        const db::Value status = waiting ? db::Value() : db::Value(below(25) == 0 ? "R" : "P");
        const QString user = QStringLiteral("GN%1").arg(below(900), 3, 10, QLatin1Char('0'));
        for (int l = 0; l < lines; ++l) {
            const db::Decimal quantity(1 + below(3));
            if (below(2) == 0) {
                const int i = below(300);
                line_.run({refnum, idNum, hospNum, name, "SU",
                           QStringLiteral("GS%1").arg(i, 4, 10, QLatin1Char('0')),
                           QStringLiteral("NURSING SERVICE %1").arg(i), quantity,
                           quantity * db::Decimal(100 + 20 * i), when, user, station, status});
            } else {
                const int k = below(500);
                line_.run({refnum, idNum, hospNum, name, "PH",
                           QStringLiteral("PH%1").arg(k, 4, 10, QLatin1Char('0')),
                           QStringLiteral("MEDICINE %1 TAB").arg(k, 3, 10, QLatin1Char('0')), quantity,
                           quantity * db::Decimal(5 + k % 40), when, user, station, status});
            }
        }
    }

    sqlite3* db_;
    NativeInsert line_;
    std::mt19937 random_{104729u};
    QDateTime now_;
    int chartSlip_ = 0;
    int walkInSlip_ = 0;
};
}  // namespace

void generateAssessmentHistory(sqlite3* db) {
    AssessmentHistory(db).run();
}

}  // namespace localdb
