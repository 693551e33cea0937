#pragma once

#include <array>
#include <cstdint>
#include <map>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <type_traits>
#include <variant>
#include <vector>

#include <nlohmann/json.hpp>

#include "game/core/utility/ArgumentException.h"

namespace game::Utility {

// A text that may be missing (std::nullopt stands for a null string).
using Text = std::optional<std::string_view>;

enum class StringSplitOptions { None = 0, RemoveEmptyEntries = 1, TrimEntries = 2 };
enum class TextEncoding { UTF8, Unicode, BigEndianUnicode, UTF32, ASCII, Latin1 };

// One argument of Format.
class FormatArg {
public:
    template <typename T>
    requires std::is_integral_v<T> &&(!std::is_same_v<T, bool>)&&(!std::is_same_v<T, char>)FormatArg(T v) {
        if constexpr (std::is_signed_v<T>)
            value = static_cast<long long>(v);
        else
            value = static_cast<unsigned long long>(v);
    }
    FormatArg(bool v) : value(v) {}
    FormatArg(char v) : value(std::string(1, v)) {}
    FormatArg(double v) : value(v) {}
    FormatArg(float v) : value(v) {}
    FormatArg(std::string_view v) : value(std::string(v)) {}
    FormatArg(const std::string& v) : value(v) {}
    FormatArg(const char* v) : value(v ? std::string(v) : std::string()) {}

    // The text for one placeholder's format string ("" for the default form).
    std::string ToText(std::string_view format) const;

private:
    std::variant<long long, unsigned long long, double, float, bool, std::string> value;
};

// String helpers. Lengths, positions and characters are UTF-16 code units of the text (a surrogate pair is never
// split in a result), and case rules are the invariant ones.
class StringExtensions {
public:
    static bool IsDateTime(Text data, std::string_view dateFormat);

    // 0 when the text is not such a number.
    static std::int32_t ToInt32(Text value);
    static std::int64_t ToInt64(Text value);
    static std::int16_t ToInt16(Text value);
    static double ToDecimal(Text value);
    // "true", "t", "yes", "y" / "false", "f", "no", "n", any case, blanks around ignored.
    static bool ToBoolean(Text value);

    // Composite formatting: "{0}", "{1,-5}", "{0:0.00}", "{{" and "}}".
    template <typename... Args>
    static std::string Format(std::string_view value, const Args&... args) {
        std::array<FormatArg, sizeof...(Args)> list{FormatArg(args)...};
        return FormatList(value, list);
    }
    static std::string FormatList(std::string_view value, std::span<const FormatArg> args);

