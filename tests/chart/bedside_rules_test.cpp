// The decisions of the notes and vital-signs tabs, case by case.
#include "chart/tabs/nurses_notes_rules.h"
#include "chart/tabs/vital_signs_rules.h"

#include <gtest/gtest.h>

using namespace chart;

// The cases sit on both sides of each change of shift. The hour that ends a shift still belongs to
// it: 14 gives 6AM-2PM and 15 is the first hour of 2PM-10PM, 22 gives 2PM-10PM and 23 the night.
// The night runs over midnight, so it takes 23 as well as 0 to 5.
TEST(NursesNotesRules, TheShiftFollowsTheServersHour) {
    const struct {
        int hour;
        const char* shift;
    } cases[] = {{0, "10PM-6AM"}, {5, "10PM-6AM"},  {6, "6AM-2PM"},   {13, "6AM-2PM"},
                 {14, "6AM-2PM"}, {15, "2PM-10PM"}, {22, "2PM-10PM"}, {23, "10PM-6AM"}};
    for (const auto& c : cases) EXPECT_EQ(nurses_notes::shiftForHour(c.hour), c.shift) << c.hour;
}

// The earliest day is the admission day or today, whichever comes first, so the range is never
// upside down: admitted 12/13 with today 12/12 gives 12/12 to 12/12. The time of day in the
// admission text plays no part.
TEST(NursesNotesRules, ANoteIsDatedFromTheAdmissionDayToToday) {
    const QDate today(2026, 12, 12);
    const struct {
        const char* admitted;
        QDate earliest;
    } cases[] = {
        {"12/01/2026 10:15:00 PM", QDate(2026, 12, 1)},
        {"12/12/2026 08:00:00 AM", today},  // admitted today: only today
        {"12/13/2026 01:00:00 AM", today},  // a clock behind the admission still leaves today
    };
    for (const auto& c : cases) {
        const nurses_notes::NoteDays days = nurses_notes::noteDays(c.admitted, today);
        EXPECT_EQ(days.earliest, c.earliest) << c.admitted;
        EXPECT_EQ(days.latest, today) << c.admitted;
    }
    EXPECT_ANY_THROW(nurses_notes::noteDays("", today)) << "a header never loaded";
}

// Apostrophes become backquotes and blanks are kept as typed. The limit of 1000 covers the whole
// remark: the prefix takes 21 characters, so at most 979 of the note remain.
TEST(NursesNotesRules, TheStoredTextAndTheDeletionRemark) {
    EXPECT_EQ(nurses_notes::storedNoteText("Pt's BP 'stable'"), "Pt`s BP `stable`");
    EXPECT_EQ(nurses_notes::storedNoteText("   "), "   ");
    EXPECT_EQ(nurses_notes::deletionRemark("Febrile"), "DELETED NURSE NOTES: Febrile");
    EXPECT_EQ(nurses_notes::deletionRemark(QString(2000, 'x')).size(), 1000) << "what the log's column holds";
}

// Both ends of a range count as plausible, hence a pair of cases at each end. Only the respiratory
// rate accepts 0, which is also the value readingValue gives for an empty box.
TEST(VitalSignsRules, EachReadingAgainstItsPlausibleRange) {
    using vital_signs::Reading;
    const struct {
        Reading reading;
        double value;
        bool plausible;
    } cases[] = {
        {Reading::Systolic, 69, false},        {Reading::Systolic, 70, true},
        {Reading::Systolic, 200, true},        {Reading::Systolic, 201, false},
        {Reading::Diastolic, 49, false},       {Reading::Diastolic, 50, true},
        {Reading::Diastolic, 150, true},       {Reading::Diastolic, 151, false},
        {Reading::Temperature, 0, false},      {Reading::Temperature, 36.9, false},
        {Reading::Temperature, 37, true},      {Reading::Temperature, 42, true},
        {Reading::Temperature, 42.1, false},   {Reading::RespiratoryRate, 0, true},
        {Reading::RespiratoryRate, 100, true}, {Reading::RespiratoryRate, 101, false},
        {Reading::PulseRate, 49, false},       {Reading::PulseRate, 50, true},
        {Reading::PulseRate, 110, true},       {Reading::PulseRate, 111, false},
    };
    for (const auto& c : cases)
        EXPECT_EQ(vital_signs::isPlausible(c.reading, c.value), c.plausible)
            << int(c.reading) << " at " << c.value;
}

// A box is read from the left up to the first character that cannot continue the number: "120/" is
// 120, "1.2.3" stops at 1.2, and "/80" has no number in front and gives 0.
TEST(VitalSignsRules, TheValueOfABoxAndTheKeysItTakes) {
    const struct {
        const char* text;
        double value;
    } values[] = {{"", 0}, {"37.5", 37.5}, {"120/", 120}, {"/80", 0}, {"1.2.3", 1.2}};
    for (const auto& c : values) EXPECT_DOUBLE_EQ(vital_signs::readingValue(c.text), c.value) << c.text;

    // Key 8 is Backspace, which has to pass or a typing mistake could not be taken out.
    for (int key : {8, int('.'), int('/'), int('0'), int('9')})
        EXPECT_TRUE(vital_signs::readingKeyPasses(key)) << key;
    for (int key : {int(' '), int('a'), int('-'), int(','), int('\'')})
        EXPECT_FALSE(vital_signs::readingKeyPasses(key)) << key;

    // The first pressure may equal the second but not fall below it.
    EXPECT_TRUE(vital_signs::pressuresAgree(120, 80));
    EXPECT_TRUE(vital_signs::pressuresAgree(90, 90));
    EXPECT_FALSE(vital_signs::pressuresAgree(80, 90));
}

// A code is the place of the frequency in the list, counted from 1, so putting the list in another
// order changes the codes. Text that is not in the list has no code at all.
TEST(VitalSignsRules, MonitoringCodesCompletenessAndThePressureText) {
    const QStringList frequencies = vital_signs::monitoringFrequencies();
    // Asserted, not just expected, because the loop below indexes six entries.
    ASSERT_EQ(frequencies.size(), 6);
    for (int i = 0; i < 6; ++i)
        EXPECT_EQ(vital_signs::monitoringCode(frequencies[i]), QString::number(i + 1));
    EXPECT_FALSE(vital_signs::monitoringCode("").has_value());
    EXPECT_FALSE(vital_signs::monitoringCode("every hour").has_value());

    EXPECT_TRUE(vital_signs::isCompleteReading("120", "37"));
    EXPECT_FALSE(vital_signs::isCompleteReading("", "37"));
    EXPECT_FALSE(vital_signs::isCompleteReading("120", ""));
    EXPECT_TRUE(vital_signs::isCompleteReading(" ", " ")) << "blanks are not trimmed away";

    // Both parts are trimmed, and the slash stays when the second one is empty.
    EXPECT_EQ(vital_signs::bloodPressureText(" 120 ", "80 "), "120/80");
    EXPECT_EQ(vital_signs::bloodPressureText("120", ""), "120/");
}
