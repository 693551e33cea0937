// The save loader: the input is the save's JSON text; it is scrambled as the game writes it, then decoded,
// parsed into a progress record and mended against the shipped tables and settings, as a launch does. A record
// that loads must stay as it is when mended again, and what the game then writes must load back the same.

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <exception>
#include <filesystem>
#include <optional>
#include <vector>

#include "game/data/SaveFile.h"
#include "game/data/SaveRules.h"
#include "game/data/settings/SettingUtility.h"
#include "game/data/tables/TableLoader.h"
#include "game/startup/BuildPaths.h"
#include "game/startup/GameTypes.h"
#include "platform/assets/AssetStore.h"

namespace {

const std::vector<std::uint8_t> kKey = {'f', 'u', 'z', 'z', 'k', 'e', 'y'};
std::optional<game::SaveFile> file;
std::optional<game::SaveRules> rules;

[[noreturn]] void Fail(const char* what) {
    std::fprintf(stderr, "save_fuzz: %s\n", what);
    std::abort();
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    game::RegisterGameTypes();
    platform::AssetStore::UseDefaultRoots(std::nullopt, game::SourceAssetsDir(), game::GeneratedAssetsDir());
    game::Table::TableLoader::LoadAllFromDirectory(game::GeneratedAssetsDir());
    game::Utility::SettingUtility::LoadAllFromAssetStore();
    rules = game::SaveRules::FromTables();
    file.emplace(std::filesystem::temp_directory_path() / "rollout-save-fuzz", kKey);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    std::vector<std::uint8_t> bytes(data, data + size);
    game::SaveFile::Scramble(bytes, kKey);
    game::PersistenceData record;
    try {
        record = file->Decode(std::move(bytes));
    } catch (const std::exception&) {
        return 0;  // moved aside by the game; a fresh record starts
    }
    rules->Mend(record);
    if (!rules->Mend(record).empty()) Fail("a mended record needs mending again");
    const auto written = file->Encode(record);
    try {
        if (file->Encode(file->Decode(written)) != written) Fail("a written save loads back different");
    } catch (const std::exception& e) {
        std::fprintf(stderr, "save_fuzz: %s\n", e.what());
        Fail("the game cannot read back a save it wrote");
    }
    return 0;
}
