/*
 * Takes one ui::CheckList through a single run of calls, clicks and keys while a spy counts Click,
 * each step building on the lines and count left by the last.
 */
#include "platform/ui/check_list.h"
#include "platform/vb/vb_error.h"

#include <gtest/gtest.h>
#include <QSignalSpy>
#include <QTest>

// Only the nurse's toggles raise Click: lines put back by code come back unticked, in their place, silently.
TEST(CheckList, KeepsLinesSortedAndRaisesClickOnlyForTheNursesToggles) {
    ui::CheckList list;
    QSignalSpy clicks(&list, &ui::CheckList::Click);
    for (const char* line : {"Urinalysis", "complete blood count", "Fecalysis"})
        list.AddItem(QLatin1String(line));
    // Sorted without regard to case: by character code the small c would come last.
    EXPECT_EQ(list.List(0), "complete blood count");
    EXPECT_EQ(list.List(2), "Urinalysis");
    EXPECT_EQ(clicks.count(), 0);

    list.resize(300, 200);
    list.show();
    QTest::mouseClick(list.viewport(), Qt::LeftButton, {}, list.visualRect(list.lines().index(1)).center());
    EXPECT_EQ(clicks.count(), 1);
    EXPECT_EQ(list.ListIndex(), 1);
    EXPECT_TRUE(list.Selected(1));
    QTest::keyClick(&list, Qt::Key_Space);
    EXPECT_EQ(clicks.count(), 2);
    EXPECT_FALSE(list.Selected(1));

    // Raises the third Click; removing and adding the line must leave the count there.
    list.clickLine(2);
    list.RemoveItem(2);
    EXPECT_EQ(list.AddItem(QStringLiteral("Urinalysis")), 2);
    EXPECT_FALSE(list.Selected(2));
    EXPECT_EQ(clicks.count(), 3);
    // Three lines remain, 0 to 2, so 3 is the first index out of range.
    EXPECT_THROW(list.RemoveItem(3), ui::VbError);
}
