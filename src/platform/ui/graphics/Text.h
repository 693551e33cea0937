#pragma once

#include <string>
#include <vector>

#include "platform/ui/graphics/Graphic.h"
#include "platform/ui/graphics/RichText.h"

namespace platform {

// A text label. With rich text on, its string may carry the markup of RichText; PlainText() is what a player
// reads.
class Text : public Graphic {
public:
    enum class Alignment {
        UpperLeft = 0,
        UpperCenter = 1,
        UpperRight = 2,
        MiddleLeft = 3,
        MiddleCenter = 4,
        MiddleRight = 5,
        LowerLeft = 6,
        LowerCenter = 7,
        LowerRight = 8
    };

    static void Describe(FieldSet<Text>& f);

    const std::string& GetText() const { return text; }
    void SetText(std::string value) { text = std::move(value); }
    int FontSize() const { return fontSize; }
    void SetFontSize(int size) { fontSize = size; }
    bool RichTextEnabled() const { return richText; }
    void SetRichTextEnabled(bool v) { richText = v; }
    Alignment GetAlignment() const { return alignment; }
    void SetAlignment(Alignment a) { alignment = a; }
    const std::string& Font() const { return font; }

    std::string PlainText() const { return richText ? RichText::Strip(text) : text; }
    std::vector<TextRun> Runs() const;

private:
    std::string text;
    int fontSize = 14;
    bool richText = true;
    Alignment alignment = Alignment::UpperLeft;
    std::string font;
};

}  // namespace platform
