// The {placeholders} of a text element, compiled once per template:
// {Field}, {Field:format}, {?Parameter}, {@Global}, {query.Field},
// {sum(Field)}, {count}, {count(Field)}, {#page}, {#pages}, {#now:format}.
#pragma once

#include <QString>
#include <QVector>

namespace report {

enum class RefKind { Literal, Field, Parameter, Global, QueryField, Sum, Count, PageNumber, PageCount, Now };

struct Segment {
    RefKind kind = RefKind::Literal;
    QString text;    // the literal, or the field / parameter / global name
    QString query;   // QueryField: the query's name
    QString format;  // VB Format pattern after ':'
};

struct TextPattern {
    QVector<Segment> segments;
    bool hasPageTokens = false;
    bool isLiteral() const {
        return segments.size() <= 1 && (segments.isEmpty() || segments[0].kind == RefKind::Literal);
    }
};

// Throws db::Error for an unclosed or empty placeholder.
TextPattern compileText(const QString& text);

// Page numbers are known only once the whole report is laid out: they stand
// in laid-out text as these marks until then.
inline constexpr QChar kPageMark = QChar(0xE000);
inline constexpr QChar kPagesMark = QChar(0xE001);
// pages 0: not known yet, printed "?".
QString resolvePageMarks(QString text, int page, int pages);

}  // namespace report
