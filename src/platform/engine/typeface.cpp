/*
 * Finds glyphs in a list of font faces, renders them with FreeType on demand and packs them into
 * one shared atlas image. glyphPicture picks a rendering size, gets the cached or freshly drawn
 * picture at that size, and scales its rectangle to the size asked for. The faces are tried in
 * their listed order, with the first as the last resort. When the atlas is full it is wiped and
 * filled anew, so a picture's place in it is good only until then.
 */
#include "platform/engine/typeface.h"

#include <ft2build.h>
#include FT_FREETYPE_H
#include FT_OUTLINE_H

#include <algorithm>
#include <unordered_map>
#include <utility>

#include "platform/engine/gui_pass.h"
#include "platform/engine/json_asset.h"

namespace platform::engine {
namespace {

constexpr int kAtlasSide = 768;
constexpr int kGlyphMargin = 2;

/// Small text is rendered at its exact size. Larger text, which also pulses, is scaled down from the
/// next of a few sizes.
int renderedSize(int fontSize) {
    constexpr int kLargestExact = 32, kLargest = 220;
    int size = std::min(fontSize, kLargestExact);
    while (size < std::min(fontSize, kLargest)) size += size / 6;
    return size;
}

class Typeface {
public:
    struct Glyph {
        FT_Face face;
        FT_UInt index;
        float advance;
    };

    Typeface() {
        FT_Library library = nullptr;
        if (FT_Init_FreeType(&library) != 0) throw FatalError("Cannot start the font library");
        // Handed over at once, so the library is freed if a face below fails to load and the
        // constructor throws.
        library_.reset(library);
        readJsonAsset("Fonts/faces", ".json", [this](const Json& record) {
            for (const std::string file : record.at("faces"))
                if (FT_New_Face(library_.get(), file.c_str(), 0, &faces_.emplace_back()) != 0)
                    throw FatalError("The font " + file + " is missing or cannot be read");
            // glyph() and render() use faces_.front() without asking, so an empty list must stop
            // here.
            if (faces_.empty()) throw std::invalid_argument("it names no face");
        });
    }

    const Glyph& glyph(char32_t character) {
        if (const auto known = glyphs_.find(character); known != glyphs_.end()) return known->second;
        const auto having = std::ranges::find_if(
            faces_, [&](FT_Face face) { return FT_Get_Char_Index(face, character) != 0; });
        // If no face has the character, the first one stands in and its index comes out as 0,
        // which hasGlyph reports as missing.
        const FT_Face face = having != faces_.end() ? *having : faces_.front();
        // The display face dots its zero, which at small sizes reads as an eight.
        const FT_UInt index = FT_Get_Char_Index(face, character == U'0' ? U'O' : character);
        // Without scaling, the advance is in font units. Divided by the units per em it fits every
        // size: 500 of 1000 is 0.5, or 10 pixels at size 20.
        FT_Load_Glyph(face, index, FT_LOAD_NO_SCALE);
        return glyphs_[character] = {face, index,
                                     static_cast<float>(face->glyph->advance.x) / face->units_per_EM};
    }

    const GlyphPicture& picture(char32_t character, int size) {
        // The size takes the low 16 bits, which renderedSize's limit of 225 fits easily.
        const std::uint64_t key = std::uint64_t{character} << 16 | size;
        if (const auto known = pictures_.find(key); known != pictures_.end()) return known->second;
        // Rendered into a local first, because making room may clear pictures_. The glyph
        // reference survives that, since glyphs_ is left alone.
        const GlyphPicture rendered = render(glyph(character), size);
        return pictures_[key] = rendered;
    }

    Image& atlas() {
        if (!atlas_) atlas_ = Image::coverage(kAtlasSide, kAtlasSide);
        return *atlas_;
    }

private:
    GlyphPicture render(const Glyph& glyph, int size);
    glm::ivec2 makeRoom(glm::ivec2 size);

