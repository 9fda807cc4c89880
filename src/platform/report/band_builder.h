// Evaluates a template's bands against its data: one band per detail row,
// group headers and footers around runs of equal keys, sums and counts. The
// data and the template outlive the flow it builds, which refers to both.
// The flow can be built as the main query's rows come in: a band is added as
// soon as its rows are read, and one whose sums or counts cover a group still
// open waits there until the group ends.
#pragma once

#include "flow.h"
#include "run_data.h"
#include "template.h"
#include "text_pattern.h"

#include <QFontMetricsF>
#include <QHash>
#include <QSet>
#include <functional>
#include <optional>

namespace report {

class BandBuilder {
public:
    // The flow of a named subreport, run by the caller with its own parameters,
    // its bands evaluated (it does not outlive the call).
    using SubreportFlow = std::function<Flow(const QString& name)>;

    BandBuilder(const Template& t, const RunData& data, SubreportFlow subreport);

    // Report header, groups and details, report footer, of every row read.
    Flow build();
    // The same in steps: `open` starts the flow with the report header;
    // `extend` adds what the rows read since its last call make (the groups
    // they close and open, their details), and with `last` the groups still
    // open and the report footer. Entries before `ready()` are final.
    void open(Flow& flow);
    void extend(Flow& flow, bool last);
    std::size_t ready(const Flow& flow) const;
    // The page header or footer sums or counts the whole report: no page is
    // laid out before every row is read.
    bool pageBandsNeedEveryRow() const;
    FlowBand pageHeader() const { return evaluate(t_.pageHeader, wholeReport()); }
    FlowBand pageFooter() const { return evaluate(t_.pageFooter, wholeReport()); }

    // A band of the flow as it prints. Throws db::Error as build does.
    FlowBand evaluate(const BandRef& ref) const;

private:
    using Scope = BandScope;
    struct Compiled {
        TextPattern pattern;
        QFont font;
        std::optional<QFontMetricsF> metrics;  // of font, measured once for every row
        QImage picture;
    };

    static constexpr std::size_t kNone = std::size_t(-1);
    // A group open while its rows come: its first row and its header's entry.
    struct OpenGroup {
        int start = 0;
        std::size_t header = kNone;
    };

    Scope wholeReport() const;
    bool sumsOrCounts(const Band& band) const { return aggregating_.contains(&band); }
    void openGroups(Flow& flow, int level, int row);
    void closeGroups(Flow& flow, int level, int end);
    void patchLast(Flow& flow, std::size_t entry, int last) const;
    // depth: the groups open around the band, under which a subreport's groups
    // nest. The band's entry in the flow, or kNone when the band prints nothing.
    std::size_t emitBand(Flow& flow, const Band& band, const Scope& scope, int depth,
                         bool keepWithNext = false) const;
    FlowBand evaluate(const Band& band, const Scope& scope) const;
    QString text(const TextPattern& pattern, const Scope& scope) const;
    QString segment(const Segment& s, const Scope& scope) const;
    db::Value field(const QString& name, int row) const;
    void compile(const Band& band);

    const Template& t_;
    const RunData& data_;
    SubreportFlow subreport_;
    QHash<const Element*, Compiled> compiled_;
    QSet<const Band*> aggregating_;  // bands that sum or count their rows
    std::vector<int> groupColumns_;

    // The flow built so far.
    int nextRow_ = 0;
    std::vector<OpenGroup> open_;  // outermost first
    std::size_t reportHeader_ = kNone;
    // Details waiting for the end of the rows their sums or counts cover.
    std::vector<std::size_t> waitingDetails_;
    bool finished_ = false;
};

// The font a template names, sized in twips so that layout is the same on every device.
QFont layoutFont(const FontSpec& spec);

}  // namespace report