    static std::string GetEmptyStringIfNull(Text value);
    static std::optional<std::string> GetNullIfEmptyString(Text value);
    // Any number style of the invariant culture: blanks, signs, parentheses, group separators, decimals,
    // exponent, the currency sign.
    static bool IsInteger(Text value);
    static bool IsNumeric(Text value);
    static std::string Capitalize(std::string_view value);
    static std::optional<std::string> FirstCharacter(Text value);
    static std::optional<std::string> LastCharacter(Text value);
    static bool EndsWithIgnoreCase(Text val, Text suffix);
    static bool StartsWithIgnoreCase(Text val, Text prefix);
    // Without any of the characters in chars.
    static std::string Replace(std::string_view s, std::string_view chars);
    static std::string RemoveChars(std::string_view s, std::string_view chars);
    static bool IsEmailAddress(Text value);
    static std::string Truncate(Text s, int maxLength);
    static std::string GetDefaultIfEmpty(Text value, std::string_view defaultValue);
    // UTF-16 code units, low byte first.
    static std::vector<std::uint8_t> ToBytes(std::string_view value);
    static std::string Reverse(std::string_view value);
    static std::string ParseStringToCsv(Text value);
    // RSA-OAEP of the UTF-8 bytes with the device's key pair of that name, as "3F-A0-..." (upper-case hex).
    static std::string Encrypt(std::string_view text, std::string_view key);
    static std::string Decrypt(std::string_view text, std::string_view key);
    // Case-insensitive matches of the regular expression.
    static int CountOccurrences(std::string_view val, std::string_view pattern);
    static std::map<std::string, nlohmann::json> JsonToDictionary(Text val);
    template <typename T>
    static T JsonToObject(std::string_view json) {
        return nlohmann::json::parse(json).get<T>();
    }
    template <typename T>
    static std::vector<T> SplitTo(std::string_view str, std::string_view separators) {
        return SplitTo<T>(str, StringSplitOptions::None, separators);
    }
    template <typename T>
    static std::vector<T> SplitTo(std::string_view str, StringSplitOptions options, std::string_view separators) {
        std::vector<T> out;
        for (const std::string& part : Split(str, options, separators))
            out.push_back(ConvertTo<T>(part));
        return out;
    }
    static std::string RemovePrefix(std::string_view val, std::string_view prefix, bool ignoreCase = true);
    // Null when the text does not end with the suffix.
    static std::optional<std::string> RemoveSuffix(Text val, std::string_view suffix, bool ignoreCase = true);
    static std::string AppendSuffixIfMissing(std::string_view val, std::string_view suffix, bool ignoreCase = true);
    static std::string AppendPrefixIfMissing(std::string_view val, std::string_view prefix, bool ignoreCase = true);
    static bool IsAlpha(Text val);
    static bool IsAlphaNumeric(Text val);
    // Of the UTF-16 bytes (ToBytes), lower-case hex.
    static std::string CreateHashSha512(Text val);
    static std::string CreateHashSha256(Text val);
    // "?a=1&B = 2" -> {a: 1, b: " 2"}; null without "?" and "=". Parts without "=" are skipped; a repeated key
    // keeps its last value.
    static std::optional<std::map<std::string, std::string>> QueryStringToDictionary(Text query);
    // 0: "/" to "\"; 1: "\" to "/"; otherwise unchanged.
    static std::string ReverseSlash(std::string_view val, int direction);
    static std::string ReplaceLineFeeds(std::string_view val);
    static bool IsValidIPv4(Text val);
    static int GetByteSize(Text val, TextEncoding encoding);
    static std::string Left(Text val, int length);
    static std::string Right(Text val, int length);
    // The user-perceived characters (a letter with its marks, an emoji sequence, a flag) one by one.
    static std::vector<std::string> ToTextElements(std::string_view val);
    static bool DoesNotStartWith(Text val, Text prefix);
    static bool DoesNotEndWith(Text val, Text suffix);
    static bool IsNull(Text val) { return !val.has_value(); }
    static bool IsNullOrEmpty(Text val) { return !val || val->empty(); }
    static bool IsMinLength(Text val, int minLength);
    static bool IsMaxLength(Text val, int maxLength);
    static bool IsLength(Text val, int minLength, int maxLength);
    static std::optional<int> GetLength(Text val);

private:
    static std::vector<std::string> Split(std::string_view str, StringSplitOptions options,
                                          std::string_view separators);
    static long long ParseWhole(std::string_view text, long long min, long long max);
    static double ParseReal(std::string_view text);
    static bool ParseBool(std::string_view text);

    template <typename T>
    static T ConvertTo(const std::string& part) {
        if constexpr (std::is_same_v<T, std::string>) {
            return part;
        } else if constexpr (std::is_same_v<T, bool>) {
            return ParseBool(part);
        } else if constexpr (std::is_integral_v<T>) {
            return static_cast<T>(ParseWhole(part, static_cast<long long>(std::numeric_limits<T>::min()),
                                             static_cast<long long>(std::numeric_limits<T>::max())));
        } else {
            static_assert(std::is_floating_point_v<T>, "SplitTo converts to text, bool, integers or reals");
            return static_cast<T>(ParseReal(part));
        }
    }
};

}  // namespace game::Utility
