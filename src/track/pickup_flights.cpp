// The picture of a picked thing flies from where it stood to its place on the HUD.

#include "core/constants.h"
#include "core/hero.h"
#include "run/path_info.h"
#include "track/pickups.h"
#include "ui/bezier_animation.h"
#include "ui/game_view.h"
#include "ui/reference_space.h"
#include "ui/textures.h"

namespace {

constexpr float kArcDepth = -10;
// The letter's size goes through sx and sy before use, while the font size is handed over as it
// is.
constexpr float kLetterSize = 40, kLetterFontSize = 50;

/// A flight's curve and sizes, in pixels.
struct Course {
    Vec3 start{}, via{}, end{};
    Vec2 size{};
    // Both scales multiply the starting size: with these defaults a picture 40 wide grows to 140
    // midway and ends at 20.
    float midwayScale = 3.5f, endScale = 0.5f;
    float speed = 0.75f;
};

Vec3 screenPoint(const ZUQ_Hero& hero, Vec3 position) {
    const Vec3 projected = platform::Camera::main()->worldToScreen(position);
    // Turns the height over, because the projection counts y from the bottom and the HUD from the
    // top: on a screen 1080 high, a projected y of 1000 becomes 80.
    return {projected.x, hero.PlayerObj->fDeviceHeight - projected.y, 0};
}

/// Rises a little towards the target's side of the screen, and then heads for it.
Course courseTo(const ZUQ_Hero& hero, Vec3 position, Vec2 target, Vec2 size, float rise = 40) {
    // The middle point already has the target's x but lies above the start, since a smaller y is
    // higher up. That makes the sideways move come early in the flight.
    const Vec3 start = screenPoint(hero, position);
    return {
        .start = start, .via = {target.x, start.y - sy(rise), kArcDepth}, .end = {target, 0}, .size = size};
}

/// `cargo` is the rest of a ZUQ_BezierAnimation's arguments: a picture or a text.
template <class... Cargo>
void launch(ZUQ_Hero& hero, const Course& course, Cargo... cargo) {
    const Vec2 midway = course.size * course.midwayScale, last = course.size * course.endScale;
    hero.pBezierAnimation.emplace_back(course.start, course.via, course.end, 0.0f, course.speed,
                                       course.size.x, course.size.y, midway.x, midway.y, last.x, last.y,
                                       cargo...);
    // Taken from the list after the new flight is in it, so that the count and the list agree.
    hero.nBezierAnimUIelementCount = static_cast<int>(hero.pBezierAnimation.size());
}

void launchPicture(ZUQ_Hero& hero, const Course& course, const std::string& picture) {
    launch(hero, course, ZUQ_GameView::pZuq_Textures->GetTexture(picture), false);
}

Vec2 counterSize() {
    // The first counter's rectangle sets the size for every item picture, whichever counter it
    // flies to, so the list must not be empty.
    const Rect& first = ZUQ_GameView::rect_MultipleCollectionItemImg.front();
    return {first.width, first.height};
}

std::string itemPicture(int kind) {
    return ZUQ_Constants::Path_CollectionItemsImages + std::to_string(kind);
}

}  // namespace

void flyCoinToCounter(ZUQ_Hero& hero, Vec3 position) {
    // Does not use courseTo: the middle point is a fixed place on the screen, wherever the coin
    // stood. With a counter 60 wide, the coin starts at 30, swells to 51 and ends at 22.5.
    const Course course{.start = screenPoint(hero, position),
                        .via = {sx(300), sy(240), kArcDepth},
                        .end = {ZUQ_GameView::rect_MultipleCollectionItemImg.front().center(), 0},
                        .size = counterSize() / 2.0f,
                        .midwayScale = 1.7f,
                        .endScale = 0.75f,
                        .speed = 0.5f};
    launchPicture(hero, course, itemPicture(Coins));
}

void flyItemToCounter(ZUQ_Hero& hero, Vec3 position, int kind, int counter) {
    // An index without a rectangle throws here, before any flight is added.
    const Rect& target = ZUQ_GameView::rect_MultipleCollectionItemImg.at(counter);
    launchPicture(hero, courseTo(hero, position, {target.x, target.y}, counterSize()), itemPicture(kind));
}

void flyLetterToCell(ZUQ_Hero& hero, Vec3 position, const std::string& letter, Vec2 cell) {
    launch(hero, courseTo(hero, position, cell, {sx(kLetterSize), sy(kLetterSize)}), letter, colors::kYellow,
           kLetterFontSize);
}

void flyLetterAway(ZUQ_Hero& hero, Vec3 position, const std::string& letter) {
    // The bottom left of the screen, as y grows downwards.
    const Vec2 corner{sx(10), sy(kReferenceHeight)};
    Course course = courseTo(hero, position, corner, {sx(kLetterSize), sy(kLetterSize)}, 200);
    course.midwayScale = 3;
    // Shrinks the letter to nothing by the time it reaches the corner.
    course.endScale = 0;
    launch(hero, course, letter, colors::kYellow, kLetterFontSize);
}

void flyPowerTo(ZUQ_Hero& hero, Vec3 position, const char* picture, Rect target) {
    // Aims at the middle of the target's top edge, not at its centre.
    launchPicture(hero, courseTo(hero, position, {target.center().x, target.y}, {sx(32), sy(32)}), picture);
}
