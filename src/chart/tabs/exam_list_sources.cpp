/*
 * Turns the exam queries of the departments into list lines. ExamSources gives the fixed table of
 * sources, and ReadExamLines runs the query of one of them and picks the filter and the line
 * layout from its fields. An empty department code means the list of other departments, "LB" a
 * line with a section, and another code the plain exam line.
 */
#include "exam_list_sources.h"

#include "exam_lines.h"
#include "orders_queries.h"

#include "platform/vb/vb.h"
#include "shared/hospital_query.h"

#include <QVector>

namespace chart {

// Built on the first call and kept until the program ends, so callers may hold the reference.
const QVector<ExamSource>& ExamSources() {
    static const QVector<ExamSource> sources{{QStringLiteral("LaboratoryExams"), QStringLiteral("LB"), true},
                                             {QStringLiteral("XrayExams"), QStringLiteral("XR"), true},
                                             {QStringLiteral("UltraExams"), QStringLiteral("US"), true},
                                             {QStringLiteral("OtherExams"), QString(), false},
                                             {QStringLiteral("PTExams"), QStringLiteral("PT"), false},
                                             {QStringLiteral("CTExams"), QStringLiteral("CT"), false},
                                             {QStringLiteral("RTSExams"), QStringLiteral("PA"), false},
                                             {QStringLiteral("AudioExams"), QStringLiteral("AU"), false},
                                             {QStringLiteral("HSExams"), QStringLiteral("HS"), false},
                                             {QStringLiteral("NuclearExams"), QStringLiteral("NU"), false},
                                             {QStringLiteral("NeuroExams"), QStringLiteral("NE"), false}};
    return sources;
}

QStringList ReadExamLines(const ExamSource& source) {
    QStringList lines;
    db::Recordset rows = hospital_query::Ask(OrdersQueries::examSource(source.name));
    // Holds the recordset by reference, so after each moveNext it reads the fields of the new
    // current row.
    const auto text = [&rows](const char* field) { return ui::Nz(rows[QString::fromLatin1(field)]); };
    for (; !rows.eof(); rows.moveNext()) {
        // Tested before the filters because these rows are departments rather than exams: Status
        // and Common are not looked at, and commonOnly has no effect here.
        if (source.deptCode.isEmpty()) {
            lines << OtherDepartmentLine(text("ItemName"), text("RevenueID"));
            continue;
        }
        // Compared whole and as written: "a" or "A " is not active.
        if (text("Status") != QLatin1String("A")) continue;
        if (source.commonOnly && text("Common") != QLatin1String("Y")) continue;
        // Only the laboratory line needs the sectioncode field; its "LB" is written by
        // LaboratoryExamLine itself, not taken from the source.
        lines << (source.deptCode == QLatin1String("LB")
                      ? LaboratoryExamLine(text("Description"), text("sectioncode"), text("Code"))
                      : ExamLine(text("Description"), source.deptCode, text("Code")));
    }
    return lines;
}

}  // namespace chart
