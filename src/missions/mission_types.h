#pragma once

enum GameModeType : int { GMT_EndlessRun, GMT_Missions };

/// The tutorial, by level id. The levels before Tutorial_Catch open with a robbery.
enum TutorialLevel : int { Tutorial_Chase, Tutorial_Throw, Tutorial_Kick, Tutorial_Catch, Tutorial_Coins };

/// The lessons in which the hero hits the robber a number of times, with bottles or with balls.
constexpr bool isHitLesson(int missionID) {
    return missionID == Tutorial_Throw || missionID == Tutorial_Kick;
}

enum MissionTypes : int {
    MT_Collection,
    MT_Challenges,
    MT_Catching,
    MT_WordFinding,
    MT_BringBackHere,
    MT_MultipleCollection,
};
/// The mission kind of the chase and of the first tutorial levels.
inline constexpr int kNoMissionType = -1;
inline constexpr int kMissionTypeCount = 6;
inline constexpr int kBaseLevelCount = 5;

/// The enumerators' own names, as analytics reports them.
inline constexpr const char* kMissionTypeNames[] = {
    "MT_Collection",  "MT_Challenges",    "MT_Catching",
    "MT_WordFinding", "MT_BringBackHere", "MT_MultipleCollection",
};

enum CollectionItemTypes : int {
    Coins,
    Diamonds,
    Pendants,
    Rings,
    Hats,
    Coolers,
    Carcanets,
    Torcs,
    Necklaces
};
inline constexpr int kCollectionItemCount = 9;

/// `CT_Jump_Slide` only occurs in the generator's tables, which resolve it to one of the two.
enum ChallengesTypes : int { CT_Kick, CT_Throw, CT_Jump, CT_Slide, CT_Jump_Slide };

/// What runs out in a catching level.
enum CatchingModeTypes : int { CT_Time, CT_Dist, CT_Energy };

enum BringBackItems : int { Hat, Cooler, Ring, Pendant, Carcanet, Torc, Necklace };
/// The translation id of each item's mission text.
inline constexpr const char* kBringBackItemNames[] = {"Hat",      "Cooler", "Ring",    "Pendant",
                                                      "Carcanet", "Torc",   "Necklace"};

/// The columns of a level's multiple-collection table.
enum MultipleCollectionDetails : int { MCD_ObjType, MCD_ObjProb, MCD_Target, MCD_MinDist, MCD_PlacingProb };
inline constexpr int kMultipleCollectionRows = 3;
inline constexpr int kMultipleCollectionColumns = 5;

/// The face of a level's button on the map.
enum MissionIcon : int {
    Icon_None = -1,
    Icon_Collection = 0,
    Icon_BringBack = 2,
    Icon_WordFinding,
    Icon_Chase,
    Icon_Ball,
    Icon_Bottle,
    Icon_JumpSlide,
};

/// The columns of the level generator's tables.
enum MissionParams : int {
    MP_ZoneIDx,
    MP_HeroIDx,
    MP_isAiAvail,
    MP_AI_StartIndex,
    MP_AI_EndIndex,
    MP_Catch_HeroStartEnergy,
    MP_Catch_EnemyStartEnergy,
    MP_StaticObjEnabVal,
    MP_StaticObj_PlacingProb,
    MP_DynamicObj_PlacingProb,
    MP_Kick_Throw_AdjFactor,  ///< tenths
    MP_Vehicle_SelProb,
    MP_SurprisePlayer_SelProb,
    MP_SplPowers_PlacingProb,
    MP_SplPow_Pos_AdjFact,
    MP_SplPow_Neg_AdjFact,
    MP_Coin_PlacingProb,
    MP_BB_AbsDist,
    MP_WF_WordLength,
    MP_WF_OringinalCharPlacingProb,
    MP_WF_NoOfCharPer_20Mtr,
    MP_ChallengeInnerType,
    MP_Challenge_BaseProb,
    MP_Challenge_DiffProb,
    MP_CatchingInnerType,
    MP_Target,
    MP_CollInnerType_Interval,
    MP_CollObjMinDist,
    MP_CollObjPlacingProb,
    MP_MultiColl_NoOfitems,
    MP_MultiColl_ObjTyp_1,
    MP_MultiColl_ObjSelProb_1,
    MP_MultiColl_Target_1,
    MP_MultiColl_MinDist_1,
    MP_MultiColl_placingProb_1,
    MP_MultiColl_ObjTyp_2,
    MP_MultiColl_ObjSelProb_2,
    MP_MultiColl_Target_2,
    MP_MultiColl_MinDist_2,
    MP_MultiColl_placingProb_2,
    MP_MultiColl_ObjTyp_3,
    MP_MultiColl_ObjSelProb_3,
    MP_MultiColl_Target_3,
    MP_MultiColl_MinDist_3,
    MP_MultiColl_placingProb_3,
    MP_CollectionItems_MissingProb,  ///< hundredths
    MP_Challenge_CrossedProb,        ///< hundredths
};
inline constexpr int kMissionParamCount = 47;
