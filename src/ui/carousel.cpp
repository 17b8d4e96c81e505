// The last touch's phase stays in force until the next touch, so the steps of a release repeat at
// every frame after it. That is what carries a snap or a fling, and the coins, to their end.

#include <algorithm>
#include <cmath>

#include "platform/animator.h"
#include "platform/clock.h"
#include "ui/game_view.h"
#include "ui/reference_space.h"

namespace {

using View = ZUQ_GameView;
using platform::lerpClamped;

float slotAngle(int slot) {
    return View::HScam_start_angle + View::ang_btwn_Characters * slot;
}

void placeCamera() {
    View::heroSelection_3dCam.setPosition(pointOnCarousel(View::HScam_cur_angle, View::camera_circle_radius,
                                                          -1000.4f - View::carouselLowering));
    View::heroSelection_3dCam.lookAt({0, -1000.49f - View::carouselLowering, 0});
    View::centre_character =
        platform::roundToInt((View::HScam_cur_angle - View::HScam_start_angle) / View::ang_btwn_Characters);
}

bool isCoveredByWindow() {
    return View::bLeaderBoardbtnClick || View::bFBbtnClick || View::bGoogleLbbtnClick || View::bHS_allshare ||
           View::bHS_settings || View::bHS_moregames || View::bHS_about;
}

void advanceArrowMove() {
    constexpr float kMovesPerSecond = 1.5f;
    // Uses the progress of the frame before, so the move stops just short of its end.
    // HScam_move_tym stays above 1, and once a release is in force the snap in settle covers the
    // rest in one step.
    View::HScam_cur_angle =
        lerpClamped(View::btn_SourceAngle, View::btn_DestinationAngle, View::HScam_move_tym);
    View::HScam_move_tym = (platform::gameTime() - View::HSbtn_start_tym) * kMovesPerSecond;
    if (View::HScam_move_tym > 1) View::mov_btn = false;
}

// Clears the progress of the snap, the fling and the coins, so each starts from 0 after this
// touch. IsMove lets letGo turn this touch, and no later frame, into a fling.
void grab(float x) {
    View::tmp_XBegan = x;
    View::HScam_move_tym = View::move_tym1 = View::v_city = 0;
    View::IsMove = true;
    View::IsTouchEnd = View::bfling = false;
    View::start_tym = platform::gameTime();
    View::source_angle = View::HScam_cur_angle;
    View::coin_move_tym.fill(0);
}

void drag(float x) {
    constexpr float kDegreesPerPixel = 0.065f;
    View::tmp_XMove = x;
    View::diff_X = View::tmp_XBegan - x;
    // Measured from the angle at the grab, not added up frame by frame. Dragging 100 pixels to the
    // left gives +6.5 degrees, towards the next hero.
    View::HScam_cur_angle = View::source_angle + View::diff_X * kDegreesPerPixel;
    View::IsTouchEnd = false;
}

void letGo(float x) {
    constexpr float kFlingSpeed = 700;  // pixels a second
    View::tmp_XEnd = x;
    View::end_tym = platform::gameTime();
    View::fling_diffX = View::tmp_XBegan - x;
    View::distance_pts = std::abs(View::fling_diffX);
    // No movement in no time gives NaN, which the negated test below rejects as too slow.
    View::v_city = View::distance_pts / (View::end_tym - View::start_tym);
    View::dest_angle = View::source_angle = View::HScam_cur_angle;
    View::IsTouchEnd = true;

    // Only the release of the touch that grabbed the carousel can fling it.
    if (!std::exchange(View::IsMove, false) || !(View::v_city > kFlingSpeed)) return;
    // The target is one hero's spacing from the release angle, not a slot: let go at 276.5 while
    // moving left, it is 296.5, and the snap then returns to 290.
    View::fling_dest_angle = View::source_angle + std::copysign(View::ang_btwn_Characters, View::fling_diffX);
    View::bfling = true;
}

void settle() {
    if (View::bfling) {
        // letGo has just set source_angle to the present angle, so each step covers a growing
        // share of the gap still left: nothing, then 5%, then 10% of the rest.
        View::HScam_cur_angle = lerpClamped(View::source_angle, View::fling_dest_angle, View::move_tym1);
        View::move_tym1 += 0.05f;
        if (View::move_tym1 > 1) View::bfling = false;
    } else {
        // HScam_move_tym stands still during a fling, so the snap that follows starts from 0.
        View::HScam_cur_angle =
            lerpClamped(View::dest_angle, slotAngle(View::centre_character), View::HScam_move_tym);
        View::HScam_move_tym += 0.065f;
    }
}

void followTouch(Vec2 touch, platform::TouchPhase phase) {
    const bool inside = touch.x > sx(30) && touch.x < sx(270) && touch.y > sy(50) && touch.y < sy(175);
    if (!inside)
        View::bwrongmovement = true;
    else if (phase == platform::Touch_Began)
        View::bwrongmovement = false;

    // A drag that has left the area stays ignored, even if it returns, until a touch begins
    // inside. The release counts anywhere, or the carousel could rest between two heroes.
    if (!View::bwrongmovement && phase == platform::Touch_Began) grab(touch.x);
    if (!View::bwrongmovement && phase == platform::Touch_Moved) drag(touch.x);
    if (phase == platform::Touch_Ended) letGo(touch.x);
    if (View::IsTouchEnd) settle();
}

/// The centred hero grows as he comes to the middle, and shows off.
void presentHeroes() {
    constexpr float kGrowth = 0.18f, kGrowthDegrees = 18;
    constexpr int kIdle = 10;
    // The centred hero's scale is 1.18 at 0 degrees and 1.08 at 10, where the next hero takes
    // over. Others keep their last scale unless the angle has jumped by more than 18 degrees since
    // placeCamera.
    const float offCentre = std::abs(View::HScam_cur_angle - slotAngle(View::centre_character));
    for (int index = 0; index < kCarouselHeroCount; ++index) {
        const bool centred = index == View::centre_character;
        if (offCentre > kGrowthDegrees)
            View::characters_List[index].setLocalScale(View::instance().object().localScale());
        else if (centred)
            View::characters_List[index].setLocalScale(Vec3(1 + kGrowth * (1 - offCentre / kGrowthDegrees)));
        View::CS_hero_anim[index]->setInteger("animate", centred ? index : kIdle);
    }
}

void flyCoins() {
    for (int coin = 1; coin < View::coins_ary; ++coin) {
        View::coin_curve[coin] =
            View::coin_move.Bezier_2D({218, 10}, {200, 200}, {118, 149}, View::coin_move_tym[coin]);
        View::coin_move_tym[coin] += View::coin_tmp_tym[coin];
    }
}

}  // namespace

Vec3 pointOnCarousel(float degrees, float radius, float height) {
    const float radians = degrees * platform::kDegreesToRadians;
    return {std::cos(radians) * radius, height, std::sin(radians) * radius};
}

int ZUQ_GameView::character_Selection_movement(float selectX, float selectY, int touch_phase) {
    placeCamera();
    tmp_phase = static_cast<platform::TouchPhase>(touch_phase);
    if (!isCoveredByWindow()) mov_btn ? advanceArrowMove() : followTouch({selectX, selectY}, tmp_phase);
    // Keeps the angle within 270 to 350 degrees, and so the next frame's centre_character within 0
    // to 4, as the array lookups need.
    HScam_cur_angle = std::clamp(HScam_cur_angle, slotAngle(0), slotAngle(kCarouselHeroCount - 1));
    presentHeroes();

    if (IsTouchEnd) flyCoins();
    // Coin 1 alone ends the flight, so its step must be the smallest, or the flag drops while
    // others are still flying.
    const float slowestCoin = coin_move_tym[1];
    if (slowestCoin >= 1) coins_fission = false;

    if (ready_character_idx.at(centre_character) == 1) selected_character = centre_character;
    return selected_character;
}
