#include "band_builder.h"

#include "text_fit.h"

#include "platform/db/error.h"
#include "platform/vb/vb.h"

#include <QDir>
#include <QFontMetricsF>
#include <algorithm>

namespace report {
namespace {

QRectF twips(double x, double y, double w, double h) {
    return QRectF(x * kTwipsPerMm, y * kTwipsPerMm, w * kTwipsPerMm, h * kTwipsPerMm);
}

QString formatted(const db::Value& value, const QString& format) {
    if (value.isNull()) return {};
    return ui::Format(value, format);
}

void sum(db::Decimal& total, const db::Value& v) {
    if (v.isNull()) return;
    total += v.kind() == db::Kind::Float ? db::Decimal::fromDouble(v.toDouble()) : v.toDecimal();
}

// Group keys compare as the server sorts them: text without regard to case.
bool sameKey(const db::Value& a, const db::Value& b) {
    if (a.kind() == db::Kind::Text && b.kind() == db::Kind::Text)
        return a.toString().compare(b.toString(), Qt::CaseInsensitive) == 0;
    return a == b;
}

}  // namespace

QFont layoutFont(const FontSpec& spec) {
    QFont font(spec.family);
    font.setPixelSize(qRound(spec.points * 20));
    font.setBold(spec.bold);
    font.setItalic(spec.italic);
    font.setUnderline(spec.underline);
    // Hinting would fit glyphs to a twip grid that no device has.
    font.setHintingPreference(QFont::PreferNoHinting);
    return font;
}

BandBuilder::BandBuilder(const Template& t, const RunData& data, SubreportFlow subreport)
    : t_(t), data_(data), subreport_(std::move(subreport)) {
    for (const Band* band : {&t.reportHeader, &t.pageHeader, &t.detail, &t.reportFooter, &t.pageFooter})
        compile(*band);
    for (const Group& g : t.groups) {
        compile(g.header);
        compile(g.footer);
        const int column = data.queries.empty() ? -1 : data.queries.front().column(g.keyField);
        if (column < 0 && !data.queries.empty())
            throw db::Error(QStringLiteral("The report %1 groups on %2, which its query does not return")
                                .arg(t.name, g.keyField));
        groupColumns_.push_back(column);
    }
}

void BandBuilder::compile(const Band& band) {
    for (const Element& e : band.elements) {
        Compiled c;
        if (e.kind == ElementKind::Text) {
            c.pattern = compileText(e.content);
            c.font = layoutFont(e.font);
            c.metrics.emplace(c.font);
        } else if (e.kind == ElementKind::Picture) {
            const QString path = QDir(t_.folder).filePath(e.content);
            if (!c.picture.load(path))
                throw db::Error(
                    QStringLiteral("The report %1 cannot read its picture %2").arg(t_.name, path));
        }
        if (std::any_of(c.pattern.segments.begin(), c.pattern.segments.end(),
                        [](const Segment& s) { return s.kind == RefKind::Sum || s.kind == RefKind::Count; }))
            aggregating_.insert(&band);
        compiled_.insert(&e, c);
    }
}

BandBuilder::Scope BandBuilder::wholeReport() const {
    const int rows = data_.queries.empty() ? 0 : int(data_.queries.front().rows.size());
    return Scope{rows > 0 ? 0 : -1, 0, rows};
}

Flow BandBuilder::build() {
    Flow flow;
    open(flow);
    extend(flow, true);
    return flow;
}

void BandBuilder::open(Flow& flow) {
    reportHeader_ = emitBand(flow, t_.reportHeader, wholeReport(), 0);
    flow.push_back(PageHeaderSlot{});
}

void BandBuilder::extend(Flow& flow, bool last) {
    if (finished_) return;
    const int rows = data_.queries.empty() ? 0 : int(data_.queries.front().rows.size());
    const int levels = int(t_.groups.size());
    for (int row = nextRow_; row < rows; ++row) {
        // The outermost group whose key changes here: it and those inside it close and open again.
        int changed = row == 0 ? 0 : levels;
        const auto& keys = data_.queries.front().rows;
        for (int level = 0; level < changed; ++level)
            if (!sameKey(keys[row][groupColumns_[level]], keys[row - 1][groupColumns_[level]]))
                changed = level;
        closeGroups(flow, changed, row);
        openGroups(flow, changed, row);
        const int first = open_.empty() ? 0 : open_.back().start;
        const std::size_t detail = emitBand(flow, t_.detail, Scope{row, first, row + 1}, levels);
        if (detail != kNone && sumsOrCounts(t_.detail)) waitingDetails_.push_back(detail);
    }
    nextRow_ = rows;
    if (!last) return;
    finished_ = true;
    closeGroups(flow, 0, rows);
    for (std::size_t detail : waitingDetails_) patchLast(flow, detail, rows);  // no groups: the whole report
    waitingDetails_.clear();
    if (reportHeader_ != kNone) patchLast(flow, reportHeader_, rows);
    Scope end = wholeReport();
    end.row = rows - 1;  // the footer reads the last row, as a paper total does
    emitBand(flow, t_.reportFooter, end, 0);
}

void BandBuilder::openGroups(Flow& flow, int level, int row) {
    const auto& rows = data_.queries.front().rows;
    for (int l = level; l < int(t_.groups.size()); ++l) {
        const Group& g = t_.groups[size_t(l)];
        flow.push_back(
            GroupStart{l, rows[row][groupColumns_[size_t(l)]].toString(), g.keepTogether, g.repeatHeader});
        open_.push_back(OpenGroup{row, emitBand(flow, g.header, Scope{row, row, row + 1}, l + 1, true)});
    }
}

void BandBuilder::closeGroups(Flow& flow, int level, int end) {
    while (int(open_.size()) > level) {
        const int l = int(open_.size()) - 1;
        const OpenGroup g = open_.back();
        if (g.header != kNone) patchLast(flow, g.header, end);
        if (l == int(t_.groups.size()) - 1) {
            for (std::size_t detail : waitingDetails_) patchLast(flow, detail, end);
            waitingDetails_.clear();
        }
        emitBand(flow, t_.groups[size_t(l)].footer, Scope{end - 1, g.start, end}, l + 1);
        flow.push_back(GroupEnd{});
        open_.pop_back();
    }
}

void BandBuilder::patchLast(Flow& flow, std::size_t entry, int last) const {
    std::get<BandRef>(flow[entry]).scope.last = last;
}

std::size_t BandBuilder::ready(const Flow& flow) const {
    std::size_t ready = flow.size();
    if (finished_) return ready;
    if (reportHeader_ != kNone && sumsOrCounts(t_.reportHeader)) ready = std::min(ready, reportHeader_);
    for (size_t l = 0; l < open_.size(); ++l)
        if (open_[l].header != kNone && sumsOrCounts(t_.groups[l].header))
            ready = std::min(ready, open_[l].header);
    if (!waitingDetails_.empty()) ready = std::min(ready, waitingDetails_.front());
    return ready;
}

bool BandBuilder::pageBandsNeedEveryRow() const {
    return sumsOrCounts(t_.pageHeader) || sumsOrCounts(t_.pageFooter);
}

std::size_t BandBuilder::emitBand(Flow& flow, const Band& band, const Scope& scope, int depth,
                                  bool keepWithNext) const {
    if (band.elements.isEmpty() && band.height <= 0) return kNone;
    const std::size_t entry = flow.size();
    flow.push_back(BandRef{&band, scope, keepWithNext});
    for (const Element& e : band.elements) {
        if (e.kind != ElementKind::Subreport) continue;
        // A subreport flows below the band that holds it, indented by its x;
        // its groups keep together and repeat their headers as the report's own do.
        for (FlowEntry& sub : subreport_(e.content)) {
            if (auto* subBand = std::get_if<FlowBand>(&sub)) {
                for (Item& item : subBand->items) translate(item, QPointF(e.x * kTwipsPerMm, 0));
            } else if (auto* start = std::get_if<GroupStart>(&sub)) {
                start->level += depth;
            } else if (std::holds_alternative<PageHeaderSlot>(sub)) {
                continue;
            }
            flow.push_back(std::move(sub));
        }
    }
    return entry;
}

FlowBand BandBuilder::evaluate(const BandRef& ref) const {
    FlowBand out = evaluate(*ref.band, ref.scope);
    out.keepWithNext = ref.keepWithNext;
    return out;
}

FlowBand BandBuilder::evaluate(const Band& band, const Scope& scope) const {
    FlowBand out;
    double height = band.height * kTwipsPerMm;
    for (const Element& e : band.elements) {
        const Compiled& c = compiled_[&e];
        switch (e.kind) {
            case ElementKind::Text: {
                TextItem item{twips(e.x, e.y, e.width, e.height), text(c.pattern, scope), c.font,
                              int(e.align)};
                if (e.wrap) item.flags |= Qt::TextWordWrap;
                // Page numbers are known, and fitted, once the pages are laid out.
                QSizeF needed = c.pattern.hasPageTokens ? QSizeF() : fitToBox(item, *c.metrics);
                if (e.wrap) {
                    if (needed.isEmpty())
                        needed =
                            QFontMetricsF(item.font)
                                .boundingRect(QRectF(0, 0, item.rect.width(), 1e7), item.flags, item.text)
                                .size();
                    // The band grows by what the text grew, keeping the space the template left below it.
                    const double growth = std::max(0.0, needed.height() - item.rect.height());
                    item.rect.setHeight(item.rect.height() + growth);
                    height = std::max(height, band.height * kTwipsPerMm + growth);
                }
                height = std::max(height, item.rect.bottom());
                out.hasPageMarks |= c.pattern.hasPageTokens;
                out.items.emplace_back(std::move(item));
                break;
            }
            case ElementKind::Line:
                out.items.emplace_back(LineItem{
                    QLineF(twips(e.x, e.y, 0, 0).topLeft(), twips(e.width, e.height, 0, 0).topLeft()),
                    e.penWidth * kTwipsPerMm});
                break;
            case ElementKind::Box:
                out.items.emplace_back(BoxItem{twips(e.x, e.y, e.width, e.height), e.penWidth * kTwipsPerMm,
                                               e.fill.isEmpty() ? QColor() : QColor(e.fill)});
                break;
            case ElementKind::Picture:
                out.items.emplace_back(PictureItem{twips(e.x, e.y, e.width, e.height), c.picture});
                break;
            case ElementKind::Subreport:
                break;
        }
    }
    out.height = height;
    return out;
}

QString BandBuilder::text(const TextPattern& pattern, const Scope& scope) const {
    if (pattern.segments.size() == 1) return segment(pattern.segments[0], scope);
    QString out;
    for (const Segment& s : pattern.segments) out += segment(s, scope);
    return out;
}

db::Value BandBuilder::field(const QString& name, int row) const {
    if (data_.queries.empty())
        throw db::Error(
            QStringLiteral("The report %1 prints the field %2 but has no query").arg(t_.name, name));
    const QueryData& q = data_.queries.front();
    const int column = q.column(name);
    if (column < 0)
        throw db::Error(QStringLiteral("The report %1 prints the field %2, which its query does not return")
                            .arg(t_.name, name));
    return row < 0 ? db::Value() : q.rows[row][column];
}

QString BandBuilder::segment(const Segment& s, const Scope& scope) const {
    switch (s.kind) {
        case RefKind::Literal:
            return s.text;
        case RefKind::Field:
            return formatted(field(s.text, scope.row), s.format);
        case RefKind::Parameter:
            for (int i = 0; i < t_.parameters.size(); ++i)
                if (t_.parameters[i].name.compare(s.text, Qt::CaseInsensitive) == 0)
                    return formatted(data_.parameters.value(i), s.format);
            throw db::Error(
                QStringLiteral("The report %1 prints an unknown parameter %2").arg(t_.name, s.text));
        case RefKind::Global:
            return data_.globals.value(s.text.toLower());
        case RefKind::QueryField:
            for (const QueryData& q : data_.queries) {
                if (q.name.compare(s.query, Qt::CaseInsensitive) != 0) continue;
                const int column = q.column(s.text);
                if (column < 0) break;
                return q.rows.empty() ? QString() : formatted(q.rows.front()[column], s.format);
            }
            throw db::Error(QStringLiteral("The report %1 prints %2.%3, which no query returns")
                                .arg(t_.name, s.query, s.text));
        case RefKind::Sum: {
            field(s.text, -1);  // an unknown field is an error even over no rows
            const int column = data_.queries.front().column(s.text);
            db::Decimal total;
            for (int row = scope.first; row < scope.last; ++row)
                sum(total, data_.queries.front().rows[row][column]);
            return ui::Format(total, s.format.isEmpty() ? QStringLiteral("#,##0.00") : s.format);
        }
        case RefKind::Count: {
            qint64 count = scope.last - scope.first;
            if (!s.text.isEmpty()) {
                field(s.text, -1);
                const int column = data_.queries.front().column(s.text);
                count = 0;
                for (int row = scope.first; row < scope.last; ++row)
                    count += data_.queries.front().rows[row][column].isNull() ? 0 : 1;
            }
            return s.format.isEmpty() ? QString::number(count) : ui::Format(count, s.format);
        }
        case RefKind::PageNumber:
            return QString(kPageMark);
        case RefKind::PageCount:
            return QString(kPagesMark);
        case RefKind::Now:
            return ui::Format(data_.now,
                              s.format.isEmpty() ? QStringLiteral("mm/dd/yyyy hh:mm AM/PM") : s.format);
    }
    return {};
}

}  // namespace report
