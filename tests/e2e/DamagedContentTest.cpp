// Damaged content placed over the shipped assets (--assets) must stop the game with one line naming the file,
// never start a game that fails, or hangs, when it reaches the damage.

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "game/startup/BuildPaths.h"
#include "support/RunGame.h"

namespace fs = std::filesystem;
using ::testing::HasSubstr;
using ::testing::Not;

namespace {

using Bytes = std::vector<std::uint8_t>;

// Reads the whole table as raw bytes. A file that cannot be opened gives an empty vector instead
// of an error, so the cases that index into the result depend on the shipped table being there.
Bytes ShippedTable(const std::string& key) {
    std::ifstream in(fs::path(game::GeneratedAssetsDir()) / "Table" / (key + ".bytes"), std::ios::binary);
    // The stream buffer iterators take every byte as it is, whitespace included, which formatted
    // reading with >> would skip.
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// A missing or malformed template makes parse throw, so the test fails here and not later on an
// empty document.
nlohmann::json ShippedTemplate(const std::string& path) {
    std::ifstream in(fs::path(game::SourceAssetsDir()) / "Game" / "Entity" / path);
    return nlohmann::json::parse(in);
}

// Searches direct children only and returns a reference into the caller's document, so an edit
// through it lands in what Template later writes. A missing child throws, so a renamed object
// cannot leave the content undamaged unnoticed.
nlohmann::json& Child(nlohmann::json& node, const std::string& name) {
    for (auto& c : node["children"])
        if (c["name"] == name) return c;
    throw std::runtime_error("no child " + name);
}

// An asset root holding only the damaged files.
struct Overlay {
    // The folder name is the same on every run, so leftovers are removed first, including the data
    // folder that Run places under root. The folder itself is created by the first Table or
    // Template call.
    explicit Overlay(const std::string& name) : root(fs::path(::testing::TempDir()) / ("rollout-damaged-" + name)) {
        fs::remove_all(root);
    }
    void Table(const std::string& key, const Bytes& bytes) const {
        fs::create_directories(root / "Game" / "Table");
        // The temporary stream closes at the end of the statement, so the bytes are written out
        // before Run starts the game.
        std::ofstream(root / "Game" / "Table" / (key + ".bytes"), std::ios::binary)
            .write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
    }
    // The path may hold subfolders, as in "Road/Start/1.prefab", so the parent folders are created
    // for each file.
    void Template(const std::string& path, const nlohmann::json& content) const {
        const fs::path file = root / "Game" / "Entity" / path;
        fs::create_directories(file.parent_path());
        std::ofstream(file) << content.dump(1);
    }
    test_support::GameRun Run(const std::string& args) const {
        return test_support::RunGame("--headless " + args + " --assets " + root.string() + " --data-dir " +
                                     (root / "data").string());
    }
    fs::path root;
};

TEST(DamagedContentTest, DamagedTablesStopTheLaunchNamingTableRowAndField) {
    // The name labels the trace and becomes part of the overlay's folder name, so it must be
    // unique and valid in a path. Here damage writes the file itself through the overlay.
    struct Case {
        const char* name;
        std::function<void(const Overlay&)> damage;
        const char* line;
    };
    const std::vector<Case> cases = {
        {"trailing",
         [](const Overlay& o) {
             // The count at the front is left alone, so the reader takes all its records and finds
             // these three bytes left over.
             Bytes bytes = ShippedTable("VipCarReward");
             bytes.insert(bytes.end(), {'a', 'b', 'c'});
             o.Table("VipCarReward", bytes);
         },
         "VipCarRewardTable: 3 bytes after the last of"},
        {"count",
         [](const Overlay& o) {
             Bytes bytes = ShippedTable("UpgradePrice");
             // Lowers the low byte of the count, so the last record, 8 bytes long, stays unread.
             // That byte must not be 0, or it would wrap to 255 and raise the count.
             bytes[0] -= 1;  // one record fewer than the file holds
             o.Table("UpgradePrice", bytes);
         },
         "UpgradePriceTable: 8 bytes after the last of"},
        {"car",
         [](const Overlay& o) {
             Bytes bytes = ShippedTable("AiCar");
             // Bytes 0 to 3 are the count and 4 to 7 the Id, so byte 8 is the low byte of CarId: 1
             // ^ 0x40 = 65, the id the message names.
             bytes[8] ^= 0x40;  // the first opponent's CarId, after the count and its Id
             o.Table("AiCar", bytes);
         },
         "AiCarTable row 0 (Id 1), field CarId: no CarTable row has id 65"},
        {"wheel",
         [](const Overlay& o) {
             Bytes bytes = ShippedTable("Wheel");
             // The length takes two bytes, low byte first, and the text starts at byte 10. For
             // "Wheel_01" it is 8, so the next line changes byte 17, where '1' (0x31) becomes 'q'
             // (0x71).
             const std::size_t length = bytes[8] | bytes[9] << 8;  // the first EntityName, after count and Id
             bytes[10 + length - 1] ^= 0x40;                       // its last letter: "Wheel_01" -> "Wheel_0q"
             o.Table("Wheel", bytes);
         },
         "WheelTable row 0 (Id 1), field EntityName: no entity template \"Wheel/Wheel_0q\""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Overlay overlay(std::string("table-") + c.name);
        c.damage(overlay);
        const auto run = overlay.Run("--frames 600");
        EXPECT_NE(run.exitCode, 0) << run.output;
        EXPECT_THAT(run.output, HasSubstr(c.line));
        // A non-zero exit alone could also come from a failure during play; the absence of this
        // text shows that the level was not reached.
        EXPECT_THAT(run.output, Not(HasSubstr("level 1 loaded")));
    }
}

TEST(DamagedContentTest, DegenerateCourseGeometryStopsTheRaceLoadNamingFileAndObject) {
    // Unlike the table cases, damage only edits the parsed template in place; the loop below
    // writes it to the overlay.
    struct Case {
        const char* name;
        const char* path;
        std::function<void(nlohmann::json&)> damage;
        const char* line;
    };
    // Index 1 of position and scale is y. The first case sets it to 2147483648, one above the
    // largest signed 32-bit integer, and the second flattens the finish area to no height.
    const std::vector<Case> cases = {
        {"exit", "Road/Start/1.prefab",
         [](nlohmann::json& t) { Child(t, "Exit")["transform"]["position"][1] = 2147483648.0; },
         "Assets/Game/Entity/Road/Start/1.prefab: Road_Start_1/Exit.transform.position: y is 2147483648"},
        {"finish-line", "Road/Finish/91.prefab",
         [](nlohmann::json& t) { Child(t, "FinishLineArea")["transform"]["scale"][1] = 0; },
         "Assets/Game/Entity/Road/Finish/91.prefab: Road_Finish_91/FinishLineArea.transform.scale: y is 0"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Overlay overlay(std::string("course-") + c.name);
        // The edit is made on a parsed copy, so the shipped template stays as it was for other
        // tests.
        nlohmann::json content = ShippedTemplate(c.path);
        c.damage(content);
        overlay.Template(c.path, content);
        // A bound on frames keeps a game that would race for ever from hanging the test.
        const auto run = overlay.Run("--levels 1 --frames 30000");
        EXPECT_NE(run.exitCode, 0) << run.output;
        EXPECT_THAT(run.output, HasSubstr(c.line));
        EXPECT_THAT(run.output, Not(HasSubstr("race level=1")));
    }
}

}  // namespace
