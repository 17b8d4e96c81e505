/*
 * Ties a readable constant to the exact text under which a setting is stored. Callers hand the
 * constant to `ZUQ_Preference`, as `loadUpgradeLevel` does, so a constant may be renamed, but
 * changing its text cuts the setting off from its saved value. An upgrade level whose text changed
 * would not be found and would start again at 0. Since the keys are all plain character pointers,
 * the compiler detects neither two equal texts nor a value read as the wrong type. The upgrade
 * keys are picked by position, in the order of `kBoosts`.
 */
#pragma once

#include <array>

/// The names under which `ZUQ_Preference` keeps things. Saved games depend on every character.
/// A value is an int unless its comment says otherwise.
struct SettingsKeys {
    // Options. The three switches hold a `Toggles` value; the language is its index as text.
    static constexpr const char* playerPref_Music = "irtgn26aw78ie";
    static constexpr const char* playerPref_Sound = "nvlfu0j27hd";
    static constexpr const char* playerPref_Notification = "w7dsvrid1fg65re";
    // Index 3 is held as the text "3", so it has to be read as text and then converted, unlike the
    // int settings around it.
    static constexpr const char* playerPref_Language_Idx = "jutinglos345deqr";
    static constexpr const char* playerPref_ForcedLowMode = "sdkncwef8743dert4cmbzfsdkf";

    // Wallet and lives
    static constexpr const char* playerPref_TotCoins = "m2kfiqt8ggw6qk";
    static constexpr const char* playerPref_TotKeyCount = "yas2einlasr3eif8";
    // `createManagers` passes this key and `playerPref_LifeLastAddedTime` to `ZUQ_LifeCalc`, count
    // first and time second. Both have the same type, so swapping them would still compile. The
    // text with "Tot" added is a second key in use, and no new key may equal it.
    static constexpr const char* playerPref_currentLifeCount =
        "aw0eiufcv32bn6";  ///< + "Tot": the total given
    static constexpr const char* playerPref_LifeLastAddedTime = "kl1nvia9erh4fh";  ///< float
    static constexpr const char* playerPref_SpinCount = "ndkjfhvauerf634r5uebhvf";
    // A double, while the time of the last added life is a float; the two times cannot share one
    // reading routine.
    static constexpr const char* playerPref_SpinTime = "kdflnshf35834qbkjsdhfysf";  ///< double

    // Scores and statistics
    static constexpr const char* playerPref_HighScore_Chase = "ud1cxense4he0";
    // Shares its first five characters with the chase high score, so the keys are told apart only
    // by what follows. Compare whole strings when looking for duplicates.
    static constexpr const char* playerPref_HighScore_Mission = "ud1cxsdgvew55tghe0";
    static constexpr const char* playerPref_TotScore_Chase = "dgvednvnekf7448lhe0";
    static constexpr const char* playerPref_TotScore_Mission = "serf3wevtghegaser";
    static constexpr const char* playerPref_Tot3StarCount = "jbcnzflj74374r23jhvsd7dsg";
    static constexpr const char* playerPref_chaseTotAttempts = "snfuhawsnf347534wjbvkhfbd";
    static constexpr const char* playerPref_ThrowCount = "fmlkefn7328r74w5r";
    static constexpr const char* playerPref_KickCount = "knhc382rnclhjvefc";
    static constexpr const char* playerPref_CaugthDatas = "ajhfuhaeifj47tybfnajsg";  ///< text

    // Heroes and offers
    static constexpr const char* playerPref_hero_purchase = "nchf3outvea7wfu";  ///< text
    // An int, although the purchase record just above it is text.
    static constexpr const char* playerPref_hero_menu = "khk35vuwegfnk43";
    static constexpr const char* playerPref_Combo1 = "vjnoiwhef35345bbn";
    static constexpr const char* playerPref_Combo2 = "ewgbersf35b4exfber";
    static constexpr const char* playerPref_startUpAlert = "gbverw3r2afcFgwnfh76wer6t3wn";  ///< float

    // Hints, badges and prompts that are shown once
    static constexpr const char* playerPref_Tutorial = "gavh4ieghnvfcs5e";
    static constexpr const char* playerPref_chaseNewBadge = "djbfywer8q4tfmt45";
    static constexpr const char* playerPref_Mission_NewBadge = "kjfuegfi73454hvfyaesftgu4e";
    static constexpr const char* playerPref_ChaseUnlockAlert = "ruihgdgwe4lkkfesdf323rsdg";
    static constexpr const char* playerPref_LW_HandAnim = "sdfuweyfrg23ewsvdhfc";
    static constexpr const char* playerPref_CoinWatchvideo_HandAnim = "khfuewibvjdvjb4rr435u23br";
    static constexpr const char* playerPref_DailyChallenge_HandAnim = "sdfuwe23atrb4websf";
    static constexpr const char* playerPref_firstMissionFbConnect = "dknfuer3j4b534nsdmfnhasg7634rwe";
    static constexpr const char* playerPref_GSignInOnGameFirstOpen = "mdfljcnf7r87m3m2b4bkm";

    // Prefixes of the generator's progress; the mission kind and base level digits follow.
    static constexpr const char* playerPref_LevelGeneration = "jpo8ilzoq0nmz";
    // Digits are added to this prefix and to the one above to form the real keys. The two must
    // stay different, or the daily challenge and the ordinary missions would overwrite each
    // other's progress. A new key must not consist of either prefix followed by digits.
    static constexpr const char* playerPref_LevelGeneration_DailyChallenge = "mecipyaz5v3697nckchxj";

