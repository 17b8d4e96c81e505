#include "platform/assets.h"
#include "platform/behaviour.h"
#include "platform/engine/asset_files.h"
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

// A change of screen lets go of every picture, the street's, the loaded ones, those made in code and
// the letters: the next frame has to take each of them in again whole.
TEST_F(Renderer, EveryPictureComesBackTheSameAfterAChangeOfSight) {
    instantiate(loadTemplate("Objects/Car_Taxi"), {0, 0, 6});
    Texture made(4, 4);
    for (int i = 0; i < 16; ++i) made.setPixel(i % 4, i / 4, i % 3 ? colors::kBlue : colors::kRed);
    const Texture loaded = loadTexture("Images/Coinscorebg");
    createObject().add<Painter>()->paint = [&] {
        gui::drawTexture({0, 0, 40, 40}, made);
        gui::drawTexture({80, 0, 40, 40}, loaded);
        gui::label({0, 120, 120, 40}, "Brankvel", {.fontSize = 20});
    };
    const std::string first = picture();
    changeSight();
    EXPECT_EQ(picture(), first);
    changeSight();
    game.wait(1);
    EXPECT_EQ(picture(), first);
}
