#pragma once

/// Whether a record stands for a fixture of the town, which is only shown or hidden, or for an
/// object that is put on the street.
enum OBJECT_PLACING_TYPE : int { OPT_Static, OPT_Dynamic };

/// How the runners deal with an object; the look-ahead checks answer with one too.
enum Collision_Based_Anim_Type : int {
    Collision_Type_Jump,
    Collision_Type_Slide,
    Collision_Type_Pit,
    Collision_Type_Vehicle,
    Collision_Type_Kick,
    Collision_Type_Blocked,
    Collision_Type_Throw,
    Collision_Type_Coins,
    Collision_Type_EnergyItems,
    Collision_Type_SpcialObj,
    Collision_Type_Hit,     ///< a result only: hit by a driving vehicle
    Collision_Type_Escape,  ///< a result only: nothing is met
};
/// The collision kind of collectables, letters and other mission items.
inline constexpr int kNoCollisionType = -1;

/// Whether an object of that kind takes up its lane of the street: an obstacle, a vehicle, a ball or
/// a bottle, but not a pickup.
constexpr bool takesUpItsLane(int kind) {
    switch (kind) {
        case Collision_Type_Jump:
        case Collision_Type_Slide:
        case Collision_Type_Pit:
        case Collision_Type_Vehicle:
        case Collision_Type_Kick:
        case Collision_Type_Blocked:
        case Collision_Type_Throw: return true;
        default: return false;
    }
}

/// The steps in which the streets ahead are filled, about one a frame.
enum Object_Placement_Techniques : int {
    OPT_ObjDiffculty_AdjPathInfoSelection,
    OPT_StaticObj_RemovingOldObjInfo,
    OPT_StaticObj_InfoSel,
    OPT_StaticObj_Draw,
    OPT_Vehicle_RemovingOldObjInfo,
    OPT_Vehicle_InfoSel,
    OPT_Vehicle_DestructionOfOldObj_Draw,
    OPT_DynamicObj_RemovingOldObjInfo,
    OPT_DynamicObj_InfoSel,
    OPT_DynamicObj_DestructionOfOldObj_Draw,
    OPT_EnergyObj_RemovingOldObjInfo,
    OPT_EnergyObj_InfoSel,
    OPT_EnergyObj_DestructionOfOldObj_Draw,
    OPT_SpecialPowerSel,
    OPT_SurpriseAIplayerSelection,
};

/// The numbers that name objects in the data files. In the scene an object bears its code as its name.
enum ObjectCode : int {
    Code_WideHurdleOrange = 100,
    Code_WideHurdleRed,
    Code_HurdleRed,
    Code_HurdleOrange,

    Code_WideBarRed = 200,
    Code_WideBarOrange,
    Code_BoomGateRed,
    Code_BoomGateOrange,
    Code_BarRed,
    Code_BarOrange,
    Code_TwoLaneBar,

    Code_FirstPit = 300,
    Code_LastPit = 399,

    Code_PoliceCar = 400,
    Code_FoodVan,
    Code_Taxi,
    Code_IceCreamVan,
    Code_LastVehicle = 499,

    Code_BrownRugbyBall = 500,
    Code_Football,
    Code_Basketball,
    Code_BlueRugbyBall,

    Code_UnusedFixture = 600,  ///< a static line with this code or the next is never chosen
    Code_OtherUnusedFixture,

    Code_BlueBarrel = 605,
    Code_RedBarrel,
    Code_BlockRed,
    Code_BlockOrange,

    Code_Bottle = 700,

    Code_Magnet = 900,
    Code_MedPlus,
    Code_MedKit,
    Code_DoubleCoins,
    Code_TripleCoins,
    Code_SmokeBomb,
    Code_Trap,
    Code_Invisibility,
    Code_SpeedUp,
    Code_SpeedDown,
};

inline constexpr int kNoCode = -1;

constexpr bool isPitCode(int code) {
    return code >= Code_FirstPit && code <= Code_LastPit;
}
constexpr bool isVehicleCode(int code) {
    return code >= Code_PoliceCar && code <= Code_LastVehicle;
}

/// The swipe hint of the first levels (`ZUQ_GameView::nArrowAnimType`).
enum TutorialHint : int { Hint_None = -1, Hint_Jump, Hint_Slide, Hint_Left, Hint_Right, Hint_Tap };

/// The look of the coins on the street, which is also what each is worth.
enum CoinLook : int { CoinLook_Plain = 1, CoinLook_Double, CoinLook_Triple };
