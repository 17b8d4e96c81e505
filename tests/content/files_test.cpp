/*
 * Walks the asset folder and checks that the pictures, sounds, models, materials and controllers
 * found there can be loaded. There is no fixed list of names, so a new file with one of these
 * extensions is covered as soon as it is in the folder.
 */
#include <algorithm>

#include "platform/assets.h"
#include "platform/engine/asset_files.h"
#include "platform/engine/sound_file.h"
#include "support/fixtures.h"

using namespace platform;

namespace {

using ShippedFiles = PlatformTest;

// Returns names in the form the loaders take, relative to the asset folder and without the
// extension: Scenes/game.scene.json becomes Scenes/game for .scene.json. Finding nothing is a
// failure, since the loops of the tests would otherwise pass without checking anything.
std::vector<std::string> resourcesEndingIn(std::string_view extension) {
    std::vector<std::string> paths;
    for (const auto& entry : std::filesystem::recursive_directory_iterator(engine::assetFolder())) {
        const std::string path = entry.path().lexically_relative(engine::assetFolder());
        if (path.ends_with(extension)) paths.push_back(path.substr(0, path.size() - extension.size()));
    }
    EXPECT_FALSE(paths.empty()) << extension;
    return paths;
}

}  // namespace

TEST_F(ShippedFiles, EveryPictureDecodes) {
    for (const std::string& path : resourcesEndingIn(".png"))
        EXPECT_TRUE(Texture::decode(engine::readFile(engine::assetFile(path, ".png")))) << path;
}

TEST_F(ShippedFiles, EverySoundDecodesAudibleAndUnclipped) {
    for (const std::string& path : resourcesEndingIn(".ogg")) {
        // A span of 2000 or less between the lowest and highest sample counts as too quiet. A
        // sample at either limit of the 16-bit range counts as clipped.
        const auto [lowest, highest] = std::ranges::minmax(loadAudioClip(path).file()->decode());
        EXPECT_GT(highest - lowest, 2000) << path;
        EXPECT_TRUE(lowest > INT16_MIN && highest < INT16_MAX) << path;
    }
}

TEST_F(ShippedFiles, EveryModelMaterialAndControllerLoads) {
    game.launch();
    for (const char* extension : {".glb", ".object.json"})
        for (const std::string& path : resourcesEndingIn(extension))
            EXPECT_NO_THROW(loadTemplate(path)) << path;
    for (const std::string& path : resourcesEndingIn(".material.json"))
        EXPECT_NO_THROW(loadMaterial(path)) << path;
    for (const std::string& path : resourcesEndingIn(".controller.json"))
        EXPECT_NO_THROW(loadController(path)) << path;
}
