// Chooses the language and fills everything that depends on it.

#include <fmt/format.h>

#include <algorithm>

#include "core/constants.h"
#include "core/hero.h"
#include "core/preference.h"
#include "core/translator.h"
#include "platform/assets.h"
#include "platform/system.h"
#include "platform/text.h"
#include "ui/game_view.h"
#include "ui/reference_space.h"

namespace {

using C = ZUQ_Constants;
using View = ZUQ_GameView;

// Pairs an id in the translation file with the string that receives its text. The pointer refers
// to a static string, so it stays valid for the whole run and a slot can be filled again at each
// language change.
struct TextSlot {
    const char* id;
    std::string* text;
};

// clang-format off
#define TEXT(name) {#name, &C::name}
// `TEXT` turns the member's name into the id as well, so renaming a member also changes the id
// that is looked up, and the translation file has to follow. The first entry is written out
// because its id and its member differ. The table can be constexpr although the strings change,
// since it holds only their addresses. A new text needs an entry here to be translated.
constexpr TextSlot kTextSlots[] = {
    {"EditNickName", &C::EditName},
    TEXT(StoreLableName), TEXT(ComboLableName), TEXT(BoostLableName), TEXT(FreeLableName),
    TEXT(Complete5Levels), TEXT(New), TEXT(HomeScreen_MissionLableName), TEXT(HomeScreen_ChaseLableName),
    TEXT(HS_Shop_Name), TEXT(HS_Fconnect_Name), TEXT(HS_Menu_Name), TEXT(Music), TEXT(Sound), TEXT(Settings),
    TEXT(MailBox), TEXT(SendLife), TEXT(AllShare), TEXT(AskLife), TEXT(Notification), TEXT(RestorePurchase),
    TEXT(FbConnect), TEXT(FbLogOut), TEXT(AskFriends), TEXT(GetFree), TEXT(Ask), TEXT(Accept), TEXT(CheckAll),
    TEXT(LoginFBContinue), TEXT(Facebook), TEXT(Leaderboard), TEXT(Friends), TEXT(World), TEXT(Topchase),
    TEXT(Caught), TEXT(Retry), TEXT(Attempt), TEXT(NoInternet), TEXT(CheckConnection), TEXT(RemainingLives),
    TEXT(NoMoreLives), TEXT(Youwillget), TEXT(Loading), TEXT(AskedLife), TEXT(SentLife), TEXT(HighScore),
    TEXT(ConnectionFailed), TEXT(NoNewMsgs), TEXT(InviteAndAsk), TEXT(EmptyFriendList), TEXT(Get1Life),
    TEXT(Get2Lives), TEXT(Processing), TEXT(LifeAdded), TEXT(LifeFull), TEXT(Ready), TEXT(SuperAgile),
    TEXT(MoreStamina), TEXT(Champion), TEXT(SpecialOne), TEXT(Later), TEXT(RemoveAds), TEXT(Yes), TEXT(No),
    TEXT(ShareOnFB), TEXT(AcceptNextScreen), TEXT(NotEnoughKeys), TEXT(Time), TEXT(Distance), TEXT(Score),
    TEXT(MissionFailed), TEXT(Skip), TEXT(Meters), TEXT(OK), TEXT(Cancel), TEXT(TotalScore), TEXT(Tap),
    TEXT(NickName), TEXT(Click), TEXT(Achievement), TEXT(Share), TEXT(MoreGames), TEXT(About),
    TEXT(ChaseUnlock), TEXT(Play), TEXT(GrabOffer), TEXT(MoreOffer), TEXT(GetMore), TEXT(ConnectAndEarn),
    TEXT(InviteMore), TEXT(Invite), TEXT(GetFreeLives), TEXT(LearnChase), TEXT(ThrowBottle), TEXT(KickBall),
    TEXT(CatchRobber), TEXT(CollectBelowObjects), TEXT(FindWord), TEXT(GoForIt), TEXT(ComeBack),
    TEXT(MapToItem), TEXT(MapToCompanion), TEXT(JumpHurdles), TEXT(SlideObstacles), TEXT(CollectObjects),
    TEXT(AreYouSure), TEXT(AreYouLeave), TEXT(Quit), TEXT(Resume), TEXT(Paused), TEXT(SaveMe),
    TEXT(WatchVideo), TEXT(RateYourExp), TEXT(ProvideReason), TEXT(Send), TEXT(Feedback), TEXT(To),
    TEXT(Subject), TEXT(Message), TEXT(ThanksForPlaying), TEXT(MomentToRateUs), TEXT(AppreciateYourReviews),
    TEXT(ImprovingThisGame), TEXT(Like), TEXT(RateIt), TEXT(BottleAvailability), TEXT(BallAvailability),
    TEXT(HealthBooster), TEXT(MegaHealthBooster), TEXT(ScoreMultiplier), TEXT(Coin2XDuration),
    TEXT(Coin3XDuration), TEXT(MagnetDuration), TEXT(ShieldDuration), TEXT(IncreasesByPercent),
    TEXT(HealthIncreases), TEXT(ScoreMultiply), TEXT(Coins2X_Duration), TEXT(Coins3X_Duration),
    TEXT(MagnetDurationIncreases), TEXT(ShieldDurationIncreases), TEXT(Tst_FreeLives), TEXT(Tst_SendFailed),
    TEXT(Tst_SendSuccess), TEXT(Tst_RequestSent), TEXT(Tst_RequestFailed), TEXT(Tst_ConnectedFB),
    TEXT(Tst_LogoutSuccess), TEXT(Tst_LoginFailed), TEXT(Tst_ProgressNotSaved), TEXT(Tst_NickNameMissing),
    TEXT(NewVersion),
    TEXT(Update), TEXT(SorryNotAdequate),
    TEXT(ChangeToLow), TEXT(SpinsAvailable), TEXT(Coins), TEXT(Keys), TEXT(Lives), TEXT(Complete10Mission),
    TEXT(Day), TEXT(DailyChallenges), TEXT(ComeLaterDailyChallenge), TEXT(Claim), TEXT(Me),
    TEXT(WhatsAppNotInstall), TEXT(Languages), TEXT(Life), TEXT(WrongDirection), TEXT(Slow),
    TEXT(NotEnoughCoins), TEXT(NoVideoAvailable), TEXT(SwipeUp), TEXT(SwipeDown), TEXT(SwipeRight),
    TEXT(SwipeLeft), TEXT(DemoTap), TEXT(OutOfEnergy), TEXT(TimeUp), TEXT(DistanceExceed),
    TEXT(AwesomeGameLetsPlay), TEXT(PlayerNotSignedIn), TEXT(RobbersEscapedJail),
    TEXT(NewMissionsAwaitingYou), TEXT(PlayUniqueMissionByExploringTown), TEXT(RobbersEscapedCatchThem),
    TEXT(LivesRefilledPlayNow),
};
#undef TEXT
// clang-format on

int chooseLanguage() {
    // A saved choice wins over the system's language. What is saved is a position in `sLanguages`,
    // not a name, so reordering that list would give players who have already chosen a different
    // language.
    const ZUQ_Preference* settings = ZUQ_Preference::getInstance();
    const auto& languages = View::sLanguages;
    // Saved text that is not a number becomes 0. Without a saved choice, a system language missing
    // from the list makes `find` return the end, so the index equals the list's size: 10 for a
    // list of 10.
    const int index =
        settings->_isKey_AlreadyPresent(C::playerPref_Language_Idx)
            ? platform::parseInt(settings->_Get(C::playerPref_Language_Idx, "0")).value_or(0)
            : static_cast<int>(std::ranges::find(languages, platform::systemLanguage()) - languages.begin());
    // Catches that past-the-end index as well as a negative or outdated saved one, and falls back
    // to the first language. With 10 languages, 9 is kept while 10 and -1 become 0. The result is
    // used to index the list straight afterwards.
    return index >= 0 && index < std::ssize(languages) ? index : 0;
}

// Needs both the translated texts and `selectedLanguage`, so it has to run after the table has
// been filled.
void fillShareTexts() {
    View::fbLogInTxt = C::LoginFBContinue;
    View::shareMsg = C::AwesomeGameLetsPlay;
    View::shareTitle = "Brankvel";
    // The language travels as its index: the third language gives a link ending in "langidx=2".
    // The order of `sLanguages` therefore matters to the page behind the link too.
    View::shareURL = fmt::format("{}/fb/games/comm/brankvel/feedstory/iosshare.php?langidx={}", C::webHost,
                                 View::selectedLanguage);
}

// Picks a font size for a text within an area, passing limits that `fontPixels` has first
// converted for the screen. The area must already be in screen units, as `scaledRect` delivers it
// for the hints.
int fittedSize(Rect area, const std::string& text, float smallest, float largest) {
    constexpr float kShareOfHeight = 0.5f;
    constexpr float kMargin = 0.02f;
    return View::CalculateFontSize(area, kShareOfHeight, text, fontPixels(smallest), fontPixels(largest),
                                   kMargin);
}

// Each swipe hint is measured on its own against the same box, so a long translation can get a
// smaller size than its neighbours without shrinking them.
int hintSize(const std::string& text) {
    return fittedSize(scaledRect(5, 50, 310, 100), text, 10, 25);
}

// Reads `rect_AlertSize` at the time of the call, so that rectangle has to be set before the sizes
// are worked out.
int alertSize(const std::string& text) {
    return fittedSize(View::rect_AlertSize, text, 22, 30);
}

// The offer shows as long as the channel can be shared on, whatever `pending` says. Once it
// cannot, a pending value of 1 gives `Processing` and any other value gives `LifeAdded`. For
// Facebook, true with 1 still shows "Get2Lives", false with 1 shows `Processing`, and false with 0
// shows `LifeAdded`.
std::string shareRewardText(const std::string& offer, bool canShare, int pending) {
    if (canShare) return offer;
    return pending == 1 ? C::Processing : C::LifeAdded;
}

}  // namespace

