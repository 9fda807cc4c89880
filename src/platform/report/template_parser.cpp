#include "template_parser.h"

#include "platform/db/error.h"

#include <QStringList>

namespace report {
namespace {

// Whitespace-separated words; "double quotes" keep blanks inside a word.
QStringList splitWords(const QString& text) {
    QStringList words;
    QString current;
    bool quoted = false, any = false;
    for (QChar c : text) {
        if (c == u'"') {
            quoted = !quoted;
            any = true;
        } else if (c.isSpace() && !quoted) {
            if (any) words << current;
            current.clear();
            any = false;
        } else {
            current += c;
            any = true;
        }
    }
    if (any) words << current;
    return words;
}

struct Cursor {
    QStringList lines;
    int index = 0;
    QString name;

    [[noreturn]] void fail(const QString& why) const {
        throw db::Error(QStringLiteral("Report template %1, line %2: %3").arg(name).arg(index + 1).arg(why));
    }
    bool atEnd() const { return index >= lines.size(); }
    QString current() const { return lines[index].trimmed(); }
};

bool isBlankOrComment(const QString& line) {
    return line.isEmpty() || line.startsWith(u'#');
}
bool isSectionLine(const QString& line) {
    return line.startsWith(u'[') && line.endsWith(u']');
}

double number(const Cursor& at, const QString& word) {
    bool ok = false;
    const double value = word.toDouble(&ok);
    if (!ok) at.fail(QStringLiteral("\"%1\" is not a number").arg(word));
    return value;
}

// "name=value" options of a section or element line.
struct Options {
    QHash<QString, QString> values;
    QStringList flags;
    Options(const QStringList& words) {
        for (const QString& w : words) {
            const int eq = w.indexOf(u'=');
            if (eq > 0)
                values.insert(w.left(eq).toLower(), w.mid(eq + 1));
            else
                flags << w.toLower();
        }
    }
    bool has(const char* flag) const { return flags.contains(QLatin1String(flag)); }
    QString value(const char* key) const { return values.value(QLatin1String(key)); }
};

FontSpec parseFont(const Cursor& at, const QStringList& words, FontSpec font) {
    for (const QString& w : words) {
        const QString lower = w.toLower();
        bool isNumber = false;
        const double size = w.toDouble(&isNumber);
        if (isNumber)
            font.points = size;
        else if (lower == u"bold")
            font.bold = true;
        else if (lower == u"italic")
            font.italic = true;
        else if (lower == u"underline")
            font.underline = true;
        else if (lower == u"regular")
            font.bold = font.italic = font.underline = false;
        else
            font.family = w;
    }
    if (font.points <= 0) at.fail(QStringLiteral("a font needs a size above zero"));
    return font;
}

PageSetup parsePage(const Cursor& at, const QStringList& words, PageSetup page) {
    bool landscape = false;
    for (const QString& w : words) {
        const QString lower = w.toLower();
        if (lower == u"letter")
            page.widthMm = 215.9, page.heightMm = 279.4;
        else if (lower == u"legal")
            page.widthMm = 215.9, page.heightMm = 355.6;
        else if (lower == u"a4")
            page.widthMm = 210, page.heightMm = 297;
        else if (lower == u"landscape")
            landscape = true;
        else if (lower == u"portrait")
            landscape = false;
        else if (lower.contains(u'x')) {
            const QStringList wh = lower.split(u'x');
            if (wh.size() != 2) at.fail(QStringLiteral("page size \"%1\" is not WIDTHxHEIGHT").arg(w));
            page.widthMm = number(at, wh[0]);
            page.heightMm = number(at, wh[1]);
        } else
            at.fail(QStringLiteral("unknown page word \"%1\"").arg(w));
    }
    if (landscape != (page.widthMm > page.heightMm)) std::swap(page.widthMm, page.heightMm);
    return page;
}

void parseMargins(const Cursor& at, const QStringList& words, PageSetup& page) {
    QVector<double> m;
    for (const QString& w : words) m << number(at, w);
    if (m.size() == 1)
        m = {m[0], m[0], m[0], m[0]};
    else if (m.size() == 2)
        m = {m[0], m[1], m[0], m[1]};
    else if (m.size() != 4)
        at.fail(QStringLiteral("margins take 1, 2 or 4 numbers (top right bottom left)"));
    page.top = m[0], page.right = m[1], page.bottom = m[2], page.left = m[3];
    if (page.contentWidth() <= 0 || page.contentHeight() <= 0)
        at.fail(QStringLiteral("margins leave no room"));
}

ParameterType parameterType(const Cursor& at, const QString& word) {
    const QString t = word.toLower();
    if (t == u"text" || t == u"string") return ParameterType::Text;
    if (t == u"number" || t == u"int" || t == u"money" || t == u"decimal") return ParameterType::Number;
    if (t == u"date" || t == u"datetime") return ParameterType::Date;
    if (t == u"bit" || t == u"boolean") return ParameterType::Bit;
    at.fail(QStringLiteral("unknown parameter type \"%1\"").arg(word));
}

Qt::Alignment alignment(const Options& options) {
    Qt::Alignment h = Qt::AlignLeft, v = Qt::AlignVCenter;
    if (options.has("center")) h = Qt::AlignHCenter;
    if (options.has("right")) h = Qt::AlignRight;
    if (options.has("top")) v = Qt::AlignTop;
    if (options.has("bottom")) v = Qt::AlignBottom;
    return h | v;
}

ElementKind elementKind(const Cursor& at, const QString& word) {
    const QString k = word.toLower();
    if (k == u"text") return ElementKind::Text;
    if (k == u"line") return ElementKind::Line;
    if (k == u"box") return ElementKind::Box;
    if (k == u"picture") return ElementKind::Picture;
    if (k == u"subreport") return ElementKind::Subreport;
    at.fail(QStringLiteral("unknown element \"%1\"").arg(word));
}

Element parseElement(const Cursor& at, const QString& line, const FontSpec& baseFont) {
    const int colon = line.indexOf(u':');
    const QString head = colon < 0 ? line : line.left(colon);
    QStringList words = splitWords(head);
    Element e;
    e.kind = elementKind(at, words.value(0));
    if (words.size() < 5) at.fail(QStringLiteral("an element needs x y width height"));
    e.x = number(at, words[1]);
    e.y = number(at, words[2]);
    e.width = number(at, words[3]);
    e.height = number(at, words[4]);
    const Options options(words.mid(5));
    e.content = colon < 0 ? QString() : line.mid(colon + 1).trimmed();
    e.align = alignment(options);
    e.wrap = options.has("wrap");
    e.fill = options.value("fill");
    if (options.values.contains(QStringLiteral("pen"))) e.penWidth = number(at, options.value("pen"));
    QStringList fontWords;
    if (options.values.contains(QStringLiteral("font"))) fontWords << options.value("font");
    if (options.values.contains(QStringLiteral("size"))) fontWords << options.value("size");
    for (const char* style : {"bold", "italic", "underline"})
        if (options.has(style)) fontWords << QLatin1String(style);
    e.font = parseFont(at, fontWords, baseFont);
    if (e.kind != ElementKind::Line && (e.width <= 0 || (e.height <= 0 && e.kind != ElementKind::Subreport)))
        at.fail(QStringLiteral("an element needs a width and height above zero"));
    if ((e.kind == ElementKind::Picture || e.kind == ElementKind::Subreport) && e.content.isEmpty())
        at.fail(QStringLiteral("a picture or subreport names its file or subreport after ':'"));
    return e;
}

class Parser {
public:
    Parser(const QString& text, const QString& name, const QString& folder) {
        at_.lines = text.split(u'\n');
        at_.name = name;
        folder_ = folder;
    }

