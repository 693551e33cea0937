#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "game/data/PersistenceData.h"
#include "support/GameSession.h"
#include "support/RunGame.h"

namespace fs = std::filesystem;

namespace {

struct BrokenTemplate {
    const char* name;
    const char* storePath;  // under the shadowing asset root's Game/
    const char* content;
    int level;  // name billboards ride on computer cars, which level 1 has none of
    const char* message;
};

const BrokenTemplate kBroken[] = {
    {"WheelNotJson", "Entity/Wheel/Wheel_01.prefab", "{ \"name\": ", 1,
     "cannot show entity Assets/Game/Entity/Wheel/Wheel_01.prefab in group Wheel: malformed JSON"},
    {"WheelWithoutItsLogic", "Entity/Wheel/Wheel_01.prefab", R"({"name": "Wheel_01", "layer": 8})", 1,
     "Assets/Game/Entity/Wheel/Wheel_01.prefab: not a WheelEntity template"},
    {"BillboardNotJson", "Entity/NameBillboard.prefab", "[1, 2", 2,
     "cannot show entity Assets/Game/Entity/NameBillboard.prefab in group Car: malformed JSON"},
};

// The real game, booted on an asset root that shadows one template: the run ends with a line naming the file
// instead of racing on with wheel-less or nameless cars and ending well.
TEST(EntityTemplateFailureTest, ABrokenWheelOrBillboardTemplateEndsTheRunWithALineNamingIt) {
    for (const BrokenTemplate& broken : kBroken) {
        SCOPED_TRACE(broken.name);
        const fs::path dir = test_support::FreshDataDir(std::string("broken-template-") + broken.name);
        const fs::path assets = dir / "assets";
        const fs::path file = assets / "Game" / broken.storePath;
        fs::create_directories(file.parent_path());
        std::ofstream(file) << broken.content;
        const fs::path data = dir / "data";
        fs::create_directories(data);
        if (broken.level != 1) {
            game::PersistenceData save;
            save.level = broken.level;
            test_support::WriteSave(data, save);
        }
        auto r = test_support::RunGame("--headless --frames 1800 --data-dir " + data.string() + " --assets " +
                                       assets.string());
        EXPECT_NE(r.exitCode, 0) << r.output;
        EXPECT_NE(r.output.find(std::string("error: ") + broken.message), std::string::npos) << r.output;
        std::size_t lines = 0;
        for (std::size_t at = r.output.find("error: "); at != std::string::npos; at = r.output.find("error: ", at + 1))
            ++lines;
        EXPECT_EQ(lines, 1u) << "one line, not one per wheel: " << r.output;
        EXPECT_NE(r.output.find("procedure ProcedureRace"), std::string::npos)
            << "it failed where it should: " << r.output;
    }
}

}  // namespace
