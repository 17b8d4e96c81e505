// Every picture of the interface is loaded when the view starts, so that no screen waits for one.

#include <span>

#include "core/constants.h"
#include "missions/mission_types.h"
#include "ui/game_view.h"
#include "ui/lable.h"
#include "ui/textures.h"

namespace {

using Constants = ZUQ_Constants;

// clang-format off
constexpr const char* kInterfacePictures[] = {
    "LeaderBoard", "Setting", "Setting_tilt", "Life", "Coin", "Key", "Mail", "SendLife", "Achievement",
    "Share", "Watchvideo", "Shop", "FB", "Menu", "Chase_btn", "Mission_Btn", "Mission_BtnIcon", "DC_Btn",
    "Btn2", "Bluebtn", "CornerBoard_green", "CornerBoard_green_Rt", "Scoredock", "Base_green", "SettingBoard",
    "SettingsBar", "RectClose", "Music", "Sound", "Notify", "FBIcon", "Globe_Icon", "Busted_Icon",
    "Topchase_Icon", "ON", "OFF", "SaveMeScreen", "SaveMeCorner", "SavemeRed", "saveMeWatchvideo",
    "saveMeUseKey", "SavemeGreen", "AlertBoard_Red", "Pause_Resume", "Pause_Back", "Pause_Boost", "AbortBG",
    "Abort_NegativeLife", "Abort_Cancel", "Abort_Ok", "Abort_HearIcon", "NoMoreLivesBG", "AskfriendsBtn",
    "GetFreeBtn", "NotEnoughKeyBG", "EndlessRunGameOverTabBg", "EndlessRunGameOverTopChase_Tab",
    "EndlessRunGameOverBusted_Tab", "ListBar", "PlaneBG_red", "RoundHomeBtn", "RoundPlaybtn", "CoinScore",
    "KeyScore", "LifeScore", "Shop_Tabs", "Shop_Back", "Shop_ScrollBar", "Shop_Boost", "Shop_Combo",
    "Shop_Free", "Shop_Store", "Shop_PriceTag", "Store_icon", "Combo_icon", "Boost_icon", "Free_icon",
    "ChaseHeader", "Mapdock", "LifeBar", "LifeBar_Red", "Pause_btn", "countdownBG", "Glow", "Tag_Maroon",
    "StarImage", "StarImage_Null", "Replay_btn", "Next_btn", "Dots", "Mission_Gameover_Tab", "MCTabLBBg",
    "MCTabLBBg_grn", "CheckBox", "Checkmark", "MenuBg", "About", "GreyOverlay", "menu_lkc_btn", "Btn_select",
    "MoveRightR", "Btn_EnableLB", "Btn_DisableLB", "Msn_Friends_Tab", "Chs_Facebook_Tab",
    "Leaderboard_FB_Alert", "FacebookLB", "GoogleLB", "magnet", "MedPlus", "MedKit", "coin_2x", "coin_3x",
    "coin_2x_Store", "coin_3x_Store", "invisible", "SpdInc", "SpdDec", "BustedBadge", "Arrow", "hand_Tap",
    "lock", "Bottle", "Ball", "TickMark", "Btn_Green", "Btn_Blue", "Btn_Red", "AlertBoard_Blue",
    "AlertBoard_Green", "AlertBoardIconBG", "Talking Cloud", "BringBackHeader", "MapPointer",
    "ScoreMultiplier", "prgrs_on", "prgrs_off", "jump", "slide", "popupinfoBG", "whatsapp", "Twitter",
    "EMail", "Message", "new", "worddock", "Plus_Icon", "Rateit_BG", "MailCount", "default_fb", "SkipButton",
    "luckywheel", "LuckyWheelBottom", "LuckyWheel_Spin_btn", "LuckyWheel_home", "CoinScore2", "DC_Gift_Blue",
    "DC_Gift_Orange", "DC_Gift_Rose", "DailyChallengeBar", "Smily_Green", "Smily_Red", "Radio_On",
    "Radio_Off", "swipe_Trail", "loadcircle", "Eng_Abort_Cancel", "Eng_Abort_Ok", "Eng_AskfriendsBtn",
    "Eng_BustedBadge", "Eng_GetFreeBtn", "Eng_MenuBg", "Eng_new", "Eng_saveMeWatchvideo", "Eng_Shop_Tabs",
    "F_Invite", "gplus_sign_btn",
};
// clang-format on

constexpr const char* kShopPictures[] = {
    "zuqmore",        "HeapOfCoin",    "BagOfCoins", "TrolleyOfCoin", "vaultOfCoins", "TruckOfCoin",
    "HandFullOfKeys", "PouchOfkeys",   "TrayOfKeys", "BoxOfKeys",     "5lives",       "25lives",
    "100lives",       "Spin",          "Coin_keys",  "Coin_Life",     "Keys_Life",    "MegaBundle",
    "BoosterOffer1",  "BoosterOffer2", "WatchVideo", "connectFB",     "fInvite",      "likeZUQ"};

// These sit directly under "Images/", unlike the interface pictures in "Images/UI/", so a name
// moved between the two lists changes its key.
constexpr const char* kLargePictures[] = {"Character_Color",  "BrankvelTitle", "MoregameTitle",
                                          "AboutDescription", "Coinscorebg",   "LikeUs"};

// Loaded by loadFonts into the label object, not into the texture cache.
constexpr const char* kFonts[] = {
    Constants::Font_TitanOne,     Constants::Font_Nunito,      Constants::Font_Jellee_Roman,
    Constants::Font_nulshock,     Constants::Font_Nunito_Bold, Constants::Font_TakeYour,
    Constants::Font_alpha_echo,   Constants::Font_TTMasters,   Constants::Font_chelaOne,
    Constants::Font_SevenSegment, Constants::Font_LemonR};

// The cache key is the folder and name joined as they are, for example "Images/UI/" and "Coin"
// give "Images/UI/Coin". Nothing adds a slash, so the folder must end with its own, and drawing
// code must ask for the full key. The view's pZuq_Textures has to be set before this is called.
void loadFolder(const std::string& folder, std::span<const char* const> names) {
    for (const char* name : names) ZUQ_GameView::pZuq_Textures->LoadTexture(folder + name);
}

/// Loads the pictures named `prefix` and an index, and keeps their keys.
void loadNumbered(const std::string& prefix, std::span<std::string> keys) {
    // The length of the caller's array decides how many pictures are loaded, with numbers starting
    // at 0. An array of three asks for 0, 1 and 2, so adding a picture means enlarging the array
    // too.
    for (std::size_t index = 0; index < keys.size(); ++index) {
        // The span refers to the caller's own strings, so this overwrites the shared key table.
        // The key is kept even if no picture is found for it; drawing it then shows nothing.
        keys[index] = prefix + std::to_string(index);
        ZUQ_GameView::pZuq_Textures->LoadTexture(keys[index]);
    }
}

}  // namespace

