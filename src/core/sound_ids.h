#pragma once

/// The sound effects, as `ZUQ_Hero::playSound` takes them.
enum SoundIdx : int {
    Sound_None,
    Sound_SmokeBomb,
    Sound_Coin,
    Sound_LevelUp,
    Sound_GlassBreak,
    Sound_Slap,
    Sound_ButtonClick,
    Sound_PowerPick,
    Sound_Slide,
    Sound_Jump,
    Sound_GlassFalling,
    Sound_Kick,
    Sound_Throw,
    Sound_Water,
    Sound_Forest,
    Sound_Wind,
    Sound_ScoreUp,
    Sound_CarIdle,
    Sound_Market,
    Sound_IceCreamTruck,
    Sound_PoliceVehicle,
    Sound_BarrelHit,
    Sound_AIHit,
    Sound_Collision_Wood1,
    Sound_Collision_Wood3,
    Sound_Swipe,
    Sound_HumanRoll,
    Sound_Footstep,
    Sound_PitFall,
    Sound_EnemyShout,
    Sound_Countdown,
    Sound_BallBounce,
    Sound_Construction,
    Sound_BallMiss,
    Sound_GateClose,
    Sound_Invinsible,
    Sound_CarHit,
    Sound_HeartSound,
    Sound_Spin,
};
inline constexpr int kSoundCount = Sound_Spin + 1;
inline constexpr int kCoinSoundCount = 6;

/// The music tracks.
enum BGM : int { BG_Matrix, BG_ChaseAction, BG_HybridTension, BG_Chase, BG_Menu };
inline constexpr int kMusicTrackCount = BG_Menu + 1;

/// The music, sound and notification settings. On is 0, so that a missing setting means on.
enum Toggles : int { Toggle_On, Toggle_Off };

/// What `ZUQ_Hero::playEnvironmentSound` is to do.
enum EnvironmentSoundAction : int { Environment_Play, Environment_Stop };
