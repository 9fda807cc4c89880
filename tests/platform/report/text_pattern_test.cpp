/*
 * Checks how compileText cuts a text into segments of literal text and placeholders, and how
 * resolvePageMarks later puts the page numbers in. A table covers texts that make a single
 * segment; separate tests cover mixed text and broken braces, which throw db::Error.
 */
#include "platform/report/text_pattern.h"
#include "platform/db/error.h"

#include <gtest/gtest.h>

namespace report {
namespace {

struct PatternCase {
    const char* text;
    RefKind kind;
    // Compared with the segment's text, so for a literal it is the printed text itself. An empty
    // string in this or a later field means the placeholder has no such part.
    const char* name;
    const char* query;
    const char* format;
};

class TextPatternReads : public ::testing::TestWithParam<PatternCase> {};

TEST_P(TextPatternReads, OnePlaceholder) {
    const PatternCase& c = GetParam();
    const TextPattern p = compileText(QString::fromUtf8(c.text));
    // One segment also shows that nothing was split off: {{literal}} stays a single piece, with
    // one brace left at each end.
    ASSERT_EQ(p.segments.size(), 1);
    EXPECT_EQ(p.segments[0].kind, c.kind);
    EXPECT_EQ(p.segments[0].text, QString::fromUtf8(c.name));
    EXPECT_EQ(p.segments[0].query, QString::fromUtf8(c.query));
    EXPECT_EQ(p.segments[0].format, QString::fromUtf8(c.format));
}

// SUM and #PAGE stand in capitals, count and #pages in small letters: keywords are read in either
// case, while field names keep theirs.
INSTANTIATE_TEST_SUITE_P(
    Cases, TextPatternReads,
    ::testing::Values(PatternCase{"{Name}", RefKind::Field, "Name", "", ""},
                      // only the first colon ends the name: times keep theirs
                      PatternCase{"{When:mm/dd/yyyy hh:mm AM/PM}", RefKind::Field, "When", "",
                                  "mm/dd/yyyy hh:mm AM/PM"},
                      PatternCase{"{?AsOf:mm/dd/yyyy}", RefKind::Parameter, "AsOf", "", "mm/dd/yyyy"},
                      PatternCase{"{@Company}", RefKind::Global, "Company", "", ""},
                      PatternCase{"{totals.N:#,##0}", RefKind::QueryField, "N", "totals", "#,##0"},
                      PatternCase{"{SUM(Amount):#,##0.00}", RefKind::Sum, "Amount", "", "#,##0.00"},
                      PatternCase{"{count}", RefKind::Count, "", "", ""},
                      PatternCase{"{count(Pno)}", RefKind::Count, "Pno", "", ""},
                      PatternCase{"{#PAGE}", RefKind::PageNumber, "", "", ""},
                      PatternCase{"{#pages}", RefKind::PageCount, "", "", ""},
                      PatternCase{"{{literal}}", RefKind::Literal, "{literal}", "", ""}));

TEST(TextPattern, MixesLiteralsAndMarksPageTokens) {
    const TextPattern p = compileText(QStringLiteral("Page {#page} of {#pages}"));
    // "Page ", the page number, " of " and the page count.
    ASSERT_EQ(p.segments.size(), 4);
    EXPECT_TRUE(p.hasPageTokens);
    EXPECT_FALSE(compileText(QStringLiteral("{Name}")).hasPageTokens);
    // Page numbers are filled in as a second step, on text that already holds the marks: 2
    // replaces the page's, 3 the count's.
    EXPECT_EQ(
        resolvePageMarks(QStringLiteral("Page ") + kPageMark + QStringLiteral(" of ") + kPagesMark, 2, 3),
        QStringLiteral("Page 2 of 3"));
}

TEST(TextPattern, RefusesBrokenPlaceholders) {
    // In turn: a brace never closed, nothing between the braces, and a format with no name before
    // it.
    EXPECT_THROW(compileText(QStringLiteral("Total {Amount")), db::Error);
    EXPECT_THROW(compileText(QStringLiteral("Total {}")), db::Error);
    EXPECT_THROW(compileText(QStringLiteral("Total {:0.00}")), db::Error);
}

}  // namespace
}  // namespace report
