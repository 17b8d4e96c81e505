// Loads the clips, and plays effects and ambience.

#include <algorithm>

#include "core/constants.h"
#include "core/hero.h"
#include "opponents/surprise_aiplayer.h"
#include "platform/assets.h"
#include "run/path_info.h"
#include "track/moving_obj_placing.h"
#include "track/obj_placing.h"

namespace {

using platform::AudioSource;

// Each clip is paired with its enum value, so the rows may stand in any order. `Sound_None` has no
// row and keeps an empty clip; a new effect without a row would do the same.
constexpr std::pair<SoundIdx, const char*> kEffectFiles[] = {
    {Sound_SmokeBomb, "shortscream_and_smokebomb"},
    {Sound_Coin, "coin"},
    {Sound_LevelUp, "levelup"},
    {Sound_GlassBreak, "glassbreaking"},
    {Sound_Slap, "slap"},
    {Sound_ButtonClick, "buttonclick"},
    {Sound_PowerPick, "powerpick"},
    {Sound_Slide, "slide"},
    {Sound_Jump, "jump"},
    {Sound_GlassFalling, "glassfalling"},
    {Sound_Kick, "kick"},
    {Sound_Throw, "throwing"},
    {Sound_Water, "water"},
    {Sound_Forest, "forest"},
    {Sound_Wind, "wind"},
    {Sound_ScoreUp, "scoreup"},
    {Sound_CarIdle, "car"},
    {Sound_Market, "market"},
    {Sound_IceCreamTruck, "icecreamtruck"},
    {Sound_PoliceVehicle, "policevehicle"},
    {Sound_BarrelHit, "shortscream_and_barrelhit"},
    {Sound_AIHit, "aihit"},
    {Sound_Collision_Wood1, "shortscream_and_woodhit1"},
    {Sound_Collision_Wood3, "shortscream_and_woodhit3"},
    {Sound_Swipe, "swipe"},
    {Sound_HumanRoll, "humanroll"},
    {Sound_Footstep, "footstep"},
    {Sound_PitFall, "pitfalling"},
    {Sound_EnemyShout, "manscreaming"},
    {Sound_Countdown, "countdown"},
    {Sound_BallBounce, "ballbounce"},
    {Sound_Construction, "construction"},
    {Sound_BallMiss, "ballmiss"},
    {Sound_GateClose, "gateclose"},
    {Sound_Invinsible, "invinsiblestate"},
    {Sound_CarHit, "shortscream_and_carhit"},
    {Sound_HeartSound, "lowenergy"},
    {Sound_Spin, "spin_single"},
};

constexpr std::pair<BGM, const char*> kMusicFiles[] = {
    {BG_Matrix, "bg_matrix"},
    {BG_ChaseAction, "bg_chaseaction"},
    {BG_HybridTension, "bg_hybridtension"},
    {BG_Chase, "bg_chase"},
    {BG_Menu, "bg_menu"},
};

/// What the hero's own voice and body make.
constexpr int kBodySounds[] = {Sound_Slide,           Sound_Jump,      Sound_Throw,
                               Sound_BarrelHit,       Sound_AIHit,     Sound_Collision_Wood1,
                               Sound_Collision_Wood3, Sound_HumanRoll, Sound_Footstep,
                               Sound_PitFall,         Sound_CarHit};

/// A missing clip is silent.
platform::AudioClip findClip(const char* folder, const std::string& name) {
    return platform::findAudioClip(folder + name);
}

// Each source gets an object of its own, which lets `playEnvironmentSound` move the ambience
// without moving the other sources.
Ref<AudioSource> createSource(const char* name, bool loop) {
    const Ref<AudioSource> source = platform::createObject(name).add<AudioSource>();
    source->loop = loop;
    return source;
}

// The lists given to `isPausedSounds` hold scenery of many kinds, so an empty handle or an object
// without a source is simply skipped.
void setPaused(SceneObject object, bool paused) {
    if (!object) return;
    const Ref<AudioSource> source = object.get<AudioSource>();
    if (!source) return;
    if (paused)
        source->pause();
    else
        source->unpause();
}

}  // namespace

// Kept apart from `loadAudios` because `start` needs these two sources before it creates the
// hero's character, while the clips are loaded only afterwards.
void ZUQ_Hero::createMusicAndVoiceSources() {
    _AudioSource = createSource("AudioSource_1", true);
    _AudioSource5 = createSource("AudioSource_5", false);
}

