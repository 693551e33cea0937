#pragma once

#include <cstdint>
#include <filesystem>
#include <span>
#include <string>
#include <vector>

#include "game/data/PersistenceData.h"

namespace game {

// The progress record's file "save.dat" in a data directory: indented UTF-8 JSON, scrambled byte by byte with a
// per-device key (plain text when `scramble` is false, as inside the editor).
//
// Writing is atomic: the new content goes to "save.dat.tmp" in the same directory, is flushed to the disk and then
// renamed over "save.dat", so a crash at any point leaves the old file or the new one. A file that exists but does
// not load is kept as "save.dat.bad" (replacing an older one) before a fresh record is used, so a damaged save is
// never destroyed silently.
class SaveFile {
public:
    // Where a file was put aside, or why it could not be.
    struct Kept {
        std::filesystem::path path;  // empty when it could not be kept
        std::string error;
        explicit operator bool() const { return !path.empty(); }
    };

    enum class LoadStatus { Missing, Loaded, Unreadable };
    struct LoadResult {
        PersistenceData data;
        LoadStatus status = LoadStatus::Missing;
        std::string error;  // why an unreadable file did not load
        Kept kept;          // where an unreadable file went
    };

    SaveFile(std::filesystem::path directory, std::vector<std::uint8_t> key, bool scramble = true);

    const std::filesystem::path& Path() const { return path; }
    std::filesystem::path BadPath() const { return path.string() + ".bad"; }

    // The record in the file; a fresh record when there is none or it does not load (then kept aside).
    LoadResult Load() const;
    // Puts the save aside as save.dat.bad, or as save.dat.bad.1 to .9 where the names before are taken by
    // something that is no file (a directory): moved, or copied when the save stays in use.
    Kept KeepAside(bool copy) const;
    // Replaces the file with the record; throws std::system_error when the file cannot be written (the old file
    // stays as it was).
    void Save(const PersistenceData& data) const;

    // The file's bytes for a record, and the record of a file's bytes (throws when they do not describe one).
    std::vector<std::uint8_t> Encode(const PersistenceData& data) const;
    // Encode into a buffer that keeps its room between calls.
    void EncodeInto(const PersistenceData& data, std::vector<std::uint8_t>& bytes) const;
    PersistenceData Decode(std::vector<std::uint8_t> bytes) const;

    // byte i XOR key[i mod key length]; its own inverse.
    static void Scramble(std::span<std::uint8_t> bytes, std::span<const std::uint8_t> key);

private:
    std::filesystem::path directory;
    std::filesystem::path path;
    std::filesystem::path tempPath;
    std::vector<std::uint8_t> key;
    bool scramble;
    // Saves run during races every minute: the bytes reuse one buffer.
    mutable std::vector<std::uint8_t> saveBytes;
};

}  // namespace game
