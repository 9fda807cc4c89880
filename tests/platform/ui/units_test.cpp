/*
 * Checks by fixed examples how measures, colour numbers and font names of the VB forms are turned
 * into Qt's pixels, QColor values and substitute fonts.
 */
#include "platform/ui/units.h"
#include "platform/ui/fonts.h"

#include <gtest/gtest.h>
#include <QFont>
#include <QGuiApplication>
#include <QPalette>

namespace {

TEST(Twips, FifteenToThePixel) {
    EXPECT_EQ(ui::twipsToPixels(1500), 100);
    EXPECT_EQ(ui::twipsToPixels(1), 0);  // the 1-twip column VB uses to hide one
    EXPECT_EQ(ui::twipsToPixels(0), 0);
    // 1000 / 15 is 66.67, which gives 67: the result is rounded to the nearest pixel, not cut off.
    EXPECT_EQ(ui::twipsToPixels(1000), 67);
    EXPECT_EQ(ui::pixelsToTwips(100), 1500);
}

TEST(VbColor, ReadsBgrOrder) {
    EXPECT_EQ(ui::vbColor(0x0000FF), QColor(255, 0, 0));
    EXPECT_EQ(ui::vbColor(0xFF0000), QColor(0, 0, 255));
    EXPECT_EQ(ui::vbColor(ui::RGB(1, 2, 3)), QColor(1, 2, 3));
    // Red sits in the lowest byte: FF is red 255, the next FF green 255, and C0 blue 192.
    EXPECT_EQ(ui::vbColor(0x00C0FFFF), QColor(255, 255, 192));
}

// The expected values are read from the palette in use, so the test does not depend on the
// desktop's colours.
TEST(VbColor, SystemColoursComeFromThePalette) {
    const QPalette palette = QGuiApplication::palette();
    EXPECT_EQ(ui::vbColor(ui::vbButtonFace), palette.color(QPalette::Button));
    EXPECT_EQ(ui::vbColor(ui::vbWindowBackground), palette.color(QPalette::Base));
    EXPECT_EQ(ui::vbColor(ui::vbWindowText), palette.color(QPalette::Text));
    EXPECT_EQ(ui::vbColor(ui::vbHighlight), palette.color(QPalette::Highlight));
}

TEST(QbColor, TheSixteenColours) {
    EXPECT_EQ(ui::qbColor(0), QColor(0, 0, 0));
    EXPECT_EQ(ui::qbColor(1), QColor(0, 0, 128));
    EXPECT_EQ(ui::qbColor(4), QColor(128, 0, 0));
    EXPECT_EQ(ui::qbColor(7), QColor(192, 192, 192));
    EXPECT_EQ(ui::qbColor(12), QColor(255, 0, 0));
    EXPECT_EQ(ui::qbColor(14), QColor(255, 255, 0));
    EXPECT_EQ(ui::qbColor(15), QColor(255, 255, 255));
}

TEST(Fonts, WindowsNamesMapToLiberation) {
    // Substitutes are kept by QFont for the whole program, so they have to be installed before
    // they are looked up.
    ui::installFontSubstitutions();
    // Qt keeps substitutes in lower case.
    EXPECT_EQ(QFont::substitute("Arial").toStdString(), "liberation sans");
    EXPECT_EQ(QFont::substitute("MS Sans Serif").toStdString(), "liberation sans");
    EXPECT_EQ(QFont::substitute("Courier New").toStdString(), "liberation mono");
}

}  // namespace
