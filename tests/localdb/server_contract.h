// What the program asks of the hospital's server, as the checkout writes it
// down: the hospital's own objects (server/hospital_objects.txt), what the
// program adds (docs/SERVER.md) and the scripts that create it (server/*.sql).
#pragma once

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QList>
#include <QRegularExpression>
#include <QSet>
#include <QString>
#include <QStringList>
#include <utility>

namespace server_contract {

// The checkout this test was built from: two folders above this file, whose
// name the compiler may have been given relative to the build folder.
inline QDir checkout() {
    QDir dir = QFileInfo(QDir(QStringLiteral(WARD_PROGRAM_DIR)).absoluteFilePath(QStringLiteral(__FILE__)))
                   .absoluteDir();
    dir.cdUp();
    dir.cdUp();
    return dir;
}

inline QString readText(const QString& relativePath) {
    QFile file(checkout().filePath(relativePath));
    if (!file.open(QIODevice::ReadOnly)) return {};
    return QString::fromUtf8(file.readAll());
}

// "STATION..tbX", "Inventory.dbo.Pharma_X", "STATION.. sp_X": a database of the hospital, its
// schema left out or dbo, and what follows (empty when a name is composed).
inline const QRegularExpression& objectName() {
    static const QRegularExpression pattern(
        QStringLiteral("(?<![A-Za-z0-9_])(BILLING|BUILD_FILE|CAPD|HEMODIALYSIS|INVENTORY|LABORATORY|"
                       "PATIENT_DATA|RADIOLOGY|SCHEDULE|STATION)\\.(?:dbo)?\\. *([A-Za-z0-9_%]*)"),
        QRegularExpression::CaseInsensitiveOption);
    return pattern;
}

// "DATABASE..name" in one spelling, so that names compare as the server compares them.
inline QString key(const QString& database, const QString& name) {
    return database.toUpper() + QStringLiteral("..") + name.toUpper();
}

inline QSet<QString> namesIn(const QString& text) {
    QSet<QString> names;
    for (auto it = objectName().globalMatch(text); it.hasNext();) {
        const auto m = it.next();
        if (!m.captured(2).isEmpty() && !m.captured(2).contains(QLatin1Char('%')))
            names.insert(key(m.captured(1), m.captured(2)));
    }
    return names;
}

// The hospital's own objects: one a line, "#" begins a comment.
inline QSet<QString> hospitalObjects() {
    QSet<QString> names;
    for (QString line : readText(QStringLiteral("server/hospital_objects.txt")).split(QLatin1Char('\n'))) {
        line = line.section(QLatin1Char('#'), 0, 0).trimmed();
        if (!line.isEmpty()) names.unite(namesIn(line));
    }
    return names;
}

inline QSet<QString> documentedObjects() {
    return namesIn(readText(QStringLiteral("docs/SERVER.md")));
}

// A script's batches: the text between lines that hold GO alone.
inline QStringList scriptBatches(const QString& script) {
    QStringList result{QString()};
    for (const QString& line : script.split(QLatin1Char('\n'))) {
        if (line.trimmed().compare(QLatin1String("GO"), Qt::CaseInsensitive) == 0)
            result << QString();
        else
            result.last() += line + QLatin1Char('\n');
    }
    if (result.last().trimmed().isEmpty()) result.removeLast();
    return result;
}

// The procedures a script installs, in its order: each one's name and the
// text it hands the run's installing procedure (an N'' literal, as the
// server gets it).
inline QList<std::pair<QString, QString>> installedProcedures(const QString& script) {
    static const QRegularExpression install(QStringLiteral(
        "DECLARE @Text nvarchar\\(max\\) = N'((?:[^']|'')*)';\\s*EXEC #WardInstall N'(\\w+)', @Text;"));
    QList<std::pair<QString, QString>> found;
    for (auto it = install.globalMatch(script); it.hasNext();) {
        const auto m = it.next();
        found.append({m.captured(2), m.captured(1).replace(QLatin1String("''"), QLatin1String("'"))});
    }
    return found;
}

// A batch without its lines of comment.
inline QString withoutCommentLines(const QString& batch) {
    QStringList lines;
    for (const QString& line : batch.split(QLatin1Char('\n')))
        if (!line.trimmed().startsWith(QLatin1String("--"))) lines << line;
    return lines.join(QLatin1Char('\n'));
}

// What the document says the server is never asked for.
inline QSet<QString> notNeededOnTheServer() {
    const QString document = readText(QStringLiteral("docs/SERVER.md"));
    const qsizetype section = document.indexOf(QLatin1String("## D. Not needed on the server"));
    if (section < 0) return {};
    const qsizetype next = document.indexOf(QLatin1String("\n## "), section + 1);
    return namesIn(document.mid(section, next < 0 ? -1 : next - section));
}

}  // namespace server_contract
