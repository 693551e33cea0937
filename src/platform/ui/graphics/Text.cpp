/*
 * Turns a label's string into styled runs, through the markup parser when rich text is on and as
 * one unstyled run otherwise.
 */
#include "platform/ui/graphics/Text.h"

#include "platform/assets/FieldDescription.h"

namespace platform {

std::vector<TextRun> Text::Runs() const {
    if (richText) return RichText::Parse(text);
    // Matches the parser, which also returns no runs for an empty string.
    if (text.empty()) return {};
    // The defaults carry no colour and size 0, so the label's own font size applies.
    TextRun run;
    run.text = text;
    return {run};
}

}  // namespace platform

namespace platform {

void Text::Describe(FieldSet<Text>& f) {
    f.Base<Graphic>()
        .Field("text", &Text::text)
        .Field("fontSize", &Text::fontSize)
        .Field("richText", &Text::richText)
        .Field("alignment", &Text::alignment)
        .Field("font", &Text::font)
        .Field("horizontalOverflow", &Text::horizontalOverflow)
        .Field("verticalOverflow", &Text::verticalOverflow)
        .Field("resizeTextForBestFit", &Text::resizeTextForBestFit)
        .Field("resizeTextMinSize", &Text::resizeTextMinSize)
        .Field("resizeTextMaxSize", &Text::resizeTextMaxSize)
        .Field("lineSpacing", &Text::lineSpacing);
}

}  // namespace platform
