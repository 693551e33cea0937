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
    // Wrap (0) breaks lines at the rectangle's width; Overflow (1) lets them run on.
    enum class HorizontalWrapMode { Wrap = 0, Overflow = 1 };
    // Truncate (0) drops lines below the rectangle; Overflow (1) draws them.
    enum class VerticalWrapMode { Truncate = 0, Overflow = 1 };
    HorizontalWrapMode HorizontalOverflow() const { return horizontalOverflow; }
    void SetHorizontalOverflow(HorizontalWrapMode m) { horizontalOverflow = m; }
    VerticalWrapMode VerticalOverflow() const { return verticalOverflow; }
    void SetVerticalOverflow(VerticalWrapMode m) { verticalOverflow = m; }
    // Best fit: the largest size from the minimum to the maximum at which the text fits its rectangle.
    bool ResizeTextForBestFit() const { return resizeTextForBestFit; }
    void SetResizeTextForBestFit(bool v) { resizeTextForBestFit = v; }
    int ResizeTextMinSize() const { return resizeTextMinSize; }
    int ResizeTextMaxSize() const { return resizeTextMaxSize; }
    void SetResizeTextRange(int minSize, int maxSize) {
        resizeTextMinSize = minSize;
        resizeTextMaxSize = maxSize;
    }
    float LineSpacing() const { return lineSpacing; }

    std::string PlainText() const { return richText ? RichText::Strip(text) : text; }
    std::vector<TextRun> Runs() const;

private:
    std::string text;
    int fontSize = 14;
    bool richText = true;
    Alignment alignment = Alignment::UpperLeft;
    std::string font;
    HorizontalWrapMode horizontalOverflow = HorizontalWrapMode::Wrap;
    VerticalWrapMode verticalOverflow = VerticalWrapMode::Truncate;
    bool resizeTextForBestFit = false;
    int resizeTextMinSize = 10;
    int resizeTextMaxSize = 40;
    float lineSpacing = 1.0f;
};

}  // namespace platform
