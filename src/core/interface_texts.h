/*
 * Holds the interface's words as static strings, one copy for the whole program, so a screen can
 * read them without an object. Most start empty; `MultiLanguageDataSel` in language.cpp writes
 * them through its table `kTextSlots`, where a member's name doubles as its id, except that
 * `EditName` is looked up as "EditNickName". The share lines at the end are outside that table:
 * `ZUQ_Hero::FontSizeDeclaration` picks them from texts that are already translated. Nothing here
 * announces a change, so a size measured from a text, or a copy taken of it, has to be made again
 * after the language changes.
 */
#pragma once

#include <string>

/// The interface's texts in the current language, each named after its id in
/// "Info/TranslationDATAS". `ZUQ_Hero::MultiLanguageDataSel` fills them.
struct InterfaceTexts {
    // Home screen, settings and windows
    static inline std::string StoreLableName, ComboLableName, BoostLableName, FreeLableName, Complete5Levels,
        New, HomeScreen_MissionLableName, HomeScreen_ChaseLableName, HS_Shop_Name, HS_Fconnect_Name,
        HS_Menu_Name, Music, Sound, Settings, MailBox, SendLife, AllShare, AskLife, Notification,
        RestorePurchase, FbConnect, FbLogOut, EditName, AskFriends, GetFree, Ask, Accept, CheckAll,
        LoginFBContinue, Facebook, Leaderboard, Friends, World, Topchase, Caught, Retry, Attempt, NoInternet,
        CheckConnection, RemainingLives, NoMoreLives, Youwillget, Loading, AskedLife, SentLife, HighScore,
        ConnectionFailed, NoNewMsgs, InviteAndAsk, EmptyFriendList, Get1Life, Get2Lives, Processing,
        LifeAdded, LifeFull, Ready, SuperAgile, MoreStamina, Champion, SpecialOne, Later, RemoveAds, Yes, No,
        ShareOnFB, AcceptNextScreen, NotEnoughKeys, Time, Distance, Score, MissionFailed, Skip, Meters, OK,
        Cancel, TotalScore, Tap, NickName, Click, Achievement, Share, MoreGames, About, ChaseUnlock, Play,
        GrabOffer, MoreOffer, GetMore, ConnectAndEarn, InviteMore, Connect, Invite, GetFreeLives;

    // Mission briefings
    static inline std::string LearnChase, ThrowBottle, KickBall, CatchRobber, CollectBelowObjects, FindWord,
        GoForIt, ComeBack, MapToItem, MapToCompanion, JumpHurdles, SlideObstacles, CollectObjects;

    // Pause and save-me
    static inline std::string AreYouSure, AreYouLeave, Quit, Resume, Paused, SaveMe, WatchVideo;

    // Rating and feedback
    static inline std::string RateYourExp, ProvideReason, Send, Feedback, To, Subject, Message,
        ThanksForPlaying, MomentToRateUs, AppreciateYourReviews, ImprovingThisGame, Like, RateIt;

    // Boost titles
    static inline std::string BottleAvailability, BallAvailability, HealthBooster, MegaHealthBooster,
        ScoreMultiplier, Coin2XDuration, Coin3XDuration, MagnetDuration, ShieldDuration;

    // Boost descriptions; "99" stands for the step's value
    static inline std::string IncreasesByPercent, HealthIncreases, ScoreMultiply, Coins2X_Duration,
        Coins3X_Duration, MagnetDurationIncreases, ShieldDurationIncreases;

    // Toasts
    static inline std::string Tst_FreeLives, Tst_SendFailed, Tst_SendSuccess, Tst_RequestSent,
        Tst_RequestFailed, Tst_ConnectedFB, Tst_LogoutSuccess, Tst_LoginFailed, Tst_ProgressNotSaved,
        Tst_NickNameMissing;

    // Alerts, the lucky wheel and daily challenges
    static inline std::string NewVersion, Update, SorryNotAdequate, ChangeToLow, SpinsAvailable, Coins, Keys,
        Lives, Complete10Mission, Day, DailyChallenges, ComeLaterDailyChallenge, Claim, Me,
        WhatsAppNotInstall, Languages, Life, WrongDirection, Slow, NotEnoughCoins, NoVideoAvailable;

    // Hints and alerts during a run
    static inline std::string SwipeUp, SwipeDown, SwipeRight, SwipeLeft, DemoTap, OutOfEnergy, TimeUp,
        DistanceExceed;

    // Sharing and notifications
    static inline std::string AwesomeGameLetsPlay, PlayerNotSignedIn, RobbersEscapedJail,
        NewMissionsAwaitingYou, PlayUniqueMissionByExploringTown, RobbersEscapedCatchThem,
        LivesRefilledPlayNow;

    // The reward line of each share channel
    static inline std::string fbText = "Get 2 Lives";
    // Like its neighbours, this starts in English and is replaced when `FontSizeDeclaration` runs:
    // by `Get1Life` while the channel can be shared on, by `Processing` while its share is
    // pending, otherwise by `LifeAdded`.
    static inline std::string whatsAppText = "Get 1 Lives";
    // The starting words are seen only by a reader that comes before the first language load.
    static inline std::string instaText = "Get 1 Lives";
    // Holds a copy made at the time of the call, so a later change to `Get1Life` does not reach it
    // by itself.
    static inline std::string smsText = "Get 1 Lives";
    static inline std::string mailText = "Get 1 Lives";
    // Facebook's line is the one built from `Get2Lives`; this and the other channels use
    // `Get1Life`.
    static inline std::string twitterText = "Get 1 Lives";
};
