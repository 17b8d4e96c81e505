#pragma once

#include "core/types.h"
#include "platform/behaviour.h"

// Start-up, saved data and sound
#include "core/character_state.h"
#include "core/progress_state.h"
#include "core/records_state.h"
#include "core/sound_state.h"
#include "core/start_up_state.h"

// The run
#include "run/frame_rate_state.h"
#include "run/movement_state.h"
#include "run/run_state.h"

// Track objects
#include "track/contact_state.h"

// Robbers and the end of a run
#include "opponents/opponent_state.h"

// Missions
#include "missions/level_state.h"
#include "missions/missions.h"
#include "track/obj_info.h"

// Widgets

// Screens

// HUD and leaderboards
#include "hud/hud_state.h"

// Social

// Store, lives and rewards
#include "store/store_state.h"

/// The centre of the game scene: it starts every manager and runs the chase. Its state lives in the
/// structs it inherits, each beside the code that owns it.
// clang-format off
class ZUQ_Hero
    : public platform::Behaviour
    // Start-up, saved data and sound
    , public Managers
    , public CurrentGame
    , public DeveloperSwitches
    , public GameRecords
    , public LevelTables
    , public SavedProgress
    , public CharacterState
    , public SoundState

    // The run
    , public RunFlags
    , public RobbingSceneState
    , public HandOverState
    , public InputState
    , public KickAndThrowFlags
    , public LaneState
    , public MovementState
    , public JunctionState
    , public FrameRateState

    // Track objects
    , public ContactState
    , public PowerState

    // Robbers and the end of a run
    , public OpponentState
    , public MissionEndState
    , public ScoreDisplay

    // Missions
    , public LevelState

    // Widgets

    // Screens

    // HUD and leaderboards
    , public HeroHudState

    // Social

    // Store, lives and rewards
    , public RewardState

