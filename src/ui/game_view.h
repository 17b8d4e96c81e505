#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "core/types.h"
#include "platform/behaviour.h"

// Widgets
#include "ui/carousel_state.h"
#include "ui/home_widgets.h"
#include "ui/run_widgets.h"
#include "ui/shop_widgets.h"
#include "ui/social_widgets.h"
#include "ui/view_resources.h"

// Screens
#include "run/frame_rate_state.h"
#include "screens/screen_state.h"

// Missions

// HUD and leaderboards
#include "hud/hud_state.h"
#include "hud/leaderboard_state.h"

// Social
#include "social/social_state.h"

// Store, lives and rewards
#include "store/store_state.h"

/// Every screen and window, and what their buttons do. Its state lives in the structs it inherits,
/// each beside the code that owns it.
// clang-format off
class ZUQ_GameView
    : public platform::Behaviour
    // Widgets
    , public ButtonClickListner, public ZUQ_GestureDetector
    , public ViewManagers, public ViewCallbacks, public ViewArtwork, public ViewTweens
    , public HomeWidgets, public MenuWidgets, public SettingsWidgets, public LuckyWheelWidgets
    , public AlertWidgets, public MailBoxWidgets, public ShareWidgets, public ShopWidgets
    , public DailyChallengeWidgets, public RunWidgets, public RunWindowWidgets, public ResultWidgets
    , public ResultHeroState, public CarouselState

    // Screens
    , public ScreenHistory, public OverlayFlags, public TouchRoutingState, public ViewTimers
    , public NoticeState, public HomeHintState, public MissionStartState, public RunScreenState
    , public SettingsState, public FrameRateTexts

    // Missions

    // HUD and leaderboards
    , public HudState, public LeaderboardState, public ListTapState

    // Social
    , public FriendsState, public FeedStoryState, public ShareState

    // Store, lives and rewards
    , public RewardedVideoState, public MoreGamesState, public ShopState, public DailyChallengeState

