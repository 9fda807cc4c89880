#include "whole_characters.h"

#include <algorithm>

#include <QTextBoundaryFinder>

namespace ui {

namespace {

// The last boundary between whole characters at or before `at`.
qsizetype wholeAtOrBefore(const QString& text, qsizetype at) {
    if (at >= text.size()) return text.size();
    if (at <= 0) return 0;
    QTextBoundaryFinder finder(QTextBoundaryFinder::Grapheme, text);
    finder.setPosition(at);
    if (finder.isAtBoundary()) return at;
    return std::max<qsizetype>(0, finder.toPreviousBoundary());
}

bool splitsPair(const QString& text, qsizetype at) {
    return at > 0 && at < text.size() && text.at(at - 1).isHighSurrogate() && text.at(at).isLowSurrogate();
}

}  // namespace

QString leftWhole(const QString& text, int width) {
    if (width <= 0) return QString();
    if (text.size() <= width) return text;
    return text.left(wholeAtOrBefore(text, width));
}

Overflow overflowOf(const QString& before, const QString& after, int limit) {
    if (after.size() <= limit) return {};
    const qsizetype shorter = std::min(before.size(), after.size());
    qsizetype prefix = 0;
    while (prefix < shorter && before.at(prefix) == after.at(prefix)) ++prefix;
    qsizetype suffix = 0;
    while (suffix < shorter - prefix &&
           before.at(before.size() - 1 - suffix) == after.at(after.size() - 1 - suffix))
        ++suffix;
    // An emoji replaced by another shares its first half with it: the edit starts at the pair.
    if (splitsPair(after, prefix)) --prefix;
    if (splitsPair(after, after.size() - suffix)) --suffix;
    const qsizetype room = limit - prefix - suffix;
    if (room < 0) {
        const qsizetype keep = wholeAtOrBefore(after, std::max(0, limit));
        return {keep, after.size() - keep};
    }
    // A mark typed onto a letter already there joins it: the mark alone is taken back.
    const qsizetype keep = std::max(prefix, wholeAtOrBefore(after, prefix + room));
    return {keep, after.size() - suffix - keep};
}

}  // namespace ui
