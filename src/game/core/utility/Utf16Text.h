#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace game::Utility {

// Conversions between the game's UTF-8 text and UTF-16 code units, and the Unicode character classes the string
// helpers need. Ill-formed input becomes U+FFFD.
class Utf16Text {
public:
    static std::u16string FromUtf8(std::string_view text);
    static std::string ToUtf8(std::u16string_view text);
    static std::u32string CodePoints(std::string_view text);
    static std::string ToUtf8(std::u32string_view codePoints);
    static void AppendUtf8(std::string& out, char32_t codePoint);

    static bool IsHighSurrogate(char16_t c) { return c >= 0xD800 && c <= 0xDBFF; }
    static bool IsLowSurrogate(char16_t c) { return c >= 0xDC00 && c <= 0xDFFF; }

    static bool IsLetter(char32_t c);
    static bool IsDigit(char32_t c);
    static bool IsWhiteSpace(char32_t c);
    // Invariant case mapping of one character.
    static char32_t ToUpper(char32_t c);
    static char32_t ToLower(char32_t c);
    static std::string ToUpper(std::string_view text);
    static std::string ToLower(std::string_view text);
    // Leading and trailing white space removed.
    static std::string_view Trim(std::string_view text);
};

}  // namespace game::Utility
