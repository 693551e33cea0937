#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "platform/engine/math/Color.h"

namespace platform {

// One stretch of text with the same style.
struct TextRun {
    std::string text;
    bool hasColor = false;
    Color color;
    int size = 0;  // 0: the text's own font size
    bool bold = false;
    bool italic = false;
};

// The rich-text markup of UI texts: <color=#rrggbb> (or #rrggbbaa), <size=n>, <b>, <i> and their closing tags.
// Tags nest; a tag that is malformed or closes nothing open is shown as written.
class RichText {
public:
    static std::vector<TextRun> Parse(std::string_view markup);
    // The text without its tags.
    static std::string Strip(std::string_view markup);
};

}  // namespace platform
