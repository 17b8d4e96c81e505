// The entry point of the game scene.

#include "core/constants.h"
#include "core/file_reading.h"
#include "core/hero.h"
#include "core/level_blob_store.h"
#include "missions/level_generator.h"
#include "opponents/ai_player_data.h"
#include "opponents/caught_details.h"
#include "platform/clock.h"
#include "platform/errors.h"
#include "platform/input.h"
#include "platform/system.h"
#include "run/accelero_meter.h"
#include "run/cam_control.h"
#include "run/lagrange_inter_polation.h"
#include "run/path_info.h"
#include "run/touch_handler.h"
#include "store/daily_challenge_datas.h"
#include "store/life_calc.h"
#include "store/lucky_wheel.h"
#include "store/purchase_items_data.h"
#include "track/moving_obj_placing.h"
#include "track/obj_placing.h"

namespace {

constexpr int kMostLives = 12;
constexpr float kMinutesPerLife = 10;

// Has to run before the other steps of `start`, which use these objects through their pointers
// without testing them.
void createManagers(ZUQ_Hero& hero) {
    hero.PlayerObj = std::make_unique<ZUQ_PathInfo>();
    hero.AccObj = std::make_unique<ZUQ_AcceleroMeter>();
    hero.TchObj = std::make_unique<ZUQ_TouchHandler>();
    hero.fileDatas = std::make_unique<ZUQ_FileReading>();
    hero.pZUq_LifeCalc = std::make_unique<ZUQ_LifeCalc>(kMostLives, kMinutesPerLife,
                                                        ZUQ_Constants::playerPref_currentLifeCount,
                                                        ZUQ_Constants::playerPref_LifeLastAddedTime);
    hero.pZUQ_LevGenerator = std::make_unique<ZUQ_LevelGenerator>();
    hero.pZuqSavelevelData = std::make_unique<ZUQ_saveLevelData>();
    hero.pSaveDC_Datas = std::make_unique<ZUQ_SaveDailyChallengesDatas>();
}

void startCameras(ZUQ_Hero& hero) {
    hero._MainCam = platform::findWithTag("MainCamera");
    if (hero._MainCam) hero.pZuqCamControl = hero._MainCam.get<ZUQ_CamControl>();
    // One test covers both a missing camera and a camera without the control, since the pointer
    // stays empty in either case. The wheel's camera below may be missing.
    if (!hero.pZuqCamControl)
        throw platform::FatalError("The game scene has no main camera with a ZUQ_CamControl");
    hero.pZuqCamControl->_Start();
    hero._LuckywheelCam = platform::findObject("Luckywheel");
}

std::unique_ptr<ZUQ_LagrangeInterPolation> curveThrough(const std::vector<float>& points) {
    auto curve = std::make_unique<ZUQ_LagrangeInterPolation>();
    curve->addReferenceValues(points);
    return curve;
}

// Each list holds pairs of speed ratio and animation speed. In the first, a ratio of 0.5 gives
// 0.9, and standing still gives 0.6. The interpolation divides by differences between ratios, so
// no ratio may occur twice in a list.
void createPaceCurves(ZUQ_Hero& hero) {
    hero.pLegrangeInterPolation_AI =
        curveThrough({1, 1, 0.75f, 0.97f, 0.5f, 0.9f, 0.25f, 0.75f, 0.1f, 0.65f, 0, 0.6f});
    // These ratios cover only 0 to 0.1. A polynomial through such points can swing widely outside
    // them, so this curve suits only very low speeds.
    hero.pLegrangeInterPolation_Hero =
        curveThrough({0.1f, 0.95f, 0.08f, 0.8f, 0.06f, 0.5f, 0.04f, 0.3f, 0.02f, 0.1f, 0, 0});
}

void createTrackObjects(ZUQ_Hero& hero) {
    ZUQ_ObjPlacing::objInstantiating();
    ZUQ_MovingObjPlacing::MovingObjInstantiating();
    hero.splPowers_Instantiation();
    hero.PlayerObj->SelectStaticObjectsDetailsFromFile();
}

void prepareInput(ZUQ_Hero& hero) {
    platform::setMultiTouch(false);
    // Depends on the screen size, so it is worked out at run time and shared through a static
    // member.
    ZUQ_Hero::nPixelFrTouchCalc = ZUQ_Hero::swipeThreshold(platform::screenWidth(), platform::screenHeight());
    hero.Acceleration = platform::acceleration();
    hero.PlayerObj->fDeviceWidth = platform::screenWidth();
    hero.PlayerObj->fDeviceHeight = platform::screenHeight();
}

}  // namespace

// Defined here, where the managers' headers are included: destroying a `unique_ptr` needs the
// complete type, and the state header only declares those classes.
ZUQ_Hero::ZUQ_Hero() = default;
ZUQ_Hero::~ZUQ_Hero() = default;

void ZUQ_Hero::awake() {
    platform::setTargetFrameRate(nTargetFrameRate);
    n3dModelUsageMode = n3dModelUsageMode_Prev = High;
    ZUQ_Constants::loadServiceIds();
}

// The order matters. Managers come first, the language is chosen before the store texts are built,
// and the music sources exist before the character. Saved values are read before the clips are
// loaded and the first fade starts.
void ZUQ_Hero::start() {
    fLastFPSTick = platform::gameTime();
    createManagers(*this);
    PlayerObj->Load_StreetReferences();
    loadPredefinedMissionLevelInfo();
    MultiLanguageDataSel();
    startCameras(*this);
    createPaceCurves(*this);
    createTrackObjects(*this);
    createMusicAndVoiceSources();
    Surprise_CharInstantiation();
    HeroDataSelection();

    // This also starts the view, which therefore sees every saved value still at its default.
    HeroCharInstantiation();

    AIPlayerDataSelfrmFile();
    Load_ZoneDatas();
    getSavedDatas();
    PurchaseItemsDataSelectionFromFile();
    loadAudios();
    checkVersionUpdate();
    // Comes after `getSavedDatas`, so that saved values are already loaded when an interrupted
    // spin is settled.
    ZUQ_LuckyWheel::grantInterruptedSpin();
    bCanAdd_Spin();

    bStrtButton = false;
    prepareInput(*this);
    nAIPlayerIndex = -1;
    bFpsBased3dModelUsage_FirstTime = true;

    // A second, slower fade-in on top of the first: the music is up before the intro ends.
    MusicAudioSelector();
    startMusicFade(MusicFade::PlayMusicWithFade, 0, 0.2f);

    bCanShowAdOnForeGround = true;
    bDontShowAdOnAppPause = true;
    // The callback holds a bare `this`, so it must not be called once the hero is destroyed.
    pGetMissionInfo = [this](int level) { return getMissionModeInfo(level); };
}

// All divisions are between integers and run from left to right, so fractions are dropped at each
// step. A 320 by 480 screen gives 5 + 5 = 10 pixels. At 1080 by 1920 the height gives 4 * 11 / 2 =
// 22 and the width 3 * 11 / 2 = 16, together 38. A side shorter than its divisor adds 0.
int ZUQ_Hero::swipeThreshold(int width, int height) {
    constexpr int kReferencePixels = 11;
    return height / 480 * kReferencePixels / 2 + width / 320 * kReferencePixels / 2;
}
