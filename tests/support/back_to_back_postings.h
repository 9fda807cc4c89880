// Stations of one embedded hospital posting back to back, each a process of
// its own on one data folder: a charge under a slip number the station takes
// and a medicine request, in turn, each in one client transaction. The test
// of two stations checks what they stored; the benchmark counts what was
// refused and how long a posting took.
//
// A station's process tells each posting on a line of its standard output:
//   taken|refused charge|medicine <mark> <milliseconds> [the refusal's words]
// where the mark (station and ordinal) is stored with the posting: in a
// charge's description, in a medicine request's remarks.
#pragma once

#include "charges/charge_queries.h"
#include "charges/charge_slip_numbers.h"
#include "localdb/hospital.h"
#include "medication/ph_entry_queries.h"
#include "platform/db/atomically.h"
#include "platform/db/connection.h"
#include "platform/db/error.h"
#include "shared/parameters.h"
#include "signed_in_station.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QProcess>
#include <QProcessEnvironment>
#include <QStringList>
#include <cstdio>
#include <memory>
#include <optional>
#include <vector>

namespace back_to_back {

inline const QString kChargeDescription = QStringLiteral("CHEST PA ");

// What one station's process is told through its environment.
struct Station {
    QString folder;
    QString id;       // the station's ID, which starts each mark
    int each = 0;     // charges, and as many medicine requests
    QString hospNum;  // the admission posted to
    QString idNum;
    int lockWaitMs = -1;  // its postings': the connection's own (an action's) unless set
};

namespace variable {
inline const QString folder = QStringLiteral("WARD_STATION_FOLDER");
inline const QString id = QStringLiteral("WARD_STATION_ID");
inline const QString each = QStringLiteral("WARD_STATION_EACH");
inline const QString patient = QStringLiteral("WARD_STATION_PATIENT");
inline const QString lockWait = QStringLiteral("WARD_STATION_LOCK_WAIT_MS");
}  // namespace variable

// The station this process is to be, when it was started as one.
inline std::optional<Station> StationOfThisProcess() {
    const QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    if (!environment.contains(variable::folder)) return std::nullopt;
    Station station;
    station.folder = environment.value(variable::folder);
    station.id = environment.value(variable::id);
    station.each = environment.value(variable::each).toInt();
    station.hospNum = environment.value(variable::patient).section(QLatin1Char('/'), 0, 0);
    station.idNum = environment.value(variable::patient).section(QLatin1Char('/'), 1);
    station.lockWaitMs = environment.value(variable::lockWait, QStringLiteral("-1")).toInt();
    return station;
}

inline void PostCharge(db::Connection& connection, const Station& station, const QString& mark) {
    charges::PostingContext context;
    context.hospNum = station.hospNum;
    context.idNum = station.idNum;
    context.stationID = station.id;
    context.userID = QStringLiteral("N0101");
    context.serverDate = QDateTime(QDate(2026, 12, 12), QTime(9, 30));
    charges::PostingLine line;
    line.department = QStringLiteral("XR");
    line.item = QStringLiteral("X001");
    line.description = kChargeDescription + mark;
    line.quantity = QStringLiteral("1");
    line.amount = QStringLiteral("350.00");
    Forget_ChargeSlipNumber();
    try {
        db::atomically(connection, [&] {
            context.slipNumber = Take_ChargeSlipNumber(context.idNum);
            connection.execute(charges::ChargeQueries::appendChargingCall(context, line));
        });
    } catch (...) {
        Forget_ChargeSlipNumber();
        throw;
    }
}

inline void RequestMedicine(db::Connection& connection, const Station& station, const QString& mark) {
    const medication::RequestSave save{
        station.hospNum, station.idNum, QDateTime(QDate(2026, 12, 12), QTime(9, 30)),
        QString(),       QString(),     QStringLiteral("N0101"),
        station.id};
    const medication::RequestLine line{QStringLiteral("M001"),
                                       QStringLiteral("PARACETAMOL 500MG"),
                                       QStringLiteral("Q4"),
                                       QStringLiteral("2"),
                                       QStringLiteral("5.00"),
                                       mark,
                                       QString(),
                                       QString()};
    db::atomically(connection,
                   [&] { connection.execute(medication::PHEntryQueries::appendLogBook(save, line)); });
}

// This process as the station: signs in on the folder and posts, telling each posting.
inline void RunStation(const Station& station) {
    localdb::install();
    auto connection = db::Connection::open(
        QStringLiteral("Provider=Embedded;Data Source=%1;Initial Catalog=STATION").arg(station.folder));
    SignedInStation signedIn(*connection, QStringLiteral("N0101"), QStringLiteral("NURSE"),
                             QStringLiteral("N"));
    clsParameters::instance().LoadParameters();
    // Signed in as any station is; only its postings wait otherwise.
    if (station.lockWaitMs >= 0) connection->setLockWaitMs(station.lockWaitMs);
    for (int i = 0; i < station.each; ++i) {
        for (const bool charge : {true, false}) {
            const QString mark = QStringLiteral("%1-%2").arg(station.id).arg(i);
            QElapsedTimer clock;
            clock.start();
            bool refused = false;
            QString refusal;
            try {
                (charge ? PostCharge : RequestMedicine)(*connection, station, mark);
            } catch (const db::Error& error) {
                refused = true;
                refusal = error.description().simplified();
            }
            std::printf("%s %s %s %.3f %s\n", refused ? "refused" : "taken", charge ? "charge" : "medicine",
                        qPrintable(mark), double(clock.nsecsElapsed()) / 1e6, qPrintable(refusal));
        }
    }
    std::fflush(stdout);
}

// What one station's process told.
struct Report {
    bool finished = false;
    QString output;  // both its streams, for a failure's message
    QStringList takenCharges, takenMedicines, refusedCharges, refusedMedicines;
    QStringList refusals;  // the words of each
    std::vector<double> milliseconds;
};

inline void ReadLine(Report& report, const QString& line) {
    const QStringList fields = line.split(QLatin1Char(' '));
    if (fields.size() < 4 || (fields[0] != QLatin1String("taken") && fields[0] != QLatin1String("refused")))
        return;
    const bool taken = fields[0] == QLatin1String("taken");
    const bool charge = fields[1] == QLatin1String("charge");
    (taken ? (charge ? report.takenCharges : report.takenMedicines)
           : (charge ? report.refusedCharges : report.refusedMedicines))
        .append(fields[2]);
    report.milliseconds.push_back(fields[3].toDouble());
    if (!taken) report.refusals.append(fields.mid(4).join(QLatin1Char(' ')));
}

// Starts a process of this program (with `arguments`) for each station, all
// at once, and reads what each told once it ended (waiting `waitMs` at most each).
inline std::vector<Report> RunStations(const std::vector<Station>& stations, const QStringList& arguments,
                                       int waitMs) {
    std::vector<std::unique_ptr<QProcess>> processes;
    for (const Station& station : stations) {
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        environment.insert(variable::folder, station.folder);
        environment.insert(variable::id, station.id);
        environment.insert(variable::each, QString::number(station.each));
        environment.insert(variable::patient, station.hospNum + QLatin1Char('/') + station.idNum);
        environment.insert(variable::lockWait, QString::number(station.lockWaitMs));
        processes.push_back(std::make_unique<QProcess>());
        processes.back()->setProcessEnvironment(environment);
        processes.back()->start(QCoreApplication::applicationFilePath(), arguments);
    }
    std::vector<Report> reports(stations.size());
    for (std::size_t i = 0; i < processes.size(); ++i) {
        QProcess& process = *processes[i];
        reports[i].finished = process.waitForFinished(waitMs) &&
                              process.exitStatus() == QProcess::NormalExit && process.exitCode() == 0;
        if (process.state() != QProcess::NotRunning) {
            process.kill();
            process.waitForFinished();
        }
        const QString out = QString::fromLocal8Bit(process.readAllStandardOutput());
        reports[i].output = out + QString::fromLocal8Bit(process.readAllStandardError());
        for (const QString& line : out.split(QLatin1Char('\n'))) ReadLine(reports[i], line);
    }
    return reports;
}

}  // namespace back_to_back
