// The two halves of Format: dates and numbers. vb_format.cpp decides which
// one a value and pattern go to.
#pragma once

#include "vb_digits.h"

#include <QDateTime>
#include <QString>

namespace ui::detail {

// Named formats (Standard, Long Date, Yes/No ...) are resolved inside.
QString formatNumber(const Digits& number, const QString& pattern);
QString formatDate(const QDateTime& when, const QString& pattern);

bool isNumberPattern(const QString& pattern);
bool isDatePattern(const QString& pattern);

}  // namespace ui::detail
