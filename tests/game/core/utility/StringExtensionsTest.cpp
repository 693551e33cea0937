/*
 * Pins the string helpers to worked inputs and checks the key files behind the encrypting ones.
 * Literals are UTF-8, while lengths and hashes work on UTF-16, so characters outside the basic
 * plane appear often as the edge case. Missing text is passed as std::nullopt and, depending on
 * the helper, gives an empty string, no value, false or an exception. The key tests use a fixture
 * because the data path and the loaded keys are shared by the whole process.
 */
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <filesystem>
#include <string>
#include <vector>

#include "game/core/utility/KeyContainer.h"
#include "game/core/utility/StringExtensions.h"
#include "platform/engine/Application.h"

using namespace game;
using namespace game::Utility;

namespace {

using S = StringExtensions;

// Checks exception type and message together. An exception of another type escapes and fails the
// test, and a call that does not throw returns "no error", which matches no expected message.
template <typename E, typename F>
std::string ErrorOf(F&& f) {
    try {
        f();
    } catch (const E& e) {
        return e.what();
    }
    return "no error";
}

TEST(StringExtensionsTest, HashesAreOfTheUtf16Bytes) {
    // The hashed input is 61 00 62 00 63 00, six bytes, so this differs from the usual SHA-256 of
    // the three bytes "abc".
    EXPECT_EQ(S::CreateHashSha256("abc"), "13e228567e8249fce53337f25d7970de3bd68ab2653424c7b8f9fd05e33caedf");
    EXPECT_EQ(S::CreateHashSha512("abc"),
              "add8b8154df7a734d2947a981f4e61c5366710d610040e5b54894d1006e89283cba082287ed5dd4c25cdaa5af56d24ab9fbedc"
              "56897130b0b5f3e50c7f9ee6df");
    // A character outside the basic plane is its surrogate pair.
    EXPECT_EQ(S::CreateHashSha256("é😀"), "9bc8204c46d066bb5319ef802e4a5fe38bae0e7861e5909b33cd865dad8b4f5f");
    // Low byte first: the emoji is U+1F600, whose surrogates D83D and DE00 become 3D D8 and 00 DE.
    EXPECT_EQ(S::ToBytes("a😀"), (std::vector<std::uint8_t>{0x61, 0x00, 0x3D, 0xD8, 0x00, 0xDE}));
    EXPECT_EQ(ErrorOf<ArgumentException>([] { S::CreateHashSha256(""); }), "val");
    EXPECT_EQ(ErrorOf<ArgumentException>([] { S::CreateHashSha512(std::nullopt); }), "val");
}

TEST(StringExtensionsTest, LengthsCountUtf16Units) {
    // The limit counts the text that is kept, not the dots, so the result is seven units long for
    // a limit of 4.
    EXPECT_EQ(S::Truncate("abcdefghij", 4), "abcd...");
    EXPECT_EQ(S::Truncate("abcd", 4), "abcd");
    EXPECT_EQ(S::Truncate("abc", 0), "");
    EXPECT_EQ(S::Truncate(std::nullopt, 3), "");
    // The emoji takes units 2 and 3, so a cut after three units would split it; the cut moves back
    // to two.
    EXPECT_EQ(S::Truncate("ab😀c", 3), "ab...");  // never half a pair
    // One unit for each of the first two characters and two for the emoji.
    EXPECT_EQ(S::GetLength("日本😀"), 4);
    EXPECT_EQ(S::GetLength(std::nullopt), std::nullopt);
    EXPECT_TRUE(S::IsLength("日本😀", 4, 4));
    // Missing text fails even a minimum of 0, so it is not treated as empty text.
    EXPECT_FALSE(S::IsMinLength(std::nullopt, 0));
    EXPECT_EQ(S::Left("日本語", 2), "日本");
    EXPECT_EQ(S::Right("日本語", 1), "語");
    EXPECT_EQ(ErrorOf<ArgumentOutOfRangeException>([] { S::Left("abc", 4); }),
              "length cannot be higher than total string length or less than 0");
    EXPECT_EQ(ErrorOf<ArgumentOutOfRangeException>([] { S::Right("abc", -1); }),
              "length cannot be higher than total string length or less than 0");
    // Empty text is refused before the length matters: taking 0 characters throws too.
    EXPECT_THROW(S::Left("", 0), ArgumentNullException);
    // The surrogate pair keeps its inner order; reversing unit by unit would leave invalid text.
    EXPECT_EQ(S::Reverse("ab😀"), "😀ba");
    EXPECT_EQ(S::FirstCharacter("日本"), "日");
    EXPECT_EQ(S::LastCharacter("x😀"), "😀");
    EXPECT_EQ(S::FirstCharacter(""), std::nullopt);
}

TEST(StringExtensionsTest, AffixesAndCase) {
    EXPECT_EQ(S::RemoveSuffix("LevelTable", "Table"), "Level");
    // Without a match RemoveSuffix gives no value, while RemovePrefix below returns its input
    // unchanged. Callers cannot handle the two alike.
    EXPECT_EQ(S::RemoveSuffix("LevelTable", "Setting"), std::nullopt);
    EXPECT_EQ(S::RemoveSuffix("leveltable", "TABLE"), "level");
    // Case is ignored unless this last argument is false.
    EXPECT_EQ(S::RemoveSuffix("leveltable", "TABLE", false), std::nullopt);
    EXPECT_EQ(S::RemovePrefix("GameSetting", "game"), "Setting");
    EXPECT_EQ(S::RemovePrefix("GameSetting", "Car"), "GameSetting");
    EXPECT_EQ(S::AppendSuffixIfMissing("Car", ".asset"), "Car.asset");
    EXPECT_EQ(S::AppendSuffixIfMissing("Car.ASSET", ".asset"), "Car.ASSET");
    // Empty text stays empty; the prefix is not added to it.
    EXPECT_EQ(S::AppendPrefixIfMissing("", "x"), "");
    EXPECT_TRUE(S::EndsWithIgnoreCase("Straße.PNG", ".png"));
    EXPECT_FALSE(S::StartsWithIgnoreCase("ab", "abc"));
    EXPECT_EQ(ErrorOf<ArgumentNullException>([] { S::EndsWithIgnoreCase(std::nullopt, "x"); }),
              "val parameter is null");
    EXPECT_EQ(ErrorOf<ArgumentNullException>([] { S::EndsWithIgnoreCase("x", std::nullopt); }),
              "suffix parameter is null");
    EXPECT_EQ(ErrorOf<ArgumentNullException>([] { S::StartsWithIgnoreCase("x", std::nullopt); }),
              "prefix parameter is null");
    // The first letter is raised, also outside ASCII, and the rest is lowered.
    EXPECT_EQ(S::Capitalize("éCOLE"), "École");
    EXPECT_EQ(S::Capitalize(""), "");
    EXPECT_TRUE(S::DoesNotStartWith(std::nullopt, "a"));
    EXPECT_FALSE(S::DoesNotEndWith("abc", "bc"));
}

TEST(StringExtensionsTest, ParsingNumbersAndBooleans) {
    EXPECT_EQ(S::ToInt32(" -42 "), -42);
    // Text that is not a whole number, or does not fit the type, gives 0 instead of throwing:
    // 2147483648 is one above the 32-bit maximum, and 40000 exceeds 32767. A caller cannot tell
    // this from a parsed "0".
    EXPECT_EQ(S::ToInt32("4.2"), 0);
    EXPECT_EQ(S::ToInt32("2147483648"), 0);
    EXPECT_EQ(S::ToInt16("40000"), 0);
    EXPECT_EQ(S::ToInt64("-9223372036854775808"), INT64_MIN);
    // Group commas are skipped and a trailing minus counts as the sign.
    EXPECT_DOUBLE_EQ(S::ToDecimal("1,234.5-"), -1234.5);
    // The value decides, not the notation: parentheses, an exponent, a currency sign and a zero
    // fraction are accepted, while 1.5 is not whole.
    EXPECT_TRUE(S::IsInteger("(1,000)"));
    EXPECT_TRUE(S::IsInteger("1e3"));
    EXPECT_TRUE(S::IsInteger("\u00A45.00"));
    EXPECT_FALSE(S::IsInteger("1.5"));
    EXPECT_FALSE(S::IsInteger("abc"));
    EXPECT_TRUE(S::IsNumeric(" 1.5e-3 "));
    EXPECT_FALSE(S::IsNumeric("1.2.3"));
    EXPECT_FALSE(S::IsNumeric(std::nullopt));
    for (const char* yes : {"true", " T ", "Yes", "y"})
        EXPECT_TRUE(S::ToBoolean(yes)) << yes;
    for (const char* no : {"FALSE", "f", "no", "N"})
        EXPECT_FALSE(S::ToBoolean(no)) << no;
    EXPECT_EQ(ErrorOf<ArgumentException>([] { S::ToBoolean("maybe"); }), "Invalid boolean");
    // Blank text is reported with a different message from an unknown word.
    EXPECT_EQ(ErrorOf<ArgumentException>([] { S::ToBoolean("  "); }), "value");
    // The empty piece between the two commas is dropped, and the space before 2 does not disturb
    // parsing.
    EXPECT_EQ(S::SplitTo<int>("1, 2,,3", StringSplitOptions::RemoveEmptyEntries, ","), (std::vector<int>{1, 2, 3}));
    // One piece that does not parse fails the whole call; it is not skipped.
    EXPECT_THROW(S::SplitTo<int>("1;x", ";"), ArgumentException);
}

TEST(StringExtensionsTest, Formatting) {
    EXPECT_EQ(S::Format("LEVEL {0}", 12), "LEVEL 12");
    EXPECT_EQ(S::Format("{0} IS ENOUGH", "COINS"), "COINS IS ENOUGH");
    // The number after the comma is a minimum width, right-aligned when positive and left-aligned
    // when negative. Doubled braces print as single ones.
    EXPECT_EQ(S::Format("{1}-{0}|{0,4}|{0,-4}|{{x}}", 7, true), "True-7|   7|7   |{x}");
    // D3 pads 7 with zeros to three digits, N0 groups by thousands without decimals, and # prints
    // a digit only when there is one.
    EXPECT_EQ(S::Format("{0:0.00} {0:F1} {1:D3} {2:N0} {0:0.#}", 2.5, 7, 1234567), "2.50 2.5 007 1,234,567 2.5");
    // The float must print in its own short form; widened to double first, it would show digits
    // such as 0.10000000149.
    EXPECT_EQ(S::Format("{0}", 0.1f), "0.1");
    EXPECT_THROW(S::Format("{1}", 1), std::runtime_error);
    EXPECT_THROW(S::Format("{0", 1), std::runtime_error);
}

TEST(StringExtensionsTest, TextHelpers) {
    EXPECT_EQ(S::GetEmptyStringIfNull(std::nullopt), "");
    // Trimming includes the ideographic space U+3000, while the space inside the text stays.
    EXPECT_EQ(S::GetEmptyStringIfNull("  a b\u3000"), "a b");
    EXPECT_EQ(S::GetNullIfEmptyString(" \t"), std::nullopt);
    EXPECT_EQ(S::GetDefaultIfEmpty(" ", "none"), "none");
    // Inner quotes are doubled and the whole is wrapped in quotes, so missing text becomes an
    // empty quoted field.
    EXPECT_EQ(S::ParseStringToCsv("say \"hi\""), "\"say \"\"hi\"\"\"");
    EXPECT_EQ(S::ParseStringToCsv(std::nullopt), "\"\"");
    EXPECT_EQ(S::RemoveChars("a-b_c", "-_"), "abc");
    // Direction 0 turns every slash into a backslash, 1 does the reverse, and 2 leaves the text
    // alone.
    EXPECT_EQ(S::ReverseSlash("a/b\\c", 0), "a\\b\\c");
    EXPECT_EQ(S::ReverseSlash("a/b\\c", 1), "a/b/c");
    EXPECT_EQ(S::ReverseSlash("a/b", 2), "a/b");
    EXPECT_EQ(S::ReplaceLineFeeds("\r\nv1.2\n"), "v12");
    EXPECT_EQ(S::CountOccurrences("Car car CAR", "car"), 3);
    EXPECT_TRUE(S::IsAlpha("Straße Auto"));
    EXPECT_FALSE(S::IsAlpha("R2D2"));
    EXPECT_TRUE(S::IsAlphaNumeric("R2D2"));
    EXPECT_FALSE(S::IsAlphaNumeric(""));
    // Splits by what a reader sees as one character: a letter with its combining accent, or the
    // two regional indicators of a flag, stay together.
    EXPECT_EQ(S::ToTextElements("e\u0301🇫🇷a"), (std::vector<std::string>{"e\u0301", "🇫🇷", "a"}));
}

TEST(StringExtensionsTest, PatternsAndQueries) {
    for (const char* ok : {"ab@cd.ef", "john.doe@mail-host.example.com"})
        EXPECT_TRUE(S::IsEmailAddress(ok)) << ok;
    for (const char* bad : {"a@b.co", "ab@cd.e", "1ab@cd.ef", "ab@cd", "ab cd@ef.gh"})
        EXPECT_FALSE(S::IsEmailAddress(bad)) << bad;
    for (const char* ok : {"10.0.0.1", "http://192.168.1.20:8080", " at 8.8.8.8 now"})
        EXPECT_TRUE(S::IsValidIPv4(ok)) << ok;
    for (const char* bad : {"256.1.1.1", "1.2.3", "x1.2.3.4"})
        EXPECT_FALSE(S::IsValidIPv4(bad)) << bad;

    auto q = S::QueryStringToDictionary("?A =1&b=2=3&flag&c=");
    ASSERT_TRUE(q.has_value());
    // Keys are trimmed and lower-cased, and a pair splits at its first "=", so "b=2=3" gives
    // "2=3". A name without "=" is dropped, while "c=" keeps an empty value.
    EXPECT_EQ(*q, (std::map<std::string, std::string>{{"a", "1"}, {"b", "2=3"}, {"c", ""}}));
    EXPECT_EQ(S::QueryStringToDictionary("no query"), std::nullopt);

    auto d = S::JsonToDictionary(R"({"level": 3, "name": "x"})");
    EXPECT_EQ(d.at("level"), 3);
    EXPECT_THROW(S::JsonToDictionary(""), ArgumentNullException);
    EXPECT_EQ(S::JsonToObject<std::vector<int>>("[1,2]"), (std::vector<int>{1, 2}));

    EXPECT_TRUE(S::IsDateTime("2026-12-26 09:30:00", "yyyy-MM-dd HH:mm:ss"));
    // 2024 is a leap year and 2023 is not, so the calendar is checked as well as the pattern.
    EXPECT_TRUE(S::IsDateTime("29/02/2024", "dd/MM/yyyy"));
    EXPECT_FALSE(S::IsDateTime("29/02/2023", "dd/MM/yyyy"));
    EXPECT_FALSE(S::IsDateTime("2026-12-26", "yyyy-MM-dd HH"));
    // In UTF-8 the letter takes 2 bytes and the emoji 4; in UTF-16 it is again 2 and 4. ASCII
    // counts one byte per character, UTF-32 four.
    EXPECT_EQ(S::GetByteSize("é😀", TextEncoding::UTF8), 6);
    EXPECT_EQ(S::GetByteSize("é😀", TextEncoding::Unicode), 6);
    EXPECT_EQ(S::GetByteSize("é😀", TextEncoding::ASCII), 2);
    EXPECT_EQ(S::GetByteSize("é😀", TextEncoding::UTF32), 8);
    EXPECT_THROW(S::GetByteSize(std::nullopt, TextEncoding::UTF8), ArgumentNullException);
}

class KeyContainerTest : public ::testing::Test {
protected:
    void SetUp() override {
        previous = platform::Application::PersistentDataPath();
        dir =
            std::filesystem::temp_directory_path() / ("rollout-keys-" + std::to_string(::getpid()) + "-" +
                                                      ::testing::UnitTest::GetInstance()->current_test_info()->name());
        std::filesystem::remove_all(dir);
        std::filesystem::create_directories(dir);
        platform::Application::SetPersistentDataPath(dir.string());
        // Keys still in memory from an earlier test would be used in place of files in this new
        // directory.
        KeyContainer::ForgetLoadedKeys();
    }
    void TearDown() override {
        KeyContainer::ForgetLoadedKeys();
        platform::Application::SetPersistentDataPath(previous);
        std::filesystem::remove_all(dir);
    }
    // Returns the permission bits alone. The struct starts zeroed, so a path that cannot be read
    // gives 0, which matches none of the expected modes.
    static unsigned Mode(const std::string& path) {
        struct stat st {};
        ::stat(path.c_str(), &st);
        return st.st_mode & 0777;
    }
    std::string previous;
    std::filesystem::path dir;
};

TEST_F(KeyContainerTest, RsaRoundTripWithAPrivateKeyFile) {
    std::string cipher = S::Encrypt("coins=120 ✓", "save");
    // Upper-case hex bytes joined by "-": 256 bytes for a 2048-bit key.
    EXPECT_EQ(cipher.size(), 256u * 3 - 1);
    EXPECT_EQ(cipher.find_first_not_of("0123456789ABCDEF-"), std::string::npos);
    EXPECT_EQ(S::Decrypt(cipher, "save"), "coins=120 ✓");
    EXPECT_NE(S::Encrypt("coins=120 ✓", "save"), cipher);  // OAEP is randomised

    // Directory and key file must be open to the owner alone, as the file holds a private key.
    EXPECT_EQ(Mode(KeyContainer::KeyDirectory()), 0700u);
    EXPECT_EQ(Mode(KeyContainer::KeyFilePath("save")), 0600u);

    // The pair survives a restart; another name is another pair.
    KeyContainer::ForgetLoadedKeys();
    EXPECT_EQ(S::Decrypt(cipher, "save"), "coins=120 ✓");
    EXPECT_THROW(S::Decrypt(cipher, "other"), std::runtime_error);
    // Text that is not hex is refused as a bad argument, a different error from decrypting with
    // the wrong key.
    EXPECT_THROW(S::Decrypt("zz-01", "save"), ArgumentException);
}

TEST_F(KeyContainerTest, NamesStayInsideTheKeyDirectory) {
    std::filesystem::path file = KeyContainer::KeyFilePath("../../etc/passwd");
    // A name that climbs with ".." must still map to a file directly inside the key directory.
    EXPECT_EQ(file.parent_path(), std::filesystem::path(KeyContainer::KeyDirectory()));
    std::filesystem::create_directories(KeyContainer::KeyDirectory());
    // Opened to everyone on purpose, so that the mode check at the end shows that using a key
    // restores 0700 on an existing directory.
    std::filesystem::permissions(KeyContainer::KeyDirectory(), std::filesystem::perms::all);
    EXPECT_EQ(S::Decrypt(S::Encrypt("x", "../../etc/passwd"), "../../etc/passwd"), "x");
    EXPECT_EQ(Mode(KeyContainer::KeyDirectory()), 0700u);  // tightened
}

}  // namespace
