// The program's font and icon: the Windows fonts the windows name land on the
// metric-compatible Liberation fonts, and the icon is built into the program.
#include "platform/ui/program_look.h"

#include <gtest/gtest.h>
#include <QApplication>
#include <QFontInfo>

TEST(ProgramLook, WindowsFontsLandOnTheirMetricCompatibleFreeFonts) {
    ui::applyProgramLook();
    const struct {
        QFont font;
        const char* family;
    } cases[] = {
        {ui::programFont(), "Liberation Sans"},
        {QFont(QStringLiteral("Arial")), "Liberation Sans"},
        {QFont(QStringLiteral("MS Sans Serif")), "Liberation Sans"},
        {QFont(QStringLiteral("Courier New")), "Liberation Mono"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(QFontInfo(c.font).family(), c.family) << c.font.family().toStdString();
    EXPECT_EQ(QApplication::font().family(), "MS Sans Serif");
    EXPECT_DOUBLE_EQ(QApplication::font().pointSizeF(), 8.25);
}

TEST(ProgramLook, TheWindowIconIsTheProgramsOwn) {
    ui::applyProgramLook();
    const QIcon icon = QApplication::windowIcon();
    ASSERT_FALSE(icon.isNull());
    EXPECT_EQ(icon.pixmap(64, 64).size(), QSize(64, 64));
    EXPECT_EQ(icon.pixmap(64, 64).toImage(), ui::programIcon().pixmap(64, 64).toImage());
}
