#pragma once

#include "platform/engine/image.h"
#include "platform/math.h"

namespace platform::engine {

// The game's one typeface with its fallbacks. Throws FatalError if a face cannot be loaded.

bool hasGlyph(char32_t character);
/// In ems.
float glyphAdvance(char32_t character);

struct GlyphPicture {
    Rect rect;  ///< pixels from the pen's place on the baseline, y down
    Rect part;  ///< in the atlas
};
/// Renders the glyph into the atlas if it is not there yet.
GlyphPicture glyphPicture(char32_t character, int fontSize);
Image& glyphAtlas();

}  // namespace platform::engine
