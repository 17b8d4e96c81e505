/*
 * Turns resource paths into textures, sounds, materials, texts and fonts. The load functions for
 * textures, sounds and materials keep what they read in a cache for the rest of the run, while the
 * find functions first check that the file exists, and otherwise note the path as missing and
 * return an empty asset.
 */
#include "platform/assets.h"

#include <algorithm>
#include <fstream>

#include "platform/engine/image.h"
#include "platform/engine/json_asset.h"
#include "platform/engine/loop.h"
#include "platform/engine/sound_file.h"

namespace platform {
namespace engine {
namespace {

std::vector<std::string> missing;

Material readMaterial(const Json& record) {
    // Keys absent from the record leave the material's defaults, and a null texture counts as
    // none.
    Material material;
    if (record.contains("texture") && !record["texture"].is_null())
        material.texture = loadTexture(record["texture"].get<std::string>());
    material.blend = choose<Blend>(record.value("blend", "opaque"), {{"opaque", Blend::Opaque},
                                                                     {"cutout", Blend::Cutout},
                                                                     {"alpha", Blend::Alpha},
                                                                     {"additive", Blend::Additive}});
    readKey(record, "color", material.color);
    readKey(record, "lit", material.lit);
    readKey(record, "doubleSided", material.doubleSided);
    readKey(record, "haze", material.haze);
    readKey(record, "scroll", material.scroll);
    return material;
}

}  // namespace

std::filesystem::path assetFile(std::string_view path, std::string_view extension) {
    // Plain joining of text: "ui/button" with ".png" ends in "/ui/button.png". A dot within the
    // path survives, since the extension is added and not replaced.
    return assetFolder().string().append("/").append(path).append(extension);
}

bool hasAsset(std::string_view path, std::string_view extension) {
    // With an error code, a path that cannot be examined gives false instead of an exception.
    std::error_code unreadable;
    return std::filesystem::is_regular_file(assetFile(path, extension), unreadable);
}

std::string readFile(const std::filesystem::path& file) {
    std::error_code error;
    const auto size = std::filesystem::file_size(file, error);
    std::string bytes(error ? 0 : size, '\0');
    // A file that yields fewer bytes than its size fails too, whereas an empty file gives an empty
    // string.
    if (error || !std::ifstream(file, std::ios::binary).read(bytes.data(), std::ssize(bytes)))
        throw FatalError(file.string() + " is missing or cannot be read");
    return bytes;
}

void noteMissingAsset(std::string_view path) {
    // A path is listed once, however often it is asked for.
    if (std::ranges::count(missing, path) == 0) missing.emplace_back(path);
}

const std::vector<std::string>& missingAssets() {
    return missing;
}

}  // namespace engine

using namespace engine;

Texture loadTexture(std::string_view path) {
    static AssetCache<Texture> cache;
    // The reader runs only for a path not yet in the cache. If it throws, nothing is stored, and
    // the next call tries again.
    return cache.get(path, [&] { return Texture(std::make_shared<Image>(assetFile(path, ".png"))); });
}

Texture findTexture(std::string_view path) {
    if (hasAsset(path, ".png")) return loadTexture(path);
    noteMissingAsset(path);
    return {};
}

AudioClip loadAudioClip(std::string_view path) {
    static AssetCache<AudioClip> cache;
    return cache.get(path, [&] { return AudioClip(std::make_shared<SoundFile>(std::string(path))); });
}

AudioClip findAudioClip(std::string_view path) {
    if (hasAsset(path, ".ogg")) return loadAudioClip(path);
    noteMissingAsset(path);
    return {};
}

Material loadMaterial(std::string_view path) {
    static AssetCache<Material> cache;
    return cache.get(path, [&] { return readJsonAsset(path, ".material.json", readMaterial); });
}

std::string loadText(std::string_view path) {
    // An .xml file wins over a .txt file of the same name. Texts are not cached, so each call
    // reads the file again.
    return readFile(assetFile(path, hasAsset(path, ".xml") ? ".xml" : ".txt"));
}

void reportMissing(std::string_view what) {
    engine::noteMissingAsset(what);
}

Font loadFont(std::string_view path) {
    // Keeps just the path; no file is opened or checked here.
    return {std::string(path)};
}

}  // namespace platform
