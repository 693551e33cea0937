/*
 * Turns numbers into text through std::to_chars, which ignores the locale. Fixed-decimal output
 * first takes the shortest decimal that reads back as the value and then rounds that text digit by
 * digit, so binary representation error does not decide a half. Integers and the general form go
 * straight from the conversion to a string.
 */
#include "game/services/analytics/ReportValueFormat.h"

#include <charconv>
#include <cmath>
#include <stdexcept>
#include <system_error>

namespace game {

namespace {

// T stays float for a float. Widened to double, 0.35f would read 0.3499999940395355 and round to
// "0.3" at one decimal; as a float it is "0.35" and gives "0.4".
template <typename T>
std::string ShortestFixed(T value) {
    // Roomy enough for any finite double: the largest has 309 digits before the point, and the
    // tiniest need some 330 characters.
    char buffer[512];
    auto [end, error] = std::to_chars(buffer, buffer + sizeof buffer, value, std::chars_format::fixed);
    if (error != std::errc()) throw std::runtime_error("number too long to format");
    return std::string(buffer, end);
}

// Rounds a plain decimal ("-12.345") to `decimals` places, half away from zero, padding with zeros.
std::string RoundDecimal(std::string text, int decimals) {
    bool negative = !text.empty() && text[0] == '-';
    if (negative) text.erase(0, 1);
    std::size_t point = text.find('.');
    std::string whole = point == std::string::npos ? text : text.substr(0, point);
    std::string fraction = point == std::string::npos ? "" : text.substr(point + 1);
    const std::size_t places = static_cast<std::size_t>(decimals);
    // The first dropped digit settles the rounding: 0.125 to two places drops a '5', so "012"
    // becomes "013" and then "0.13".
    bool roundUp = fraction.size() > places && fraction[places] >= '5';
    // Cuts surplus digits or pads missing ones, so the point can later be put back by counting
    // from the end.
    fraction.resize(places, '0');
    std::string digits = whole + fraction;
    if (roundUp) {
        int i = static_cast<int>(digits.size()) - 1;
        for (; i >= 0; --i) {
            if (digits[i] == '9') {
                digits[i] = '0';
            } else {
                ++digits[i];
                break;
            }
        }
        // The carry ran off the front: 9.99 to one place goes from "99" to "00", then "100", and
        // comes out as "10.0".
        if (i < 0) digits.insert(digits.begin(), '1');
    }
    std::string out = digits.substr(0, digits.size() - places);
    if (places > 0) out += "." + digits.substr(digits.size() - places);
    // A negative value that rounds to zero loses its sign: -0.04 to one place gives "0.0".
    bool allZero = out.find_first_not_of("0.") == std::string::npos;
    return (negative && !allZero) ? "-" + out : out;
}

template <typename T>
std::string FixedOf(T value, int decimals) {
    if (!std::isfinite(value)) throw std::invalid_argument("cannot report a non-finite number");
    if (decimals < 0) throw std::invalid_argument("decimals must not be negative");
    return RoundDecimal(ShortestFixed(value), decimals);
}

}  // namespace

std::string ReportValueFormat::Int(std::int64_t value) {
    // The longest 64-bit integer text takes 20 characters, sign included, so the conversion cannot
    // run out of room.
    char buffer[24];
    auto [end, error] = std::to_chars(buffer, buffer + sizeof buffer, value);
    return std::string(buffer, end);
}

std::string ReportValueFormat::UInt(std::uint64_t value) {
    char buffer[24];
    auto [end, error] = std::to_chars(buffer, buffer + sizeof buffer, value);
    return std::string(buffer, end);
}

std::string ReportValueFormat::Fixed(double value, int decimals) {
    return FixedOf(value, decimals);
}

std::string ReportValueFormat::Fixed(float value, int decimals) {
    return FixedOf(value, decimals);
}

std::string ReportValueFormat::General(double value) {
    if (std::isnan(value)) return "NaN";
    if (std::isinf(value)) return value > 0 ? "Infinity" : "-Infinity";
    const double magnitude = std::fabs(value);
    // Zero is tested apart because it lies below 1e-5 and would otherwise take the exponent form,
    // as other magnitudes under that bound do.
    if (value == 0.0 || (magnitude < 1e15 && magnitude >= 1e-5)) return ShortestFixed(value);
    char buffer[64];
    auto [end, error] = std::to_chars(buffer, buffer + sizeof buffer, value, std::chars_format::scientific);
    std::string text(buffer, end);
    // "1e+20" -> "1E+20", as the invariant general format writes it.
    for (char& c : text)
        if (c == 'e') c = 'E';
    return text;
}

}  // namespace game