    // Daily challenges. The `_New` list alone is stored as plain text.
    static constexpr const char* playerPref_DailyChallengeDatas = "iureygbvjkrhguyryfga74ert34tbl";  ///< text
    // A separate slot from the keys above and below it: writing one list leaves the other two as
    // they were. Because its storage form differs, its text cannot be read in the way the other
    // lists are.
    static constexpr const char* playerPref_DailyChallengeDatas_New = "jfhyw345gfas4h5jhjbdf";
    // The semicolon stands inside the quotes and is part of the key.
    static constexpr const char* playerPref_DailyChallengeDatas_v111 = "vm;dpvt05k6u59286uyitrdgkl";
    static constexpr const char* playerPref_DailyChallenge_LastAddedTime =
        "dhfugtub4t3ubhdfbywe";  ///< double
    static constexpr const char* playerPref_DailyChallenge_PreFilledLev = "wetfbcwekhrkj5b4jwb5rkjbfwyer";

    // Feed stories
    static constexpr const char* playerPref_feedLastShareTime = "i22x2e7fygziuks;";  ///< float
    static constexpr const char* playerPref_feedShareCount = "kfahf3rbnkndf";
    static constexpr const char* playerPref_feedDeclinedCount = "t94kdkmt2ydhaa";

    // Advertising, more games and the version check
    static constexpr const char* playerPref_RemoveAds = "kdfnwuerhrf385tr34ebn";
    static constexpr const char* playerPref_AdsIgonreFirstInstall = "mfoicjwaef3485esldjfcb";
    // The start time that goes with the int setting above. It is a float, so the pair needs two
    // kinds of read.
    static constexpr const char* playerPref_AdsIgonreFirstInstall_StrtTime =
        "kerfq739r283wtbelfsdlifu834r";  ///< float
    // The long runs of repeated letters make this text easy to miscopy, and one letter more or
    // less names a different setting.
    static constexpr const char* playerPref_rewardedTimeInterVal = "rewbmnnnbnbnbnnbbnbcxzzzzz";
    static constexpr const char* playerPref_RewardedVideoLastShow = "lkvnuf7634mnffb6235nkdf";
    static constexpr const char* playerPref_NewBadgeMoreGamesHomeScreen_Time =
        "uiugjabeasrksr2a83rybzsfqe";  ///< float
    static constexpr const char* playerPref_isNewBadgeMoreGamesHomeScreenShown = "nvknalihg76sdfu53knbncb";
    static constexpr const char* playerPref_MoregamesLastShow = "asdryetrezzzzsxsswwqwgmrme";  ///< float
    static constexpr const char* playerPref_didClickMoreGames = "didclick";
    static constexpr const char* playerPref_Game_Version_Php = "lkjif8er4wegyhvahhjvordfg";  ///< text

    // Reserved
    static constexpr const char* playerPref_GameOver_FB = "alsdgfifnnFb0";
    // Reserved texts still count when a new key is chosen: reusing one would make two constants
    // name the same slot.
    static constexpr const char* playerPref_GameOver_TopChase = "h8fiuwaeofcse32qsfTc1";
    static constexpr const char* playerPref_MC_FbFriends = "kavncse5ndfh78";
    static constexpr const char* playerPref_MC_FbGlobal = "e6wtlkhc2vu";
    static constexpr const char* playerPref_MoreGamesPurchaseWindow = "nvcjnasfw5ere23nsdjfbvf";
    static constexpr const char* playerPref_Game_Updatae_LastShownTime = "dkfhksdbf34u5h478egsydvfd";

    /// The upgrade level of each boost item.
    static constexpr std::array<const char*, 9> playerPref_Upgrade_CurStateKey = {
        "bklfixguev9ifehvbeys68y0gyittsf",     "w39gsmtfwilxazu2lkpwgwcyyzyjgrcy6xz",
        "r23gqwmbjacooasnuwg69ryqjlpbb",       "mbfmwwu9069019utvg0p279d8wdf",
        "smeatelt2477047tsdyfuumbvjamvfwcxk",  "jruky7sj6v85hoouhxnrpdqvq7i538stu",
        "rlwm26qvj7p83xetrbojzfvzcb3374tp8ba", "pwgpqkmjbrly05i6625huawgdfpyjhstan",
        "tq4hzwnd82kcvyb5remx07ulagso3jf",
    };

    // Sharing for lives: when each channel was last used, and whether its reward is still owed
    static constexpr const char* fbLastShare = "fbLastShare";
    // From `fbLastShare` to the end, constant and text are spelled alike. The text is still what
    // saved data depends on, so renaming a constant here must leave its string alone.
    static constexpr const char* whatsAppLastShare = "whatsAppLastShare";
    static constexpr const char* smsLastShare = "smsLastShare";
    static constexpr const char* mailLastShare = "mailLastShare";
    static constexpr const char* twitterLastShare = "twitterLastShare";
    static constexpr const char* instaLastShare = "instaLastShare";
    static constexpr const char* pendingFBShare = "pendingFBShare";
    // The "w" is small here, while `pendingMailShare` and its neighbours have a capital after
    // "pending". A key built by joining "pending" to a capitalised channel name would therefore
    // miss this one.
    static constexpr const char* pendingwhatsAppShare = "pendingwhatsAppShare";
    static constexpr const char* pendingSMSShare = "pendingSMSShare";
    static constexpr const char* pendingMailShare = "pendingMailShare";
    static constexpr const char* pendingTwitterShare = "pendingTwitterShare";
    static constexpr const char* pendingInstaShare = "pendingInstaShare";
};