// Has to run before loadAllCollectionImages, which loads into the same cache through
// pZuq_Textures.
void ZUQ_GameView::loadTextures() {
    // Set first because loadFolder and loadNumbered both reach the cache through this static
    // pointer, which is null until then.
    pZuq_Textures = instance().own<ZUQ_Textures>();
    loadFolder("Images/UI/", kInterfacePictures);
    loadFolder(Constants::Path_purchaseItemsImages, kShopPictures);
    loadFolder("Images/", kLargePictures);
    // Besides loading the faces, these two calls fill the key arrays in Constants, so code that
    // picks a face by index gets an empty or old key if it reads them earlier.
    loadNumbered(Constants::Path_AIPlayerFace, Constants::AIPlayer_FacePicx);
    loadNumbered(Constants::Path_HeroFace, Constants::Hero_FacePicx);
    pZuq_Textures->LoadTexture(Constants::Path_Heroine_Face);
}

// Needs the cache made by loadTextures. It loads the numbered collection pictures, then builds a
// second, shorter key list from the same strings without loading anything more.
void ZUQ_GameView::loadAllCollectionImages() {
    // A reference, so that loadNumbered fills the shared array itself and not a local copy.
    auto& items = Constants::collectionItemsImg;
    loadNumbered(Constants::Path_CollectionItemsImages, items);
    // Must follow loadNumbered, which writes the keys picked here. Each name is an index into
    // items, so items[Hats] is the path followed by the number Hats; renumbering the picture files
    // or the enumerators breaks the match. The order of this list sets the positions in
    // BringBackItemsImg: hats at 0, coolers at 1.
    Constants::BringBackItemsImg = {items[Hats],      items[Coolers], items[Rings],    items[Pendants],
                                    items[Carcanets], items[Torcs],   items[Necklaces]};
}

// Does not depend on the texture cache, so it may run before or after the picture loaders. The
// label object is stored first because the loop loads through it.
void ZUQ_GameView::loadFonts() {
    pZuq_Lable = instance().own<ZUQ_Lable>();
    for (const char* font : kFonts) pZuq_Lable->LoadFont(font);
}
