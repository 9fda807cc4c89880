// The program's access-code cipher (modEncryption). Access codes reach the
// database only enciphered, and the database compares enciphered forms, so
// the output must stay character for character what it always was.
#pragma once

#include <QString>

// The chaining start value of every enciphered text. Changing it locks out
// every stored access code (the demo hospital's included).
inline constexpr int CryptStartValue = 0x3C;

// The fixed key the access-validation dialogs and the login encipher with.
inline const QString AccessCodeKey = QStringLiteral("PLUMWAGONTREE");

// mode "E" enciphers, "D" deciphers (exactly, case counts); any other mode
// gives "". The key must not be empty (std::invalid_argument).
QString Crypt(const QString& mode, const QString& key, const QString& text);
