/*
 * Feeds byte arrays to the table parsers and checks the rows, error texts and lookups that result.
 * Some arrays are written out by hand, which pins the layout independently of the encoder; others
 * come from EncodeTable and are then damaged at known offsets. Each Parse replaces the static rows
 * of its table, so a test must parse what it wants to read and leaves its rows behind. The road
 * override and the VIP car set survive a parse, and the tests that use them clear them at the end.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <functional>
#include <stdexcept>
#include <string>
#include <vector>

#include "game/data/tables/AiCarTable.h"
#include "game/data/tables/AiNameTable.h"
#include "game/data/tables/BoostTable.h"
#include "game/data/tables/CarPartsTable.h"
#include "game/data/tables/CarTable.h"
#include "game/data/tables/LevelTable.h"
#include "game/data/tables/ReportEventTokenTable.h"
#include "game/data/tables/TableCodec.h"
#include "game/data/tables/TableWriter.h"
#include "game/data/tables/UpgradePriceTable.h"
#include "game/data/tables/VipCarRewardTable.h"
#include "game/data/tables/WheelTable.h"

namespace game::Table {
namespace {

using Bytes = std::vector<std::uint8_t>;
using ::testing::AllOf;
using ::testing::HasSubstr;

// Takes ints so that numbers and characters can be mixed in one list. Only the low 8 bits of each
// are kept, so values belong in 0 to 255.
Bytes Hex(std::initializer_list<int> values) {
    Bytes bytes;
    for (int v : values)
        bytes.push_back(static_cast<std::uint8_t>(v));
    return bytes;
}

// Runs fn and returns the text of the TableFormatError it throws. Another exception type is not
// caught here and fails the calling test. If nothing is thrown, the failure is recorded without
// stopping the caller, so a loop over cases goes on.
template <typename Fn>
std::string ErrorOf(Fn&& fn) {
    try {
        fn();
    } catch (const TableFormatError& e) {
        return e.what();
    }
    ADD_FAILURE() << "no TableFormatError";
    return "";
}

// The layout shown here: ints and floats take four bytes, low byte first; a string has a two-byte
// length and no terminator; a list has a four-byte count; a bool is a single byte. Nothing is
// padded.
TEST(TableParseTest, ReadsTheDocumentedByteLayouts) {
    // A count of 2, then the pairs (1, 100) and (2, 150): 0x64 is 100 and 0x96 is 150.
    UpgradePriceTable::Parse(Hex({0x02, 0, 0, 0, 0x01, 0, 0, 0, 0x64, 0, 0, 0, 0x02, 0, 0, 0, 0x96, 0, 0, 0}));
    ASSERT_EQ(UpgradePriceTable::valueList.size(), 2u);
    EXPECT_EQ(UpgradePriceTable::valueList[1]->Price, 150);
    // Compares addresses: the lookup by id and the list must lead to the same row object, not to
    // two copies.
    EXPECT_EQ(&UpgradePriceTable::GetValueOrThrErr(2), UpgradePriceTable::valueList[1].get());

    // One record. The offset 5.0 is stored as 00 00 A0 40, and 0x32 is the fail reward of 50. The
    // single bool byte near the end leaves the final float, 30.0 as 00 00 F0 41, off a four-byte
    // boundary.
    LevelTable::Parse(
        Hex({0x01, 0, 0,    0, 0x01, 0, 0, 0, 0x01, 0,    0,    0, 0x02, 0, 0,    0,    0x01, 0, 0,    0, 0x02, 0,
             0,    0, 0x01, 0, 0,    0, 0, 0, 0xA0, 0x40, 0x01, 0, 0,    0, 0x01, 0,    0,    0, 0x32, 0, 0,    0,
             0x01, 0, 0,    0, 0x01, 0, 0, 0, 0x0A, 0,    0,    0, 0x00, 0, 0,    0xF0, 0x41}));
    const auto& level = LevelTable::GetValueOrThrErr(1);
    EXPECT_EQ(level.StartRoadId, 1);
    EXPECT_EQ(level.RoadIdsList, (std::vector<int>{1, 2}));
    EXPECT_EQ(level.AiOffsetDistanceToPlayerList, (std::vector<float>{5.0f}));
    EXPECT_EQ(level.AiCarIdsList, (std::vector<int>{1}));
    EXPECT_EQ(level.FailCoinReward, 50);
    EXPECT_EQ(level.BaseCoinCountAtFinishRoad, 10);
    EXPECT_FALSE(level.TimeAttackLevel);
    EXPECT_EQ(level.TimeAttackLevelSeconds, 30.0f);

    // Each "Car_01" is 06 00 followed by six characters. After the zero price come the parts list
    // {1}, the default wheel 1 and the wheel list {2}; 0x28 in the last field is 40.
    CarTable::Parse(
        Hex({0x01, 0,   0, 0, 0x01, 0, 0,    0, 0x06, 0, 'C',  'a', 'r',  '_', '0',  '1', 0x06, 0, 'C',  'a', 'r', '_',
             '0',  '1', 0, 0, 0,    0, 0x01, 0, 0,    0, 0x01, 0,   0,    0,   0x01, 0,   0,    0, 0x01, 0,   0,   0,
             0x02, 0,   0, 0, 0,    0, 0,    0, 0,    0, 0,    0,   0x3C, 0,   0,    0,   0x28, 0, 0,    0}));
    const auto& car = CarTable::GetValueOrThrErr(1);
    EXPECT_EQ(car.AssetName, "Car_01");
    EXPECT_EQ(car.AvailableWheelIdList, (std::vector<int>{2}));
    EXPECT_EQ(car.ShowBoostValue, 40);

    // The id is 0, followed by three floats: 45 3B 80 00, read from the high byte down, is 3000.0,
    // then come 40.0 and 3.0.
    BoostTable::Parse(Hex({0x01, 0, 0, 0, 0, 0, 0, 0, 0x00, 0x80, 0x3B, 0x45, 0, 0, 0x20, 0x42, 0, 0, 0x40, 0x40}));
    EXPECT_EQ(BoostTable::GetValueOrThrErr(0).TorqueForceInNitrogen, 3000.0f);
    EXPECT_EQ(BoostTable::GetValueOrThrErr(0).NitrogenDuration, 3.0f);
}

TEST(TableParseTest, EncodingRoundTripsThroughTheParser) {
    LevelTable::Value row;
    row.Id = 7;
    row.RoadIdsList = {11, 12, 13};
    // These floats, like 24.5 below, have exact binary forms, so they can be compared with
    // EXPECT_EQ after the round trip.
    row.AiOffsetDistanceToPlayerList = {-2.5f, 4.0f};
    row.TimeAttackLevel = true;
    row.TimeAttackLevelSeconds = 24.5f;
    LevelTable::Parse(EncodeTable<LevelTable>({row}));
    const auto& read = LevelTable::GetValueOrThrErr(7);
    EXPECT_EQ(read.RoadIdsList, row.RoadIdsList);
    EXPECT_EQ(read.AiOffsetDistanceToPlayerList, row.AiOffsetDistanceToPlayerList);
    EXPECT_TRUE(read.TimeAttackLevel);
    EXPECT_EQ(read.TimeAttackLevelSeconds, 24.5f);
}

// The benchmarks' hook: a level plays other road ids, whether set before the table loads or after, in the map and
// the list alike, through re-parses, other fields and rows untouched; cleared, the next parse gives the table's own.
TEST(TableParseTest, RoadOverrideHoldsThroughParsesUntilCleared) {
    LevelTable::Value six, seven;
    six.Id = 6;
    six.StartRoadId = 3;
    six.RoadIdsList = {13, 14};
    six.AiCarIdsList = {2};
    seven.Id = 7;
    seven.RoadIdsList = {21};
    const auto bytes = EncodeTable<LevelTable>({six, seven});
    // Set before the parse, so the override must be kept apart from the rows and applied as they
    // are read. The repeated 13 checks that order and duplicates survive.
    LevelTable::OverrideRoadIdsForTests(6, {13, 14, 12, 13});
    LevelTable::Parse(bytes);
    // Returns a copy of the list, so the result does not depend on a row that a later parse
    // replaces.
    auto roadsOf = [](int id) { return LevelTable::GetValueOrThrErr(id).RoadIdsList; };
    EXPECT_EQ(roadsOf(6), (std::vector<int>{13, 14, 12, 13}));
    EXPECT_EQ(LevelTable::valueList[0]->RoadIdsList, (std::vector<int>{13, 14, 12, 13}));
    EXPECT_EQ(LevelTable::GetValueOrThrErr(6).StartRoadId, 3);
    EXPECT_EQ(LevelTable::GetValueOrThrErr(6).AiCarIdsList, (std::vector<int>{2}));
    EXPECT_EQ(roadsOf(7), (std::vector<int>{21}));

    LevelTable::OverrideRoadIdsForTests(7, {22, 22});  // on a loaded table: at once
    EXPECT_EQ(roadsOf(7), (std::vector<int>{22, 22}));
    // The override must change the row in place: list and lookup still have to share one object
    // afterwards.
    EXPECT_EQ(LevelTable::valueList[1].get(), &LevelTable::GetValueOrThrErr(7));
    // Parsing the same bytes builds the rows anew with their own roads, so both overrides have to
    // be applied again.
    LevelTable::Parse(bytes);
    EXPECT_EQ(roadsOf(6), (std::vector<int>{13, 14, 12, 13}));
    EXPECT_EQ(roadsOf(7), (std::vector<int>{22, 22}));

    // An empty list removes the override; it does not give the level an empty road. Both must be
    // removed here, since they would otherwise change levels 6 and 7 in later tests of the
    // process.
    LevelTable::OverrideRoadIdsForTests(6, {});
    LevelTable::OverrideRoadIdsForTests(7, {});
    LevelTable::Parse(bytes);
    EXPECT_EQ(roadsOf(6), (std::vector<int>{13, 14}));
    EXPECT_EQ(roadsOf(7), (std::vector<int>{21}));
}

TEST(TableParseTest, CountZeroGivesAnEmptyTable) {
    // Loads one row first, so that the empty result below proves that Parse drops the old rows
    // rather than adding to them.
    CarTable::Parse(EncodeTable<CarTable>(std::vector<CarTable::Value>(1)));
    ASSERT_EQ(CarTable::valueList.size(), 1u);
    CarTable::Parse(Hex({0, 0, 0, 0}));
    EXPECT_TRUE(CarTable::valueList.empty());
    EXPECT_TRUE(CarTable::valueDic.empty());
    EXPECT_THROW(CarTable::GetValueOrThrErr(0), std::runtime_error);
}

TEST(TableParseTest, EmptyStringsAndListsTakeOnlyTheirLengthBytes) {
    // Written field by field so that the test fixes the byte positions itself. If the empty string
    // took more or less than its two length bytes, the icon and the price after it would be read
    // from the wrong place.
    TableWriter w;
    w.WriteInt(1);
    w.WriteInt(3);       // Id
    w.WriteString("");   // EntityName: 2 bytes
    w.WriteString("W");  // Icon starts right after
    w.WriteInt(90);      // Price
    w.WriteInt(1);
    w.WriteInt(2);
    WheelTable::Parse(w.Bytes());
    const auto& wheel = WheelTable::GetValueOrThrErr(3);
    EXPECT_EQ(wheel.EntityName, "");
    EXPECT_EQ(wheel.Icon, "W");
    EXPECT_EQ(wheel.Price, 90);
    EXPECT_EQ(wheel.AdditionBoostLevel, 2);

    // The empty part list still takes its four count bytes; reading 9 as the WheelId shows that
    // the parser moved past exactly those.
    AiCarTable::Parse(EncodeTable<AiCarTable>({{4, 2, {}, 9}}));
    EXPECT_TRUE(AiCarTable::GetValueOrThrErr(4).PartIdList.empty());
    EXPECT_EQ(AiCarTable::GetValueOrThrErr(4).WheelId, 9);
}

// Reading 12.25 back shows that the flag took one byte: the float fills the last four bytes, so
// skipping any padding would run past the end.
TEST(TableParseTest, AnyNonZeroBoolByteIsTrueAndTheNextFieldFollowsUnaligned) {
    LevelTable::Value row;
    row.Id = 1;
    row.TimeAttackLevelSeconds = 12.25f;
    auto bytes = EncodeTable<LevelTable>({row});
    bytes[bytes.size() - 5] = 2;  // the TimeAttackLevel byte, just before the last float
    LevelTable::Parse(bytes);
    EXPECT_TRUE(LevelTable::GetValueOrThrErr(1).TimeAttackLevel);
    EXPECT_EQ(LevelTable::GetValueOrThrErr(1).TimeAttackLevelSeconds, 12.25f);
}

// Left-over bytes mean damage: appended garbage, or a record count cut short. The records read stay.
TEST(TableParseTest, BytesAfterTheLastRecordAreRefused) {
    // The record ends at byte 13: 4 for the count, 4 for the id, 2 for the string length and 3 for
    // "Max".
    auto appended = EncodeTable<AiNameTable>({{1, "Max"}});
    appended.push_back(0xFF);
    appended.push_back(0x7F);
    EXPECT_EQ(ErrorOf([&] { AiNameTable::Parse(appended); }),
              "AiNameTable: 2 bytes after the last of 1 records at byte 13");
    EXPECT_EQ(AiNameTable::GetValueOrThrErr(1).Name, "Max");

    auto shortCount = EncodeTable<UpgradePriceTable>({{1, 100}, {2, 150}, {3, 200}});
    // Lowers the count from 3 to 2 through its low byte. Two records of 8 bytes after the 4-byte
    // count end at byte 20, which leaves the third record's 8 bytes over.
    shortCount[0] = 2;
    EXPECT_EQ(ErrorOf([&] { UpgradePriceTable::Parse(shortCount); }),
              "UpgradePriceTable: 8 bytes after the last of 2 records at byte 20");
    EXPECT_EQ(UpgradePriceTable::valueList.size(), 2u);
}

TEST(TableParseTest, MalformedBytesFailWithTableAndOffsetAndKeepEarlierRecords) {
    struct Case {
        const char* what;
        std::function<void()> parse;
        // A function, not a number, because the size must be read after the case's parse has run.
        std::function<std::size_t()> rowsKept;
        std::vector<std::string> message;
    };
    auto twoNames = EncodeTable<AiNameTable>({{1, "Axel"}, {2, "Bruno"}});
    // Record 1 starts at 4 + 10 = 14; its name length sits at 18.
    auto truncated = twoNames;
    // The full table is 25 bytes, as record 1 takes 4 + 2 + 5. Cut to 23, the text of "Bruno"
    // starts at byte 20 with only 3 of its 5 bytes left.
    truncated.resize(truncated.size() - 2);
    auto negativeLength = twoNames;
    // The two length bytes, low byte first, form 0xFFFE, which is -2 as a signed 16-bit number.
    negativeLength[18] = 0xFE;
    negativeLength[19] = 0xFF;  // -2
    // The list count follows the record count, Id and CarId, 4 bytes each, hence byte 12. The new
    // value is the largest positive int, so a test for negative counts does not catch it, and four
    // times that many bytes would not fit in 32 bits.
    auto hugeList = EncodeTable<AiCarTable>({{1, 1, {5}, 1}});
    hugeList[12] = 0xFF;
    hugeList[13] = 0xFF;
    hugeList[14] = 0xFF;
    hugeList[15] = 0x7F;  // PartIdList count 2^31 - 1 at byte 12
    // Two bytes are too few even for the record count, so the error is at byte 0 and names no
    // record.
    auto shortCount = Bytes{0x01, 0x00};
    auto negativeCount = Bytes{0xFF, 0xFF, 0xFF, 0xFF};
    // The last float starts at 4 + 4 + 4 + 4 = 16, and dropping one byte leaves it three.
    auto cutFloat = EncodeTable<BoostTable>({{0, 1.0f, 2.0f, 3.0f}});
    cutFloat.resize(cutFloat.size() - 1);

    const std::vector<Case> cases = {
        {"string past the end",
         [&] { AiNameTable::Parse(truncated); },
         [] { return AiNameTable::valueList.size(); },
         {"AiNameTable", "at byte 20", "record 1", "field Name", "needs 5 bytes but only 3 remain"}},
        {"negative string length",
         [&] { AiNameTable::Parse(negativeLength); },
         [] { return AiNameTable::valueList.size(); },
         {"AiNameTable", "negative string length -2 at byte 18", "record 1, field Name"}},
        {"list count past the end",
         [&] { AiCarTable::Parse(hugeList); },
         [] { return AiCarTable::valueList.size(); },
         {"AiCarTable", "list of 2147483647 elements runs past the end", "at byte 12", "field PartIdList"}},
        {"count cut short",
         [&] { UpgradePriceTable::Parse(shortCount); },
         [] { return UpgradePriceTable::valueList.size(); },
         {"UpgradePriceTable", "at byte 0"}},
        {"negative count",
         [&] { VipCarRewardTable::Parse(negativeCount); },
         [] { return VipCarRewardTable::valueList.size(); },
         {"VipCarRewardTable", "negative record count -1 at byte 0"}},
        {"float cut short",
         [&] { BoostTable::Parse(cutFloat); },
         [] { return BoostTable::valueList.size(); },
         {"BoostTable", "at byte 16", "record 0, field NitrogenDuration"}},
    };
    // Matched to the cases by position, so a new case needs its entry here too. The first two fail
    // in record 1 and keep record 0. The others fail in the count or inside record 0, and a partly
    // read record is not kept.
    const std::vector<std::size_t> expectedRows = {1, 1, 0, 0, 0, 0};
    for (std::size_t i = 0; i < cases.size(); ++i) {
        SCOPED_TRACE(cases[i].what);
        // Must run before rowsKept(), which would otherwise report the rows of an earlier parse.
        const std::string message = ErrorOf(cases[i].parse);
        for (const auto& part : cases[i].message)
            EXPECT_THAT(message, HasSubstr(part));
        EXPECT_EQ(cases[i].rowsKept(), expectedRows[i]);
    }
}

// A duplicate is noticed only once its row is in the list, and parsing stops there. The list then
// holds A and B, the dictionary keeps the first row for id 1, and C is never read.
TEST(TableParseTest, DuplicateIdIsRefusedAfterItWasAppended) {
    CarPartsTable::Value a{1, "A", 10, 0, 0}, b{1, "B", 20, 0, 0}, c{2, "C", 30, 0, 0};
    const auto bytes = EncodeTable<CarPartsTable>({a, b, c});
    const std::string message = ErrorOf([&] { CarPartsTable::Parse(bytes); });
    // Record 1 starts after the count and record 0 (4 + 4 + 3 + 4 + 4 + 4).
    EXPECT_THAT(message, AllOf(HasSubstr("CarPartsTable"), HasSubstr("duplicate id 1"), HasSubstr("at byte 23"),
                               HasSubstr("record 1")));
    // After this failure the list has one row more than the dictionary, so their sizes cannot be
    // taken as equal.
    ASSERT_EQ(CarPartsTable::valueList.size(), 2u);
    EXPECT_EQ(CarPartsTable::valueList[1]->Icon, "B");
    EXPECT_EQ(CarPartsTable::valueDic.size(), 1u);
    EXPECT_EQ(CarPartsTable::GetValueOrThrErr(1).Icon, "A");

    // This table is keyed by a string, which the message puts in quotes, unlike the numeric id
    // above.
    ReportEventTokenTable::Value t{"e", "x", "y"};
    EXPECT_THAT(ErrorOf([&] {
                    ReportEventTokenTable::Parse(EncodeTable<ReportEventTokenTable>({t, t}));
                }),
                AllOf(HasSubstr("ReportEventTokenTable"), HasSubstr("duplicate id \"e\"")));
}

TEST(TableParseTest, MissingIdMessagesAreExact) {
    struct Case {
        std::function<void()> lookup;
        const char* message;
    };
    // Empties each table first, so that no row left by an earlier test can satisfy a lookup below.
    LevelTable::Parse(Hex({0, 0, 0, 0}));
    CarTable::Parse(Hex({0, 0, 0, 0}));
    WheelTable::Parse(Hex({0, 0, 0, 0}));
    CarPartsTable::Parse(Hex({0, 0, 0, 0}));
    AiCarTable::Parse(Hex({0, 0, 0, 0}));
    AiNameTable::Parse(Hex({0, 0, 0, 0}));
    UpgradePriceTable::Parse(Hex({0, 0, 0, 0}));
    BoostTable::Parse(Hex({0, 0, 0, 0}));
    VipCarRewardTable::Parse(Hex({0, 0, 0, 0}));
    ReportEventTokenTable::Parse(Hex({0, 0, 0, 0}));
    // The messages use the table name without "Table". Zero and negative ids get no special
    // treatment: they are reported as missing like the rest.
    const std::vector<Case> cases = {
        {[] { LevelTable::GetValueOrThrErr(7); }, "Level表没有id 7,请检查"},
        {[] { CarTable::GetValueOrThrErr(7); }, "Car表没有id 7,请检查"},
        {[] { WheelTable::GetValueOrThrErr(-3); }, "Wheel表没有id -3,请检查"},
        {[] { CarPartsTable::GetValueOrThrErr(12); }, "CarParts表没有id 12,请检查"},
        {[] { AiCarTable::GetValueOrThrErr(0); }, "AiCar表没有id 0,请检查"},
        {[] { AiNameTable::GetValueOrThrErr(31); }, "AiName表没有id 31,请检查"},
        {[] { UpgradePriceTable::GetValueOrThrErr(2); }, "UpgradePrice表没有id 2,请检查"},
        {[] { BoostTable::GetValueOrThrErr(40); }, "Boost表没有id 40,请检查"},
        {[] { VipCarRewardTable::GetValueOrThrErr(1); }, "VipCarReward表没有id 1,请检查"},
        {[] { ReportEventTokenTable::GetValueOrThrErr("qox_pub_ad_Inter"); },
         "ReportEventToken表没有id qox_pub_ad_Inter,请检查"},
    };
    for (const auto& c : cases) {
        try {
            c.lookup();
            ADD_FAILURE() << "no exception for " << c.message;
        } catch (const std::runtime_error& e) {
            // Compares byte for byte, so the punctuation and the text encoding count as well as
            // the words.
            EXPECT_STREQ(e.what(), c.message);
        }
    }
}

TEST(TableParseTest, VipCarSetIsTakenAtTheFirstCall) {
    // An earlier IsVipCar call in the process would have fixed the set already, so it is dropped
    // before the rows are loaded.
    VipCarRewardTable::ResetVipCarIdsForTests();
    // Cars 5 and 6 are the rewards; two rows may give the same car.
    VipCarRewardTable::Parse(EncodeTable<VipCarRewardTable>({{1, 5}, {2, 6}, {3, 6}}));
    EXPECT_TRUE(VipCarRewardTable::IsVipCar(6));
    // 1 is the Id of a row but not a reward car, so the set must be built from the second column.
    EXPECT_FALSE(VipCarRewardTable::IsVipCar(1));
    // The new table makes car 1 the only reward, yet the answers below still come from the set {5,
    // 6} taken at the first call.
    VipCarRewardTable::Parse(EncodeTable<VipCarRewardTable>({{1, 1}}));
    EXPECT_FALSE(VipCarRewardTable::IsVipCar(1));
    EXPECT_TRUE(VipCarRewardTable::IsVipCar(5));
    // Drops the set so that the next call in the process builds it from the rows loaded by then.
    VipCarRewardTable::ResetVipCarIdsForTests();
}

// An event without a row returns its own name as the token, where GetValueOrThrErr would throw for
// the same id.
TEST(TableParseTest, EventTokenFallsBackToTheEventName) {
    ReportEventTokenTable::Parse(EncodeTable<ReportEventTokenTable>({{"qox_pub_ad_Inter", "abc123", "ios9"}}));
    EXPECT_EQ(ReportEventTokenTable::GetEventToken("qox_pub_ad_Inter"), "abc123");
    EXPECT_EQ(ReportEventTokenTable::GetEventToken("IOS_AD"), "IOS_AD");
}

}  // namespace
}  // namespace game::Table