    std::shared_ptr<Template> parse(bool nested) {
        auto t = std::make_shared<Template>();
        t->name = at_.name;
        t->folder = folder_;
        while (!at_.atEnd()) {
            const QString line = at_.current();
            if (isBlankOrComment(line)) {
                ++at_.index;
                continue;
            }
            if (!isSectionLine(line)) at_.fail(QStringLiteral("expected a [section] line"));
            const QStringList words = splitWords(line.mid(1, line.size() - 2));
            const QString kind = words.value(0).toLower();
            ++at_.index;
            if (kind == u"end") {
                if (!nested) at_.fail(QStringLiteral("[end] without a [subreport]"));
                return t;
            }
            section(*t, kind, words.mid(1));
        }
        if (nested) at_.fail(QStringLiteral("a [subreport] is not closed by [end]"));
        if (t->queries.isEmpty() && !t->detail.elements.isEmpty())
            at_.fail(QStringLiteral("a detail band needs a [query]"));
        return t;
    }

private:
    // The lines up to the next [section], blank lines and comments skipped when asked.
    QStringList body(bool keepBlank) {
        QStringList lines;
        while (!at_.atEnd() && !isSectionLine(at_.current())) {
            const QString line = at_.current();
            // A query keeps its blank lines (its text as written) but never a comment.
            if (!line.startsWith(u'#') && (keepBlank || !line.isEmpty()))
                lines << at_.lines[at_.index].trimmed();
            ++at_.index;
        }
        return lines;
    }

