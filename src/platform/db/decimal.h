// Exact decimal for money and decimal(p,s) columns: a 64-bit count of
// ten-thousandths, the scale of SQL Server's money type. Amounts are never
// carried in a binary double once they reach C++.
#pragma once

#include <QString>
#include <compare>
#include <cstdint>
#include <optional>

namespace db {

class Decimal {
public:
    static constexpr int kScale = 4;
    static constexpr std::int64_t kOne = 10000;

    constexpr Decimal() = default;
    constexpr Decimal(int whole) : units_(std::int64_t(whole) * kOne) {}  // NOLINT: implicit on purpose
    static constexpr Decimal fromUnits(std::int64_t units) {
        Decimal d;
        d.units_ = units;
        return d;
    }
    // Rounds half away from zero to four places, as the server converts float to money.
    static Decimal fromDouble(double value);
    // "1,234.5", "-0.25", "12", " 3.14159 " (rounded); nullopt when the text is not a number.
    static std::optional<Decimal> parse(const QString& text);

    std::int64_t units() const { return units_; }
    double toDouble() const { return double(units_) / double(kOne); }
    // Plain text with the given number of places (rounded half away from zero), no separators.
    QString toString(int places = 2) const;
    Decimal rounded(int places) const;

    Decimal operator-() const { return fromUnits(-units_); }
    Decimal operator+(Decimal o) const { return fromUnits(units_ + o.units_); }
    Decimal operator-(Decimal o) const { return fromUnits(units_ - o.units_); }
    Decimal operator*(Decimal o) const;  // rounded to four places
    Decimal operator/(Decimal o) const;  // rounded to four places; throws db::Error on zero
    Decimal& operator+=(Decimal o) { return *this = *this + o; }
    Decimal& operator-=(Decimal o) { return *this = *this - o; }
    auto operator<=>(const Decimal&) const = default;
    bool operator==(const Decimal&) const = default;

private:
    std::int64_t units_ = 0;
};

}  // namespace db
