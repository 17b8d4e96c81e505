#pragma once

#include <string>
#include <string_view>
#include <unordered_map>

#include "core/types.h"

/// The interface's pictures by key: a resource path, or a friend's id for a downloaded picture.
/// Rectangles are pixels, angles degrees clockwise, and pivots fractions of the rectangle's size.
/// An absent key or a missing picture draws nothing.
class ZUQ_Textures {
public:
    /// Loads the picture at that resource path, once; a missing one is remembered as empty.
    void LoadTexture(const std::string& key);
    void forceLoadTexture(const std::string& key);
    /// Decodes an image file's bytes, unless the key is taken.
    void LoadTextureByData(std::string_view datas, const std::string& Key);
    void forceLoadTextureByData(std::string_view datas, const std::string& Key);

    Texture GetTexture(const std::string& key) const;
    /// A new, uncached left-to-right mirror image; empty for an empty picture.
    Texture Get_MirroredTexture(const Texture& original) const;

    void DrawTexture(const std::string& texKey, float x, float y, float width, float height) const;
    void DrawTexture(const std::string& texKey, Rect ImgRect, bool isSameRatio = false) const;
    void DrawTexture(const std::string& texKey, Rect ImgRect, float angle, Vec2 pivot) const;
    /// ImgRect's position is the picture's centre. A turned picture gets the same-ratio height.
    void DrawTextureFromCenter(const std::string& texKey, Rect ImgRect, float angle, Vec2 pivot) const;
    void DrawTexture_SameRatio(const std::string& texKey, float x, float y, float width, float height) const;
    /// CropRect is in texture coordinates, from the picture's bottom left.
    void DrawTexture_coords(const std::string& texkey, Rect ImgRect, Rect CropRect) const;
    void Draw_MirroredTexture(const std::string& texKey, Rect ImgDrawRect, Rect whatToMirrorRect,
                              bool isCenterPoint) const;
    void drawBorder(Rect rectDimension, float borderWidth, const Texture& pTex) const;

    std::unordered_map<std::string, Texture> ImageDict;
};
