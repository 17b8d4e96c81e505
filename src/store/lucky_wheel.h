#pragma once

#include <array>
#include <string>

#include "core/types.h"
#include "platform/behaviour.h"
#include "platform/input.h"

enum WheelState : int {
    Wheel_Idle,
    Wheel_Dragged,
    Wheel_TurningBack,  ///< after a swipe the wrong way
    Wheel_Coasting,     ///< after too slow a swipe
    Wheel_Spinning,
    Wheel_Stopped,  ///< its prize is due
};

/// The wheel of ten prizes, on the scene object "Wheel". A brisk clockwise swipe spends a spin.
class ZUQ_LuckyWheel : public platform::Behaviour {
public:
    static constexpr int kSegmentCount = 10;

    /// Puts the wheel at rest, with its labels in the current language.
    void _InititalSetup();
    /// Pixels, y from the top.
    void handleTouch(float TouchX, float TouchY, platform::TouchPhase touchPhase);
    /// Once a frame while the wheel is on show.
    void wheelRotationSpdDataSel();
    /// For when the wheel leaves the screen: runs a paid spin to its end and gives the prize.
    void finishPaidSpin();
    /// Gives the prize of a spin during which the game was ended. Needs the saved progress.
    static void grantInterruptedSpin();

    void draw_LuckyWheel();
    void drawHandAnim();
    /// Gives the prize under the pointer and flies it to its counter.
    void LuckyItems_AddingAnimationSel();
    /// 1 ticks; anything else readies the source for ticking.
    void playSoud(int flag);

    /// The segment under the pointer at that angle.
    static int segmentAt(float angle);

    float fWheel_RotationalAngle = 0;  ///< 0 to 360
    float fWheel_Speed = 0;            ///< degrees a frame
    float downTouchPosX = 0, downTouchPosY = 0, moveTouchPosX = 0, moveTouchPosY = 0;
    float downTime = 0;
    std::array<std::string, kSegmentCount> value_str;  ///< the segments' labels
    std::string LuckyOfffer;                           ///< the label under the pointer
    std::string LuckyState;                            ///< why the swipe did not count
    int nWheelRotationState = Wheel_Idle;
    bool bReverse = false;  ///< the last step of the drag went backwards
    Rect viewRect;          ///< where it takes touches
    bool bHandAnim = false;
    float fHandAnimtime = 0;
    bool bNoSpinAlert = false;
    int nSoundIndx = 0;  ///< the segment that last ticked

private:
    void drag(Vec2 point);
    void release(Vec2 point);
    void comeToRest();
};