    Band band(const Options& options, const FontSpec& font) {
        Band b;
        b.height =
            options.values.contains(QStringLiteral("height")) ? number(at_, options.value("height")) : 0;
        while (!at_.atEnd() && !isSectionLine(at_.current())) {
            const QString line = at_.current();
            if (!isBlankOrComment(line)) b.elements << parseElement(at_, line, font);
            ++at_.index;
        }
        return b;
    }

    // The pieces of a query named before them.
    void pieces(Template& t, const QString& queryName) {
        const QString sql = body(true).join(u'\n').trimmed();
        if (sql.isEmpty()) at_.fail(QStringLiteral("an empty [pieces] query"));
        for (Query& q : t.queries)
            if (q.name.compare(queryName, Qt::CaseInsensitive) == 0) {
                if (!q.sql.contains(QStringLiteral("{Piece:"), Qt::CaseInsensitive))
                    at_.fail(
                        QStringLiteral("the query %1 read in pieces names no {Piece:Column}").arg(queryName));
                q.piecesSql = sql;
                return;
            }
        at_.fail(QStringLiteral("[pieces] names no [query] before it: %1").arg(queryName));
    }

    Group& group(Template& t, const QString& name) {
        for (Group& g : t.groups)
            if (g.name.compare(name, Qt::CaseInsensitive) == 0) return g;
        t.groups.append(Group{});
        t.groups.last().name = name;
        return t.groups.last();
    }

    void section(Template& t, const QString& kind, const QStringList& words) {
        const Options options(words);
        if (kind == u"report")
            settings(t);
        else if (kind == u"parameters")
            parameters(t);
        else if (kind == u"query") {
            const QString sql = body(true).join(u'\n').trimmed();
            if (sql.isEmpty()) at_.fail(QStringLiteral("an empty query"));
            t.queries << Query{words.value(0, QStringLiteral("main")), sql, {}};
        } else if (kind == u"pieces") {
            pieces(t, words.value(0, QStringLiteral("main")));
        } else if (kind == u"report-header")
            t.reportHeader = band(options, t.font);
        else if (kind == u"page-header")
            t.pageHeader = band(options, t.font);
        else if (kind == u"detail")
            t.detail = band(options, t.font);
        else if (kind == u"report-footer")
            t.reportFooter = band(options, t.font);
        else if (kind == u"page-footer")
            t.pageFooter = band(options, t.font);
        else if (kind == u"group-header" || kind == u"group-footer") {
            if (words.isEmpty() || words[0].contains(u'='))
                at_.fail(QStringLiteral("a group band names its group"));
            Group& g = group(t, words[0]);
            if (kind == u"group-header") {
                g.keyField = options.value("key");
                if (g.keyField.isEmpty()) at_.fail(QStringLiteral("a group header names its key=Field"));
                g.keepTogether = options.has("keep-together");
                g.repeatHeader = options.has("repeat");
                g.header = band(options, t.font);
            } else
                g.footer = band(options, t.font);
        } else if (kind == u"subreport") {
            if (words.isEmpty()) at_.fail(QStringLiteral("a subreport needs a name"));
            Parser inner(*this);
            inner.at_.name = at_.name + QStringLiteral(":") + words[0];
            auto sub = inner.parse(true);
            sub->page = t.page;
            at_.index = inner.at_.index;
            t.subreports.insert(words[0].toLower(), sub);
        } else
            at_.fail(QStringLiteral("unknown section [%1]").arg(kind));
    }

    void settings(Template& t) {
        for (const QString& line : body(false)) {
            const int eq = line.indexOf(u'=');
            if (eq < 0) at_.fail(QStringLiteral("expected key = value"));
            const QString key = line.left(eq).trimmed().toLower();
            const QStringList value = splitWords(line.mid(eq + 1));
            if (key == u"page")
                t.page = parsePage(at_, value, t.page);
            else if (key == u"margins")
                parseMargins(at_, value, t.page);
            else if (key == u"font")
                t.font = parseFont(at_, value, t.font);
            else if (key == u"title")
                t.name = line.mid(eq + 1).trimmed();
            else
                at_.fail(QStringLiteral("unknown setting \"%1\"").arg(key));
        }
    }

    void parameters(Template& t) {
        for (const QString& line : body(false)) {
            const QStringList words = splitWords(line);
            if (words.size() != 2) at_.fail(QStringLiteral("a parameter is NAME TYPE"));
            t.parameters << ParameterField{words[0], parameterType(at_, words[1])};
        }
    }

    Cursor at_;
    QString folder_;
};

}  // namespace

std::shared_ptr<Template> parseTemplate(const QString& text, const QString& name, const QString& folder) {
    QString unix = text;
    unix.remove(u'\r');
    return Parser(unix, name, folder).parse(false);
}

}  // namespace report
