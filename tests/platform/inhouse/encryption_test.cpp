// The access-code cipher: stored codes are compared enciphered, so every
// character of the output counts.
#include "platform/inhouse/encryption.h"

#include <gtest/gtest.h>
#include <QRandomGenerator>
#include <stdexcept>

namespace {

QString encipher(const QString& text) {
    return Crypt(QStringLiteral("E"), AccessCodeKey, text);
}
QString decipher(const QString& text) {
    return Crypt(QStringLiteral("D"), AccessCodeKey, text);
}

struct Vector {
    QString plain;
    QString enciphered;
};

// Worked by hand from the algorithm: start 3C; 'A' (65+60)%255=125 xor 'P' = 2D.
TEST(Crypt, EnciphersTheKnownVectors) {
    const Vector vectors[] = {
        {"", "3C"},
        {"A", "3C2D"},
        {"#", "3C F"},  // (35+60) xor 'P' = 15: a blank, then the digit
        {QString(QChar(0)), "3C6C"},
        {QString(QChar(0xFF)), "3C6C"},  // 0 and 255 meet
        {"SUPERVISOR", "3CDF799CACA941CD6EF312"},
        {"HEADNURSE", "3CD456C24ACF64F1 A 1"},
    };
    for (const Vector& v : vectors) EXPECT_EQ(encipher(v.plain), v.enciphered) << v.plain.toStdString();
}

TEST(Crypt, DeciphersTheEdgeFields) {
    const Vector vectors[] = {
        {"", "3C"},
        {"#", "3C F"},
        {"#", "3C0F"},                   // a zero in place of the blank reads the same
        {QString(QChar(0xFF)), "3C6C"},  // equal to the chain value gives 255 ...
        {QString(QChar(0)), "FF50"},     // ... except right after 255, where it gives 0
    };
    for (const Vector& v : vectors) EXPECT_EQ(decipher(v.enciphered), v.plain) << v.enciphered.toStdString();
}

TEST(Crypt, OutputIsTwoDigitsPerCharacterAfterTheStartValue) {
    for (int length : {0, 1, 13, 14, 40}) {
        const QString text(length, QLatin1Char('x'));
        EXPECT_EQ(encipher(text).size(), 2 + 2 * length);
        EXPECT_TRUE(encipher(text).startsWith(QStringLiteral("3C")));
    }
}

TEST(Crypt, TheFourteenthCharacterTakesTheKeysFirstLetterAgain) {
    const QString text = QStringLiteral("fourteen chars");
    ASSERT_EQ(text.size(), 14);
    EXPECT_EQ(encipher(text), Crypt(QStringLiteral("E"), QStringLiteral("PLUMWAGONTREEP"), text));
    EXPECT_NE(encipher(text), Crypt(QStringLiteral("E"), QStringLiteral("PLUMWAGONTREEX"), text));
}

// Each code of the ANSI page, reached from the enciphered side: the one
// field that deciphers to it after the start value 3C.
TEST(Crypt, RoundTripsEveryCodeFromOneTo254) {
    for (int code = 1; code <= 254; ++code) {
        const int chained = code + 0x3C < 255 ? code + 0x3C : code - 195;  // the sum is taken modulo 255
        const QString text = QStringLiteral("3C") +
                             QString::number(chained ^ 'P', 16).toUpper().rightJustified(2, QLatin1Char(' '));
        const QString plain = decipher(text);
        ASSERT_EQ(plain.size(), 1) << code;
        EXPECT_EQ(encipher(plain), text) << code;
    }
    const QString sample =
        QStringLiteral("Aa0 ~!@#$%^&*()_+|}{:?><,./;'[]\\=-`\u20AC\u2122\u00E9\u00FE\u0178");
    EXPECT_EQ(decipher(encipher(sample)), sample);
}

TEST(Crypt, RoundTripsRandomCodes) {
    QRandomGenerator random(20261212);
    for (int round = 0; round < 200; ++round) {
        QString text;
        const int length = random.bounded(0, 30);
        for (int i = 0; i < length; ++i) text += QChar(char16_t(random.bounded(32, 127)));
        EXPECT_EQ(decipher(encipher(text)), text) << text.toStdString();
    }
}

TEST(Crypt, IsTheSameEveryTime) {
    EXPECT_EQ(encipher(QStringLiteral("NURSE103")), encipher(QStringLiteral("NURSE103")));
}

TEST(Crypt, CharactersOutsideTheAnsiPageEncipherAsQuestionMarks) {
    EXPECT_EQ(encipher(QStringLiteral("\u0101")), encipher(QStringLiteral("?")));
}

TEST(Crypt, OnlyTheExactModesWork) {
    for (const char* mode : {"e", "d", "", "EE", " E"})
        EXPECT_EQ(Crypt(mode, AccessCodeKey, "ABC"), QString()) << mode;
}

TEST(Crypt, AnEmptyKeyFailsAtTheFirstCharacter) {
    EXPECT_EQ(Crypt(QStringLiteral("E"), QString(), QString()), QStringLiteral("3C"));
    EXPECT_THROW(Crypt(QStringLiteral("E"), QString(), QStringLiteral("A")), std::invalid_argument);
    EXPECT_THROW(Crypt(QStringLiteral("D"), QString(), QStringLiteral("3C2D")), std::invalid_argument);
}

}  // namespace
