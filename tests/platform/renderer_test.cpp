#include "platform/assets.h"
#include "platform/engine/asset_files.h"
#include "platform/engine/model.h"
#include "platform/rendering.h"
#include "support/fixtures.h"

using namespace platform;

namespace {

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