{
    // clang-format on
public:
    ZUQ_GameView();
    ~ZUQ_GameView() override;

    // ---- Widgets (ui/)

    /// The one view, from the start of _Start on.
    static ZUQ_GameView& instance();
    /// Builds every widget and manager and leaves the view on Screen_None. The hero calls it, once.
    void _Start();
    /// 0 is Android, 1 iOS, and 2 a platform without a network.
    static int nGetCurrentPlatform() { return 0; }

    /// Makes a manager that lives as long as the view.
    template <class Manager, class... Arguments>
    Manager* own(Arguments&&... arguments) {
        auto manager = std::make_shared<Manager>(std::forward<Arguments>(arguments)...);
        ownedManagers.push_back(manager);
        return manager.get();
    }
    std::vector<std::shared_ptr<void>> ownedManagers;

    // texture_table.cpp
    static void loadTextures();
    static void loadAllCollectionImages();
    static void loadFonts();

    // posing_heroes.cpp, carousel.cpp
    static void Instantiate_3DGUIcharacters();
    static void InstantiateCharacter_select();
    /// One frame of the carousel under the latest touch (y from the top); gives the chosen hero.
    static int character_Selection_movement(float selectX, float selectY, int touch_phase);

    // What the lists' scrollers report; the HUD's list code answers.
    void OnScroll(float x, float y) override;
    void OnFling(float startx, float starty, float velocityX, float velocityY) override;
    void OnViewRectBounceChecking() override;
    void onOutOfRectScroll() override;

    // ---- Screens (screens/)

    void update() override;
    void onGui() override;
    void OnButtonClick(ZUQ_Button& button) override;

    // screen_switch.cpp
    /// The only way to change the screen. Switching to the one on show enters it afresh.
    static void setScreenMode(int screenIDx);
    static void reSetAnimationsInCurScreen(int screenID);

    // text_fitting.cpp
    /// `cur_rect` centred on `base_rect`: vertically with flag 0, horizontally with flag 1.
    static Rect adj_drawrect(Rect base_rect, Rect cur_rect, int flag);
    // Font sizes in pixels: by a text's length in characters, or shrunk until the text fits.
    static float StringFontSize(int str_length);
    static float PurchaseScreen_fontSize(int str_length);
    static int CalculateFontSize(Rect Ref_rect, float ScaleFactor, const std::string& Text, int MinSize,
                                 int MaxSize, float GapPercent);
    static std::string ReplaceWord(const std::string& line, const std::string& wordToReplace,
                                   const std::string& new_Word);

    // view_clock.cpp: calendar time since 2017-06-20 00:00 UTC
    static std::int64_t currentTimeSecs();
    static float currentTimeMins();

    // touch_routing.cpp
    /// Offers the touch in pTouchPositon and pTouchPhase to the top-most window.
    static void ButtonTouchChecking();
    static void checkBounceGooglePluseAlert(float x, float y);

    // run_actions.cpp
    static void homeScreenButtonEvents();
    static void Chase_ButtonEvents();
    static void pauseButtonEvents();
    static void ResumeButtonEvents();
    static void abortAlertCloseButEvents();
    /// Revives the hero: for keys, which the caller has counted, or else for free.
    static void UsekeyButEvent(bool bKey);
    static void surviveCloseButEvents();
    /// Holds or releases the run without changing the screen.
    static void freezeGame(bool flag);

    // mission_start.cpp: a level's number counts from 1, its index from 0
    static void buttonClickPoint(int _clickedLevelPoint);
    static bool canPlayGameUsingLife();
    /// Sets up the level of that index and shows its goal.
    static void mission_ButtonEvents(int buttonID);
    static void set_MissionInfoScreenData();
    static void MissionInfoScreenAnimation();
    static void mapBackButtonEvents();
    static void loadMapButtons();
    static Task loadMapNextLevelAnim(int _nMapPointIndex);
    static Task animScaleButton(int _nButtonIndex);
    static void MapPointChecking(int _clickedLevelPoint);

    // alerts.cpp, toasts.cpp
    static void setNoInternetAlert();
    static void NoInternetAlertOkButtonEvents();
    static void NoMoLiveAlertScreen();
    /// Dismisses the question about leaving, or the notice that lives have run out.
    static void exitAlertCloseButEvents();
    static void start_AchievementAlert(const std::string& name);
    static void achievement_alertdraw(const std::string& name);
    static void start_sorryAlert();
    static void stop_sorryAlert();
    static void draw_sorryAlert();
    static void start_GameUpdateAlert();
    static void GameUpdateAlert_close_ButEvents();
    static void draw_GameUpdateAlert();
    static void Start_Toast(const std::string& text);
    static void draw_ToastMessage();
    static void draw_DailyChallenge_LockAlert();
    static void showGameCenterAlert();

    // menu_screen.cpp, lucky_wheel_window.cpp
    static void menubackbtnevent();
    static void LuckyWheel_Setup(bool bShow);
    static void draw_LuckyWheelWindow();
    static void draw_NoSpinAlert();
    static void NoSpinCloseButEvents();

    // settings_window.cpp, nickname_window.cpp, about_window.cpp, language_window.cpp
    static void settings_window();
    static void settingCloseButEvents();
    static void drawNickNameWindow();
    static void nickNameOkEvent();
    static void drawAbout();
    static void checkUpdatePos(float x, float y);
    static void drawLanguageWindow();
    static void draw_LanguageChangingLoadingCircle();
    static Task LoadLangugaeDatas(std::function<void()> IsLoaded);
    static void LanguageLoadedSuccess();
    static void Change_Button_TexturesForLanguage();
    static void setFreeTabLanguageSwitching();

    // developer_tools.cpp: not shown in the game as shipped
    static void drawMapTesting();
    static void drawDebugMsg();
    static void clearData();
    static std::string iOSInstalledAppList();

    // ---- Missions (missions/)

    // ---- HUD and leaderboards (hud/)

    // run_hud.cpp, power_icons.cpp
    static void draw_GameScreen();
    /// Each running power's icon with the seconds it has left.
    static void drawPowerIcons();

    // result_boards.cpp: each board draws its own tabs
    static void draw_ChaseGameOverScreen();
    static void draw_MissionGameOverScreen();
    static void draw_KeyCoinLife_Datas();
    static void draw_GameOverHighScore();
    static void select_CurBustedListDatas();

    // leaderboard_window.cpp
    static void draw_Leaderboard_FBAlert();

    // score_lists.cpp: the chase's and the missions' lists on a result board, then in the window
    static void Alt_gameOverScrollDataSel();
    static void Alt_missionCompletedScrollDataSel();
    static void Alt_GFBleaderboardChase();
    static void Alt_GFBleaderBoardData();
    static Rect GO_Invitebtn_decide_rect(int listDataCount);
    static Rect HS_Invitebtn_decide_rect(int listDataCount);
    static int getRankFontSize(int length);

    // list_gestures.cpp
    /// The row whose `butRect` was tapped without scrolling, or -1. It may lie past the list's end.
    /// All in pixels, y from the top; `barHeight` includes the gap.
    static int OnClickEventsInPurchaseWindow(int touchphase, float touchx, float touchY, float scrollCurPosY,
                                             float barHeight, Rect scrollRect, Rect butRect);
    static int findFontSize_In_PurchaseWindow(int lenth);

    // score_requests.cpp: `flag`, `type` and the game types are ScoreLists
    /// Records a finished run and posts its score.
    static void gameMissionsLeveUpItems(int _levelId, int _starCount, int _score, int _gameType);
    static void postScoreURL(int currLevel, int userCurrentScore, int gametype, bool bForcePost);
    /// Fetches the lists if they are empty or stale.
    static void getScoreFromInternet(int flag);
    static void callGetScoreFunction(int type);
    static void PostDataSucess(int type);
    static void PostData_Failed(int type);
    static void getScoreFromInternet_Sucess_Chase(int nCheck);
    static void getScoreFromInternet_Sucess_Mission(int nCheck);
    static void getScoreFromInternet_Failed_Chase(int val);
    static void getScoreFromInternet_Failed_Misison(int val);
    static void loadFBFriendsPicSucess();
    static void loadFBFriendsPicFailed() {}
    static void getFBFriendsListEmpty() {}

    // score_rows.cpp
    static Task copyScoreDatas_Chase(std::function<void(int)> didFinishd);
    static Task copyScoreDatas_Mission(std::function<void(int)> didFinishd);
    static void copyScoreDatas_Chase_Success(int flag);
    static void copyScoreDatas_Mission_Success(int flag);
    static void chaseglobalimgsuccess(const std::string& id, const std::string& data,
                                      const std::string& name);
    static void missionglobalimgsuccess(const std::string& id, const std::string& data,
                                        const std::string& name);
    /// Gives the player's rows his current best, between two fetches.
    static void LocalSorting_ScrollData(int nVal);
    static void SelectionSort(std::vector<ZUQ_ScrollData>& rows);
    static void LeaderBoardBasedAcheivementCompletionChecking();

    // ---- Social (social/)

    // install_id.cpp
    /// Adler-32 over the text's UTF-16 units.
    static std::int64_t CRC(const std::string& str);
    /// At most 19 digits, the same at every launch.
    static std::string getDeviceID();
    /// Sets sGameUrl and the four share links from the configuration.
    static void loadServiceAddresses();

    // login.cpp: what the social client calls back
    static void fbAppActivatedSucess();
    static void getfrndListCompleted();
    static void getFBFriendsListCompleted();
    static void refreshFBListIfneeded();
    /// On a return from the background, every six hours.
    static void refreshFriendsIfStale();
    static void FBLoginCompleted();
    static void FBLoginFailed();
    static void FBLogoutCompleted();
    static void likePageOpened(bool islikeOpened);
    static void frstMissionFbalertCloseButEvents();
    /// One unticked row for each friend in fbList.
    static std::vector<MailBoxAskSendInfo> friendRows();

    // profile_pictures.cpp
    static Task getProfilePic(std::function<void()> ProPicDownloadSuccess,
                              std::function<void()> ProPicDownloadFail);
    static void setFBPicDataRef();
    static void ProPicDownloadSuccess() {}
    static void ProPicDownloadFailed() {}

    // feed_stories.cpp
    /// Offers to post a FeedStory, given a login and a connection.
    static void postFeedStory(int type, const std::string& levelId, const std::string& chaseScore);
    /// The link of the story on offer; empty for an unknown kind.
    static std::string feedStoryLink();
    static void PostonFB_AlertWindow();
    static void feedshareSuccess();
    static void feedshareFailed();
    static void givenPermission(bool given);
    static void PermissionAlertWindow();
    static void drawfeedInvite_Alert();
    static void feedTagListNext();
    static void feedTagListPrev();
    static void feedTagListSubmit();
    static void feedCheckAll();

    // life_windows.cpp: the contents of the three windows, and a touch on their rows
    static void MailBoxWindowDataSelection();
    static void SendLifeWindowDataSelection();
    static void AskLifeWindowDataSelection();
    static void mailBoxcheckBoxBtnEvent();
    static void sendLifecheckBoxBtnEvent();
    static void askLifecheckBoxBtnEvent();
    static void mailBoxCloseBtnEvent();

    // life_requests.cpp
    /// Asks the network for the waiting requests, unless some are being deleted.
    static void fetchLifeRequests();
    static void ProcessAppRequestComplete();
    static void processAppReqDataHandling(bool bForce);
    static void MailBoxAcceptEvent();
    static void processDeleteAppReqSucess(int kind);
    static void processDeleteAppReqFailed(int kind);
    static void sendLifeMailSucess(const std::vector<std::string>& ids);
    static void sendLifeMailFailed(int count);
    static void sendSucess(const std::vector<std::string>& ids);
    static void sendFailed(int count);
    static void askSucess(const std::vector<std::string>& ids);
    static void askFailed(int count);
    static void AppInviteSucess(const std::string& result);

    // sign_in_alert.cpp
    static void GplusAlertWindow();

    // share_rewards.cpp
    static void setSocialShareValues();
    /// Once a frame: grants at most one reward that has been pending for 30 seconds.
    static void grantPendingShareReward();
    static void ShareReqSucess();
    static void ShareReqFailed() {}
    static void shareWhatsAppSucess();
    static void shareTwitterSucess();
    static void shareMailSucess();
    static void shareSMSSucess();
    static void drawAllShare();
    static void drawAllShareCheckingAlert();

    // ---- Store, lives and rewards (store/)

    // rewarded_videos.cpp
    /// Reads the stored wait between videos, when the view starts.
    static void loadRewardedVideoTimes();
    static void requestSaveMeVideo();
    static void requestCoinVideo();
    // What the ad manager reports
    static void delegateRewardedVideoAd(const std::string& _descrp, double _val);
    static void delegateRewardedVideoAd_CloseBut(bool _delegateVal);
    static void delegateAdView(bool _bShowView);
    /// The wait as "mm:ss", and "00:00" once it is over; keeps bRewardedVideoTimeUp.
    static std::string getRewardedVideoTimeIntervel();
    static void setRewardVideoTimeFromPhp(int minutes);
    /// True when interstitials MAY show: the first minutes after installing are free of them.
    static bool CanIgnoreAdOnFirstInstall();

    // more_games.cpp
    /// True at most once in twelve hours.
    static bool CanShowStartUpAlerts();
    /// Reads the stored stamps and sets the badge and the shop's entry, when the view starts.
    static void loadMoreGamesState();
    static bool canEnable_NewBadge_in_MoreGames_HomeScreen();
    static bool canEnableMoreGamesButtonInPurchaseWindow();
    static void Moregames_window();

    // shop_window.cpp, shop_counters.cpp
    /// Draws the open tab's rows, the counters and the upgrade alert.
    static void PurchaseWindowDataSelection();
    /// Shows a balance counting up; `type` is a Currency. It does not change the balance.
    static void purchase_Items_Adding_Anim(int type, int src, int dest);

    // offers.cpp, upgrades.cpp
    /// The rows that a tab shows, which may be fewer than its list holds.
    static int shopRowCount(int tab);
    /// Offers the routed touch to the shop's rows.
    static void buyButevents_PurchaseWindow();
    /// Asks for the video that gives keys on the not-enough-keys screen.
    static void buyButevents_PurchaseWindow2();
    /// Gives the free life.
    static void pHero_play();
    /// Pays for that boost's next level if it can, and words the upgrade alert either way.
    static bool canUpgrade(int idx);

    // daily_screen.cpp
    static void draw_DailyChallengeScreen();
    /// Offers the routed touch to the calendar's rows.
    static void buyButevents_DailyChallenge();
    static void start_DailyChallenge_LockAlert();
};
