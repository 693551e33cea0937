/*
 * Decodes UTF-8 into code points or UTF-16, encodes both back, and classifies, case-maps and trims
 * text on top of that. Decode is the one reader of UTF-8 and AppendUtf8 the one writer; the string
 * functions loop over them. Decode moves its index on by at least one byte per call, so those
 * loops end on ill-formed input too. ASCII is answered by plain comparisons, while letters and
 * case beyond it go through one shared locale, made on first use.
 */
#include "game/core/utility/Utf16Text.h"

#include <locale.h>
#include <wctype.h>

namespace game::Utility {

namespace {

constexpr char32_t kReplacement = 0xFFFD;

// Decodes one code point at text[i], advancing i.
char32_t Decode(std::string_view text, std::size_t& i) {
    auto byte = [&](std::size_t k) { return static_cast<unsigned char>(text[k]); };
    unsigned char b = byte(i);
    if (b < 0x80) {
        ++i;
        return b;
    }
    // The lead byte's high bits give the number of continuation bytes. A stray continuation byte
    // (10xxxxxx) or a lead of 0xF8 and above gives -1.
    int extra = (b & 0xE0) == 0xC0 ? 1 : (b & 0xF0) == 0xE0 ? 2 : (b & 0xF8) == 0xF0 ? 3 : -1;
    // A sequence cut off by the end of the text gives up its lead byte alone, so the bytes after
    // it are decoded afresh.
    if (extra < 0 || i + static_cast<std::size_t>(extra) >= text.size()) {
        ++i;
        return kReplacement;
    }
    // The mask keeps the lead's payload bits: 0x1F, 0x0F or 0x07 for one, two or three
    // continuation bytes.
    char32_t cp = b & (0x3F >> extra);
    for (int k = 1; k <= extra; ++k) {
        unsigned char c = byte(i + static_cast<std::size_t>(k));
        if ((c & 0xC0) != 0x80) {
            // Stops on the offending byte without consuming it. For C3 41, i moves by 1, so the
            // result is U+FFFD followed by 'A'.
            i += static_cast<std::size_t>(k);
            return kReplacement;
        }
        cp = (cp << 6) | (c & 0x3F);
    }
    i += static_cast<std::size_t>(extra) + 1;
    // Smallest code point that needs each length, indexed by extra. It rejects overlong forms: C0
    // 80 decodes to 0, below 0x80, and becomes U+FFFD.
    static constexpr char32_t kMin[] = {0, 0x80, 0x800, 0x10000};
    if (cp < kMin[extra] || cp > 0x10FFFF || (cp >= 0xD800 && cp <= 0xDFFF)) return kReplacement;
    return cp;
}

locale_t UnicodeLocale() {
    // Built once and kept, even when both names fail. A null result then makes IsLetter false
    // beyond ASCII and leaves such characters unchanged in the case mappings.
    static locale_t locale = [] {
        locale_t l = newlocale(LC_CTYPE_MASK, "C.UTF-8", static_cast<locale_t>(0));
        if (!l) l = newlocale(LC_CTYPE_MASK, "C.utf8", static_cast<locale_t>(0));
        return l;
    }();
    return locale;
}

}  // namespace

std::u32string Utf16Text::CodePoints(std::string_view text) {
    std::u32string out;
    out.reserve(text.size());
    for (std::size_t i = 0; i < text.size();)
        out.push_back(Decode(text, i));
    return out;
}

std::u16string Utf16Text::FromUtf8(std::string_view text) {
    std::u16string out;
    // Enough for the whole result: a sequence of one to three bytes makes one unit, and four bytes
    // make two.
    out.reserve(text.size());
    for (std::size_t i = 0; i < text.size();) {
        char32_t cp = Decode(text, i);
        if (cp >= 0x10000) {
            // Splits the 20 bits left after the subtraction into two tens. U+1F600 leaves 0xF600,
            // which gives D83D and DE00.
            cp -= 0x10000;
            out.push_back(static_cast<char16_t>(0xD800 + (cp >> 10)));
            out.push_back(static_cast<char16_t>(0xDC00 + (cp & 0x3FF)));
        } else {
            out.push_back(static_cast<char16_t>(cp));
        }
    }
    return out;
}

void Utf16Text::AppendUtf8(std::string& out, char32_t cp) {
    // Replacing surrogates and out-of-range values here keeps what is appended well-formed,
    // whatever the caller passes.
    if (cp > 0x10FFFF || (cp >= 0xD800 && cp <= 0xDFFF)) cp = kReplacement;
    if (cp < 0x80) {
        out.push_back(static_cast<char>(cp));
    } else if (cp < 0x800) {
        out.push_back(static_cast<char>(0xC0 | (cp >> 6)));
        out.push_back(static_cast<char>(0x80 | (cp & 0x3F)));
    } else if (cp < 0x10000) {
        // For U+20AC the three bytes are E2, 82 and AC: the top 4 bits, then 6, then 6.
        out.push_back(static_cast<char>(0xE0 | (cp >> 12)));
        out.push_back(static_cast<char>(0x80 | ((cp >> 6) & 0x3F)));
        out.push_back(static_cast<char>(0x80 | (cp & 0x3F)));
    } else {
        out.push_back(static_cast<char>(0xF0 | (cp >> 18)));
        out.push_back(static_cast<char>(0x80 | ((cp >> 12) & 0x3F)));
        out.push_back(static_cast<char>(0x80 | ((cp >> 6) & 0x3F)));
        out.push_back(static_cast<char>(0x80 | (cp & 0x3F)));
    }
}

std::string Utf16Text::ToUtf8(std::u16string_view text) {
    std::string out;
    out.reserve(text.size());
    for (std::size_t i = 0; i < text.size(); ++i) {
        char16_t c = text[i];
        if (IsHighSurrogate(c) && i + 1 < text.size() && IsLowSurrogate(text[i + 1])) {
            // Reverses the split in FromUtf8: D83D DE00 gives 0x10000 + 0xF400 + 0x200 = U+1F600.
            // The extra ++i then skips the low half.
            AppendUtf8(out, 0x10000 + ((static_cast<char32_t>(c) - 0xD800) << 10) + (text[i + 1] - 0xDC00));
            ++i;
        } else {
            AppendUtf8(out, c);  // a lone surrogate becomes U+FFFD
        }
    }
    return out;
}

std::string Utf16Text::ToUtf8(std::u32string_view codePoints) {
    std::string out;
    out.reserve(codePoints.size());
    for (char32_t cp : codePoints)
        AppendUtf8(out, cp);
    return out;
}

bool Utf16Text::IsLetter(char32_t c) {
    if (c < 0x80) return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z');
    locale_t l = UnicodeLocale();
    return l && iswalpha_l(static_cast<wint_t>(c), l) && !iswdigit_l(static_cast<wint_t>(c), l);
}

bool Utf16Text::IsDigit(char32_t c) {
    if (c < 0x80) return c >= '0' && c <= '9';
    // Other decimal digits (Arabic-Indic, fullwidth, ...): the C.UTF-8 classes count them as alphanumeric only.
    static constexpr char32_t kZeros[] = {0x0660, 0x06F0, 0x07C0, 0x0966, 0x09E6, 0x0A66, 0x0AE6,
                                          0x0B66, 0x0BE6, 0x0C66, 0x0CE6, 0x0D66, 0x0E50, 0x0ED0,
                                          0x0F20, 0x1040, 0x17E0, 0x1810, 0xFF10};
    for (char32_t z : kZeros)
        if (c >= z && c <= z + 9) return true;
    return false;
}

bool Utf16Text::IsWhiteSpace(char32_t c) {
    switch (c) {
        case 0x09:
        case 0x0A:
        case 0x0B:
        case 0x0C:
        case 0x0D:
        case 0x20:
        case 0x85:
        case 0xA0:
        case 0x1680:
        case 0x2028:
        case 0x2029:
        case 0x202F:
        case 0x205F:
        case 0x3000:
            return true;
        default:
            return c >= 0x2000 && c <= 0x200A;
    }
}

char32_t Utf16Text::ToUpper(char32_t c) {
    // ASCII letters differ by 32 between cases, so they need no locale.
    if (c < 0x80) return (c >= 'a' && c <= 'z') ? c - 32 : c;
    locale_t l = UnicodeLocale();
    return l ? static_cast<char32_t>(towupper_l(static_cast<wint_t>(c), l)) : c;
}

char32_t Utf16Text::ToLower(char32_t c) {
    if (c < 0x80) return (c >= 'A' && c <= 'Z') ? c + 32 : c;
    locale_t l = UnicodeLocale();
    return l ? static_cast<char32_t>(towlower_l(static_cast<wint_t>(c), l)) : c;
}

// Maps one code point to one code point, yet the byte length can change, so the reserve is just a
// first estimate. Ill-formed input comes out as encoded U+FFFD.
std::string Utf16Text::ToUpper(std::string_view text) {
    std::string out;
    out.reserve(text.size());
    for (char32_t c : CodePoints(text))
        AppendUtf8(out, ToUpper(c));
    return out;
}

std::string Utf16Text::ToLower(std::string_view text) {
    std::string out;
    out.reserve(text.size());
    for (char32_t c : CodePoints(text))
        AppendUtf8(out, ToLower(c));
    return out;
}

// The result is a view into the caller's buffer and must not outlive it. Text made of white space
// alone gives an empty view.
std::string_view Utf16Text::Trim(std::string_view text) {
    std::size_t begin = 0;
    while (begin < text.size()) {
        // Decode advances the index it is given, so a copy is used and begin stays put when the
        // character is to be kept.
        std::size_t next = begin;
        if (!IsWhiteSpace(Decode(text, next))) break;
        begin = next;
    }
    std::size_t end = text.size();
    while (end > begin) {
        // Step back to the start of the last code point.
        std::size_t start = end - 1;
        // Continuation bytes look like 10xxxxxx. For 'a' followed by E3 80 80 (U+3000), start goes
        // from 3 to 1, the character is white space, and end becomes 1.
        while (start > begin && (static_cast<unsigned char>(text[start]) & 0xC0) == 0x80)
            --start;
        std::size_t probe = start;
        if (!IsWhiteSpace(Decode(text, probe))) break;
        end = start;
    }
    return text.substr(begin, end - begin);
}

}  // namespace game::Utility
