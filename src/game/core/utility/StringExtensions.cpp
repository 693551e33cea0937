/*
 * Parses, formats, checks and reshapes UTF-8 text; length checks and cuts work in UTF-16 units.
 * Number parsing runs in stages: Normalise tests the text against Styles flags and writes a plain
 * form, ParseLongDouble converts it, and ParseInteger adds whole-number and range checks. The
 * public methods choose the flags and what a failure gives, a default or an exception. FormatList
 * splits a template into literal text and items and hands each item to FormatArg::ToText. Prefix
 * and suffix tests meet in StartsWithFolded, date checks in ParseExact. Encrypt and Decrypt reach
 * stored key pairs through KeyContainer.
 */
#include "game/core/utility/StringExtensions.h"

#include <openssl/evp.h>

#include <charconv>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <limits>
#include <nlohmann/json.hpp>
#include <regex>
#include <stdexcept>

#include "game/core/utility/KeyContainer.h"
#include "game/core/utility/Utf16Text.h"

namespace game::Utility {

namespace {

// ---- numbers, invariant culture -------------------------------------------------------------------------------

bool IsNumberWhite(char c) {
    // The range from '\t' to '\r' takes in tab, line feed, vertical tab, form feed and carriage
    // return (9 to 13). Wider Unicode spaces are not accepted around a number.
    return c == ' ' || (c >= '\t' && c <= '\r');
}

// Bit flags for the parts of a number that Normalise may accept. Each is its own power of two, so
// a set of styles is an OR of them. A part whose flag is missing stays unread, and that makes the
// whole text fail.
enum Styles : unsigned {
    kWhite = 1,
    kLeadingSign = 2,
    kTrailingSign = 4,
    kParentheses = 8,
    kDecimalPoint = 16,
    kThousands = 32,
    kExponent = 64,
    kCurrency = 128,
};
// What the sets let in: kInteger takes " -12 " but not "1,200" or "12.0"; kNumber takes those two
// and a trailing sign as well; kAny adds "(12)", "1.2e3" and a currency sign.
constexpr unsigned kInteger = kWhite | kLeadingSign;
constexpr unsigned kNumber = kWhite | kLeadingSign | kTrailingSign | kDecimalPoint | kThousands;
constexpr unsigned kAny = kNumber | kParentheses | kExponent | kCurrency;
// In UTF-8 this sign is two bytes, which is why Normalise compares and skips it by its size and
// not as one char.
constexpr std::string_view kCurrencySign = "\u00A4";

// Reads a number in the given styles into a plain "-123.45e6" form for strtold; false when it is not one.
bool Normalise(std::string_view s, unsigned styles, std::string& out) {
    // `i` is the read position and never passes `n`; the text is a number only if `i` ends up at
    // `n`. `out` is written only on success. Traced with kAny, "(1,234.50)" sets negative and
    // paren, collects "1234" and "50", meets the ')' and gives "-1234.50".
    std::size_t i = 0, n = s.size();
    auto white = [&] {
        if (styles & kWhite)
            while (i < n && IsNumberWhite(s[i]))
                ++i;
    };
    auto currency = [&] {
        if ((styles & kCurrency) && s.substr(i, kCurrencySign.size()) == kCurrencySign) {
            i += kCurrencySign.size();
            return true;
        }
        return false;
    };
    bool negative = false, signSeen = false, paren = false;
    white();
    // With kAny, "-¤5" and "¤-5" both pass, since each round takes one of the two signs. White
    // space is skipped after a currency sign but not after a plus or minus, so "- 5" fails.
    for (int k = 0; k < 2; ++k) {  // sign and currency sign, either order
        if (currency()) {
            white();
            continue;
        }
        if (!signSeen && (styles & kLeadingSign) && i < n && (s[i] == '+' || s[i] == '-')) {
            negative = s[i] == '-';
            signSeen = true;
            ++i;
        } else if (!signSeen && (styles & kParentheses) && i < n && s[i] == '(') {
            // An opening parenthesis counts as the sign, so no other sign can join it, and it
            // commits the text to a closing one below.
            negative = paren = signSeen = true;
            ++i;
        }
    }
    std::string digits;
    bool anyDigit = false;
    // Commas are dropped wherever they stand after the first digit, without a check for groups of
    // three: "1,2,34" reads as 1234.
    while (i < n && ((s[i] >= '0' && s[i] <= '9') || ((styles & kThousands) && s[i] == ',' && anyDigit))) {
        if (s[i] != ',') {
            digits.push_back(s[i]);
            anyDigit = true;
        }
        ++i;
    }
    std::string fraction;
    if ((styles & kDecimalPoint) && i < n && s[i] == '.') {
        ++i;
        while (i < n && s[i] >= '0' && s[i] <= '9') {
            fraction.push_back(s[i++]);
            anyDigit = true;
        }
    }
    // One digit on either side of the point is enough: ".5" and "5." pass, "." does not.
    if (!anyDigit) return false;
    std::string exponent;
    if ((styles & kExponent) && i < n && (s[i] == 'e' || s[i] == 'E')) {
        std::size_t j = i + 1;
        std::string e;
        if (j < n && (s[j] == '+' || s[j] == '-')) e.push_back(s[j++]);
        std::size_t start = j;
        while (j < n && s[j] >= '0' && s[j] <= '9')
            e.push_back(s[j++]);
        // The exponent is taken only with at least one digit. For "5e" or "5e+" `i` stays on the
        // 'e', and the end check below turns the text down.
        if (j > start) {
            exponent = e;
            i = j;
        }
    }
    currency();
    // A trailing sign counts only when no sign or parenthesis came before, so "5-" is -5 but "-5-"
    // fails.
    if (!signSeen && (styles & kTrailingSign) && i < n && (s[i] == '+' || s[i] == '-')) {
        negative = s[i] == '-';
        signSeen = true;
        ++i;
    }
    currency();
    if (paren) {
        if (i >= n || s[i] != ')') return false;
        ++i;
    }
    white();
    if (i != n) return false;
    // An empty whole part becomes "0", so ".5" is written as "0.5". A leading '+' is not carried
    // over, which ToInt64 relies on, since from_chars takes no plus sign.
    out = (negative ? "-" : "") + (digits.empty() ? std::string("0") : digits);
    if (!fraction.empty()) out += "." + fraction;
    if (!exponent.empty()) out += "e" + exponent;
    return true;
}

// Converts the plain form with strtold, which goes by the decimal point of the C locale in force;
// the check on `end` refuses a text it stopped in partway. A number too large for long double
// comes back as infinity with true, so callers that need a finite value must test for it.
bool ParseLongDouble(std::string_view s, unsigned styles, long double& value) {
    std::string plain;
    if (!Normalise(s, styles, plain)) return false;
    char* end = nullptr;
    value = std::strtold(plain.c_str(), &end);
    return end && *end == '\0';
}

// Judges the value and not the spelling: where the styles allow it, "1e3" and "1,000.0" are both
// the integer 1000, while "1.5" fails the floor test. `value` is written only after the range
// check, because converting an out-of-range floating value to an integer is undefined.
template <typename T>
bool ParseInteger(std::string_view s, unsigned styles, T& value) {
    long double v = 0;
    if (!ParseLongDouble(s, styles, v)) return false;
    if (!std::isfinite(v) || v != std::floor(v)) return false;
    if (v < static_cast<long double>(std::numeric_limits<T>::min()) ||
        v > static_cast<long double>(std::numeric_limits<T>::max()))
        return false;
    value = static_cast<T>(v);
    return true;
}

// ---- UTF-16 positions -----------------------------------------------------------------------------------------

int Units(std::string_view s) {
    // Length as UTF-16 counts it: a character above U+FFFF takes two units, so "a" is 1 and
    // U+1F600 is 2.
    return static_cast<int>(Utf16Text::FromUtf8(s).size());
}

// The first `count` units, never ending inside a surrogate pair.
std::u16string Head(const std::u16string& u, std::size_t count) {
    // A cut just after a high surrogate would leave half a character, so it moves back by one: the
    // first two units of "a" plus U+1F600 give "a" alone.
    if (count < u.size() && count > 0 && Utf16Text::IsHighSurrogate(u[count - 1])) --count;
    return u.substr(0, count);
}

// The last `count` units, or one fewer when the cut would fall inside a surrogate pair. `count`
// must not exceed the size, since the subtraction is unsigned and would wrap; Right checks this
// before calling.
std::u16string Tail(const std::u16string& u, std::size_t count) {
    std::size_t start = u.size() - count;
    if (start > 0 && start < u.size() && Utf16Text::IsLowSurrogate(u[start])) ++start;
    return u.substr(start);
}

// Tests the start of `val`, or its end when `atEnd` is set. With `ignoreCase` both texts are put
// in upper case first, then they are compared unit by unit. An empty affix matches any text.
bool StartsWithFolded(std::string_view val, std::string_view affix, bool ignoreCase, bool atEnd) {
    std::u16string v = Utf16Text::FromUtf8(ignoreCase ? Utf16Text::ToUpper(val) : std::string(val));
    std::u16string a = Utf16Text::FromUtf8(ignoreCase ? Utf16Text::ToUpper(affix) : std::string(affix));
    // This test comes first because v.size() - a.size() would wrap for an affix longer than the
    // text.
    if (a.size() > v.size()) return false;
    return atEnd ? v.compare(v.size() - a.size(), a.size(), a) == 0 : v.compare(0, a.size(), a) == 0;
}

// Two digits a byte, high half first: 0x3F gives '3' from the shift and 'F' from the mask. The
// separator goes between bytes and not at the ends.
std::string Hex(const unsigned char* bytes, std::size_t size, bool upper, std::string_view separator) {
    const char* digits = upper ? "0123456789ABCDEF" : "0123456789abcdef";
    std::string out;
    out.reserve(size * (2 + separator.size()));
    for (std::size_t i = 0; i < size; ++i) {
        if (i && !separator.empty()) out += separator;
        out.push_back(digits[bytes[i] >> 4]);
        out.push_back(digits[bytes[i] & 15]);
    }
    return out;
}

// Hashes the UTF-16 bytes from ToBytes and not the UTF-8 ones, so "a" goes in as 61 00. Whoever
// compares these digests with others must feed in the same bytes. An absent or empty text throws
// instead of giving the digest of nothing.
std::string Digest(Text val, const EVP_MD* md) {
    if (!val || val->empty()) throw ArgumentException("val");
    std::vector<std::uint8_t> bytes = StringExtensions::ToBytes(*val);
    unsigned char out[EVP_MAX_MD_SIZE];
    unsigned int size = 0;
    if (EVP_Digest(bytes.data(), bytes.size(), out, &size, md, nullptr) != 1) throw std::runtime_error("digest failed");
    return Hex(out, size, false, "");
}

// ---- dates ----------------------------------------------------------------------------------------------------

constexpr const char* kMonths[] = {"January", "February", "March",     "April",   "May",      "June",
                                   "July",    "August",   "September", "October", "November", "December"};
// Starts at Sunday so that an index found here can be compared directly with the result of
// Weekday.
constexpr const char* kDays[] = {"Sunday", "Monday", "Tuesday", "Wednesday", "Thursday", "Friday", "Saturday"};

// Reads up to maxDigits digits and fails below minDigits. `i` has moved even on failure, so
// callers give up on false rather than try another reading. With limits 1 and 2, "123" gives 12
// and leaves the '3'.
bool ReadDigits(std::string_view s, std::size_t& i, int minDigits, int maxDigits, int& value) {
    int count = 0;
    value = 0;
    while (i < s.size() && count < maxDigits && s[i] >= '0' && s[i] <= '9') {
        value = value * 10 + (s[i] - '0');
        ++i;
        ++count;
    }
    return count >= minDigits;
}

// Ignores case and moves `i` only on a match. The abbreviated form is the first three letters, so
// "sep" finds September at index 8.
bool ReadName(std::string_view s, std::size_t& i, const char* const* names, int count, bool abbreviated, int& index) {
    for (int k = 0; k < count; ++k) {
        std::string name = abbreviated ? std::string(names[k]).substr(0, 3) : names[k];
        if (i + name.size() <= s.size() && Utf16Text::ToLower(s.substr(i, name.size())) == Utf16Text::ToLower(name)) {
            index = k;
            i += name.size();
            return true;
        }
    }
    return false;
}

// `month` must be 1 to 12, as it indexes the table; ParseExact tests that earlier in the same
// condition. Leap years follow the Gregorian rule: February has 29 days in 2000 but 28 in 1900.
int DaysInMonth(int year, int month) {
    static constexpr int days[] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    bool leap = (year % 4 == 0 && year % 100 != 0) || year % 400 == 0;
    return month == 2 && leap ? 29 : days[month - 1];
}

int Weekday(int y, int m, int d) {  // 0 = Sunday
    static constexpr int t[] = {0, 3, 2, 5, 0, 3, 5, 1, 4, 6, 2, 4};
    // January and February count with the year before, so that the leap day falls at the end of
    // the counted year. For y = 2000, m = 1, d = 1 the sum is 1999 + 499 - 19 + 4 + 0 + 1 = 2484,
    // and 2484 % 7 = 6, a Saturday.
    if (m < 3) y -= 1;
    return (y + y / 4 - y / 100 + y / 400 + t[m - 1] + d) % 7;
}

// Walks the format `f` and the text `s` side by side. A run of one letter is a field, and its
// length sets how many digits or which names are read: "HH:mm" on "09:30" reads 09, matches the
// ':' and reads 30. Fields the format leaves out keep valid defaults, so they pass the final
// checks. The answer is only whether the text fits.
bool ParseExact(std::string_view s, std::string_view f) {
    int year = 1, month = 1, day = 1, hour = 0, minute = 0, second = 0, weekday = -1, hour12 = -1;
    int pm = -1;
    std::size_t i = 0, k = 0;
    while (k < f.size()) {
        char c = f[k];
        std::size_t run = 1;
        while (k + run < f.size() && f[k + run] == c)
            ++run;
        int v = 0;
        switch (c) {
            case 'y':
                // One letter takes one or two digits, two letters need both. The window puts 49 in
                // 2049 and 50 in 1950.
                if (run <= 2) {
                    if (!ReadDigits(s, i, run == 1 ? 1 : 2, 2, v)) return false;
                    year = v < 50 ? 2000 + v : 1900 + v;  // the invariant calendar's two-digit window
                } else {
                    // The run is the least number of digits, and up to four may be read even for a
                    // shorter run, so "yyy" takes three or four. Year 0 is refused.
                    if (!ReadDigits(s, i, static_cast<int>(run), std::max<int>(static_cast<int>(run), 4), v) || v < 1)
                        return false;
                    year = v;
                }
                break;
            case 'M':
                // Three letters mean the short name, four or more the full one. The list counts
                // from 0 and months from 1, hence the added 1.
                if (run >= 3) {
                    if (!ReadName(s, i, kMonths, 12, run == 3, v)) return false;
                    month = v + 1;
                } else {
                    // A month number out of range gets through here, as does a day number below;
                    // the check after the loop catches both.
                    if (!ReadDigits(s, i, static_cast<int>(run), 2, month)) return false;
                }
                break;
            case 'd':
                if (run >= 3) {
                    // The weekday is only stored here. It can be checked once year, month and day
                    // are known, in whichever order the format has them.
                    if (!ReadName(s, i, kDays, 7, run == 3, weekday)) return false;
                } else if (!ReadDigits(s, i, static_cast<int>(run), 2, day)) {
                    return false;
                }
                break;
            case 'H':
                if (!ReadDigits(s, i, static_cast<int>(run), 2, hour) || hour > 23) return false;
                break;
            case 'h':
                // The 12-hour value is kept apart from `hour` because the AM or PM mark may come
                // later; the two are joined after the loop.
                if (!ReadDigits(s, i, static_cast<int>(run), 2, hour12) || hour12 < 1 || hour12 > 12) return false;
                break;
            case 'm':
                if (!ReadDigits(s, i, static_cast<int>(run), 2, minute) || minute > 59) return false;
                break;
            case 's':
                if (!ReadDigits(s, i, static_cast<int>(run), 2, second) || second > 59) return false;
                break;
            case 'f':
            case 'F':
                if (run > 7) return false;
                // 'f' wants exactly as many digits as letters, 'F' takes that many or fewer, even
                // none. The fraction is checked for its form and its value is not kept.
                if (!ReadDigits(s, i, c == 'f' ? static_cast<int>(run) : 0, static_cast<int>(run), v)) return false;
                break;
            case 't': {
                std::string want = run == 1 ? "" : "M";
                if (i < s.size() && (s[i] == 'A' || s[i] == 'P' || s[i] == 'a' || s[i] == 'p')) {
                    // One letter reads just the A or P, two or more also need the M, and either
                    // case will do.
                    pm = (s[i] == 'P' || s[i] == 'p') ? 1 : 0;
                    ++i;
                    if (run > 1) {
                        if (i >= s.size() || (s[i] != 'M' && s[i] != 'm')) return false;
                        ++i;
                    }
                } else {
                    return false;
                }
                break;
            }
            case '\'':
            case '"': {
                // Quoted text must stand in `s` exactly as written. Its length has nothing to do
                // with `run`, so `k` jumps past the closing quote and `continue` skips the usual
                // step.
                std::size_t end = f.find(c, k + 1);
                if (end == std::string_view::npos) return false;
                std::string_view literal = f.substr(k + 1, end - k - 1);
                if (s.substr(i, literal.size()) != literal) return false;
                i += literal.size();
                k = end + 1;
                continue;
            }
            case '\\':
                // A backslash makes the next format character a literal, so it uses up two
                // characters of the format and one of the text.
                if (k + 1 >= f.size() || i >= s.size() || s[i] != f[k + 1]) return false;
                ++i;
                k += 2;
                continue;
            default:  // '/' and ':' are "/" and ":" in the invariant culture; anything else is itself
                for (std::size_t r = 0; r < run; ++r, ++i)
                    if (i >= s.size() || s[i] != c) return false;
                break;
        }
        k += run;
    }
    // Text left over after the end of the format means no match.
    if (i != s.size()) return false;
    // 12 wraps to 0 before the half day is added: 12 AM is hour 0, 12 PM is 12 and 3 PM is 15.
    // Without a mark the hour counts as morning.
    if (hour12 >= 0) hour = hour12 % 12 + (pm == 1 ? 12 : 0);
    if (month < 1 || month > 12 || day < 1 || day > DaysInMonth(year, month)) return false;
    // A weekday name in the text must agree with the date itself, or the text is refused.
    if (weekday >= 0 && weekday != Weekday(year, month, day)) return false;
    (void)minute;
    (void)second;
    (void)hour;
    return true;
}

// ---- text elements --------------------------------------------------------------------------------------------

bool Extends(char32_t c) {
    // True for code points that join the character before them, such as combining accents,
    // variation selectors, skin tones and the zero-width joiner. ToTextElements uses it to keep
    // them in that character's element. The ranges are a fixed choice; a mark outside them is
    // treated as an ordinary character.
    return (c >= 0x0300 && c <= 0x036F) || (c >= 0x0483 && c <= 0x0489) || (c >= 0x0591 && c <= 0x05BD) ||
           (c >= 0x0610 && c <= 0x061A) || (c >= 0x064B && c <= 0x065F) || (c >= 0x0900 && c <= 0x0903) ||
           (c >= 0x093A && c <= 0x094F) || (c >= 0x1AB0 && c <= 0x1AFF) || (c >= 0x1DC0 && c <= 0x1DFF) ||
           (c >= 0x20D0 && c <= 0x20FF) || (c >= 0xFE00 && c <= 0xFE0F) || (c >= 0xFE20 && c <= 0xFE2F) ||
           (c >= 0x1F3FB && c <= 0x1F3FF) || (c >= 0xE0020 && c <= 0xE007F) || (c >= 0xE0100 && c <= 0xE01EF) ||
           c == 0x200C || c == 0x200D;
}

// A flag is written as two of these in a row, which is why ToTextElements pairs them.
bool IsRegionalIndicator(char32_t c) {
    return c >= 0x1F1E6 && c <= 0x1F1FF;
}

}  // namespace

// ---- Format ---------------------------------------------------------------------------------------------------

namespace {

// Works from the right, so that the groups of three count from the units: "1234567" becomes
// "1,234,567". The `i > 0` test keeps a comma off the front when the length is a multiple of
// three. The input must be bare digits, as Fixed passes them, without sign or point.
std::string Grouped(std::string digits) {
    std::string out;
    int count = 0;
    for (std::size_t i = digits.size(); i-- > 0;) {
        out.insert(out.begin(), digits[i]);
        if (++count % 3 == 0 && i > 0) out.insert(out.begin(), ',');
    }
    return out;
}

// Formats the absolute value and adds the sign at the very end, so that padding and grouping see
// digits only. With 2 decimals, grouping and 1 integer digit, -1234.5 goes through "1234.50" and
// "1,234.50" to "-1,234.50".
std::string Fixed(double v, int decimals, bool group, int minIntegerDigits) {
    char buffer[512];
    std::snprintf(buffer, sizeof buffer, "%.*f", decimals, std::fabs(v));
    std::string text = buffer;
    std::size_t dot = text.find('.');
    std::string whole = dot == std::string::npos ? text : text.substr(0, dot);
    std::string fraction = dot == std::string::npos ? "" : text.substr(dot);
    while (static_cast<int>(whole.size()) < minIntegerDigits)
        whole.insert(whole.begin(), '0');
    // A pattern with no '0' left of the point shows no lone zero there: 0.5 under "#.0" is ".5".
    if (minIntegerDigits == 0 && whole == "0") whole.clear();
    if (group) whole = Grouped(whole);
    std::string result = whole + fraction;
    // A negative that rounds to zero loses its minus: -0.001 with 2 decimals is "0.00".
    bool zero = result.find_first_not_of("0.,") == std::string::npos;
    return (v < 0 && !zero ? "-" : "") + result;
}

// Gives the shortest text that reads back as the same value, using to_chars. It is a template so
// that a float is measured as a float: 0.1f gives "0.1", while the same value widened to double
// would give "0.10000000149011612".
template <typename Real>
std::string Shortest(Real v) {
    if (std::isnan(v)) return "NaN";
    if (std::isinf(v)) return v > 0 ? "Infinity" : "-Infinity";
    char buffer[64];
    auto [end, ec] = std::to_chars(buffer, buffer + sizeof buffer, v);
    std::string s(buffer, end);
    // Exponents as "E+15".
    std::size_t e = s.find('e');
    // to_chars writes "1e+20"; the exponent is taken apart and rebuilt as "1E+20", with the sign
    // shown and at least two digits.
    if (e != std::string::npos) {
        std::string mantissa = s.substr(0, e), exponent = s.substr(e + 1);
        char sign = exponent[0] == '-' ? '-' : '+';
        if (exponent[0] == '-' || exponent[0] == '+') exponent.erase(0, 1);
        while (exponent.size() < 2)
            exponent.insert(exponent.begin(), '0');
        s = mantissa + "E" + sign + exponent;
    }
    return s;
}

[[noreturn]] void BadFormat() {
    throw std::runtime_error("Input string was not in a correct format.");
}

}  // namespace

// Text and booleans ignore the format. A whole number keeps its exact 64-bit value in `whole` or
// `uwhole` beside the double, because 'D', 'X' and the plain form would lose digits above 2^53 if
// they went through `real`. 'F', 'N', 'E' and custom patterns do use `real`.
std::string FormatArg::ToText(std::string_view format) const {
    if (const auto* s = std::get_if<std::string>(&value)) return *s;
    if (const auto* b = std::get_if<bool>(&value)) return *b ? "True" : "False";
    double real = 0;
    bool integral = true;
    long long whole = 0;
    unsigned long long uwhole = 0;
    bool isUnsigned = false;
    if (const auto* i = std::get_if<long long>(&value)) {
        whole = *i;
        real = static_cast<double>(*i);
    } else if (const auto* u = std::get_if<unsigned long long>(&value)) {
        uwhole = *u;
        isUnsigned = true;
        real = static_cast<double>(*u);
    } else if (const auto* f = std::get_if<float>(&value)) {
        // A float without a format is printed here, before it is widened, to keep its short form.
        if (format.empty()) return Shortest(*f);
        real = static_cast<double>(*f);
        integral = false;
    } else {
        real = std::get<double>(value);
        integral = false;
    }
    auto integerText = [&] { return isUnsigned ? std::to_string(uwhole) : std::to_string(whole); };
    if (format.empty()) return integral ? integerText() : Shortest(real);

    char kind = static_cast<char>(Utf16Text::ToUpper(static_cast<char32_t>(format[0])));
    std::string_view precisionText = format.substr(1);
    // A standard format is one of these letters, in either case, with digits or nothing after it,
    // as in "D3" or "n". Anything else is tried as a custom pattern.
    bool standard = std::string_view("DFNXE").find(kind) != std::string_view::npos &&
                    precisionText.find_first_not_of("0123456789") == std::string_view::npos;
    if (standard) {
        // -1 stands for no precision given and lets each kind use its own default.
        int precision = -1;
        if (!precisionText.empty())
            std::from_chars(precisionText.data(), precisionText.data() + precisionText.size(), precision);
        switch (kind) {
            case 'D': {
                if (!integral) BadFormat();
                // The digits of a negative are built without the sign, so that -5 under "D3" is
                // padded to "005" and then becomes "-005". Adding 1 before negating avoids an
                // overflow for the smallest 64-bit value, whose negation does not fit in a signed
                // long long.
                std::string digits = isUnsigned ? std::to_string(uwhole)
                                                : std::to_string(whole < 0 ? -(whole + 1) + 1ull
                                                                           : static_cast<unsigned long long>(whole));
                while (static_cast<int>(digits.size()) < precision)
                    digits.insert(digits.begin(), '0');
                return (!isUnsigned && whole < 0 ? "-" : "") + digits;
            }
            case 'X': {
                if (!integral) BadFormat();
                char buffer[32];
                // A negative number shows its 64-bit two's complement, so -1 is sixteen F digits.
                // The case of the format letter sets the case of the digits.
                std::snprintf(buffer, sizeof buffer, format[0] == 'x' ? "%llx" : "%llX",
                              isUnsigned ? uwhole : static_cast<unsigned long long>(whole));
                std::string digits = buffer;
                while (static_cast<int>(digits.size()) < precision)
                    digits.insert(digits.begin(), '0');
                return digits;
            }
            case 'F':
                return Fixed(real, precision < 0 ? 2 : precision, false, 1);
            case 'N':
                return Fixed(real, precision < 0 ? 2 : precision, true, 1);
            case 'E': {
                char buffer[128];
                std::snprintf(buffer, sizeof buffer, format[0] == 'e' ? "%.*e" : "%.*E", precision < 0 ? 6 : precision,
                              real);
                std::string s = buffer;  // "1.5E+03" -> "1.5E+003"
                // C prints at least two exponent digits and this form wants three. `e + 2` steps
                // over the letter and the sign, so that only the digits are padded.
                std::size_t e = s.find_first_of("eE");
                std::string exponent = s.substr(e + 2);
                while (exponent.size() < 3)
                    exponent.insert(exponent.begin(), '0');
                return s.substr(0, e + 2) + exponent;
            }
        }
    }
    // Custom numeric patterns of zeros, hashes, one point and group commas: "0.00", "#,##0", "00".
    if (format.find_first_not_of("0#.,") != std::string_view::npos) BadFormat();
    std::size_t dot = format.find('.');
    std::string_view left = format.substr(0, dot);
    std::string_view right = dot == std::string_view::npos ? std::string_view() : format.substr(dot + 1);
    // For "#,##0.0#", minInteger is 1, group is true because a placeholder follows the comma,
    // required is 1 (up to the last '0' after the point) and allowed is 2. So 1234.5 is first
    // fixed to "1,234.50" and then trimmed to "1,234.5".
    int minInteger = static_cast<int>(std::count(left.begin(), left.end(), '0'));
    bool group = left.find(',') != std::string_view::npos && left.find_last_of("0#") > left.find(',');
    int required =
        static_cast<int>(right.find_last_of('0') == std::string_view::npos ? 0 : right.find_last_of('0') + 1);
    int allowed =
        static_cast<int>(std::count(right.begin(), right.end(), '0') + std::count(right.begin(), right.end(), '#'));
    std::string text = Fixed(real, allowed, group, minInteger);
    if (allowed > required) {  // optional digits drop trailing zeros
        std::size_t point = text.find('.');
        std::size_t keep = point + 1 + static_cast<std::size_t>(required);
        while (text.size() > keep && text.back() == '0')
            text.pop_back();
        // With no required digits the trimming can reach the point itself: 2 under "0.##" goes
        // from "2.00" to "2." and then to "2".
        if (text.back() == '.') text.pop_back();
    }
    return text;
}

// Copies literal text and replaces each item of the form {index,alignment:format}. Malformed
// braces, an index that is no number and an index beyond `args` throw, so no partial text is
// returned. With 7 as the first argument, "[{0,5:D3}]" gives "[  007]".
std::string StringExtensions::FormatList(std::string_view value, std::span<const FormatArg> args) {
    std::string out;
    std::size_t i = 0, n = value.size();
    while (i < n) {
        char c = value[i];
        // Outside an item a '}' is allowed only when doubled.
        if (c == '}') {
            if (i + 1 < n && value[i + 1] == '}') {
                out.push_back('}');
                i += 2;
                continue;
            }
            BadFormat();
        }
        if (c != '{') {
            out.push_back(c);
            ++i;
            continue;
        }
        if (i + 1 < n && value[i + 1] == '{') {
            out.push_back('{');
            i += 2;
            continue;
        }
        // The first '}' ends the item, so a format can't contain one.
        std::size_t close = value.find('}', i);
        if (close == std::string_view::npos) BadFormat();
        std::string_view item = value.substr(i + 1, close - i - 1);
        std::string_view formatSpec;
        // The format is cut off first because it may hold commas of its own, as in "{0:#,##0}"; a
        // comma found after that belongs to the alignment.
        if (std::size_t colon = item.find(':'); colon != std::string_view::npos) {
            formatSpec = item.substr(colon + 1);
            item = item.substr(0, colon);
        }
        int alignment = 0;
        if (std::size_t comma = item.find(','); comma != std::string_view::npos) {
            std::string_view a = Utf16Text::Trim(item.substr(comma + 1));
            auto [p, ec] = std::from_chars(a.data(), a.data() + a.size(), alignment);
            // The number must use up the whole alignment text, so "{0,5x}" fails.
            if (ec != std::errc() || p != a.data() + a.size()) BadFormat();
            item = item.substr(0, comma);
        }
        item = Utf16Text::Trim(item);
        int index = -1;
        auto [p, ec] = std::from_chars(item.data(), item.data() + item.size(), index);
        if (item.empty() || ec != std::errc() || p != item.data() + item.size()) BadFormat();
        if (index < 0 || static_cast<std::size_t>(index) >= args.size())
            throw std::runtime_error(
                "Index (zero based) must be greater than or equal to zero and less than the size of the argument "
                "list.");
        std::string text = args[static_cast<std::size_t>(index)].ToText(formatSpec);
        // A positive alignment pads on the left, a negative one on the right, to a width in UTF-16
        // units. A text already wider makes `pad` negative and is left whole.
        int pad = std::abs(alignment) - Units(text);
        if (pad > 0 && alignment > 0) out.append(static_cast<std::size_t>(pad), ' ');
        out += text;
        if (pad > 0 && alignment < 0) out.append(static_cast<std::size_t>(pad), ' ');
        i = close + 1;
    }
    return out;
}

// ---- the operations -------------------------------------------------------------------------------------------

bool StringExtensions::IsDateTime(Text data, std::string_view dateFormat) {
    // An absent text or an empty format is false; otherwise ParseExact decides, on the calendar as
    // well as the form.
    return data && !dateFormat.empty() && ParseExact(*data, dateFormat);
}

// 0 stands for failure as well as for a real zero, so a caller that must tell them apart needs
// another check. "12.0" and "1,200" also give 0, since kInteger allows neither point nor comma.
std::int32_t StringExtensions::ToInt32(Text value) {
    std::int32_t v = 0;
    return value && ParseInteger(*value, kInteger, v) ? v : 0;
}

std::int64_t StringExtensions::ToInt64(Text value) {
    if (!value) return 0;
    // Whole 64-bit range: long double carries 64 mantissa bits on this platform, but parse digits exactly anyway.
    std::string plain;
    if (!Normalise(*value, kInteger, plain)) return 0;
    std::int64_t v = 0;
    // from_chars reports a number outside 64 bits through `ec`, and the result is then 0 rather
    // than a clipped value.
    auto [p, ec] = std::from_chars(plain.data(), plain.data() + plain.size(), v);
    return ec == std::errc() && p == plain.data() + plain.size() ? v : 0;
}

std::int16_t StringExtensions::ToInt16(Text value) {
    std::int16_t v = 0;
    return value && ParseInteger(*value, kInteger, v) ? v : 0;
}

// Takes a sign at either end, a point and commas, but no exponent. The limit also catches the
// infinity of an overflowing text. The result is a double, so it keeps only about 15 to 17
// significant digits.
double StringExtensions::ToDecimal(Text value) {
    long double v = 0;
    // The decimal type holds about ±7.9e28.
    if (!value || !ParseLongDouble(*value, kNumber, v) || std::fabs(v) > 7.9228162514264337593543950335e28L) return 0;
    return static_cast<double>(v);
}

bool StringExtensions::ToBoolean(Text value) {
    // Blank text and unknown words throw, unlike in the number conversions above, which fall back
    // to 0.
    if (!value || Utf16Text::Trim(*value).empty()) throw ArgumentException("value");
    std::string v = Utf16Text::ToLower(Utf16Text::Trim(*value));
    if (v == "true" || v == "t" || v == "yes" || v == "y") return true;
    if (v == "false" || v == "f" || v == "no" || v == "n") return false;
    throw ArgumentException("Invalid boolean");
}

std::string StringExtensions::GetEmptyStringIfNull(Text value) {
    return value ? std::string(Utf16Text::Trim(*value)) : std::string();
}

// Returns the trimmed text and not the original, so " a " gives "a"; white space alone counts as
// empty.
std::optional<std::string> StringExtensions::GetNullIfEmptyString(Text value) {
    if (!value) return std::nullopt;
    std::string_view t = Utf16Text::Trim(*value);
    if (t.empty()) return std::nullopt;
    return std::string(t);
}

// kAny makes this wider than ToInt32: "1e3" and "(5)" are integers here but give 0 there. Values
// outside 32 bits are false.
bool StringExtensions::IsInteger(Text value) {
    std::int32_t v = 0;
    return value && ParseInteger(*value, kAny, v);
}

bool StringExtensions::IsNumeric(Text value) {
    long double v = 0;
    return value && ParseLongDouble(*value, kAny, v);
}

// Raises the first code point and lowers all the others, so "hELLO wORLD" becomes "Hello world".
std::string StringExtensions::Capitalize(std::string_view value) {
    if (value.empty()) return std::string();
    std::u16string u = Utf16Text::FromUtf8(value);
    std::u32string cps = Utf16Text::CodePoints(value);
    std::string out;
    Utf16Text::AppendUtf8(out, Utf16Text::ToUpper(cps[0]));
    for (std::size_t i = 1; i < cps.size(); ++i)
        Utf16Text::AppendUtf8(out, Utf16Text::ToLower(cps[i]));
    return out;
}

// Takes both units when the text opens with a surrogate pair, so that the result is a whole
// character.
std::optional<std::string> StringExtensions::FirstCharacter(Text value) {
    if (!value || value->empty()) return std::nullopt;
    std::u16string u = Utf16Text::FromUtf8(*value);
    return Utf16Text::ToUtf8(Head(u, Utf16Text::IsHighSurrogate(u[0]) && u.size() > 1 ? 2 : 1));
}

std::optional<std::string> StringExtensions::LastCharacter(Text value) {
    if (!value || value->empty()) return std::nullopt;
    std::u16string u = Utf16Text::FromUtf8(*value);
    // The size test comes first because the last test reads the unit before the final one.
    bool pair = u.size() > 1 && Utf16Text::IsLowSurrogate(u.back()) && Utf16Text::IsHighSurrogate(u[u.size() - 2]);
    return Utf16Text::ToUtf8(std::u16string_view(u).substr(u.size() - (pair ? 2 : 1)));
}

bool StringExtensions::EndsWithIgnoreCase(Text val, Text suffix) {
    if (!val) throw ArgumentNullException("val parameter is null");
    if (!suffix) throw ArgumentNullException("suffix parameter is null");
    return StartsWithFolded(*val, *suffix, true, true);
}

bool StringExtensions::StartsWithIgnoreCase(Text val, Text prefix) {
    if (!val) throw ArgumentNullException("val parameter is null");
    if (!prefix) throw ArgumentNullException("prefix parameter is null");
    return StartsWithFolded(*val, *prefix, true, false);
}

// Nothing is put in place of the dropped characters. `chars` is a set and not a word: "banana"
// without "an" is "b".
std::string StringExtensions::Replace(std::string_view s, std::string_view chars) {
    std::u32string drop = Utf16Text::CodePoints(chars);
    std::u32string kept;
    for (char32_t c : Utf16Text::CodePoints(s))
        if (drop.find(c) == std::u32string::npos) kept.push_back(c);
    return Utf16Text::ToUtf8(kept);
}

std::string StringExtensions::RemoveChars(std::string_view s, std::string_view chars) {
    return Replace(s, chars);
}

bool StringExtensions::IsEmailAddress(Text value) {
    if (!value) return false;
    // Letters outside ASCII count as word characters but not as the ASCII letters the pattern names.
    std::string mapped;
    // Each character becomes one byte, so that the byte-wise regex sees it once. '_' fits the \w
    // places inside a part but not its first or last place, and '\x01' fits nowhere in the
    // pattern.
    for (char32_t c : Utf16Text::CodePoints(*value)) {
        if (c < 0x80)
            mapped.push_back(static_cast<char>(c));
        else
            mapped.push_back(Utf16Text::IsLetter(c) || Utf16Text::IsDigit(c) ? '_' : '\x01');
    }
    // Compiled on the first call and reused. The part before the '@' needs at least two
    // characters, because its first and its last are matched separately.
    static const std::regex pattern(
        R"(^[A-Za-z][\w.-]*[A-Za-z0-9]@[A-Za-z0-9][\w.-]*[A-Za-z0-9]\.[A-Za-z][A-Za-z.]*[A-Za-z]$)");
    return std::regex_match(mapped, pattern);
}

// `maxLength` limits the kept text and not the result: "abcdef" at 4 gives "abcd...", seven units.
// A text that already fits comes back unchanged and without dots.
std::string StringExtensions::Truncate(Text s, int maxLength) {
    if (!s || s->empty() || maxLength <= 0) return std::string();
    std::u16string u = Utf16Text::FromUtf8(*s);
    if (u.size() <= static_cast<std::size_t>(maxLength)) return std::string(*s);
    return Utf16Text::ToUtf8(Head(u, static_cast<std::size_t>(maxLength))) + "...";
}

std::string StringExtensions::GetDefaultIfEmpty(Text value, std::string_view defaultValue) {
    if (!value) return std::string(defaultValue);
    std::string_view t = Utf16Text::Trim(*value);
    return t.empty() ? std::string(defaultValue) : std::string(t);
}

// Gives UTF-16 with the low byte first, so U+20AC becomes AC 20. Digest hashes these bytes, so
// another order would change its results.
std::vector<std::uint8_t> StringExtensions::ToBytes(std::string_view value) {
    std::u16string u = Utf16Text::FromUtf8(value);
    std::vector<std::uint8_t> bytes;
    bytes.reserve(u.size() * 2);
    for (char16_t c : u) {
        bytes.push_back(static_cast<std::uint8_t>(c & 0xFF));
        bytes.push_back(static_cast<std::uint8_t>(c >> 8));
    }
    return bytes;
}

std::string StringExtensions::Reverse(std::string_view value) {
    // By characters; a surrogate pair stays in its order so the result is still valid text.
    std::u32string cps = Utf16Text::CodePoints(value);
    return Utf16Text::ToUtf8(std::u32string(cps.rbegin(), cps.rend()));
}

// Wraps the text in quotes and doubles the quotes inside, the usual CSV rule: a"b becomes "a""b".
// An absent value gives an empty quoted field.
std::string StringExtensions::ParseStringToCsv(Text value) {
    std::string out = "\"";
    if (value)
        for (char c : *value) {
            if (c == '"') out.push_back('"');
            out.push_back(c);
        }
    return out + "\"";
}

// `key` is the name of a stored pair and not key material itself. The cipher bytes are written as
// upper-case hex joined by '-', the form that Decrypt splits again.
std::string StringExtensions::Encrypt(std::string_view text, std::string_view key) {
    std::vector<std::uint8_t> cipher = KeyContainer::Encrypt(key, std::vector<std::uint8_t>(text.begin(), text.end()));
    return Hex(cipher.data(), cipher.size(), true, "-");
}

std::string StringExtensions::Decrypt(std::string_view text, std::string_view key) {
    std::vector<std::uint8_t> cipher;
    std::size_t start = 0;
    // `<=` lets the loop see an empty part at the very end, so an empty text or a trailing '-'
    // throws below instead of passing. After the last part `start` becomes size + 1, which ends
    // the loop.
    while (start <= text.size()) {
        std::size_t end = text.find('-', start);
        if (end == std::string_view::npos) end = text.size();
        std::string_view part = text.substr(start, end - start);
        unsigned value = 0;
        auto [p, ec] = std::from_chars(part.data(), part.data() + part.size(), value, 16);
        // A part may have one or two hex digits; more would not fit in a byte.
        if (part.empty() || part.size() > 2 || ec != std::errc() || p != part.data() + part.size())
            throw ArgumentException("Decrypt: not a hexadecimal byte list");
        cipher.push_back(static_cast<std::uint8_t>(value));
        start = end + 1;
    }
    std::vector<std::uint8_t> plain = KeyContainer::Decrypt(key, cipher);
    return Utf16Text::ToUtf8(
        Utf16Text::CodePoints(std::string_view(reinterpret_cast<const char*>(plain.data()), plain.size())));
}

// `pattern` is a regular expression, matched without regard to case, and a malformed one throws
// std::regex_error. Matches don't overlap, so "aa" is found twice in "aaaa".
int StringExtensions::CountOccurrences(std::string_view val, std::string_view pattern) {
    std::regex re{std::string(pattern), std::regex::ECMAScript | std::regex::icase};
    // The iterators point into this copy, so it must live until the count is done.
    std::string text(val);
    return static_cast<int>(std::distance(std::sregex_iterator(text.begin(), text.end(), re), std::sregex_iterator()));
}

// Only the top level is opened up: nested objects and arrays stay json values under their key.
// Text that isn't JSON throws the parser's own exception, while an array or a bare value throws
// ArgumentException.
std::map<std::string, nlohmann::json> StringExtensions::JsonToDictionary(Text val) {
    if (!val || val->empty()) throw ArgumentNullException("val");
    nlohmann::json j = nlohmann::json::parse(*val);
    if (!j.is_object()) throw ArgumentException("val is not a JSON object");
    std::map<std::string, nlohmann::json> out;
    for (auto& [k, v] : j.items())
        out[k] = v;
    return out;
}

std::vector<std::string> StringExtensions::Split(std::string_view str, StringSplitOptions options,
                                                 std::string_view separators) {
    std::u32string seps = Utf16Text::CodePoints(separators);
    std::vector<std::string> parts;
    std::u32string current;
    // Ends the current part. Trimming comes before the empty test, so that with both options a
    // part of blanks is removed as well.
    auto flush = [&] {
        std::string part = Utf16Text::ToUtf8(current);
        if (static_cast<int>(options) & static_cast<int>(StringSplitOptions::TrimEntries))
            part = std::string(Utf16Text::Trim(part));
        if (!(part.empty() && (static_cast<int>(options) & static_cast<int>(StringSplitOptions::RemoveEmptyEntries))))
            parts.push_back(part);
        current.clear();
    };
    for (char32_t c : Utf16Text::CodePoints(str)) {
        // No separators given: split on white space.
        bool isSeparator = seps.empty() ? Utf16Text::IsWhiteSpace(c) : seps.find(c) != std::u32string::npos;
        if (isSeparator)
            flush();
        else
            current.push_back(c);
    }
    // The text after the last separator has nothing to end it, so it is added here. Without
    // RemoveEmptyEntries, "a," split at ',' gives "a" and an empty part, and an empty text gives
    // one empty part.
    flush();
    return parts;
}

// Bad text and values outside min..max, both ends included, throw here, where ToInt64 would give 0
// for text it can't read.
long long StringExtensions::ParseWhole(std::string_view text, long long min, long long max) {
    long long v = 0;
    if (!ParseInteger(text, kInteger, v) || v < min || v > max)
        throw ArgumentException("Input string was not in a correct format.");
    return v;
}

// Takes the kAny forms, so "(2.5)" is -2.5 and "1e3" is 1000.
double StringExtensions::ParseReal(std::string_view text) {
    long double v = 0;
    if (!ParseLongDouble(text, kAny, v)) throw ArgumentException("Input string was not in a correct format.");
    return static_cast<double>(v);
}

// Stricter than ToBoolean: only "true" and "false" pass, in any case and with blanks around them.
bool StringExtensions::ParseBool(std::string_view text) {
    std::string v = Utf16Text::ToLower(Utf16Text::Trim(text));
    if (v == "true") return true;
    if (v == "false") return false;
    throw ArgumentException("String '" + std::string(text) + "' was not recognized as a valid Boolean.");
}

// The cut is measured by the prefix's length in UTF-16 units, not in bytes. A text without the
// prefix comes back as it was.
std::string StringExtensions::RemovePrefix(std::string_view val, std::string_view prefix, bool ignoreCase) {
    if (val.empty() || !StartsWithFolded(val, prefix, ignoreCase, false)) return std::string(val);
    std::u16string u = Utf16Text::FromUtf8(val);
    return Utf16Text::ToUtf8(std::u16string_view(u).substr(Utf16Text::FromUtf8(prefix).size()));
}

// Unlike RemovePrefix, this returns no value when the suffix isn't there, so a caller that wants
// the text either way must fall back to `val` itself.
std::optional<std::string> StringExtensions::RemoveSuffix(Text val, std::string_view suffix, bool ignoreCase) {
    if (!val || val->empty() || !StartsWithFolded(*val, suffix, ignoreCase, true)) return std::nullopt;
    std::u16string u = Utf16Text::FromUtf8(*val);
    return Utf16Text::ToUtf8(std::u16string_view(u).substr(0, u.size() - Utf16Text::FromUtf8(suffix).size()));
}

// An empty text stays empty and does not become the suffix alone. With `ignoreCase`, "a.TXT"
// already counts as ending in ".txt".
std::string StringExtensions::AppendSuffixIfMissing(std::string_view val, std::string_view suffix, bool ignoreCase) {
    if (val.empty() || StartsWithFolded(val, suffix, ignoreCase, true)) return std::string(val);
    return std::string(val) + std::string(suffix);
}

std::string StringExtensions::AppendPrefixIfMissing(std::string_view val, std::string_view prefix, bool ignoreCase) {
    if (val.empty() || StartsWithFolded(val, prefix, ignoreCase, false)) return std::string(val);
    return std::string(prefix) + std::string(val);
}

// Spaces inside the text are allowed, so "ab cd" passes. White space alone is trimmed to nothing
// and passes too, while an empty text does not.
bool StringExtensions::IsAlpha(Text val) {
    if (!val || val->empty()) return false;
    for (char32_t c : Utf16Text::CodePoints(Utf16Text::Trim(*val)))
        if (c != ' ' && !Utf16Text::IsLetter(c)) return false;
    return true;
}

bool StringExtensions::IsAlphaNumeric(Text val) {
    if (!val || val->empty()) return false;
    for (char32_t c : Utf16Text::CodePoints(Utf16Text::Trim(*val)))
        if (c != ' ' && !Utf16Text::IsLetter(c) && !Utf16Text::IsDigit(c)) return false;
    return true;
}

// The result is 128 lower-case hex digits, two for each of the 64 bytes.
std::string StringExtensions::CreateHashSha512(Text val) {
    return Digest(val, EVP_sha512());
}

std::string StringExtensions::CreateHashSha256(Text val) {
    return Digest(val, EVP_sha256());
}

// Without both a '?' and a '=' somewhere there is no result at all. Each '?' is dropped, keys are
// trimmed and put in lower case, and values are kept as they stand, with no percent-decoding. A
// later duplicate replaces the earlier one: "?A=1&b=2&a=3" gives a = 3 and b = 2.
std::optional<std::map<std::string, std::string>> StringExtensions::QueryStringToDictionary(Text query) {
    if (!query || query->find('?') == std::string_view::npos || query->find('=') == std::string_view::npos)
        return std::nullopt;
    std::string q;
    for (char c : *query)
        if (c != '?') q.push_back(c);
    std::map<std::string, std::string> out;
    std::size_t start = 0;
    while (start <= q.size()) {
        std::size_t end = q.find('&', start);
        if (end == std::string::npos) end = q.size();
        std::string_view part = std::string_view(q).substr(start, end - start);
        // Splits at the first '=', so a value may contain more of them; a part without one is
        // skipped.
        if (std::size_t eq = part.find('='); eq != std::string_view::npos)
            out[Utf16Text::ToLower(Utf16Text::Trim(part.substr(0, eq)))] = std::string(part.substr(eq + 1));
        start = end + 1;
    }
    return out;
}

// 0 turns '/' into '\', 1 turns '\' into '/', and any other direction leaves the text as it is.
std::string StringExtensions::ReverseSlash(std::string_view val, int direction) {
    std::string out(val);
    if (direction == 0) std::replace(out.begin(), out.end(), '/', '\\');
    if (direction == 1) std::replace(out.begin(), out.end(), '\\', '/');
    return out;
}

// Line breaks are cut from the two ends only; between them each '.' is dropped and line breaks
// stay. "\na.b\nc\n" gives "ab\nc".
std::string StringExtensions::ReplaceLineFeeds(std::string_view val) {
    std::size_t begin = val.find_first_not_of("\r\n");
    if (begin == std::string_view::npos) return std::string();
    std::size_t end = val.find_last_not_of("\r\n");
    std::string out;
    for (char c : val.substr(begin, end - begin + 1))
        if (c != '.') out.push_back(c);
    return out;
}

bool StringExtensions::IsValidIPv4(Text val) {
    if (!val) return false;
    // The pattern is searched for within the text, so blanks and other words may stand around the
    // address, with an optional scheme before it and a port of one to five digits after it. The
    // alternatives hold each number to 0..255 without leading zeros: 25[0-5] stops at 255, and
    // [1-9]?[0-9] covers 0 to 99.
    static const std::regex pattern(
        R"((^|\s)([A-Za-z][A-Za-z0-9+.-]*://)?((25[0-5]|2[0-4][0-9]|1[0-9][0-9]|[1-9]?[0-9])\.){3})"
        R"((25[0-5]|2[0-4][0-9]|1[0-9][0-9]|[1-9]?[0-9])(:[0-9]{1,5})?(\s|$))");
    std::string text(*val);
    return std::regex_search(text, pattern);
}

// Sizes are those of the text alone, with no byte-order mark. U+20AC counts 3 bytes in UTF-8, 2 in
// either UTF-16 order, 4 in UTF-32 and 1 in ASCII or Latin1.
int StringExtensions::GetByteSize(Text val, TextEncoding encoding) {
    if (!val) throw ArgumentNullException("val");
    switch (encoding) {
        case TextEncoding::UTF8:
            return static_cast<int>(Utf16Text::ToUtf8(Utf16Text::CodePoints(*val)).size());
        case TextEncoding::Unicode:
        case TextEncoding::BigEndianUnicode:
            return Units(*val) * 2;
        case TextEncoding::UTF32:
            return static_cast<int>(Utf16Text::CodePoints(*val).size()) * 4;
        case TextEncoding::ASCII:
        case TextEncoding::Latin1:
            // One byte per character; an unmappable one (a surrogate pair too) becomes one "?".
            return static_cast<int>(Utf16Text::CodePoints(*val).size());
    }
    throw std::out_of_range("encoding");
}

// The result can be one unit shorter than `length`, when the cut would split a surrogate pair. A
// length beyond the text throws instead of giving the whole text.
std::string StringExtensions::Left(Text val, int length) {
    if (!val || val->empty()) throw ArgumentNullException("val");
    std::u16string u = Utf16Text::FromUtf8(*val);
    if (length < 0 || static_cast<std::size_t>(length) > u.size())
        throw ArgumentOutOfRangeException("length cannot be higher than total string length or less than 0");
    return Utf16Text::ToUtf8(Head(u, static_cast<std::size_t>(length)));
}

// Mirrors Left from the other end; the range check here is what Tail needs before it subtracts.
std::string StringExtensions::Right(Text val, int length) {
    if (!val || val->empty()) throw ArgumentNullException("val");
    std::u16string u = Utf16Text::FromUtf8(*val);
    if (length < 0 || static_cast<std::size_t>(length) > u.size())
        throw ArgumentOutOfRangeException("length cannot be higher than total string length or less than 0");
    return Utf16Text::ToUtf8(Tail(u, static_cast<std::size_t>(length)));
}

// Splits into what a reader sees as single characters and not into code points: "e" followed by
// U+0301 is one element, and so is a carriage return with its line feed. Joined together, the
// elements hold the code points in their old order.
std::vector<std::string> StringExtensions::ToTextElements(std::string_view val) {
    std::vector<std::string> elements;
    std::u32string cps = Utf16Text::CodePoints(val);
    for (std::size_t i = 0; i < cps.size();) {
        std::size_t j = i + 1;
        if (cps[i] == '\r' && j < cps.size() && cps[j] == '\n') {
            ++j;
        } else if (IsRegionalIndicator(cps[i]) && j < cps.size() && IsRegionalIndicator(cps[j])) {
            // Takes two indicators at most, so four in a row make two flags.
            ++j;
        } else {
            // The test on `cps[j - 1]` pulls in whatever follows a zero-width joiner, which keeps
            // joined emoji together: U+1F468 U+200D U+1F469 comes out as one element of three code
            // points.
            while (j < cps.size() && (Extends(cps[j]) || cps[j - 1] == 0x200D))
                ++j;
        }
        elements.push_back(Utf16Text::ToUtf8(std::u32string_view(cps).substr(i, j - i)));
        i = j;
    }
    return elements;
}

// True when either text is absent, as well as when the prefix isn't there. Case matters, and an
// empty prefix gives false for a present text.
bool StringExtensions::DoesNotStartWith(Text val, Text prefix) {
    return !val || !prefix || !StartsWithFolded(*val, *prefix, false, false);
}

bool StringExtensions::DoesNotEndWith(Text val, Text suffix) {
    return !val || !suffix || !StartsWithFolded(*val, *suffix, false, true);
}

// Counts UTF-16 units, so a character above U+FFFF adds two. An absent text fails whatever the
// minimum is.
bool StringExtensions::IsMinLength(Text val, int minLength) {
    return val && Units(*val) >= minLength;
}

bool StringExtensions::IsMaxLength(Text val, int maxLength) {
    return val && Units(*val) <= maxLength;
}

bool StringExtensions::IsLength(Text val, int minLength, int maxLength) {
    if (!val) return false;
    int n = Units(*val);
    return minLength <= n && n <= maxLength;
}

// Keeps absent apart from empty, which gives 0.
std::optional<int> StringExtensions::GetLength(Text val) {
    if (!val) return std::nullopt;
    return Units(*val);
}

}  // namespace game::Utility