// Needs the sources from `createMusicAndVoiceSources`. The effects source is created last, and
// `playSound` tests for it, so a sound asked for earlier is dropped instead of meeting an empty
// clip.
void ZUQ_Hero::loadAudios() {
    for (const auto& [sound, file] : kEffectFiles)
        _AudioClips[sound] = findClip(ZUQ_Constants::AudioClipsPath, file);
    for (const auto& [track, file] : kMusicFiles)
        _AudioClips_BGM[track] = findClip(ZUQ_Constants::AudioClipsPath, file);
    // The coin clips are files named by number, "0" to "5".
    for (int i = 0; i < kCoinSoundCount; ++i)
        _AudioClips_Coin[i] = findClip(ZUQ_Constants::AudioClipsPath_Coins, std::to_string(i));

    MusicAudioSelector();
    startMusicFade(MusicFade::PlayMusicWithFade);

    _AudioSource2 = createSource("AudioSource_2", true);
    _AudioSource2->playOnStart = true;
    _AudioSource2->setVolume(0.6f);
    _AudioSource2->spatial = true;
    _AudioSource2->minDistance = 6;
    _AudioSource2->maxDistance = 14;

    _AudioSource3 = createSource("HeartSound", true);
    // The heartbeat keeps this one clip and is only prepared here, not started.
    _AudioSource3->setClip(_AudioClips[Sound_HeartSound]);

    _AudioSource4 = createSource("SoundEffects Source", false);
}

void ZUQ_Hero::playSound(int idx, float _volumeScale, bool bIsCoinSound) {
    // The view starts, and may ask for a sound, before the clips and their source exist.
    if (nSound != Toggle_On || !_AudioSource4) return;
    // Must come before the range check, since `idx` has another meaning here: 2 is the third coin
    // clip, but as an effect it is `Sound_Coin`. A coin index outside 0 to 5 throws from `at`,
    // whereas a bad effect index is ignored below.
    if (bIsCoinSound) {
        _AudioSource4->playOneShot(_AudioClips_Coin.at(idx), _volumeScale);
        return;
    }
    if (idx < 0 || idx >= kSoundCount) return;
    // For hero 1 a jump goes to the pitched source, but a button click stays on the plain one; for
    // any other hero both use the plain one.
    const bool pitched = nHeroIndex == kHighVoicedHero && std::ranges::count(kBodySounds, idx) > 0;
    (pitched ? _AudioSource5 : _AudioSource4)->playOneShot(_AudioClips[idx], _volumeScale);
}

// Works on the single ambience source, so a new sound replaces the one before it. `loadAudios`
// must have run, as the source is used without a test.
void ZUQ_Hero::playEnvironmentSound(int SoundID, int action, Vec3 pos, float volume, bool is3dSound,
                                    bool isloop, float mindistanceVal, float maxdistanceVal) {
    AudioSource& source = *_AudioSource2;
    if (action == Environment_Stop && source.isPlaying()) source.stop();
    if (action != Environment_Play) return;

    source.setClip(_AudioClips.at(SoundID));
    source.loop = isloop;
    source.setVolume(volume);
    source.spatial = is3dSound;
    // A flat sound leaves the distances alone; they matter only to spatial playback, and the next
    // 3D call sets them again.
    if (is3dSound) {
        source.minDistance = mindistanceVal;
        source.maxDistance = maxdistanceVal;
    }
    source.object().setPosition(pos);
    source.play();
}

// Music goes through a fade, while ambience, heartbeat and scene objects are paused directly. The
// two effect sources are left out, so a short effect already playing is not paused here.
void ZUQ_Hero::isPausedSounds(bool flag) {
    if (flag)
        PauseMusicWithFade();
    else
        startMusicFade(MusicFade::ResumeMusicWithFade);

    setPaused(_AudioSource2->object(), flag);
    setPaused(_AudioSource3->object(), flag);
    // The flag is tested first, so the surprise robber's object is touched only while he is in
    // play.
    if (isSurpriseAiAvailable) setPaused(ZUQ_SurpriseAIplayer::SurpriseAI, flag);
    for (const auto* objects : {&ZUQ_ObjPlacing::dynObjList, &ZUQ_MovingObjPlacing::MovObjList,
                                &PlayerObj->pObj->staticSceneObjects}) {
        for (SceneObject object : *objects) setPaused(object, flag);
    }
}
