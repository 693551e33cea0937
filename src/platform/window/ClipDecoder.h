#pragma once

#include <filesystem>
#include <string>
#include <vector>

namespace platform {

// Turns a clip's file into what the mixer plays: mono float samples at the device's rate. WAV through SDL,
// MP3 through libmpg123; anything else, or a damaged file, is refused with the reason.
class ClipDecoder {
public:
    // False, with `error` naming the file, when it cannot be decoded; `mono` is then empty.
    static bool Decode(const std::filesystem::path& file, int rate, std::vector<float>& mono, std::string& error);
};

}  // namespace platform
