// The exam and other-revenue master files of a large hospital at five times
// their size (2,000 laboratory exams, 600 x-ray and 300 ultrasound exams,
// 1,500 other revenues), which the data generator does not make: added once
// to the hospital-sized data set for the code search and the request entry.
#pragma once

#include "platform/db/connection.h"

#include <QStringList>

namespace bench {

constexpr int kMasterFilesTimes = 5;

inline void fillExams(db::Connection& c, const QString& table, const QString& idColumn, const QString& prefix,
                      int count, const QStringList& words) {
    for (int i = 0; i < count; ++i) {
        const QString name = words[i % words.size()] + QStringLiteral(" %1").arg(i);
        c.execute(
            QStringLiteral("INSERT INTO %1 (%2, Description, Status, RateA, RateB, RateC, RateD, RateE) "
                           "VALUES ('%3%4', '%5', 'A', 500, 450, 400, 350, 300)")
                .arg(table, idColumn, prefix)
                .arg(i, 4, 10, QLatin1Char('0'))
                .arg(name));
    }
}

inline void ensureExamMasterFiles(db::Connection& c) {
    if (!c.execute(QStringLiteral("SELECT LabexamID FROM BUILD_FILE..tbCoLabExam WHERE LabexamID = 'L1999'"))
             .eof())
        return;
    const QStringList words{QStringLiteral("COMPLETE BLOOD COUNT"), QStringLiteral("CHEST PA"),
                            QStringLiteral("CREATININE"), QStringLiteral("MRI BRAIN"),
                            QStringLiteral("PAP SMEAR")};
    c.BeginTrans();
    fillExams(c, QStringLiteral("BUILD_FILE..tbCoLabExam"), QStringLiteral("LabexamID"), QStringLiteral("L"),
              400 * kMasterFilesTimes, words);
    fillExams(c, QStringLiteral("BUILD_FILE..tbCoXrayExam"), QStringLiteral("XrayexamID"),
              QStringLiteral("X"), 120 * kMasterFilesTimes, words);
    fillExams(c, QStringLiteral("BUILD_FILE..tbCoUltraExam"), QStringLiteral("UltraexamID"),
              QStringLiteral("U"), 60 * kMasterFilesTimes, words);
    for (int i = 0; i < 300 * kMasterFilesTimes; ++i)
        c.execute(
            QStringLiteral("INSERT INTO BUILD_FILE..tbCoOtherRevenue (OtherRevenueID, RevenueID, "
                           "OtherRevenue, Status, RateA, RateH) VALUES ('O%1', '%2', '%3 %1', 'A', 900, 700)")
                .arg(i, 4, 10, QLatin1Char('0'))
                .arg(i % 3 == 0 ? QStringLiteral("MI") : QStringLiteral("OR"))
                .arg(words[i % words.size()]));
    c.CommitTrans();
}

}  // namespace bench
