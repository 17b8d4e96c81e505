/*
 * Keeps pictures in a map by key and draws them through the platform's gui. Loading fills the map
 * from resources or from raw bytes, and the drawing methods look a picture up at each call, so a
 * replaced entry shows at the next draw. The keyed overloads end in gui::drawTexture after
 * adjusting the rectangle, the rotation or the crop.
 */
#include "ui/textures.h"

#include "platform/assets.h"
#include "platform/gui.h"
#include "ui/reference_space.h"

void ZUQ_Textures::LoadTexture(const std::string& key) {
    // An entry that holds an empty picture counts as present, so a failed load is not tried again;
    // forceLoadTexture does retry and replaces the entry.
    if (!ImageDict.contains(key)) forceLoadTexture(key);
}

void ZUQ_Textures::forceLoadTexture(const std::string& key) {
    ImageDict[key] = platform::findTexture(key);
}

void ZUQ_Textures::LoadTextureByData(std::string_view datas, const std::string& Key) {
    if (!ImageDict.contains(Key)) forceLoadTextureByData(datas, Key);
}

void ZUQ_Textures::forceLoadTextureByData(std::string_view datas, const std::string& Key) {
    ImageDict[Key] = Texture::decode(datas);
}

Texture ZUQ_Textures::GetTexture(const std::string& key) const {
    // Uses find because operator[] would insert an empty entry, which would then block LoadTexture
    // for that key.
    const auto found = ImageDict.find(key);
    return found == ImageDict.end() ? Texture{} : found->second;
}

Texture ZUQ_Textures::Get_MirroredTexture(const Texture& original) const {
    return original ? original.mirrored() : Texture{};
}

void ZUQ_Textures::DrawTexture(const std::string& texKey, float x, float y, float width, float height) const {
    DrawTexture(texKey, {x, y, width, height});
}

void ZUQ_Textures::DrawTexture(const std::string& texKey, Rect ImgRect, bool isSameRatio) const {
    gui::drawTexture(isSameRatio ? withSameRatioHeight(ImgRect) : ImgRect, GetTexture(texKey));
}

void ZUQ_Textures::DrawTexture(const std::string& texKey, Rect ImgRect, float angle, Vec2 pivot) const {
    // Lives until the end of the function, so the rotation applies to this picture only.
    const gui::SavedState saved;
    gui::rotateAround(angle, pivotOf(ImgRect, pivot));
    DrawTexture(texKey, ImgRect);
}

void ZUQ_Textures::DrawTextureFromCenter(const std::string& texKey, Rect ImgRect, float angle,
                                         Vec2 pivot) const {
    const gui::SavedState saved;
    if (angle != 0) gui::rotateAround(angle, pivotOf(ImgRect, pivot));
    // The pivot was taken from the unshifted rectangle, so a pivot of {0, 0} turns the picture
    // about its centre. A 40 by 20 picture at {100, 100} is drawn from {80, 90}.
    DrawTexture(texKey, movedBy(ImgRect, -ImgRect.width / 2, -ImgRect.height / 2), angle != 0);
}

void ZUQ_Textures::DrawTexture_SameRatio(const std::string& texKey, float x, float y, float width,
                                         float height) const {
    DrawTexture(texKey, {x, y, width, height}, true);
}

void ZUQ_Textures::DrawTexture_coords(const std::string& texkey, Rect ImgRect, Rect CropRect) const {
    gui::drawTexture(ImgRect, GetTexture(texkey), CropRect);
}

void ZUQ_Textures::Draw_MirroredTexture(const std::string& texKey, Rect ImgDrawRect, Rect whatToMirrorRect,
                                        bool isCenterPoint) const {
    // Here isCenterPoint moves nothing; it selects the same-ratio height.
    DrawTexture_coords(texKey, isCenterPoint ? withSameRatioHeight(ImgDrawRect) : ImgDrawRect,
                       whatToMirrorRect);
}

void ZUQ_Textures::drawBorder(Rect rectDimension, float borderWidth, const Texture& pTex) const {
    // The four strips lie inside the rectangle and overlap at the corners, so a translucent
    // texture is painted twice there.
    const auto [x, y, width, height] = rectDimension;
    gui::drawTexture({x, y, width, borderWidth}, pTex);
    gui::drawTexture({x, y, borderWidth, height}, pTex);
    gui::drawTexture({x + width - borderWidth, y, borderWidth, height}, pTex);
    gui::drawTexture({x, y + height - borderWidth, width, borderWidth}, pTex);
}
