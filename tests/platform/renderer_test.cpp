#include <stb/stb_image_write.h>

#include "platform/assets.h"
#include "platform/behaviour.h"
#include "platform/device/offscreen_display.h"
#include "platform/engine/asset_files.h"
#include "platform/engine/frame_costs.h"
#include "platform/engine/image.h"
#include "platform/engine/model.h"
#include "platform/gui.h"
#include "platform/rendering.h"
#include "support/fixtures.h"

using namespace platform;

namespace {

struct Painter : Behaviour {
    void onGui() override { paint(); }
    std::function<void()> paint;
};

using Quad = std::array<Vec3, 4>;

/// A mesh of flat faces, each seen from the side its corners go clockwise round.
SceneObject makeFaces(std::initializer_list<Quad> quads) {
    auto mesh = std::make_shared<engine::Mesh>();
    Vec3 low = quads.begin()->front(), high = low;
    for (const Quad& quad : quads) {
        const auto first = static_cast<engine::Index>(mesh->vertices.size());
        for (Vec3 corner : quad) {
            mesh->vertices.push_back({.position = corner});
            low = glm::min(low, corner);
            high = glm::max(high, corner);
        }
        for (int corner : {0, 1, 2, 0, 2, 3}) mesh->indices.push_back(first + corner);
    }
    mesh->slots = {{0, static_cast<int>(mesh->indices.size())}};
    mesh->bounds = {(low + high) / 2.0f, high - low};
    const SceneObject faces = createObject();
    const Ref<MeshRenderer> renderer = faces.add<MeshRenderer>();
    renderer->mesh = std::move(mesh);
    renderer->materials = {Material{}};
    return faces;
}

struct Renderer : PlatformTest {
    Renderer() : PlatformTest({.width = 120, .height = 160}) {
        const Ref<Camera> camera = createObject().add<Camera>();
        camera->clear = Camera::Clear::Color;
        camera->object().setPosition({0, 2, 0});
        camera->object().setEulerAngles({15, 0, 0});
    }

    std::string picture() {
        const auto file = game.options().dataFolder / "shot.png";
        game.screenshot(file);
        return engine::readFile(file);
    }
};

}  // namespace

// The renderer lets go of what it has not drawn for a while, and a model's mesh lets go of its
// vertices once the renderer has a copy: both have to come back whole.
TEST_F(Renderer, AModelOutOfSightForAWhileComesBackTheSame) {
    const std::string empty = picture();
    const SceneObject car = instantiate(loadTemplate("Objects/Car_Taxi"), {0, 0, 6});
    const std::string first = picture();
    ASSERT_NE(first, empty);
    EXPECT_TRUE(car.getInChildren<MeshRenderer>()->mesh->vertices.empty());

    car.setActive(false);
    game.drawEveryFrame(true);
    game.wait(3);
    EXPECT_EQ(picture(), empty);
    car.setActive(true);
    EXPECT_EQ(picture(), first);
}

// A change of sight lets go of every picture that the new sight does not show: the street's, the
// loaded ones, those made in code and the letters. Each has to come back whole when it is next drawn.
TEST_F(Renderer, EveryPictureComesBackTheSameAfterAChangeOfSight) {
    const SceneObject car = instantiate(loadTemplate("Objects/Car_Taxi"), {0, 0, 6});
    Texture made(4, 4);
    for (int i = 0; i < 16; ++i) made.setPixel(i % 4, i / 4, i % 3 ? colors::kBlue : colors::kRed);
    const Texture loaded = loadTexture("Images/Coinscorebg");
    bool shown = true;
    createObject().add<Painter>()->paint = [&] {
        if (!shown) return;
        gui::drawTexture({0, 0, 40, 40}, made);
        gui::drawTexture({80, 0, 40, 40}, loaded);
        gui::label({0, 120, 120, 40}, "Brankvel", {.fontSize = 20});
    };
    const std::string first = picture();
    ASSERT_GT(game.display().pictureBytes(), 0u);

    shown = false;
    car.setActive(false);
    changeSight();
    picture();
    EXPECT_EQ(game.display().pictureBytes(), 0u);
    shown = true;
    car.setActive(true);
    EXPECT_EQ(picture(), first);

    changeSight();
    game.wait(1);
    EXPECT_EQ(picture(), first);
}

