/*
 * Brings the game view up in one ordered pass. _Start publishes the object through theView, loads
 * textures and fonts, builds the widgets, then creates the services the view owns and wires their
 * callbacks. The helpers are free functions that leave their results in static members of
 * ZUQ_GameView and reach the live object through theView. Later steps read what earlier ones
 * stored, so the order of calls in _Start has to be kept.
 */
#include "core/constants.h"
#include "core/hero.h"
#include "core/preference.h"
#include "missions/map_api.h"
#include "platform/assets.h"
#include "platform/clock.h"
#include "platform/config.h"
#include "platform/preferences.h"
#include "social/face_book.h"
#include "social/leaderboard_achievements.h"
#include "social/rate_it.h"
#include "social/social_share.h"
#include "store/ad_manager.h"
#include "store/lucky_wheel.h"
#include "store/web_view.h"
#include "ui/catalogue.h"
#include "ui/lable.h"
#include "ui/textures.h"

namespace {

using Constants = ZUQ_Constants;
using View = ZUQ_GameView;

// Assigned at the top of _Start. Both instance() and the helpers that call own() dereference it,
// so they may run only after that assignment.
Ref<View> theView;

ZUQ_Preference& settings() {
    return *ZUQ_Preference::getInstance();
}

Texture pixelOf(Color color) {
    Texture pixel(1, 1);
    pixel.setPixel(0, 0, color);
    return pixel;
}

// Needs pZuq_Textures to be set already, because the mirrored tabs are made through it.
void makeArtwork() {
    View::customlabel.font = View::m_Font = platform::loadFont(kInterfaceFont);
    // The size of rankbg decides how many pictures are looked up: slot 0 takes rankbg0, slot 1
    // takes rankbg1 and so on. Enlarging the array therefore calls for more pictures with the next
    // numbers.
    for (std::size_t rank = 0; rank < View::rankbg.size(); ++rank)
        View::rankbg[rank] = platform::findTexture("Images/UI/rankbg" + std::to_string(rank));

    const auto mirrored = [](const char* key) {
        return View::pZuq_Textures->Get_MirroredTexture(catalogue::picture(key));
    };
    View::Mirror_Chs_FB = mirrored(Constants::_Chs_FBLB_Tab);
    View::Mirror_Msn_FB = mirrored(Constants::_Msn_Fb_FriendsTab);
    View::Mirror_MC_FBtab = mirrored(Constants::_MissionGameOverTab);
    View::Mirror_BustedTab = mirrored(Constants::_EndlessRun_GameOver_BustedTab);

    View::Border_White = pixelOf(colors::kWhite);
    View::Border_Black = pixelOf(colors::kBlack);
    View::Border_custom = pixelOf({0.152f, 0.152f, 0.149f, 0.196f});
    View::Drawrect_clr1 = pixelOf(Color::fromBytes(41, 30, 3).withAlpha(0.5f));
    View::Drawrect_clr2 = pixelOf(Color::fromBytes(6, 49, 65).withAlpha(0.5f));
    View::Nickname_clr = pixelOf(Color::fromBytes(18, 73, 159));
    View::rect_Black = pixelOf(Color::fromBytes(69, 69, 69));
}

void buildWidgets() {
    catalogue::buildHomeWidgets();
    catalogue::buildSocialWidgets();
    catalogue::buildRunWidgets();
    catalogue::buildShopWidgets();
    View::select_CurBustedListDatas();
    View::Change_Button_TexturesForLanguage();
}

// The saved name counts only when its flag is exactly 1. The present strNickName is handed over as
// the fallback value for the lookup.
void loadNickname() {
    if (settings()._Get(View::kNickNameAvailable, 0) == 1)
        View::strNickName = platform::preferences::getString(View::kGetNickName, View::strNickName);
}

void startAds() {
    View::sAndInterID = platform::config::text("androidInterstitialId");
    View::sAndRewardID = platform::config::text("androidVideoId");
    View::sIOSInterID = platform::config::text("iosInterstitialId");
    View::sIOSRewardID = platform::config::text("iosVideoId");
    // The ids are stored before the manager is created, and the callbacks are attached afterwards,
    // once there is an object to carry them.
    View::pAds = theView->own<ZUQ_AdManager>(ZUQ_AdManager::adInfoUrl());
    View::pAds->delegateRewardedVideoAd = View::delegateRewardedVideoAd;
    View::pAds->delegateRewardedVideoAdClosed = View::delegateRewardedVideoAd_CloseBut;
    View::pAds->delegateAdView = View::delegateAdView;
    View::loadRewardedVideoTimes();
}

void startSocialNetwork() {
    View::loadServiceAddresses();
    View::strDeviceID = View::getDeviceID();
    View::pFacebook = theView->own<lib_FaceBook>("Brankvel1.db", View::fbAppActivatedSucess);
    View::pFacebook->nPicSize = 100;
    View::timeDiff = platform::gameTime();
    // Gives each row of a friends page a 1x1 texture of its own, so none of these slots is without
    // one at the start.
    for (int row = 0; row < View::kFriendsPerTagPage; ++row) View::tex[row] = Texture(1, 1);
    View::timeTorRefreshFBlistDict = View::currentTimeSecs();

    View::pMissionLevelComplitedInfo = View::gameMissionsLeveUpItems;
    View::CallGetScoreFunction_Action = View::callGetScoreFunction;
    View::pGetCompleted = View::getfrndListCompleted;
    // bind_front stores the present value of pFacebook in the action. This line must therefore
    // follow the assignment above, and replacing pFacebook later would leave the action calling
    // the earlier object.
    View::pRefreshFBlistAction = std::bind_front(&lib_FaceBook::GetFriendsInfo, View::pFacebook);
}

void startSharing() {
    View::pSocialShare = theView->own<zuqSocialShare>();
    View::pRateit = theView->own<ZUQ_RateIt>();
    View::setSocialShareValues();
    View::feedShareTime =
        static_cast<std::int64_t>(settings()._Get(Constants::playerPref_feedLastShareTime, 0.0f));
    View::shareTitle = "Brankvel";
    View::shareMsg = Constants::AwesomeGameLetsPlay;
}

void startGameServices() {
    View::pLeaderBoard = theView->own<ZUQ_LeaderboardAchievements>();
    // This counts the launch. The player is never nagged to sign in, whatever it answers.
    View::pLeaderBoard->isGpluseSigninChecking();

    // When alerts are not allowed, the function returns without touching the preference, so a
    // later launch can still get past this point.
    if (!View::CanShowStartUpAlerts() ||
        settings()._Get(Constants::playerPref_GSignInOnGameFirstOpen, 0) != 0)
        return;
    // Offline, the login is skipped but the preference is still set to 1, so the attempt is not
    // repeated on later launches.
    if (View::pHero->isConnectedInternet()) View::pLeaderBoard->LeaderAchivLoginOnStart();
    settings()._Set(Constants::playerPref_GSignInOnGameFirstOpen, 1);
}

void startMoreGames() {
    View::loadMoreGamesState();
    View::pMoregame = theView->own<webView>(View::pZuq_Textures, Constants::MoregamesTitle);
    View::pMoregame->setWebViewMargins(25, 50, 25, 20);
    // Built here and not in buildWidgets, because the rectangle comes from pMoregame, which is
    // created two steps earlier.
    catalogue::build({{View::btn_MoregameClose, BID_WebViewClose, View::pMoregame->rectCloseBtn}});
}

void startLuckyWheel() {
    // The wheel is a component of an object that is found by name, not created through own(), so
    // only its address is taken here.
    View::pLuckyWheel = &*platform::findObject("Wheel").get<ZUQ_LuckyWheel>();
    View::pLuckyWheel->_InititalSetup();
    View::LuckyWheel_Setup(false);
}

}  // namespace

ZUQ_GameView::ZUQ_GameView() = default;
ZUQ_GameView::~ZUQ_GameView() = default;

ZUQ_GameView& ZUQ_GameView::instance() {
    return *theView;
}

void ZUQ_GameView::_Start() {
    theView = this;
    Hero_M_S = pHero = &*object().get<ZUQ_Hero>();

    loadTextures();
    loadAllCollectionImages();
    loadFonts();
    makeArtwork();
    Instantiate_3DGUIcharacters();
    setScreenMode(Screen_None);
    buildWidgets();
    loadNickname();
    fGcCollectStrtTime = platform::gameTime();

    pMapObj = own<MapAPI>();
    startAds();
    startSocialNetwork();
    startSharing();
    startGameServices();
    startMoreGames();
    startLuckyWheel();
}
