#pragma once

#include <array>
#include <cstdint>
#include <filesystem>
#include <span>
#include <string_view>

namespace game::Table {

// The ten configuration tables in the order start-up reads them, each with its asset key
// ("Table/" + key + ".bytes") and parser.
class TableLoader {
public:
    struct Entry {
        std::string_view key;
        void (*parse)(std::span<const std::uint8_t>);
    };

    static const std::array<Entry, 10>& LoadOrder();

    // The asset path of a table, relative to an asset root.
    static std::string AssetPath(std::string_view key);

    // Reads and parses every table from `<root>/Table/<key>.bytes`, in load order (tests and tools; the game
    // loads them through the asset store).
    static void LoadAllFromDirectory(const std::filesystem::path& root);
};

}  // namespace game::Table
