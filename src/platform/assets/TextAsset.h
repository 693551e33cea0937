/*
 * Keeps a file's bytes as given and lends them out as raw bytes or as characters, without copying.
 */
#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "platform/assets/Asset.h"

namespace platform {

// A raw file (".bytes"): the configuration tables.
class TextAsset final : public Asset {
public:
    TextAsset() = default;
    explicit TextAsset(std::vector<std::uint8_t> data) : content(std::move(data)) {}
    std::span<const std::uint8_t> Bytes() const { return content; }
    // Not null-terminated; the view is valid only while this asset lives.
    std::string_view Text() const { return {reinterpret_cast<const char*>(content.data()), content.size()}; }

private:
    std::vector<std::uint8_t> content;
};

}  // namespace platform
