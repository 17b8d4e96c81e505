#pragma once

#include <array>
#include <vector>

#include "core/types.h"
#include "platform/input.h"
#include "ui/animator.h"

namespace platform {
class Animator;
class Camera;
}  // namespace platform

constexpr int kCarouselHeroCount = 5;
constexpr float kCarouselRestingScale = 1.085f;

/// The carousel is built round the vertical axis, far below the town.
Vec3 pointOnCarousel(float degrees, float radius, float height);

/// The posed heroes of the result screens, one for each hero, and the camera that films them.
struct ResultHeroState {
    static inline bool is3dObjNeeded = false;  ///< they exist
    static inline std::vector<SceneObject> resultHeroes;
    static inline SceneObject resultCamera;
};

/// The menu's curved line-up of heroes, which the camera circles. Angles are degrees.
struct CarouselState {
    static inline std::array<SceneObject, kCarouselHeroCount> characters_List;
    static inline std::array<Ref<platform::Animator>, kCarouselHeroCount> CS_hero_anim;
    static inline SceneObject heroSelection_3dCam;
    static inline Ref<platform::Camera> HS_selectionCamera;
    static inline float carouselLowering = 0;  ///< how far the camera stands below its height on 9:16
    static inline float characters_circle_radius = 1;
    static inline float camera_circle_radius = 2.3f;
    static inline float ang_btwn_Characters = 20;
    static inline float character_angle = 270;    ///< where the next hero is placed
    static inline float HScam_start_angle = 270;  ///< the camera faces the first hero
    static inline float HScam_cur_angle = 270;

    static inline int centre_character = 0;
    static inline int selected_character = 0;  ///< the last owned hero that was centred
    static inline int playing_character = 0;
    static inline std::array<int, kCarouselHeroCount> Character_Buy_Coins = {0, 50'000, 250'000, 1'000'000,
                                                                             2'000'000};
    static inline std::array<int, kCarouselHeroCount> ready_character_idx;  ///< 1 for an owned hero
    static inline float menu_btn_rotAng = 0;

    // Dragging, flinging and snapping
    static inline platform::TouchPhase tmp_phase = platform::Touch_Began;
    static inline float tmp_XBegan = 0, tmp_XMove = 0, tmp_XEnd = 0, diff_X = 0, fling_diffX = 0,
                        distance_pts = 0;
    static inline float start_tym = 0, end_tym = 0;
    static inline float v_city = 0;  ///< release speed, pixels a second
    static inline float source_angle = 270;
    static inline float dest_angle = 0, fling_dest_angle = 0;
    static inline float HScam_move_tym = 0;  ///< progress of a snap or an arrow's move
    static inline float move_tym1 = 0;       ///< progress of a fling
    static inline bool IsMove = false, IsTouchEnd = false, bfling = false;
    static inline bool bwrongmovement = false;  ///< the touch began outside the carousel, or has left it

    // A move by the arrow buttons
    static inline bool mov_btn = false;
    static inline float btn_SourceAngle = 0, btn_DestinationAngle = 0, HSbtn_start_tym = 0;

    // The coins that fly from the wallet to a hero just bought
    static constexpr int coins_ary = 10;
    static inline ZUQ_Animator coin_move;
    static inline bool coins_fission = false;
    static inline std::array<Vec2, coins_ary> coin_curve;      ///< reference units
    static inline std::array<float, coins_ary> coin_move_tym;  ///< each coin's progress
    static inline std::array<float, coins_ary> coin_tmp_tym;   ///< and its step in a frame
};
