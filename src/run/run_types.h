#pragma once

/// A gesture. The first three are also the sides of a junction, and 0 doubles as "no gesture".
enum Touch_Swipe_Action : int {
    Swipe_Straight,
    Swipe_Left,
    Swipe_Right,
    Swipe_Up,
    Swipe_Down,
    Swipe_Tap,
    Swipe_DoubleTap,
};
inline constexpr int kSides[] = {Swipe_Straight, Swipe_Left, Swipe_Right};

constexpr bool isSideways(int gesture) {
    return gesture == Swipe_Left || gesture == Swipe_Right;
}

/// What a character is doing. The animator controllers choose their clips by these numbers.
enum Human_Animation_Types : int {
    Human_Anim_Idle = 0,
    Human_Anim_Running = 1,
    Human_Anim_Jumping = 2,
    Human_Anim_Sliding = 3,
    Human_Anim_Picking = 4,
    Human_Anim_GameOver = 5,
    Human_Anim_slightlyHit = 6,
    Human_Anim_Hit = 7,
    Human_Anim_Pit = 8,
    Human_Anim_Rkick = 9,
    Human_Anim_LeftLane = 10,
    Human_Anim_RightLane = 11,
    Human_Anim_Lkick = 12,
    Human_Anim_Throw = 13,
    Human_Anim_Attacked = 14,
    Human_Anim_UTurn = 15,
    Human_Anim_LevelUp = 16,
    Human_Anim_FallThrow = 17,
    Human_Anim_Walking = 18,
    Human_Anim_LeftTurn = 19,
    Human_Anim_RightTurn = 20,
    Human_Anim_Blocking = 21,
    Human_Anim_SlideTackling = 22,
    Human_Anim_Peek = 23,
    Human_Anim_MissionSucces = 24,
    Human_Anim_Distraction = 25,
    Human_Anim_Distract_punch = 26,
    Human_Anim_Distract_UpperKick = 27,
    Human_Anim_Distract_legSweep = 28,
    Human_Anim_Grab = 29,
    Human_Anim_GonnaDie = 30,
    Human_Anim_Looser = 31,
    Human_Anim_None = 32,
};

/// What `ZUQ_AnimStatesCntrler::nGameOverAnimFinshd` says about the clip that ends a run.
enum EndingClipProgress : int {
    EndingClip_Awaited = -1,
    EndingClip_None = 0,
    EndingClip_Finished = 1,
    EndingClip_BagThrown = 6,  ///< the caught robber lets go of the bag
};

/// How far the catch has come.
enum ActionState_AI : int {
    ActionState_None,
    ActionState_WaitingToDie,  ///< the robber is within reach
    ActionState_Died,          ///< the catch animation has started
};

enum LOCATIONS_TYPE : int { LT_City, LT_Forest, LT_Market, LT_Bridge };

enum Path_Shape : int { PS_Curved, PS_Straight, PS_Ramp };

/// The picture quality that the frame rate allows.
enum Game3dModelUsageMode : int { High, Medium, Low };

inline constexpr int kNoPath = -1;
/// The street on which the bag is stolen.
inline constexpr int kRobbingPath = 25;
/// The camera's way in at start-up. It has no scenery and is never an exit.
inline constexpr int kIntroPath = 28;
