// The profile's check-box rules: the limits and the fixed slots the boxes become.
#include "chart/tabs/profile_rules.h"

#include <gtest/gtest.h>

using namespace chart;

namespace {

// Builds one flag per box, false unless its index is listed. Each index must be in 0 to boxes - 1,
// because QVector's operator[] does not grow the vector. A repeated index just sets the same flag
// twice.
QVector<bool> ticked(int boxes, std::initializer_list<int> indexes) {
    QVector<bool> flags(boxes, false);
    for (int i : indexes) flags[i] = true;
    return flags;
}

}  // namespace

TEST(ProfileRules, TickedBoxesFillTheSlotsInIndexOrderAndTheRestStayEmpty) {
    struct Case {
        const CheckGroup& group;
        // An initializer_list does not own its numbers. Brace-initialising the rows of `cases` in
        // place keeps each backing array alive as long as `cases`; a Case copied out of this scope
        // would point at dead storage.
        std::initializer_list<int> ticks;
        QStringList slots;
    };
    const Case cases[] = {
        {allergyGroup(), {7, 11}, {"M1", "O2", "", "", ""}},  // Penicillin and House Dust
        {allergyGroup(), {}, {"", "", "", "", ""}},
        {allergyGroup(), {0, 1, 2, 3, 4}, {"F1", "F2", "F3", "F4", "F5"}},
        {pastHistoryGroup(), {17, 2}, {"3", "18", "", ""}},  // index order, not click order
        {familyHistoryGroup(), {7}, {"8", "", "", ""}},
        {socialHistoryGroup(), {0, 1, 2}, {"1", "2", "3"}},
        // More boxes than slots keep the first ones (the limits stop this before a save).
        {pastHistoryGroup(), {0, 1, 2, 3, 4}, {"1", "2", "3", "4"}},
    };
    for (const Case& c : cases) {
        // The flags are sized from the group's own codes, so every box has one. For ticks {17, 2}
        // the flags at 2 and 17 are set, giving "3" and "18", and two empty strings pad the result
        // to the four slots.
        const QStringList slots = fillSlots(c.group, ticked(int(c.group.codes.size()), c.ticks));
        EXPECT_EQ(slots, c.slots) << slots.join(',').toStdString();
    }
}

TEST(ProfileRules, LimitsAreFiveAllergiesFourHistoriesAndNoneForSocialHistory) {
    // The limit is inclusive: the count equal to it passes and the next one is refused.
    EXPECT_FALSE(exceedsLimit(allergyGroup(), 5));
    EXPECT_TRUE(exceedsLimit(allergyGroup(), 6));
    EXPECT_EQ(allergyGroup().refusal, "Choose only Five");
    for (const CheckGroup* group : {&pastHistoryGroup(), &familyHistoryGroup()}) {
        EXPECT_FALSE(exceedsLimit(*group, 4));
        EXPECT_TRUE(exceedsLimit(*group, 5));
        EXPECT_EQ(group->refusal, "Choose only Four");
    }
    // Three ticks fill the three social history slots exactly, so none would be dropped.
    EXPECT_FALSE(exceedsLimit(socialHistoryGroup(), 3));
}

TEST(ProfileRules, StoredCodesTickTheirBoxAndOthersNothing) {
    struct Case {
        const CheckGroup& group;
        QString code;
        // Expected box index, or -1 when the code belongs to no box of the group.
        int box;
    };
    // Matching ignores letter case ("f2" finds box 1) and a leading blank (" 3" finds box 2).
    // Unknown, empty and out-of-range codes such as "19" give -1 instead of a nearby box.
    const Case cases[] = {
        {allergyGroup(), "F1", 0},      {allergyGroup(), "M3", 9},       {allergyGroup(), "O2", 11},
        {allergyGroup(), "f2", 1},      {allergyGroup(), "X9", -1},      {allergyGroup(), "", -1},
        {pastHistoryGroup(), "18", 17}, {pastHistoryGroup(), " 3", 2},   {pastHistoryGroup(), "19", -1},
        {familyHistoryGroup(), "8", 7}, {familyHistoryGroup(), "9", -1}, {socialHistoryGroup(), "3", 2},
        {socialHistoryGroup(), "0", -1}};
    for (const Case& c : cases) EXPECT_EQ(boxOfCode(c.group, c.code), c.box) << c.code.toStdString();
}

TEST(ProfileRules, OnlyAnUpperCaseBAtTheEndMarksARegistration) {
    EXPECT_TRUE(isRegistrationId("0045120B"));
    // Blanks around the number are ignored before its last character is judged.
    EXPECT_TRUE(isRegistrationId(" 0045120B "));
    EXPECT_FALSE(isRegistrationId("0045120b"));
    EXPECT_FALSE(isRegistrationId("2612001"));
    // An empty id has no last character to look at and must simply give false.
    EXPECT_FALSE(isRegistrationId(""));
}
