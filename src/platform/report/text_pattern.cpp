#include "text_pattern.h"

#include "platform/db/error.h"

#include <optional>

namespace report {
namespace {

Segment reference(const QString& inside, const QString& whole) {
    const int colon = inside.indexOf(u':');
    QString name = (colon < 0 ? inside : inside.left(colon)).trimmed();
    Segment s;
    s.format = colon < 0 ? QString() : inside.mid(colon + 1);
    if (name.isEmpty()) throw db::Error(QStringLiteral("Empty placeholder in report text \"%1\"").arg(whole));
    const QString lower = name.toLower();
    auto argumentOf = [&](const char* function) -> std::optional<QString> {
        const QString prefix = QLatin1String(function) + u'(';
        if (!lower.startsWith(prefix) || !lower.endsWith(u')')) return std::nullopt;
        return name.mid(prefix.size(), name.size() - prefix.size() - 1).trimmed();
    };
    if (name.startsWith(u'?'))
        s.kind = RefKind::Parameter, s.text = name.mid(1);
    else if (name.startsWith(u'@'))
        s.kind = RefKind::Global, s.text = name.mid(1);
    else if (lower == u"#page")
        s.kind = RefKind::PageNumber;
    else if (lower == u"#pages")
        s.kind = RefKind::PageCount;
    else if (lower == u"#now")
        s.kind = RefKind::Now;
    else if (lower == u"count")
        s.kind = RefKind::Count;
    else if (auto field = argumentOf("count"))
        s.kind = RefKind::Count, s.text = *field;
    else if (auto field = argumentOf("sum"))
        s.kind = RefKind::Sum, s.text = *field;
    else if (const int dot = name.indexOf(u'.'); dot > 0)
        s.kind = RefKind::QueryField, s.query = name.left(dot), s.text = name.mid(dot + 1);
    else
        s.kind = RefKind::Field, s.text = name;
    return s;
}

}  // namespace

TextPattern compileText(const QString& text) {
    TextPattern pattern;
    QString literal;
    auto flushLiteral = [&] {
        if (!literal.isEmpty()) pattern.segments << Segment{RefKind::Literal, literal, {}, {}};
        literal.clear();
    };
    for (int i = 0; i < text.size(); ++i) {
        const QChar c = text[i];
        if ((c == u'{' || c == u'}') && i + 1 < text.size() && text[i + 1] == c) {
            literal += c;  // {{ and }} stand for the braces themselves
            ++i;
        } else if (c == u'{') {
            const int close = text.indexOf(u'}', i + 1);
            if (close < 0) throw db::Error(QStringLiteral("Unclosed { in report text \"%1\"").arg(text));
            flushLiteral();
            pattern.segments << reference(text.mid(i + 1, close - i - 1), text);
            const RefKind kind = pattern.segments.last().kind;
            pattern.hasPageTokens |= kind == RefKind::PageNumber || kind == RefKind::PageCount;
            i = close;
        } else
            literal += c;
    }
    flushLiteral();
    return pattern;
}

QString resolvePageMarks(QString text, int page, int pages) {
    text.replace(kPageMark, QString::number(page));
    text.replace(kPagesMark, pages > 0 ? QString::number(pages) : QStringLiteral("?"));
    return text;
}

}  // namespace report
