/*
 * Turns tagged text into measured or drawn lines. The text is decoded into letters, each with an
 * advance in ems and perhaps a colour from a tag; the letters are cut into lines, and the lines
 * are drawn glyph by glyph or just measured. Widths stay in ems until the font size is applied at
 * the end, so a pixel width is divided by the size before breaking. A line is a span into the
 * letter vector, which therefore has to outlive it.
 */
#include <algorithm>
#include <charconv>
#include <cmath>

#include "platform/engine/gui_pass.h"
#include "platform/engine/line_breaks.h"
#include "platform/engine/typeface.h"
#include "platform/text.h"

namespace platform::gui {
namespace {

constexpr int kDefaultFontSize = 13;
// In ems. Capitals are centred on their line.
constexpr float kLineHeight = 1.16f;
constexpr float kCapitalHeight = 0.72f;

struct Letter {
    char32_t character;
    float advance;  ///< ems
    // Empty outside a colour tag; the style's colour then applies.
    std::optional<Color> color;
};

struct Line {
    std::span<const Letter> letters;
    float width;  ///< ems
};

std::optional<Color> colorNamed(std::string_view name) {
    const std::pair<std::string_view, Color> kNamed[] = {
        {"white", colors::kWhite},   {"black", colors::kBlack}, {"grey", colors::kGray},
        {"red", colors::kRed},       {"green", colors::kGreen}, {"blue", colors::kBlue},
        {"yellow", colors::kYellow}, {"orange", {1, 0.65f, 0}},
    };
    for (const auto& [known, color] : kNamed)
        if (known == name) return color;
    if (!name.starts_with('#') || (name.size() != 7 && name.size() != 9)) return std::nullopt;
    std::uint32_t bits = 0;
    std::from_chars(name.data() + 1, name.data() + name.size(), bits, 16);
    // Six digits carry no alpha, so an opaque one is appended: "#FF8000" reads as FF8000 and
    // becomes FF8000FF, that is 255, 128, 0, 255.
    if (name.size() == 7) bits = bits << 8 | 0xFF;
    return Color::fromBytes(bits >> 24, bits >> 16 & 0xFF, bits >> 8 & 0xFF, bits & 0xFF);
}

/// Acts on the tag that `text` starts with, and gives its length; 0 if it starts with none.
std::size_t takeTag(std::u32string_view text, std::optional<Color>& color) {
    const std::size_t end = text.starts_with(U'<') ? text.find(U'>') : text.npos;
    // A '<' that is never closed is plain text.
    if (end == text.npos) return 0;
    const std::string tag = encodeUtf8(text.substr(1, end - 1));
    // Colours do not nest: a second one replaces the first, and the closing tag goes back to the
    // style's colour. An unknown name also yields the style's colour, yet its tag is still
    // swallowed.
    if (tag.starts_with("color="))
        color = colorNamed(std::string_view(tag).substr(6));
    else if (tag == "/color")
        color.reset();
    else if (tag != "b" && tag != "/b")  // the face is bold already
        return 0;
    return end + 1;
}

std::vector<Letter> readLetters(std::string_view text) {
    const std::u32string characters = decodeUtf8(text);
    std::vector<Letter> letters;
    std::optional<Color> color;
    for (std::u32string_view rest = characters; !rest.empty();) {
        const std::size_t tagLength = takeTag(rest, color);
        const char32_t character = rest.front() == U'\t' ? U' ' : rest.front();
        // Control characters such as the newline stay in the list, because line breaking looks for
        // them, but they have no width and no glyph is looked up.
        if (tagLength == 0)
            letters.push_back({character, character < U' ' ? 0 : engine::glyphAdvance(character), color});
        // At least one character goes each time, or text without a tag would loop for ever.
        rest.remove_prefix(std::max<std::size_t>(tagLength, 1));
    }
    return letters;
}

/// How many of the letters go on the next line.
std::size_t lineLength(std::span<const Letter> letters, float maxWidth) {
    float width = 0;
    std::size_t lastBreak = 0;
    for (std::size_t i = 0; i < letters.size(); ++i) {
        // The newline counts as part of the line it ends, so the next line starts after it.
        if (letters[i].character == U'\n') return i + 1;
        if (i > 0 && engine::canBreakBetween(letters[i - 1].character, letters[i].character)) lastBreak = i;
        width += letters[i].advance;
        // A blank may overhang the edge, since it is trimmed later. With letters 1 em wide and a
        // limit of 4, "ab cd" overflows at 'd' and goes back to the break at 3, giving "ab ". A
        // word with no break is cut where it overflows, and i > 0 keeps at least one letter on the
        // line so that the caller gets ahead.
        if (width > maxWidth && i > 0 && letters[i].character != U' ') return lastBreak > 0 ? lastBreak : i;
    }
    return letters.size();
}

std::vector<Line> breakLines(std::span<const Letter> letters, float maxWidth) {
    std::vector<Line> lines;
    // The body runs once even for no letters, so there is at least one line, which measure relies
    // on when it takes the maximum.
    do {
        Line line{letters.first(lineLength(letters, maxWidth)), 0};
        // This has to come before the trimming below, which shortens the span whose size is used
        // here.
        letters = letters.subspan(line.letters.size());
        // Only a line with more text after it loses its trailing blanks and newline; the last one
        // keeps them, and blanks there count towards its width.
        while (!letters.empty() && !line.letters.empty() && line.letters.back().character <= U' ')
            line.letters = line.letters.first(line.letters.size() - 1);
        for (const Letter& letter : line.letters) line.width += letter.advance;
        lines.push_back(line);
    } while (!letters.empty());
    return lines;
}

int sizeOf(const TextStyle& style) {
    return style.fontSize > 0 ? style.fontSize : kDefaultFontSize;
}

void drawLine(const Line& line, Vec2 pen, const TextStyle& style) {
    for (const Letter& letter : line.letters) {
        if (letter.character > U' ') {
            auto [rect, part] = engine::glyphPicture(letter.character, sizeOf(style));
            // Only the glyph's place is rounded to whole pixels, not the pen, so rounding errors
            // do not add up along the line.
            rect.x += std::round(pen.x);
            rect.y += std::round(pen.y);
            // A tag's alpha is multiplied by the style's, so fading a label fades its tagged words
            // too.
            const Color color =
                letter.color ? letter.color->withAlpha(letter.color->a * style.color.a) : style.color;
            engine::drawImage(rect, engine::glyphAtlas(), part, color);
        }
        pen.x += letter.advance * sizeOf(style);
    }
}

}  // namespace

void label(Rect rect, std::string_view text, const TextStyle& style) {
    if (!engine::activeCanvas() || text.empty()) return;
    const float em = static_cast<float>(sizeOf(style));
    const std::vector<Letter> letters = readLetters(text);
    const std::vector<Line> lines = breakLines(letters, style.wordWrap ? rect.width / em : INFINITY);

    // The nine anchors run row by row, so 5 gives column 2 and row 1, hence (1, 0.5): right edge,
    // middle height.
    const Vec2 anchor = Vec2(static_cast<int>(style.anchor) % 3, static_cast<int>(style.anchor) / 3) / 2.0f;
    const float top = rect.y + (rect.height - lines.size() * kLineHeight * em) * anchor.y;
    // The baseline lies (1.16 + 0.72) / 2 = 0.94 em below the line's top, which leaves 0.22 em
    // both above and below the capitals.
    float baseline = top + (kLineHeight + kCapitalHeight) / 2 * em;
    for (const Line& line : lines) {
        drawLine(line, {rect.x + (rect.width - line.width * em) * anchor.x, baseline}, style);
        baseline += kLineHeight * em;
    }
}

// Breaks at newlines alone, whatever the style says about wrapping. Empty text still measures one
// line high.
Vec2 measure(std::string_view text, const TextStyle& style) {
    const std::vector<Letter> letters = readLetters(text);
    const std::vector<Line> lines = breakLines(letters, INFINITY);
    return Vec2(std::ranges::max(lines, {}, &Line::width).width, lines.size() * kLineHeight) *
           static_cast<float>(sizeOf(style));
}

// Wraps at the given width even if the style has wrapping off.
float measureHeight(std::string_view text, const TextStyle& style, float width) {
    return breakLines(readLetters(text), width / sizeOf(style)).size() * kLineHeight * sizeOf(style);
}

std::vector<float> measureLines(std::string_view text, const TextStyle& style, float width) {
    const std::vector<Letter> letters = readLetters(text);
    std::vector<float> widths;
    for (const Line& line : breakLines(letters, width / sizeOf(style)))
        widths.push_back(line.width * sizeOf(style));
    return widths;
}

}  // namespace platform::gui
