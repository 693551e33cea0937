/*
 * Splits marked-up text into runs of one style each, in a single pass. Parse keeps a stack of open
 * tags and works out the style afresh from the whole stack at every accepted tag, so closing one
 * brings back whatever the others ask for. ReadTag decides what is a tag, and what it rejects is
 * copied as text. Strip joins the runs of Parse, so both agree on what counts as markup.
 */
#include "platform/ui/graphics/RichText.h"

#include <charconv>
#include <optional>

namespace platform {

namespace {

enum class TagKind { Color, Size, Bold, Italic };

// One open tag on the stack; color matters only for the Color kind and size only for Size.
struct Style {
    TagKind kind;
    Color color;
    int size = 0;
};

std::optional<int> HexDigit(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return std::nullopt;
}

std::optional<Color> ParseHexColor(std::string_view v) {
    // Quotes are optional, but must be the same character at both ends.
    if (v.size() >= 2 && (v.front() == '"' || v.front() == '\'') && v.back() == v.front())
        v = v.substr(1, v.size() - 2);
    if (v.empty() || v[0] != '#' || (v.size() != 7 && v.size() != 9)) return std::nullopt;
    float channels[4] = {1, 1, 1, 1};
    // Six digits fill three channels and leave alpha at 1; eight set it too. "#ff8000" gives 1,
    // about 0.502 and 0.
    for (std::size_t i = 0; i < (v.size() - 1) / 2; ++i) {
        auto hi = HexDigit(v[1 + 2 * i]), lo = HexDigit(v[2 + 2 * i]);
        if (!hi || !lo) return std::nullopt;
        channels[i] = float(*hi * 16 + *lo) / 255.0f;
    }
    return Color(channels[0], channels[1], channels[2], channels[3]);
}

// Reads the tag starting at markup[0] == '<'; returns its length, or 0 when it is not a tag we know.
std::size_t ReadTag(std::string_view markup, bool& closing, Style& style) {
    const std::size_t end = markup.find('>');
    if (end == std::string_view::npos) return 0;
    std::string_view body = markup.substr(1, end - 1);
    closing = !body.empty() && body[0] == '/';
    if (closing) body.remove_prefix(1);
    if (body == "b") {
        style.kind = TagKind::Bold;
    } else if (body == "i") {
        style.kind = TagKind::Italic;
    } else if (closing && body == "color") {
        style.kind = TagKind::Color;
    } else if (closing && body == "size") {
        style.kind = TagKind::Size;
    } else if (!closing && body.starts_with("color=")) {
        auto c = ParseHexColor(body.substr(6));
        if (!c) return 0;
        style.kind = TagKind::Color;
        style.color = *c;
    } else if (!closing && body.starts_with("size=")) {
        std::string_view v = body.substr(5);
        int n = 0;
        auto [ptr, ec] = std::from_chars(v.data(), v.data() + v.size(), n);
        // The whole value must be a positive number that fits an int, so "12px", "0" and "-3" are
        // refused. Zero could not be used anyway, as it stands for the text's own size in a run.
        if (ec != std::errc() || ptr != v.data() + v.size() || n <= 0) return 0;
        style.kind = TagKind::Size;
        style.size = n;
    } else {
        return 0;
    }
    return end + 1;
}

}  // namespace

std::vector<TextRun> RichText::Parse(std::string_view markup) {
    std::vector<TextRun> runs;
    std::vector<Style> open;
    TextRun current;
    auto styleOf = [&] {
        TextRun r;
        // Goes from the outermost tag to the innermost, so the inner colour or size overwrites the
        // outer one.
        for (const Style& s : open) {
            switch (s.kind) {
                case TagKind::Color:
                    r.hasColor = true;
                    r.color = s.color;
                    break;
                case TagKind::Size:
                    r.size = s.size;
                    break;
                case TagKind::Bold:
                    r.bold = true;
                    break;
                case TagKind::Italic:
                    r.italic = true;
                    break;
            }
        }
        return r;
    };
    auto flush = [&] {
        // Tags with no text between them produce no empty run: "<b><i>x" yields one run.
        if (!current.text.empty()) runs.push_back(current);
        current = styleOf();
    };
    current = styleOf();
    for (std::size_t i = 0; i < markup.size();) {
        if (markup[i] == '<') {
            bool closing = false;
            Style style{TagKind::Bold, Color(), 0};
            if (std::size_t len = ReadTag(markup.substr(i), closing, style)) {
                if (!closing) {
                    // The pending text must be stored before the stack changes, as it belongs to
                    // the old style. The style is then computed again, because flush used the
                    // stack without the new tag.
                    flush();
                    open.push_back(style);
                    current = styleOf();
                    i += len;
                    continue;
                }
                // A closing tag closes the innermost open tag of its kind; otherwise it is plain text.
                bool closed = false;
                // The match need not be the last tag opened: "<b>a<i>b</b>c" gives a bold a, a
                // bold italic b and an italic c.
                for (std::size_t k = open.size(); k-- > 0 && !closed;) {
                    if (open[k].kind != style.kind) continue;
                    flush();
                    open.erase(open.begin() + std::ptrdiff_t(k));
                    current = styleOf();
                    closed = true;
                }
                if (closed) {
                    i += len;
                    continue;
                }
            }
        }
        // Only the "<" of a rejected tag is copied here and scanning goes on right after it, so in
        // "<<b>x" the first "<" is text and the x is still bold.
        current.text.push_back(markup[i]);
        ++i;
    }
    if (!current.text.empty()) runs.push_back(current);
    return runs;
}

std::string RichText::Strip(std::string_view markup) {
    std::string plain;
    for (const TextRun& r : Parse(markup))
        plain += r.text;
    return plain;
}

}  // namespace platform
