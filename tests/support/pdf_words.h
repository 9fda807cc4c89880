// The words of a PDF with where they stand on their page (pdftotext -bbox), so
// a test can tell a value printed whole inside its box from one that runs out
// of it or is cut at its edge.
#pragma once

#include <QProcess>
#include <QRectF>
#include <QRegularExpression>
#include <QString>
#include <vector>

struct PdfWord {
    int page = 0;  // 1-based
    QString text;
    QRectF box;  // points from the page's top left
};

inline constexpr double kPointsPerMm = 72.0 / 25.4;

inline QString PdfUnescaped(QString text) {
    return text.replace(QLatin1String("&lt;"), QLatin1String("<"))
        .replace(QLatin1String("&gt;"), QLatin1String(">"))
        .replace(QLatin1String("&quot;"), QLatin1String("\""))
        .replace(QLatin1String("&apos;"), QLatin1String("'"))
        .replace(QLatin1String("&amp;"), QLatin1String("&"));
}

inline std::vector<PdfWord> PdfWords(const QString& pdf) {
    QProcess process;
    process.start(QStringLiteral("pdftotext"), {QStringLiteral("-bbox"), pdf, QStringLiteral("-")});
    process.waitForFinished(30000);
    const QString html = QString::fromUtf8(process.readAllStandardOutput());
    static const QRegularExpression tag(QString::fromLatin1(
        R"re(<page\b|<word xMin="([\d.]+)" yMin="([\d.]+)" xMax="([\d.]+)" yMax="([\d.]+)">([^<]*)</word>)re"));
    std::vector<PdfWord> words;
    int page = 0;
    for (auto it = tag.globalMatch(html); it.hasNext();) {
        const QRegularExpressionMatch m = it.next();
        if (m.captured(5).isNull() && m.captured(1).isNull()) {
            ++page;
            continue;
        }
        const QPointF topLeft(m.captured(1).toDouble(), m.captured(2).toDouble());
        const QPointF bottomRight(m.captured(3).toDouble(), m.captured(4).toDouble());
        words.push_back({page, PdfUnescaped(m.captured(5)), QRectF(topLeft, bottomRight)});
    }
    return words;
}

// The words reading exactly `text`, in page order.
inline std::vector<PdfWord> PdfWordsReading(const std::vector<PdfWord>& words, const QString& text) {
    std::vector<PdfWord> found;
    for (const PdfWord& word : words)
        if (word.text == text) found.push_back(word);
    return found;
}