    std::unique_ptr<FT_LibraryRec_, FT_Error (*)(FT_Library)> library_{nullptr, FT_Done_FreeType};
    std::vector<FT_Face> faces_;  // freed with the library
    std::unordered_map<char32_t, Glyph> glyphs_;
    std::unordered_map<std::uint64_t, GlyphPicture> pictures_;
    std::shared_ptr<Image> atlas_;
    glm::ivec2 pen_{kGlyphMargin};
    int shelfHeight_ = 0;
};

GlyphPicture Typeface::render(const Glyph& glyph, int size) {
    FT_Set_Pixel_Sizes(glyph.face, 0, size);
    // Skipping embedded bitmaps makes sure there is an outline to embolden and render.
    if (FT_Load_Glyph(glyph.face, glyph.index, FT_LOAD_NO_HINTING | FT_LOAD_NO_BITMAP) != 0) return {};
    const FT_GlyphSlot slot = glyph.face->glyph;
    // The fallbacks are lighter than the display face.
    if (glyph.face != faces_.front()) FT_Outline_Embolden(&slot->outline, size * 2);
    // Characters without ink, such as a space, get an empty picture and take no room in the atlas.
    if (FT_Render_Glyph(slot, FT_RENDER_MODE_NORMAL) != 0 || slot->bitmap.width == 0) return {};

    const glm::ivec2 ink(slot->bitmap.width, slot->bitmap.rows);
    const glm::ivec2 corner = makeRoom(ink + kGlyphMargin);
    // Copied row by row, because the bitmap's pitch may be wider than its ink.
    for (int y = 0; y < ink.y; ++y)
        std::copy_n(slot->bitmap.buffer + y * slot->bitmap.pitch, ink.x,
                    atlas().editCoverageRow(corner.y + y) + corner.x);
    // One clear pixel all round lets the edges fade.
    const Vec2 from = corner - 1, extent = ink + 2;
    // FreeType measures the top upward from the baseline while this rectangle runs downward, hence
    // the minus sign. The second rectangle is the part of the atlas, in fractions of its side.
    return {{slot->bitmap_left - 1.0f, -slot->bitmap_top - 1.0f, extent.x, extent.y},
            {from.x / kAtlasSide, from.y / kAtlasSide, extent.x / kAtlasSide, extent.y / kAtlasSide}};
}

// Fills the atlas in rows as high as their tallest glyph. With the pen at x = 700, a glyph 80 wide
// would end at 780, past 768, so it starts a new row below.
glm::ivec2 Typeface::makeRoom(glm::ivec2 size) {
    if (pen_.x + size.x > kAtlasSide) pen_ = {kGlyphMargin, pen_.y + std::exchange(shelfHeight_, 0)};
    if (pen_.y + size.y > kAtlasSide) {
        // The flush must come before the wipe, while the atlas still holds the pixels that earlier
        // pictures refer to.
        if (Canvas* canvas = activeCanvas()) canvas->flush();
        for (int y = 0; y < kAtlasSide; ++y) std::fill_n(atlas().editCoverageRow(y), kAtlasSide, 0);
        pictures_.clear();
        pen_ = glm::ivec2(kGlyphMargin);
        shelfHeight_ = 0;
    }
    shelfHeight_ = std::max(shelfHeight_, size.y);
    return std::exchange(pen_, {pen_.x + size.x, pen_.y});
}

// Built at first use. If the constructor throws, the next call tries again.
Typeface& typeface() {
    static Typeface shared;
    return shared;
}

}  // namespace

bool hasGlyph(char32_t character) {
    return typeface().glyph(character).index != 0;
}
float glyphAdvance(char32_t character) {
    return typeface().glyph(character).advance;
}
Image& glyphAtlas() {
    return typeface().atlas();
}

GlyphPicture glyphPicture(char32_t character, int fontSize) {
    const int size = renderedSize(fontSize);
    const float scale = static_cast<float>(fontSize) / size;
    const auto [rect, part] = typeface().picture(character, size);
    return {{rect.x * scale, rect.y * scale, rect.width * scale, rect.height * scale}, part};
}

}  // namespace platform::engine
