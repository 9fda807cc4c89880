#include "platform/db/room_class_rates.h"

#include <gtest/gtest.h>

// Class A pays RateA, B RateB...; the laboratory's, x-ray's and ultrasound's
// tables keep rates up to E, every other department's up to H.
TEST(RoomClassRates, EachClassPaysItsOwnLetterWithinTheDepartmentsTable) {
    const struct {
        const char *department, *roomClass, *letter;
    } cases[] = {{"LB", "A", "A"}, {"LB", "B", "B"}, {"XR", "E", "E"}, {"US", " C ", "C"}, {"XR", "F", ""},
                 {"lb", "H", ""},  {"MI", "B", "B"}, {"WC", "H", "H"}, {"CT", "G", "G"},   {"PT", "I", ""},
                 {"MI", "", ""},   {"MI", "AB", ""}, {"MI", "b", ""},  {" LB ", "E", "E"}, {"", "H", "H"}};
    for (const auto& c : cases)
        EXPECT_EQ(db::roomClassRateLetter(c.roomClass, db::lastRatedRoomClass(c.department)), c.letter)
            << c.department << "/" << c.roomClass;
}
