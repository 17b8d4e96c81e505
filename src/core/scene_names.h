/*
 * Collects the exact strings by which scene objects, bones, tags and layers are looked up. They
 * have to match the scene and the character models letter for letter, because the compiler sees
 * plain text and cannot notice a mismatch. A bone path descends one child per slash, starting
 * below the model's root.
 */
#pragma once

/// The names, tags, layers and bone paths by which the game finds things in the scene.
struct SceneNames {
    // Objects. A hero's or robber's index follows the prefix.
    static constexpr const char* Hero_String = "Hero_";
    // Does not start with `Hero_String`: the fifth character is "i", not "_", so a test for the
    // hero prefix passes over this object.
    static constexpr const char* Heroine_String = "Heroine";
    static constexpr const char* AIPlayerString = "AIPlayer";
    // Contains the whole of `AIPlayerString`, so a substring search for that name would match this
    // one as well; a prefix test tells them apart.
    static constexpr const char* SurpriseAIplayer = "SurpriseAIPlayer";
    static constexpr const char* String_AIWrist = "AIWRIST";
    static constexpr const char* CamIntroTarget = "CamIntroTarget";
    static constexpr const char* EndlessBag = "EndlessBag";
    static constexpr const char* Cap = "Cap";

    // The animator state of a robber who has been hit
    static constexpr const char* AI_AttackedState = "Attacked";

    // Bones, from the root of a character's model (for `SceneObject::findChild`)
    static constexpr const char* Path_Hero_Head = "Body/hip/spine/chest/neck/head/head_end";
    // Goes one bone further than `Path_AIPlayerWrist_Right`, to "hand.R_end" instead of "hand.R",
    // so the two are not interchangeable as attachment points.
    static constexpr const char* Path_Hero_Wrist =
        "Body/hip/spine/chest/shoulder.R/upper_arm.R/forearm.R/hand.R/hand.R_end";
    static constexpr const char* Path_Hero_Wrist_Left =
        "Body/hip/spine/chest/shoulder.L/upper_arm.L/forearm.L/hand.L/hand.L_end";
    static constexpr const char* Path_Hero_Chest = "Body/hip/spine/chest";
    static constexpr const char* Path_Hero_thingR = "Body/hip/thigh.R";
    static constexpr const char* Hero_headfor_shadow = "Body/hip";
    static constexpr const char* Path_AIPlayerWrist_Left =
        "Body/hip/spine/chest/shoulder.L/upper_arm.L/forearm.L/hand.L";
    static constexpr const char* Path_AIPlayerWrist_Right =
        "Body/hip/spine/chest/shoulder.R/upper_arm.R/forearm.R/hand.R";
    static constexpr const char* Path_AIPlayer_Head = "Body/hip/spine/chest/neck/head/head_end";
    static constexpr const char* Path_AIPlayer_HeadforShadow = "Body/hip/spine/chest/neck/head";

    // Tags
    static constexpr const char* Tag_Player = "Player";
    // The same text as `Hero_String`, but used as a complete tag, with no index after it.
    static constexpr const char* Tag_Hero = "Hero_";
    static constexpr const char* Tag_ThrowObj = "ThrowObj";
    static constexpr const char* Tag_KickObj = "KickObj";
    static constexpr const char* Tag_Letter = "Letters";
    static constexpr const char* Tag_SplPowers = "SplPowers";
    static constexpr const char* Tag_Finish = "Finish";
    static constexpr const char* Tag_CollectionObj = "CollectionItems";
    static constexpr const char* Tag_BB_Item = "BB_Items";
    static constexpr const char* Tag_MissionFailedGate = "MissionFailedGate";
    // Also the ending of "ThrowObj" and "KickObj", so tags need comparing as whole strings.
    static constexpr const char* Tag_DynamicObj = "Obj";
    static constexpr const char* Tag_Coin = "Coin";
    static constexpr const char* Tag_Glow = "Glow";
    static constexpr const char* Tag_Bag = "Bag";

    // Layers
    static constexpr const char* layer_Characters = "Characters";
    static constexpr const char* layer_3DUI = "3DUI";
    static constexpr const char* layer_selection = "selection";
    static constexpr const char* layer_CollisionCheck = "CollsionCheck";
};
