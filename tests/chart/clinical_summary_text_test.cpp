// The clinical summary's text runs: the centred heading, the padded patient
// block and the sections that appear only with records.
#include "chart/tabs/clinical_summary_text.h"

#include <gtest/gtest.h>

using namespace chart;
namespace summary = chart::clinical_summary;

namespace {

QString textOf(const QVector<TextRun>& runs) {
    QString text;
    for (const TextRun& run : runs) text += run.text;
    return text;
}

}  // namespace

TEST(ClinicalSummaryText, HeadingLinesAreCentredWithHalvesToEvenAndNeverBelowTheMargin) {
    const std::pair<int, int> cases[] = {{3, 38}, {5, 38}, {4, 38}, {7, 36},
                                         {80, 0}, {81, 0}, {82, 0}, {120, 0}};
    for (const auto& [length, blanks] : cases)
        EXPECT_EQ(summary::headingIndent(QString(length, QLatin1Char('X'))), blanks) << length;
    EXPECT_EQ(summary::headingIndent("  ABC  "), 38);  // the trimmed name counts

    const QVector<TextRun> heading = summary::heading(" ABC ", "VORNHALL");
    ASSERT_EQ(heading.size(), 5);
    EXPECT_EQ(heading[1].text, QString(38, ' ') + "ABC\r\n");
    EXPECT_EQ(heading[1].font, "Courier New");
    EXPECT_EQ(heading[3].text, QString(62, ' ') + "Clinical Summary\r\n");
    EXPECT_EQ(heading[3].font, "Monotype Corsiva");
    EXPECT_EQ(heading[3].colour, QColor(0, 0, 255));
    // A name too long to centre starts at the margin instead of failing the summary.
    EXPECT_EQ(summary::heading(QString(90, 'H'), "")[1].text, QString(90, 'H') + "\r\n");
}

TEST(ClinicalSummaryText, ShortNamesArePaddedToFifteenAndLongOnesPushTheNextLabel) {
    ConfinementParticulars who;
    who.lastname = "  CRUZ ";
    who.firstname = "MARIA CONCEPCION";  // 16 characters: written as it is
    who.age = "45";
    who.sex = "Female";
    who.idNumber = "2612001";
    const QString text = textOf(summary::patientBlock(who, "12/11/2026 10:15:00 PM", ""));
    EXPECT_TRUE(text.startsWith(
        "Lastname   : CRUZ            Age         : 45         Admission Number : 2612001\r\n"))
        << text.toStdString();
    EXPECT_TRUE(text.contains("Firstname  : MARIA CONCEPCION Sex         : Female    "));
    EXPECT_TRUE(text.contains("Date Admitted        :     12/11/2026\r\n"));
    EXPECT_TRUE(text.contains("Date Discharged      :     \r\n"));  // not a date: as it is
    EXPECT_TRUE(text.contains(QString(57, '_') + "\r\n"));
}

TEST(ClinicalSummaryText, SectionsShowOnlyWhatCameBack) {
    // No medicines: the blank line stays, neither the heading nor the column titles.
    const QVector<TextRun> none = summary::medications(false, {});
    ASSERT_EQ(none.size(), 1);
    EXPECT_EQ(none[0].text, "\r\n");

    const QVector<TextRun> given =
        summary::medications(true, {{"12/11/2026", "PARACETAMOL 500MG TAB", "", "2"}});
    EXPECT_EQ(given[0].text, "Medications :\r\n");
    EXPECT_EQ(given[1].text, "       Rx Date          Brand Name" + QString(35, ' ') + "     Dosage" +
                                 QString(19, ' ') + "     Qty  ");
    EXPECT_EQ(given[3].text, "12/11/2026       PARACETAMOL 500MG TAB" + QString(24, ' ') + "     " +
                                 QString(25, ' ') + "     2      \r\n");

    EXPECT_TRUE(summary::examinations("Xray Examinations :", {}).isEmpty());
    const QVector<TextRun> xray =
        summary::examinations("Xray Examinations :", {{"CHEST PA", "12/10/2026", "No active infiltrates."}});
    EXPECT_EQ(textOf(xray),
              "Xray Examinations :\r\n          CHEST PA 12/10/2026\r\nNo active infiltrates.\r\n\r\n");
    EXPECT_EQ(xray[1].colour, QColor(0, 0, 255));
    EXPECT_EQ(xray[2].colour, QColor(0, 0, 0));
}
