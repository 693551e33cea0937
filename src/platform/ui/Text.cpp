/*
 * Turns the text into runs: parsed when rich, otherwise one run, or none when empty.
 */
#include "platform/ui/Text.h"

namespace platform {

std::vector<TextRun> Text::Runs() const {
    if (richText) return RichText::Parse(text);
    if (text.empty()) return {};
    TextRun run;
    run.text = text;
    return {run};
}

}  // namespace platform
