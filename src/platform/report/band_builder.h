// Evaluates a template's bands against its data: one band per detail row,
// group headers and footers around runs of equal keys, sums and counts. The
// data and the template outlive the flow it builds, which refers to both.
#pragma once

#include "flow.h"
#include "run_data.h"
#include "template.h"
#include "text_pattern.h"

#include <QFontMetricsF>
#include <QHash>
#include <functional>
#include <optional>

namespace report {

class BandBuilder {
public:
    // The flow of a named subreport, run by the caller with its own parameters,
    // its bands evaluated (it does not outlive the call).
    using SubreportFlow = std::function<Flow(const QString& name)>;

    BandBuilder(const Template& t, const RunData& data, SubreportFlow subreport);

    // Report header, groups and details, report footer.
    Flow build();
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

    Scope wholeReport() const;
    void emitGroups(Flow& flow, int level, int first, int last) const;
    // depth: the groups open around the band, under which a subreport's groups nest.
    void emitBand(Flow& flow, const Band& band, const Scope& scope, int depth,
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
    std::vector<int> groupColumns_;
};

// The font a template names, sized in twips so that layout is the same on every device.
QFont layoutFont(const FontSpec& spec);

}  // namespace report
