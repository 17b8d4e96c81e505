#pragma once

#include "core/types.h"
#include "platform/behaviour.h"

// Start-up, saved data and sound

// The run

// Track objects
#include "track/contact_state.h"

// Robbers and the end of a run

// Missions
#include "missions/level_state.h"
#include "missions/missions.h"
#include "track/obj_info.h"

// Widgets

// Screens

// HUD and leaderboards

// Social

// Store, lives and rewards

/// The centre of the game scene: it starts every manager and runs the chase. Its state lives in the
/// structs it inherits, each beside the code that owns it.
// clang-format off
class ZUQ_Hero
    : public platform::Behaviour
    // Start-up, saved data and sound

    // The run

    // Track objects
    , public ContactState
    , public PowerState

    // Robbers and the end of a run

    // Missions
    , public LevelState

    // Widgets

    // Screens

    // HUD and leaderboards

    // Social

    // Store, lives and rewards

{
    // clang-format on
public:
    ZUQ_Hero();
    ~ZUQ_Hero() override;

    // ---- Start-up, saved data and sound (core/)

    // ---- The run (run/)

    // ---- Track objects (track/)

    // Contacts (track/contacts.cpp)
    /// One of the hero's trigger boxes has touched `other`.
    void _OnHeroContact(SceneObject other);
    /// The shield that follows a revive is up.
    bool isShielded() const;
    /// Shielded or invisible: only a closed gate can stop him.
    bool isProtected() const;
    /// The level in play is a mission of this MissionTypes.
    bool isMissionOf(int missionType) const;
    bool isCoinMission() const;

    // Powers (track/powers.cpp, track/coin_pickup.cpp, track/see_through.cpp)
    /// Once a frame while `bSplPowersActivated`: runs the timers and the magnet.
    void splPowersFunctionalities();
    /// Ends every power at once.
    void splPower_Hide();
    /// Flies the pulled coins into his hand.
    void CoinAnimation();
    void removeCoinAnimationDatas();
    /// Draws him see-through while he is protected; with `bShowOriginal`, solid at once.
    void ReducingPlayerAlphaWhileUsingUseKey(bool bShowOriginal);

    // Balls and bottles (track/kicks_and_throws.cpp)
    void kickObjects();
    void pickingThrowObjects();
    /// At the release point of the throw animation.
    void Throw_pickedObjects();
    /// Where the robber will be after that time; `dist` is how far that is along the streets.
    Vec3 FindTarPosForKick_ThrowObjects(float fTravelTime, float& dist);

    // The surprise attacker (track/attacker_choice.cpp)
    void SurpriseAIPlayerDataSelection();
    void surprisePlayerActionInit();

    // ---- Robbers and the end of a run (opponents/)

    // ---- Missions (missions/)

    // Level set-up (missions/level_setup.cpp)
    /// Makes a run ready, once `nGameMode` is set. `missionNum` is the level id, the daily
    /// challenge's index, or -1 for the chase.
    void setLevelData(int missionNum);
    /// A random start of that zone, or with -1 of any.
    ZUQ_ZoneData selectStartPathInfo(int zone);
    /// A new level's speed factor, from how the player fared at the two before it.
    float Mission_Spd_Adjustments(int level);
    static float Mission_Spd_Adjustments_DecOnRetry(int retries, float factor);
    /// A level id's MissionIcon.
    int getMissionModeInfo(int level);

    // Saved levels (missions/level_store.cpp). `type` is a SavingDataType.
    void Save_LevelData(int id, int type, ZUQ_Missions& record);
    std::optional<ZUQ_Missions> retrive_Saved_LevelData(int id, int type);
    void Save_DailyChallenge_LevelData(int id, int type, ZUQ_Missions& record);
    std::optional<ZUQ_Missions> retrive_Saved_DailyChallenge_LevelData(int id, int type);
    void Save_MissionObjPlacedInfo(int id, int type, const ObjInfoList& list);
    std::optional<ObjInfoList> retrive_Saved_MissionObjPlacedInfos(int id, int type);
    void Save_DailyChallenge_ObjPlacedInfo(int id, int type, const ObjInfoList& list);
    std::optional<ObjInfoList> retrive_Saved_DailyChallenge_ObjPlacedInfos(int id, int type);

    // Daily challenges (missions/daily_level.cpp)
    /// Generates and stores challenge `index`, and appends it to the list with that day number.
    void select_DailyChallengeData(int index, int days);
    /// Draws mission kind x 5 + base level.
    int DailyChallenge_ModeSelection();

    // The robber (missions/robber_spawn.cpp)
    void DestroyAllAIPlayersUsingTags();
    /// Spawns a robber for the robbing scene.
    void ChasingMode_AIPlayerInfoSel(int index, int path, int point);
    /// Spawns a robber who is on the run already.
    void AIPlayerSelection(int index, int path, int point);
    /// Applies the tuning of the current robber, if there is one, and of the hero.
    void Endless_Mode_DataSel();
    void StaticObjEnableDisableValueSelection(int index);

    // A level's own objects (missions/level_objects.cpp)
    /// Sets the stage for the robbing scene.
    void Chase_RobbScene_DataSel();
    void heroine_DataSel(Vec3 position, Quat rotation);
    /// Makes the bag at that object's position and rotation.
    void EndlessBag_Creation(SceneObject at);
    void BringBackItem_instantiation(int item, Vec3 position);
    void tutorial_DataSel();
    static void DestroyAllObjectsUsingTAG(const std::string& tag);
    void destroyUnwantedSceneObjects();
    void destroy_SurprisePlayer();

    // ---- Widgets (ui/)

    // ---- Screens (screens/)

    /// Acts on the back key: closes the top-most window, or leaves the screen (back_key.cpp).
    void AndroidMobileButtonEvents_Update();

    // ---- HUD and leaderboards (hud/)

    // ---- Social (social/)

    // ---- Store, lives and rewards (store/)
};
