/*
 * Hands template text straight to parseTemplate and checks the Template that comes back, or the
 * db::Error thrown in its place. Two tests read well-formed templates, one through page,
 * parameters, queries and bands, the other through a subreport nested in its parent. A
 * parameterized test then takes one broken template per row, so a new refusal needs only another
 * row.
 */
#include "platform/report/template_parser.h"
#include "platform/db/error.h"

#include <gtest/gtest.h>

namespace report {
namespace {

TEST(TemplateParser, ReadsPageParametersQueriesAndBands) {
    const auto t = parseTemplate(QStringLiteral(R"(# a comment
[report]
title = Ward Census
page = a4 landscape
margins = 10 12 14 16
font = "Courier New" 10 bold

[parameters]
Station text
AsOf    date

[query main]
# a comment line inside a query is not sent
SELECT Name
FROM STATION..tbX

[query totals]
SELECT count(*) AS N FROM STATION..tbX

[page-header height=8]
text 0 0 50 5 center size=12 : Name
line 0 6 190 6 pen=0.5
box 0 0 190 7 fill=#eeeeee

[group-header Ward key=WardName keep-together repeat height=6]
text 0 0 80 5 wrap : {WardName}

[detail height=5]
text 0 0 50 5 : {Name}
)"),
                                 QStringLiteral("t.rpt"));
    EXPECT_EQ(t->name, QStringLiteral("Ward Census"));
    // A4 is 210 by 297 mm upright; landscape swaps the two.
    EXPECT_DOUBLE_EQ(t->page.widthMm, 297);
    EXPECT_DOUBLE_EQ(t->page.heightMm, 210);
    // The four margins all differ, so a mixed-up order shows: the first is the top, the fourth the
    // left.
    EXPECT_DOUBLE_EQ(t->page.top, 10);
    EXPECT_DOUBLE_EQ(t->page.left, 16);
    EXPECT_EQ(t->font.family, QStringLiteral("Courier New"));
    EXPECT_TRUE(t->font.bold);
    // Sizes are asserted, not just expected, wherever an index into the same list follows.
    ASSERT_EQ(t->parameters.size(), 2);
    EXPECT_EQ(t->parameters[1].type, ParameterType::Date);
    ASSERT_EQ(t->queries.size(), 2);
    // The comment line is gone, and so is the blank line before the next section; the lines left
    // are joined by a newline with none at the end.
    EXPECT_EQ(t->queries[0].sql, QStringLiteral("SELECT Name\nFROM STATION..tbX"));
    ASSERT_EQ(t->pageHeader.elements.size(), 3);
    // The template asks only for center; the vertical centring comes without being asked for.
    EXPECT_EQ(t->pageHeader.elements[0].align, Qt::AlignHCenter | Qt::AlignVCenter);
    EXPECT_DOUBLE_EQ(t->pageHeader.elements[0].font.points, 12);
    EXPECT_EQ(t->pageHeader.elements[0].font.family,
              QStringLiteral("Courier New"));  // the report's font carries
    EXPECT_DOUBLE_EQ(t->pageHeader.elements[1].penWidth, 0.5);
    EXPECT_EQ(t->pageHeader.elements[2].fill, QStringLiteral("#eeeeee"));
    ASSERT_EQ(t->groups.size(), 1);
    // The word after group-header is Ward, but rows are grouped on what key= names.
    EXPECT_EQ(t->groups[0].keyField, QStringLiteral("WardName"));
    EXPECT_TRUE(t->groups[0].keepTogether);
    EXPECT_TRUE(t->groups[0].repeatHeader);
    EXPECT_TRUE(t->groups[0].header.elements[0].wrap);
}

TEST(TemplateParser, SubreportIsATemplateOfItsOwn) {
    // Both the outer template and Fees have a [query main]: between [subreport Fees] and [end],
    // sections belong to the subreport.
    const auto t = parseTemplate(QStringLiteral(R"([query main]
SELECT 1 AS One
[report-footer height=5]
subreport 5 0 100 0 : Fees
[subreport Fees]
[parameters]
Pno text
[query main]
SELECT 2 AS Two
[detail height=4]
text 0 0 10 4 : {Two}
[end]
[page-footer height=5]
text 0 0 50 5 : {#page}
)"),
                                 QStringLiteral("t.rpt"));
    // Filed under its name in small letters, Fees as fees. Asserted because value() on a missing
    // key would give an empty pointer, dereferenced next.
    ASSERT_TRUE(t->subreports.contains(QStringLiteral("fees")));
    const Template& fees = *t->subreports.value(QStringLiteral("fees"));
    // The outer template has no parameters and no detail, so these can only have come from inside
    // the subreport.
    EXPECT_EQ(fees.parameters.size(), 1);
    EXPECT_EQ(fees.detail.elements.size(), 1);
    EXPECT_EQ(t->pageFooter.elements.size(), 1);  // reading goes on after [end]
}

struct BadTemplate {
    // Also becomes the test's name, see the generator below.
    const char* what;
    const char* text;
    // Only a part of the error's text, so the words around it may change freely.
    const char* message;
};

class TemplateParserRefuses : public ::testing::TestWithParam<BadTemplate> {};

TEST_P(TemplateParserRefuses, WithTheLineAndTheReason) {
    try {
        parseTemplate(QString::fromUtf8(GetParam().text), QStringLiteral("Bad.rpt"));
        // Reached only when the parser accepted the broken text.
        FAIL() << "no error for " << GetParam().what;
    } catch (const db::Error& e) {
        EXPECT_TRUE(e.description().startsWith(QStringLiteral("Report template Bad.rpt")))
            << e.description().toStdString();
        EXPECT_TRUE(e.description().contains(QString::fromUtf8(GetParam().message)))
            << e.description().toStdString();
    }
}

// The rows with a bad element under [detail] have no query either, yet expect the element's own
// message: a bad line must be reported ahead of the missing query.
INSTANTIATE_TEST_SUITE_P(
    Cases, TemplateParserRefuses,
    ::testing::Values(BadTemplate{"text before any section", "text 0 0 1 1 : x", "expected a [section]"},
                      BadTemplate{"unknown section", "[footer]", "unknown section [footer]"},
                      BadTemplate{"unknown element", "[detail]\nlabel 0 0 1 1 : x", "unknown element"},
                      BadTemplate{"missing size", "[detail]\ntext 0 0 : x", "x y width height"},
                      BadTemplate{"not a number", "[detail]\ntext 0 a 1 1 : x", "\"a\" is not a number"},
                      BadTemplate{"group without key", "[group-header G height=5]", "key=Field"},
                      BadTemplate{"parameter type", "[parameters]\nP money2", "unknown parameter type"},
                      BadTemplate{"margins too wide", "[report]\nmargins = 120", "no room"},
                      BadTemplate{"unclosed subreport", "[subreport S]\n[detail]", "not closed"},
                      BadTemplate{"stray end", "[end]", "without a [subreport]"},
                      BadTemplate{"picture without file", "[detail]\npicture 0 0 5 5", "after ':'"},
                      BadTemplate{"detail without query", "[detail height=5]\ntext 0 0 5 5 : x",
                                  "needs a [query]"}),
    [](const auto& info) {
        std::string name;
        // GoogleTest takes only letters, digits and underscores in a name, and no name twice:
        // "stray end" becomes stray_end, so two descriptions must differ in more than punctuation.
        for (char c : std::string(info.param.what)) name += std::isalnum(c) ? c : '_';
        return name;
    });

}  // namespace
}  // namespace report