// Can be run again to switch language, as each step overwrites the result of the last run. The
// order matters: the index selects the translator, the translator fills the texts, and the share
// texts and font sizes are derived from those.
void ZUQ_Hero::MultiLanguageDataSel() {
    View::selectedLanguage = chooseLanguage();
    xmlTextAsset = platform::loadText("Info/TranslationDATAS");
    pZuqTranslator =
        std::make_shared<ZUQ_Translator>(xmlTextAsset, View::sLanguages.at(View::selectedLanguage), false);
    // Every language uses the general layout and the wordless pictures.
    View::bIsJapanese = false;
    View::bIsEnglishLanguage = false;

    // Writes through the pointers into the shared strings, so code that reads a text directly sees
    // the new language at once.
    for (const TextSlot& slot : kTextSlots) *slot.text = pZuqTranslator->getString(slot.id);
    fillShareTexts();
    // Comes last because it measures the new texts; run earlier, it would fit the sizes to the
    // previous language, or to empty strings on the first load.
    FontSizeDeclaration();
}

// Works out everything derived from the translated texts: first the font sizes, then the share
// rewards.
void ZUQ_Hero::FontSizeDeclaration() {
    View::nsizeSwipeUp = hintSize(C::SwipeUp);
    View::nsizeSwipeDown = hintSize(C::SwipeDown);
    View::nsizeSwipeRight = hintSize(C::SwipeRight);
    View::nsizeSwipeLeft = hintSize(C::SwipeLeft);
    View::nsizeDemoTap = hintSize(C::DemoTap);
    View::nSizeOutOfEnergy = alertSize(C::OutOfEnergy);
    View::nSizeTimeUp = alertSize(C::TimeUp);
    View::nSizeDistanceExceeded = alertSize(C::DistanceExceed);

    // The share flags are read only at this moment. After a share starts or finishes, this method
    // has to run again for the reward lines to follow.
    C::fbText = shareRewardText(C::Get2Lives, View::canfbShare, View::isPendingfbShare);
    C::whatsAppText = shareRewardText(C::Get1Life, View::canwhatsappShare, View::isPendingwhatsappShare);
    C::twitterText = shareRewardText(C::Get1Life, View::cantwitterShare, View::isPendingtwitterShare);
    C::mailText = shareRewardText(C::Get1Life, View::canmailShare, View::isPendingmailShare);
    C::smsText = shareRewardText(C::Get1Life, View::cansmsShare, View::isPendingsmsShare);
    C::instaText = shareRewardText(C::Get1Life, View::caninstaShare, View::isPendinginstaShare);
}
