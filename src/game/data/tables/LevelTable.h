#pragma once

#include <cstdint>
#include <memory>
#include <span>
#include <string_view>
#include <unordered_map>
#include <vector>

namespace game::Table {

// One row per level: course, opponents, rewards and kind.
class LevelTable {
public:
    struct Value {
        int Id = 0;
        int StartRoadId = 0;
        std::vector<int> RoadIdsList;
        std::vector<float> AiOffsetDistanceToPlayerList;
        std::vector<int> AiCarIdsList;
        int FailCoinReward = 0;
        int EngineLevelBaseLine = 0;
        int BoostLevelBaseLine = 0;
        int BaseCoinCountAtFinishRoad = 0;
        bool TimeAttackLevel = false;
        float TimeAttackLevelSeconds = 0.0f;

        // The fields in file order; the parser, the encoder and the table compiler walk this list.
        template <typename Self, typename Visit>
        static void Fields(Self& v, Visit&& visit) {
            visit("Id", v.Id);
            visit("StartRoadId", v.StartRoadId);
            visit("RoadIdsList", v.RoadIdsList);
            visit("AiOffsetDistanceToPlayerList", v.AiOffsetDistanceToPlayerList);
            visit("AiCarIdsList", v.AiCarIdsList);
            visit("FailCoinReward", v.FailCoinReward);
            visit("EngineLevelBaseLine", v.EngineLevelBaseLine);
            visit("BoostLevelBaseLine", v.BoostLevelBaseLine);
            visit("BaseCoinCountAtFinishRoad", v.BaseCoinCountAtFinishRoad);
            visit("TimeAttackLevel", v.TimeAttackLevel);
            visit("TimeAttackLevelSeconds", v.TimeAttackLevelSeconds);
        }
    };

    static constexpr std::string_view Name = "LevelTable";
    static constexpr std::string_view Key = "Level";
    static constexpr std::string_view MissingIdMessage = "Level表没有id {0},请检查";

    static inline std::vector<std::shared_ptr<const Value>> valueList;
    static inline std::unordered_map<int, std::shared_ptr<const Value>> valueDic;

    // Replaces the content with the rows of a table file; throws TableFormatError on malformed bytes.
    static void Parse(std::span<const std::uint8_t> bytes);
    // The row with this id; throws std::runtime_error with MissingIdMessage when there is none.
    static const Value& GetValueOrThrErr(int id);

    // Test and benchmark hook: the level plays these road ids instead of its row's, now and after every later
    // parse (an empty list stops overriding from the next parse on). A level not yet in the table is remembered.
    static void OverrideRoadIdsForTests(int id, std::vector<int> roadIds);

private:
    static void ApplyRoadOverrides();
    static inline std::unordered_map<int, std::vector<int>> roadOverrides;
};

}  // namespace game::Table
