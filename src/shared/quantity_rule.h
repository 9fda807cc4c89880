// How every window reads a quantity the nurse types or pastes, for pricing the
// line and for posting it alike: one reading, refused at entry when the
// quantity columns cannot hold it, so a line never posts another number than
// the one it shows and was priced by.
#pragma once

#include "platform/db/decimal.h"

#include <QString>
#include <optional>

// The quantity a text holds: the whole text (blanks around it aside) one plain
// number, digits with at most one point (no sign, exponent, fraction bar or
// grouping), that the quantity columns' decimal(12,2) holds (ten whole digits,
// two places); nullopt otherwise. Zero is a number.
std::optional<db::Decimal> QuantityOf(const QString& text);

// The most a quantity box holds: no limit of its own. A box cut to a few
// characters would cut a pasted or grouped number short without a word
// ("1500" held as "150"); whole, the text reaches the rule, which refuses
// what the columns cannot hold when it is entered.
inline constexpr int kQuantityBoxMaxLength = 0;

// Quantity times unit price when money holds it; nullopt when it would overflow.
std::optional<db::Decimal> QuantityAmount(db::Decimal quantity, db::Decimal unitPrice);

// Why a typed quantity cannot be taken. Nothing typed is no fault of the
// rule's: each window says what an empty or zero quantity means to it.
enum class QuantityFault { NotANumber, AmountTooLarge };
std::optional<QuantityFault> QuantityFaultOf(const QString& typed, db::Decimal unitPrice);

// The words for a fault, where a window has none of its own.
QString QuantityFaultText(QuantityFault fault);