// Going from the opening to the first screen, what both show stays, so the change costs no decoding;
// what only the old one showed goes before the new one draws.
TEST_F(Renderer, AChangeOfSightKeepsWhatTheNewSightShowsToo) {
    instantiate(loadTemplate("Objects/Car_Taxi"), {0, 0, 6});
    const Texture both = loadTexture("Images/Coinscorebg");
    const Texture oldOnly = loadTexture("Images/UI/Coin");
    bool changing = false, changed = false;
    createObject().add<Painter>()->paint = [&] {
        // As a screen's button would, halfway through the GUI.
        gui::drawTexture({80, 0, 40, 40}, both);
        if (std::exchange(changing, false)) {
            changeSight();
            changed = true;
        }
        if (!changed) gui::drawTexture({0, 0, 40, 40}, oldOnly);
    };
    const std::string first = picture();
    const std::size_t bytesBefore = game.display().pictureBytes();
    const int uploadsBefore = engine::frameCosts().timesOf(engine::Work::Uploading);

    changing = true;
    picture();
    EXPECT_TRUE(picture() != first);
    EXPECT_EQ(engine::frameCosts().timesOf(engine::Work::Uploading), uploadsBefore);
    EXPECT_EQ(game.display().pictureBytes(),
              bytesBefore - std::size_t(oldOnly.width()) * oldOnly.height() * 4);
}

// An opaque picture on a surface is held in half the room of one with alpha, and shows the same
// colours to within the steps of five bits of red and blue and six of green.
TEST_F(Renderer, AnOpaqueSurfaceTakesHalfTheRoomAndKeepsItsColours) {
    const auto surface = [&](int channels, const char* name) {
        constexpr std::array<std::uint8_t, 4> kColor{200, 60, 120, 255};
        std::vector<std::uint8_t> bytes;
        for (int i = 0; i < 64; ++i) bytes.insert(bytes.end(), kColor.begin(), kColor.begin() + channels);
        const auto file = game.options().dataFolder / name;
        stbi_write_png(file.c_str(), 8, 8, channels, bytes.data(), 8 * channels);
        return Texture(std::make_shared<engine::Image>(file));
    };
    const Ref<MeshRenderer> wall =
        makeFaces({{{{-4, 4, 4}, {4, 4, 4}, {4, 0, 4}, {-4, 0, 4}}}}).get<MeshRenderer>();
    wall->material() = {.texture = surface(4, "alpha.png"), .lit = false, .haze = false};
    const Color withAlpha = Texture::decode(picture()).pixel(60, 80);
    const std::size_t alphaBytes = game.display().pictureBytes();

    wall->material().texture = surface(3, "opaque.png");
    game.drawEveryFrame(true);
    game.wait(3);
    const Color opaque = Texture::decode(picture()).pixel(60, 80);
    EXPECT_EQ(game.display().pictureBytes(), alphaBytes / 2);
    EXPECT_NEAR(opaque.r, withAlpha.r, 4.5f / 255);
    EXPECT_NEAR(opaque.g, withAlpha.g, 2.5f / 255);
    EXPECT_NEAR(opaque.b, withAlpha.b, 4.5f / 255);
    EXPECT_NEAR(withAlpha.r, 200 / 255.0f, 1.5f / 255);
}

// A wall inside solid scenery spares the renderer whatever lies wholly behind it, but only for an eye
// on the side that its maker vouched for. Either way the picture is the same.
TEST_F(Renderer, AnOccludingWallSkipsOnlyWhatItHidesFromTheEye) {
    constexpr Quad kCorners{{{-4, 4, 4}, {4, 4, 4}, {4, 0, 4}, {-4, 0, 4}}};
    const Vec4 kNearSide{0, 0, -1, 4}, kFarSide{0, 0, 1, -4};
    const Ref<Occluder> occluder = makeFaces({kCorners}).add<Occluder>();
    occluder->walls = {{.corners = kCorners, .eyeSides = {kNearSide}}};
    const std::string wallAlone = picture();
    const int wallTriangles = game.display().triangles();

    const SceneObject car = instantiate(loadTemplate("Objects/Car_Taxi"), {0, 0, 9});
    EXPECT_EQ(picture(), wallAlone);
    EXPECT_EQ(game.display().triangles(), wallTriangles);

    car.setPosition({0, 0, 3});
    EXPECT_NE(picture(), wallAlone);
    EXPECT_GT(game.display().triangles(), wallTriangles);

    car.setPosition({0, 0, 9});
    occluder->walls.front().eyeSides = {kFarSide};
    EXPECT_EQ(picture(), wallAlone);
    EXPECT_GT(game.display().triangles(), wallTriangles);
}

