#include "numeric_text.h"

#include <charconv>
#include <cmath>
#include <cstdlib>

namespace db::numeric {

namespace {

bool isDigit(char c) {
    return c >= '0' && c <= '9';
}
bool isSpace(char c) {
    return c == ' ' || c == '\t' || c == '\r' || c == '\n';
}

std::string_view trimmed(std::string_view s) {
    while (!s.empty() && isSpace(s.front())) s.remove_prefix(1);
    while (!s.empty() && isSpace(s.back())) s.remove_suffix(1);
    return s;
}

std::optional<double> readDouble(std::string_view digits) {
    double value = 0;
    const auto [end, ec] = std::from_chars(digits.data(), digits.data() + digits.size(), value);
    if (ec != std::errc() || end != digits.data() + digits.size() || !std::isfinite(value))
        return std::nullopt;
    return value;
}

}  // namespace

std::optional<std::int64_t> parseInteger(std::string_view text) {
    text = trimmed(text);
    if (text.empty()) return 0;
    bool negative = false;
    if (text.front() == '+' || text.front() == '-') {
        negative = text.front() == '-';
        text.remove_prefix(1);
    }
    if (text.empty()) return std::nullopt;
    std::uint64_t magnitude = 0;
    for (const char c : text) {
        if (!isDigit(c)) return std::nullopt;
        if (magnitude > (std::uint64_t(1) << 63) / 10) return std::nullopt;
        magnitude = magnitude * 10 + std::uint64_t(c - '0');
    }
    if (magnitude > (std::uint64_t(1) << 63) - (negative ? 0 : 1)) return std::nullopt;
    return negative ? std::int64_t(0 - magnitude) : std::int64_t(magnitude);
}

std::optional<double> parseFloat(std::string_view text, bool allowExponent) {
    text = trimmed(text);
    if (text.empty()) return 0.0;
    std::string_view body = text;
    if (body.front() == '+' || body.front() == '-') body.remove_prefix(1);
    std::size_t i = 0, mantissaDigits = 0;
    while (i < body.size() && isDigit(body[i])) ++i, ++mantissaDigits;
    if (i < body.size() && body[i] == '.') {
        ++i;
        while (i < body.size() && isDigit(body[i])) ++i, ++mantissaDigits;
    }
    if (mantissaDigits == 0) return std::nullopt;
    if (i < body.size() && allowExponent && (body[i] == 'e' || body[i] == 'E')) {
        ++i;
        if (i < body.size() && (body[i] == '+' || body[i] == '-')) ++i;
        std::size_t exponentDigits = 0;
        while (i < body.size() && isDigit(body[i])) ++i, ++exponentDigits;
        if (exponentDigits == 0) return std::nullopt;
    }
    if (i != body.size()) return std::nullopt;
    // from_chars takes neither a plus sign nor a bare leading point.
    std::string clean;
    clean.reserve(text.size() + 1);
    if (text.front() == '-') clean += '-';
    if (body.front() == '.') clean += '0';
    clean.append(body);
    return readDouble(clean);
}

std::optional<double> parseMoney(std::string_view text) {
    text = trimmed(text);
    std::string clean;
    bool negative = false, sawPoint = false, sawDigit = false;
    std::size_t i = 0;
    for (int k = 0; k < 2 && i < text.size(); ++k) {  // sign and currency, in either order
        if (text[i] == '-' || text[i] == '+')
            negative = text[i++] == '-';
        else if (text[i] == '$')
            ++i;
    }
    text = trimmed(text.substr(i));
    for (const char c : text) {
        if (isDigit(c)) {
            clean += c;
            sawDigit = true;
        } else if (c == ',' && !sawPoint) {
            continue;
        } else if (c == '.' && !sawPoint) {
            sawPoint = true;
            clean += c;
        } else {
            return std::nullopt;
        }
    }
    if (!sawDigit) return text.empty() ? std::optional<double>(0.0) : std::nullopt;
    if (clean.front() == '.') clean.insert(clean.begin(), '0');
    const auto value = readDouble(clean);
    if (!value) return std::nullopt;
    return roundPlaces(negative ? -*value : *value, 4);
}

bool looksNumeric(std::string_view text) {
    text = trimmed(text);
    if (text.empty()) return false;
    std::size_t i = 0;
    for (int k = 0; k < 2 && i < text.size(); ++k) {
        if (text[i] == '-' || text[i] == '+' || text[i] == '$') ++i;
    }
    while (i < text.size() && isSpace(text[i])) ++i;
    std::size_t digits = 0;
    while (i < text.size() && (isDigit(text[i]) || text[i] == ',')) digits += isDigit(text[i++]);
    if (i < text.size() && text[i] == '.') {
        ++i;
        while (i < text.size() && isDigit(text[i])) ++i, ++digits;
    }
    if (i < text.size() && digits > 0 &&
        (text[i] == 'e' || text[i] == 'E' || text[i] == 'd' || text[i] == 'D')) {
        ++i;
        if (i < text.size() && (text[i] == '+' || text[i] == '-')) ++i;
        std::size_t exponentDigits = 0;
        while (i < text.size() && isDigit(text[i])) ++i, ++exponentDigits;
        if (exponentDigits == 0) return false;
    }
    return i == text.size();
}

double roundPlaces(double value, int places, bool truncate) {
    if (!std::isfinite(value) || value == 0) return value;
    // The shortest decimal text that reads back as the value is what the user wrote.
    char buf[64];
    const auto [end, ec] = std::to_chars(buf, buf + sizeof buf, value, std::chars_format::scientific);
    if (ec != std::errc()) return value;
    std::string_view sci(buf, std::size_t(end - buf));
    const bool negative = sci.front() == '-';
    if (negative) sci.remove_prefix(1);
    const std::size_t e = sci.find('e');
    std::string digits;
    for (const char c : sci.substr(0, e))
        if (isDigit(c)) digits += c;
    const int exponent = std::atoi(std::string(sci.substr(e + 1)).c_str());
    const int keep = exponent + places + 1;  // significant digits left of the cut
    if (keep >= int(digits.size())) return value;
    if (keep < 0) return negative ? -0.0 : 0.0;
    const bool up = !truncate && digits[std::size_t(keep)] >= '5';
    std::string kept = digits.substr(0, std::size_t(keep));
    int exp10 = exponent - keep + 1;  // value = kept * 10^exp10
    if (up) {
        int k = int(kept.size()) - 1;
        while (k >= 0 && kept[std::size_t(k)] == '9') kept[std::size_t(k--)] = '0';
        if (k >= 0)
            ++kept[std::size_t(k)];
        else
            kept.insert(kept.begin(), '1');
    }
    if (kept.empty()) return negative ? -0.0 : 0.0;
    std::string text = (negative ? "-" : "") + kept + "e" + std::to_string(exp10);
    double result = 0;
    std::from_chars(text.data(), text.data() + text.size(), result);
    return result;
}

std::string formatReal(double value) {
    char buf[64];
    const auto [end, ec] = std::to_chars(buf, buf + sizeof buf, value, std::chars_format::general, 15);
    if (ec != std::errc()) return "0";
    std::string text(buf, std::size_t(end - buf));
    if (text == "-0") text = "0";
    return text;
}

std::string formatFixed(double value, int places, bool thousands) {
    const double rounded = roundPlaces(value, places);
    std::string buf(400, '\0');
    const auto [end, ec] =
        std::to_chars(buf.data(), buf.data() + buf.size(), rounded, std::chars_format::fixed, places);
    if (ec != std::errc()) return formatReal(value);
    std::string text(buf.data(), std::size_t(end - buf.data()));
    if (text.front() == '-' && text.find_first_not_of("-0.") == std::string::npos) text.erase(0, 1);
    if (!thousands) return text;
    const std::size_t start = text.front() == '-' ? 1 : 0;
    std::size_t point = text.find('.');
    if (point == std::string::npos) point = text.size();
    for (std::ptrdiff_t at = std::ptrdiff_t(point) - 3; at > std::ptrdiff_t(start); at -= 3)
        text.insert(std::size_t(at), 1, ',');
    return text;
}

}  // namespace db::numeric