{
    // clang-format on
public:
    ZUQ_Hero();
    ~ZUQ_Hero() override;

    // ---- Start-up, saved data and sound (core/)

    // core/start_up.cpp
    void awake() override;
    void start() override;
    /// The pixels that a finger must move on a screen of that size to make a swipe.
    static int swipeThreshold(int width, int height);

    // Records, tables and saved progress
    void HeroDataSelection();
    void AIPlayerDataSelfrmFile();
    void PurchaseItemsDataSelectionFromFile();
    void loadPredefinedMissionLevelInfo();
    void Load_ZoneDatas();
    void getSavedDatas();

    // core/language.cpp
    /// Loads the texts of the stored language, or else the device's.
    void MultiLanguageDataSel();
    void FontSizeDeclaration();
    /// The language of the ids, not of the interface.
    static std::string currentLang() { return "English"; }

    // core/characters.cpp
    void splPowers_Instantiation();
    void Surprise_CharInstantiation();
    void HeroCharInstantiation();
    void changeCharacter(int idx);
    void HeroComponentsSel();
    /// Gives the walker the chosen hero's speeds and energy.
    void HeroParametersSel();
    /// Direct children only.
    static void setLayerToAllChildrens(SceneObject object, std::string_view layerName);
    void shadowprojectorCreation(bool bheroforshadow);
    static void fogSelection(int enable);

    // core/sounds.cpp
    void createMusicAndVoiceSources();
    void loadAudios();
    /// `idx` is a `SoundIdx`, or with `bIsCoinSound` the number of a coin sound.
    void playSound(int idx, float _volumeScale, bool bIsCoinSound);
    /// `action` is an `EnvironmentSoundAction`. The caller minds the sound setting.
    void playEnvironmentSound(int SoundID, int action, Vec3 pos, float volume, bool is3dSound, bool isloop,
                              float mindistanceVal, float maxdistanceVal);
    /// Pauses or resumes the music and every lasting sound of the run.
    void isPausedSounds(bool flag);

    // core/music.cpp
    /// Selects the music that suits the screen and level, without starting it.
    void MusicAudioSelector();
    /// Starts the repeating call of that name; the six ticks follow.
    void startMusicFade(MusicFade fade, float delay = 0, float period = 0.1f);
    void PlayMusicWithFade();
    void PlayMusicWithFadeAfterDelay();
    void StopMusicWithFade();
    void StopMusicWithFadeAndPlayAnother();
    void StopMusicWithFadeAndPlayAfterDelay();
    void ResumeMusicWithFade();
    /// At once, despite its name.
    void PauseMusicWithFade();
    void PlayMusic();
    void StopMusic();
    void Change_BGM();

    // ---- The run (run/)

    // run/run_controller.cpp
    void update() override;
    /// A run is under way: started, past the theft, not paused and not ending.
    static bool isRunLive();
    /// One of the first missions, which teach the game.
    bool isTutorialLevel() const;
    /// The mission that teaches bringing back, on a fixed route.
    bool isBringBackLesson() const;

    // The phases of a run, one of which `update` plays each frame
    void playRobbingScene();
    void advanceRun();
    void awaitNextRobber();
    void playEnding();
    /// The part of a catch that follows the Level Up screen.
    void handOverBag();
    /// Starts him running from a standstill.
    void setOff();

    // run/auto_play.cpp
    void autoPlay();
    /// Steers round what lies ahead. Gives the `Collision_Based_Anim_Type` that must be jumped or slid.
    int AIMode_CollisonCheck(float PlayerdistFrmStrtPnt, Vec3 playerPos, float offset, bool TravRev,
                             float TotPathLength, float playerSpd, int AIPlayerPathID);

    // run/speed_and_energy.cpp
    void EnergyMeterCalcHero();
    void SpeedCalc();
    void AnimationSpeedCalc();
    void GlobalSpdMultiplierCalc();

    // run/count_downs.cpp and run/frame_rate.cpp
    void CountDownAnimation();
    void calcFPS();
    void probeFrameRate();
    /// Applies `n3dModelUsageMode` if it has changed.
    void FpsBased3dModelUsage(int framerate);
    /// Chooses the quality from the run just ended.
    void FpsBased3dModelUsage_Calc();
    void Load_LowMode();

    // run/lane_changes.cpp
    void OffsetFixing(float OffsetSwitchingTime);
    void OffsetFixing_or_AcceleroMeter(float OffsetSwitchingTime);
    float FindNxtLaneOffset(float curOffset) const;
    /// The lane that passes beside an object of half-width `objLen`.
    float FindAImodeDestinationOffset(float curOff, float objOff, float objLen, bool TravRev) const;

    // run/street_movement.cpp and run/street_entry.cpp
    void Movement();
    void PlayerMovement();
    void MovingInPath(Vec3 curpos, Vec3 nextpos, Vec3 prevpos, Vec3 endpos);
    /// Nudges `selectedDist` along the curve until the step from `prevHeroPos` suits the speed.
    static Vec3 VelocityOptimization(float speed, Vec3 prevHeroPos, Vec3 calcHeroPos, float frameTime,
                                     float& selectedDist, Vec3 prevPos, Vec3 curPos, Vec3 nextPos,
                                     Vec3 endPos);
    void PartialObjPlacementTechnique();
    void enterStreet();

    // run/junction_turns.cpp and run/junction_crossing.cpp
    void leaveStreet();
    /// True when a sideways swipe that would lose the robber is better spent on a lane change.
    bool bCanTurnDisable() const;
    int selectpathNearToAI();
    bool HeroMovingInDeadEnds();
    void pathSelctionUptoReachAnotherPathEnd();
    void NxtPathSelectionWhileUsing_UseKey();
    /// One frame of the way from the street just left to the next.
    void crossJunction();
    void MovingInBetweenPath(Vec3 curpos, Vec3 nextpos, Vec3 prevpos, Vec3 endpos);
    /// The curve from `cur` to `next` that leaves and arrives along the two streets.
    static Vec3 MovingInBtwPathsUsingEqualDist(Vec3 prev, Vec3 cur, Vec3 next, Vec3 end, float dist);
    static Vec3 MovingInBtwPathsUsingMidPoint(Vec3 prev, Vec3 cur, Vec3 next, Vec3 end, float dist);
    static Vec3 FindAvgVectorBasedGivenPosition(Vec3 strt, Vec3 end, float upVectPercentage);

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
    /// What a coin is worth now: 1, 2 or 3.
    int coinMultiplier() const {
        return bCoin_2x ? CoinLook_Double : bCoin_3x ? CoinLook_Triple : CoinLook_Plain;
    }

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
    /// Called as the bottle leaves his hand.
    void Throw_pickedObjects();
    /// Where the robber will be after that time; `dist` is how far that is along the streets.
    Vec3 FindTarPosForKick_ThrowObjects(float fTravelTime, float& dist);

    // The surprise attacker (track/attacker_choice.cpp)
    void SurpriseAIPlayerDataSelection();
    void surprisePlayerActionInit();

    // ---- Robbers and the end of a run (opponents/)

    // The catch (opponents/catching.cpp)
    void Checking_LevelUp();
    void DemoLevels_LevelUp_Checking();
    /// The street is clear enough for the catch to be played.
    bool CanPlayLevelUpSeq();
    void offsetSel_HeroMovingTowardsAI();
    /// At the end of the catch animation.
    void Game_LevelUp();

    // From one robber to the next (opponents/hand_over.cpp)
    /// The lane for the bag: clear of the hero and of the caught robber.
    float findOffsetforPurseandAIinLevelup() const;
    void BagMovementinCurveShape();
    void NextAIplayerDataSelectionAftrLevelUp();
    void NextAIPlayerSAelection(int strtPathID, int strtPointID, Vec3 Pos);

    // Crashes (opponents/crashes.cpp)
    /// `flag` is a CrashKind.
    void GameOver_AnimationSelection(int flag);
    void gameoverHideItems();
    /// One frame of sinking into a pit.
    void ScaleDownObjectHeight();
    /// A bottle that he still carries vanishes.
    static void dropHeldBottle();

    // Winning and losing a mission (opponents/mission_endings.cpp)
    void MissionCompletionChecking();
    void manualMissionEnding();
    void setData_MissionCompleted();
    /// Time, distance or energy has run out. The caller sets the text that says which.
    void setMissionFailedInCatchMode();
    /// Closes the street with a gate, once it is a street fit for one.
    void createEndingWall();

    // opponents/scoring.cpp
    /// One frame of the chase's score.
    void ScoreCalculation();
    /// Stores the best scores and the total, and banks the run's coins.
    void HighScore_calc();
    /// Scores a won mission, once.
    void ScoreCalc_Missions();
    void missionStarAcheivemetnsCalc(int prevStarVal, int CurStarVal);

    // opponents/run_statistics.cpp
    /// Counts a lost or abandoned run, which may cost a life.
    void canDecrease_Life();
    /// Always one life.
    void decrease_LifeCount(int count);
    void save_CaugthDetails();
    void retrive_CaughtDetails();

    // ---- Missions (missions/)

    // Level set-up (missions/level_setup.cpp)
    /// Makes a run ready, once `nGameMode` is set. `missionNum` is the level id, the daily
    /// challenge's index, or -1 for the chase.
    void setLevelData(int missionNum);
    // missions/level_choice.cpp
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

    // A level's own objects (missions/level_objects.cpp, bring_back_level.cpp, tutorial_levels.cpp)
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

    /// Goes one step back: out of the front window, or else off the screen (back_key.cpp).
    void AndroidMobileButtonEvents_Update();

    // ---- HUD and leaderboards (hud/)

    // hud/direction_maps.cpp: each takes the bearing for its map, once a frame
    void DisplayDirectionOfEnemy();
    void display_BringBackHereMap();

    // hud/power_icons.cpp
    void remove_SplPowerDisplayPos(int id);
    void update_SplPowerDisplayPos();

    // hud/screen_flights.cpp: the first two draw and advance, so call them once a frame
    void BezierMovement_UiElements();
    void BezierMovementGroupAnimation();
    /// Advances the objects of pCoinObj so that they land one after another.
    void GameOverScreen_CoinAnimation(float fAnimObjSpd);

    // ---- Social (social/)

    // ---- Store, lives and rewards (store/)

    // store/app_pause.cpp
    void onApplicationPause(bool paused) override;
    /// Asks the maker's server for the newest version, and stores the answer.
    void checkVersionUpdate();
    static bool isConnectedInternet();
    /// This platform has no busy indicator.
    static void setActivitySpinner(bool /*bStart*/) {}

    // store/upgrades.cpp
    /// Turns the boosts' levels into the values that a run reads.
    void update_UpgradeInfo();
    /// Stores the level and puts it into effect.
    void setBoostLevel(int item, int level);

    // What the shop's videos grant (store/offers.cpp). Each is stored at once.
    void Hero_Coins_Save();
    void Hero_Keys_Save();
    void Hero_Keys_Save2();     ///< from the not-enough-keys screen
    void Hero_Free_Sava();      ///< lives
    void Hero_ZhuanPan_Sava();  ///< spins
    void Hero_Play_Save();      ///< the free life
    void Hero_Deals_Save1();
    void Hero_Deals_Save2();
    void Hero_Deals_Save3();
    void Hero_Deals_Save4();
    void Hero_Deals_Save5();  ///< once only
    void Hero_Deals_Save6();  ///< once only

    // store/spins.cpp
    void add_LuckyWheel_SpinCount(int count);
    void decrease_LuckyWheel_SpinCount(int count);
    /// "hh : mm : ss" to the free spin, which it adds when due.
    std::string getRemainingTimeFr_Spin_Adding();
    /// Adds the free spin: one, a day after the last was spent.
    void bCanAdd_Spin();

    // store/daily_calendar.cpp
    /// The configuration's "dailyChallenges"; off as shipped.
    static bool bCanPlayDailyChallenges();
    /// The player is far enough to be pointed to the daily challenges.
    bool bCan_DC_Play() const;
    /// Adds the next challenge if it is due.
    void canAdd_DailyChallenge();
    /// "hh : mm : ss" to the next challenge, which it adds when due.
    std::string getRemainingTimeFor_DailyChallenge();
    void save_DailyChallenge_Details() const;
    void retrive_DailyChallenge_Details();
    /// Takes over the calendar of an older version, once.
    static void Copy_v111_DailyChallengeDatas();

    // store/analytics_events.cpp: indexes count from 0
    void post_Analytics_EndlessRun(int RobberIdx) const;
    void post_Analytics_Missions(int levelId, const std::string& missionName, int attempts) const;
    void post_Analytics_DailyChallenge(int day, const std::string& difficulty) const;
    void post_Analytics_RateIt(const std::string& windowName) const;
    void post_Analytics_Performance(int fps, int Gmode) const;
    void post_Analytics_FpsGameAvg(float fps) const;
    void post_Analytics_Upgrades(int item, int state) const;
    void post_Analytics_CharacterPurchase(int CharIdx) const;
    // Moments that are marked but not reported
    void post_Analytics_Screen_Button_Datas(std::string_view /*screen*/, std::string_view /*button*/,
                                            bool /*bHasParameters*/) const {}
    void post_Analytics_Popup(std::string_view /*popup*/) const {}
    void post_Analytics_FpsGameOpen(int /*fps*/) const {}
};