// A mesh whose bounds reach past the walls through a gap between them is skipped all the same when
// each of its parts is hidden.
TEST_F(Renderer, AMeshIsSkippedWhenWallsHideEachOfItsParts) {
    constexpr Quad kLeft{{{-4, 4, 4}, {-0.5f, 4, 4}, {-0.5f, 0, 4}, {-4, 0, 4}}};
    constexpr Quad kRight{{{0.5f, 4, 4}, {4, 4, 4}, {4, 0, 4}, {0.5f, 0, 4}}};
    const Ref<Occluder> occluder = makeFaces({kLeft, kRight}).add<Occluder>();
    occluder->walls = {{.corners = kLeft}, {.corners = kRight}};
    const std::string wallsAlone = picture();
    const int wallTriangles = game.display().triangles();

    const Ref<MeshRenderer> patches = makeFaces({{{{-3, 1, 9}, {-2, 1, 9}, {-2, 0.5f, 9}, {-3, 0.5f, 9}}},
                                                 {{{2, 1, 9}, {3, 1, 9}, {3, 0.5f, 9}, {2, 0.5f, 9}}}})
                                          .get<MeshRenderer>();
    EXPECT_EQ(picture(), wallsAlone);
    EXPECT_GT(game.display().triangles(), wallTriangles);

    patches->parts = {{{-2.5f, 0.75f, 9}, {1, 0.5f, 0}}, {{2.5f, 0.75f, 9}, {1, 0.5f, 0}}};
    EXPECT_EQ(picture(), wallsAlone);
    EXPECT_EQ(game.display().triangles(), wallTriangles);
}

// Level 0 draws the most: what asks for more detail is left out as the level rises.
TEST_F(Renderer, WhatAsksForMoreDetailIsLeftOutAtTheLowerQualities) {
    const auto quadAt = [](float x) {
        return Quad{{{x - 0.5f, 1, 9}, {x + 0.5f, 1, 9}, {x + 0.5f, 0.5f, 9}, {x - 0.5f, 0.5f, 9}}};
    };
    for (int detail = 0; detail < 3; ++detail)
        makeFaces({quadAt(1.5f * (detail - 1))}).get<MeshRenderer>()->detail = detail;
    const auto drawnAt = [&](int level) {
        setQualityLevel(level);
        picture();
        return game.display().triangles();
    };
    EXPECT_EQ(drawnAt(0), 6);
    EXPECT_EQ(drawnAt(1), 4);
    EXPECT_EQ(drawnAt(2), 2);
}

// A camera that a screen draws amid its GUI, as the hero line-up and the result hero are drawn, lies
// over what the GUI drew before it and under what it draws after. Within its viewport the GUI shows
// through wherever it draws nothing, and through its see-through faces.
TEST_F(Renderer, ACameraAmidTheGuiLiesBetweenThePicturesDrawnBeforeAndAfterIt) {
    const Ref<MeshRenderer> opaque =
        makeFaces({{{{99.5f, 0.5f, 5}, {100.5f, 0.5f, 5}, {100.5f, -0.5f, 5}, {99.5f, -0.5f, 5}}}})
            .get<MeshRenderer>();
    const Ref<MeshRenderer> seeThrough =
        makeFaces({{{{99.5f, 0.9f, 5}, {100.5f, 0.9f, 5}, {100.5f, 0.6f, 5}, {99.5f, 0.6f, 5}}}})
            .get<MeshRenderer>();
    opaque->materials = {{.color = colors::kGreen, .lit = false, .haze = false}};
    seeThrough->materials = {{.color = {1, 1, 1, 0.5f}, .lit = false, .haze = false}};

    // Looking along the street from beside it, so that the fixture's own camera sees none of this.
    const Ref<Camera> amid = createObject().add<Camera>();
    amid->object().setPosition({100, 0, 0});
    amid->clear = Camera::Clear::Depth;
    amid->orthographic = true;
    amid->viewport = {0, 0, 1, 0.5f};

    Texture red(1, 1), blue(1, 1);
    red.setPixel(0, 0, colors::kRed);
    blue.setPixel(0, 0, colors::kBlue);
    createObject().add<Painter>()->paint = [&] {
        gui::drawTexture({0, 0, 120, 160}, red);
        amid->render();
        gui::drawTexture({70, 130, 30, 30}, blue);
    };
    const auto shot = engine::Image::decode(picture());
    const auto colorAt = [&](int x, int y) {
        const engine::Image::Pixel pixel = shot->row(y)[x];
        return glm::ivec3(pixel.r, pixel.g, pixel.b);
    };

    const struct {
        const char* what;
        glm::ivec2 at;
        glm::ivec3 color;
    } kCases[] = {
        {"above the viewport", {60, 40}, {255, 0, 0}},
        {"in the viewport, where the camera sees nothing", {105, 110}, {255, 0, 0}},
        {"the opaque face", {60, 120}, {0, 255, 0}},
        {"the see-through face, over the GUI", {60, 90}, {255, 128, 128}},
        {"drawn after the camera", {75, 135}, {0, 0, 255}},
    };
    for (const auto& each : kCases) {
        SCOPED_TRACE(each.what);
        const glm::ivec3 difference = glm::abs(colorAt(each.at.x, each.at.y) - each.color);
        EXPECT_LE(std::max({difference.r, difference.g, difference.b}), 1);
    }
}
