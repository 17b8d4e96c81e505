/*
 * Gathers the asset paths in one place as compile-time strings, together with a few picture tables
 * that are filled at run time. The paths are plain `const char*`, so a caller must build a
 * `std::string` before appending an index: adding an int to the pointer would only skip
 * characters. The tables are `static inline`, so all files that include this header share one
 * copy.
 */
#pragma once

#include <array>
#include <string>

/// Where models, materials, controllers, sounds and fonts are loaded from. A path that ends in a
/// folder or a prefix is completed by a name or an index.
struct ResourcePaths {
    // Heroes
    static constexpr const char* Path_Hero_Prefab = "HeroMaterials/Hero_";
    // Differs from the path above only by the "low/" folder, so the same suffix completes both.
    static constexpr const char* Path_Hero_Prefab_Low = "HeroMaterials/low/Hero_";
    static constexpr const char* Path_HeroMaterials = "HeroMaterials/Materials/Hero_";
    // Starts with a small "h", unlike its neighbours. Keep the case as it is, since lookups can be
    // case-sensitive.
    static constexpr const char* Path_HeroMat_Transparent = "HeroMaterials/Materials/hero_Transparent";
    static constexpr const char* Path_HeroFace = "HeroMaterials/face/hero";
    static constexpr const char* Path_Heroine_Face = "HeroMaterials/face/Heroine";

    // Robbers
    static constexpr const char* Path_AIPlayerModels_Low = "AIPlayer/low/";
    // The next two paths repeat this folder in full, so moving it means changing all three.
    static constexpr const char* Path_AIPlayerMaterials = "AIPlayer/Materials/";
    static constexpr const char* Path_AIPlayerWoundedTexures = "AIPlayer/Materials/WoundedTextures/";
    static constexpr const char* Path_AIPlayerFace = "AIPlayer/Materials/Faces/AIPlayer";

    // Animator controllers
    static constexpr const char* Path_Controller_Hero = "Controller/Hero";
    static constexpr const char* Path_Controller_AIPlayer = "Controller/AIPlayerCtrlr";
    static constexpr const char* Path_Controller_SurpriseAIPlayer = "Controller/Surprise_playerController";
    static constexpr const char* Path_Controller_3DUI = "Controller/GUI_Char_Contoller";
    static constexpr const char* Path_Controller_Heroine = "Controller/Heroine";

    // Track objects
    static constexpr const char* Path_StaticObjString = "StaticObjects/";
    static constexpr const char* Path_ObjTextures = "Objects/Materials/Texture/";
    static constexpr const char* Path_Alphabetics = "Objects/Letters/";

    // Pictures
    static constexpr const char* Path_CollectionItemsImages = "Images/CollectionItems/";
    static constexpr const char* Path_purchaseItemsImages = "Images/PurchaseItems/";
    static constexpr const char* defaultFB = "Images/UI/default_fb";

    // Sounds
    static constexpr const char* AudioClipsPath = "Audio/";
    // Repeats the folder of `AudioClipsPath`; the two must move together.
    static constexpr const char* AudioClipsPath_Coins = "Audio/CoinSounds/Coin_";

    // Fonts
    static constexpr const char* Font_TitanOne = "Fonts/TitanOne-Regular";
    static constexpr const char* Font_Nunito = "Fonts/Nunito-Regular";
    static constexpr const char* Font_Jellee_Roman = "Fonts/Jellee-Roman";
    // The space belongs to the name.
    static constexpr const char* Font_nulshock = "Fonts/nulshock bd";
    static constexpr const char* Font_Nunito_Bold = "Fonts/Nunito-Bold";
    static constexpr const char* Font_TakeYour = "Fonts/TakeYourClothesOffWhenYouDance";
    static constexpr const char* Font_alpha_echo = "Fonts/alpha_echo";
    static constexpr const char* Font_TTMasters = "Fonts/TT Masters DEMO Black";
    static constexpr const char* Font_chelaOne = "Fonts/ChelaOne-Regular";
    static constexpr const char* Font_SevenSegment = "Fonts/LED";
    static constexpr const char* Font_LemonR = "Fonts/Lemon-Regular";

    // Pictures by index, filled in when the view loads its textures
    static inline std::array<std::string, 9> collectionItemsImg;  ///< by `CollectionItemTypes`
    // The entries are empty strings until the view has filled them, so a path read too early is
    // empty rather than an error.
    static inline std::array<std::string, 7> BringBackItemsImg;   ///< by `BringBackItems`
    static inline std::array<std::string, 10> AIPlayer_FacePicx;
    // The array lengths matter apart from the contents: the record loader checks the number of
    // heroes and robbers against the sizes of the face tables, which are known before a picture is
    // loaded.
    static inline std::array<std::string, 5> Hero_FacePicx;
};
