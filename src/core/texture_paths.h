/*
 * Names the picture paths of the interface as compile-time constants. The struct keeps no state
 * and needs no object: each member is a static pointer to a string literal, which lives for the
 * whole run and must not be freed. Because a path doubles as a cache key, two members with equal
 * text stand for one cache entry, and a single changed letter makes another key. The paths carry
 * no file extension. Constant names and file names follow no common pattern, so a path cannot be
 * worked out from its constant, and some pictures are listed in more than one group.
 */
#pragma once

/// The pictures of the interface. Each path is also the picture's key in the texture cache.
struct TexturePaths {
    // Home screen and menu
    static constexpr const char* _leaderBoard = "Images/UI/LeaderBoard";
    // The file names use the singular Setting, unlike the constants. The tilted form is a separate
    // picture with a key of its own.
    static constexpr const char* _Settings = "Images/UI/Setting";
    static constexpr const char* _Settings_tilt = "Images/UI/Setting_tilt";
    static constexpr const char* _Life = "Images/UI/Life";
    static constexpr const char* _CoinImg = "Images/UI/Coin";
    static constexpr const char* _KeyImg = "Images/UI/Key";
    // Mail here and EMail under _EmailShare differ by one letter but are two keys, so the two
    // constants must not be merged.
    static constexpr const char* _Email = "Images/UI/Mail";
    static constexpr const char* _SendLife = "Images/UI/SendLife";
    static constexpr const char* _Achievement = "Images/UI/Achievement";
    static constexpr const char* _AllShare = "Images/UI/Share";
    // The one path in Images/PurchaseItems. Code that put a fixed Images/UI before a file name
    // would miss it.
    static constexpr const char* _MoreGames = "Images/PurchaseItems/zuqmore";
    static constexpr const char* _WatchVideo = "Images/UI/Watchvideo";
    static constexpr const char* _Shop_HS = "Images/UI/Shop";
    // FB is the path here, and FBIcon is the one under _FbIcon in the settings group: two keys,
    // hence two cache entries.
    static constexpr const char* _FConnect = "Images/UI/FB";
    static constexpr const char* _Menu = "Images/UI/Menu";
    static constexpr const char* _Chase = "Images/UI/Chase_btn";
    static constexpr const char* _MissionBtn = "Images/UI/Mission_Btn";
    static constexpr const char* _MissionBtn_Icon = "Images/UI/Mission_BtnIcon";
    static constexpr const char* _DC_Btn = "Images/UI/DC_Btn";
    // Easily mixed up with _Menu_Bg. This one is Base_green and that one is MenuBg, and of the two
    // just MenuBg has an Eng_ form at the end of the struct.
    static constexpr const char* _Hs_Menu_Bg = "Images/UI/Base_green";
    static constexpr const char* _CornerBoard_green = "Images/UI/CornerBoard_green";
    static constexpr const char* _CornerBoard_green_Rt = "Images/UI/CornerBoard_green_Rt";
    // Has the same text as map_ScoreBoard on the next line, so both names reach one cache entry.
    // To give one of them a new look, change its path rather than the picture, or the other
    // changes with it.
    static constexpr const char* _ScoreBoard_green = "Images/UI/Scoredock";
    static constexpr const char* map_ScoreBoard = "Images/UI/Scoredock";
    static constexpr const char* _Plus_Icon = "Images/UI/Plus_Icon";
    static constexpr const char* _Menu_Bg = "Images/UI/MenuBg";
    static constexpr const char* _About = "Images/UI/About";
    static constexpr const char* _lkc_btn = "Images/UI/menu_lkc_btn";
    static constexpr const char* _Button_select = "Images/UI/Btn_select";
    static constexpr const char* _MoveRight = "Images/UI/MoveRightR";
    static constexpr const char* _New = "Images/UI/new";
    static constexpr const char* _EmailCount = "Images/UI/MailCount";
    // This path and the next four lie directly in Images, without the UI folder.
    static constexpr const char* _GameIcon = "Images/Character_Color";
    static constexpr const char* _brankvel = "Images/BrankvelTitle";
    static constexpr const char* aboutTxt = "Images/AboutDescription";
    static constexpr const char* MoregamesTitle = "Images/MoregameTitle";
    static constexpr const char* LikePageTitle = "Images/LikeUs";

    // Buttons and boards for any window
    static constexpr const char* _AcceptYellow = "Images/UI/Btn2";
    // Bluebtn is not the file of _Button_Blue, which is Btn_Blue. Swapping the two constants swaps
    // the picture.
    static constexpr const char* _Blue_btn = "Images/UI/Bluebtn";
    static constexpr const char* _Button_Green = "Images/UI/Btn_Green";
    static constexpr const char* _Button_Blue = "Images/UI/Btn_Blue";
    static constexpr const char* _Button_Red = "Images/UI/Btn_Red";
    static constexpr const char* _CloseRect = "Images/UI/RectClose";
    // The red board of this family is listed as _Pause_Bg in the pause group. A repaint of
    // AlertBoard_Red therefore changes what is drawn under that name, and a second constant for it
    // would only repeat the key.
    static constexpr const char* _AlertBoard_Blue = "Images/UI/AlertBoard_Blue";
    static constexpr const char* _AlertBoard_Green = "Images/UI/AlertBoard_Green";
    static constexpr const char* _AlertBoard_IconBG = "Images/UI/AlertBoardIconBG";
    static constexpr const char* _GreyOverLay = "Images/UI/GreyOverlay";
    static constexpr const char* _PopupInfoBG = "Images/UI/popupinfoBG";
    static constexpr const char* _TickMark = "Images/UI/TickMark";
    static constexpr const char* _Lock = "Images/UI/lock";
    // The two states are two whole pictures, so showing a change of state means choosing the other
    // key, and a new look needs both files changed together.
    static constexpr const char* _Radio_On = "Images/UI/Radio_On";
    static constexpr const char* _Radio_Off = "Images/UI/Radio_Off";
    static constexpr const char* _loadCircle = "Images/UI/loadcircle";

    // Settings
    static constexpr const char* _SettingsBg = "Images/UI/SettingBoard";
    // SettingsBar has an s that SettingBoard, just above, lacks. Building the group's paths from
    // one shared prefix would break one of them.
    static constexpr const char* _SettingsBar = "Images/UI/SettingsBar";
    static constexpr const char* _Music = "Images/UI/Music";
    static constexpr const char* _Sound = "Images/UI/Sound";
    static constexpr const char* _Notification = "Images/UI/Notify";
    static constexpr const char* _RestorePurchase = "Images/UI/RestorePurchase";
    static constexpr const char* _FbIcon = "Images/UI/FBIcon";
    static constexpr const char* _GlobeIcon = "Images/UI/Globe_Icon";
    // ON and OFF are all capitals in the paths but not in the names. Keep them so: where file
    // names are case-sensitive, On and Off would be other files.
    static constexpr const char* _On = "Images/UI/ON";
    static constexpr const char* _Off = "Images/UI/OFF";

    // Save-me, pause and their alerts
    static constexpr const char* _SaveMeBG = "Images/UI/SaveMeScreen";
    static constexpr const char* _SaveMeCorn = "Images/UI/SaveMeCorner";
    // The group spells its stem in three ways, as in SaveMeScreen, SavemeRed and saveMeUseKey.
    // Copy the text exactly, since a changed capital already makes a different string and so a
    // different key.
    static constexpr const char* _SaveMeRed = "Images/UI/SavemeRed";
    static constexpr const char* _SaveMeGreen = "Images/UI/SavemeGreen";
    static constexpr const char* _SaveMeWatchVideo = "Images/UI/saveMeWatchvideo";
    static constexpr const char* _SaveMeUseKey = "Images/UI/saveMeUseKey";
    static constexpr const char* _Pause_Bg = "Images/UI/AlertBoard_Red";
    static constexpr const char* _Pause_Resume = "Images/UI/Pause_Resume";
    static constexpr const char* _Pause_Back = "Images/UI/Pause_Back";
    static constexpr const char* _Pause_Boost = "Images/UI/Pause_Boost";
    static constexpr const char* _Abort_BG = "Images/UI/AbortBG";
    static constexpr const char* _Abort_Ok = "Images/UI/Abort_Ok";
    static constexpr const char* _Abort_Cancel = "Images/UI/Abort_Cancel";
    static constexpr const char* _Abort_Life = "Images/UI/Abort_NegativeLife";
    static constexpr const char* _Abort_LifeIcon = "Images/UI/Abort_HearIcon";
    static constexpr const char* _NoMoreLives_BG = "Images/UI/NoMoreLivesBG";
    static constexpr const char* _NoMoreLives_AskFriends = "Images/UI/AskfriendsBtn";
    static constexpr const char* _NoMoreLives_GetFree = "Images/UI/GetFreeBtn";
    // Three names share Images/UI/Shop_PriceTag: this one, _NotEnoughKeys_priceTag below and
    // _Shop_PriceBg in the store group. An edit to the picture shows under all three, while a new
    // path given here leaves the other two as they were.
    static constexpr const char* _NoMoreLives_PriceTag = "Images/UI/Shop_PriceTag";
    static constexpr const char* _NotEnoughKeys_BG = "Images/UI/NotEnoughKeyBG";
    static constexpr const char* _NotEnoughKeys_priceTag = "Images/UI/Shop_PriceTag";

    // Results
    static constexpr const char* _EndlessRun_GameOver_TabBG = "Images/UI/EndlessRunGameOverTabBg";
    static constexpr const char* _EndlessRun_GameOver_TopChaseTab =
        "Images/UI/EndlessRunGameOverTopChase_Tab";
    static constexpr const char* _EndlessRun_GameOver_BustedTab = "Images/UI/EndlessRunGameOverBusted_Tab";
    // Busted_Icon and the BustedBadge of _Busted are separate pictures, and of these two just the
    // badge has an Eng_ form.
    static constexpr const char* _BustedIcon = "Images/UI/Busted_Icon";
    static constexpr const char* _TopchaseIcon = "Images/UI/Topchase_Icon";
    static constexpr const char* _Busted = "Images/UI/BustedBadge";
    // The three scroll bar constants lead to three files, ListBar here, then Shop_ScrollBar and
    // DailyChallengeBar, so changing one bar leaves the others alone.
    static constexpr const char* _GameOver_ScrollBar = "Images/UI/ListBar";
    static constexpr const char* _GameOver_BG = "Images/UI/PlaneBG_red";
    static constexpr const char* _GameOver_Home = "Images/UI/RoundHomeBtn";
    // Playbtn has a small b where RoundHomeBtn, just above, has a capital one.
    static constexpr const char* _GameOver_Play = "Images/UI/RoundPlaybtn";
    static constexpr const char* _GameOver_CoinCount = "Images/UI/CoinScore";
    static constexpr const char* _GameOver_CoinCountVideo = "Images/UI/CoinScore2";
    static constexpr const char* _GameOver_KeyCount = "Images/UI/KeyScore";
    static constexpr const char* _GameOver_LifeCount = "Images/UI/LifeScore";
    static constexpr const char* _StarImg = "Images/UI/StarImage";
    // The empty star is a picture of its own, so turning a star from full to empty means using
    // this key in place of _StarImg.
    static constexpr const char* _Star_Empty = "Images/UI/StarImage_Null";
    static constexpr const char* _Retry = "Images/UI/Replay_btn";
    static constexpr const char* _Next = "Images/UI/Next_btn";
    static constexpr const char* _skipLevel = "Images/UI/SkipButton";
    static constexpr const char* _MissionGameOverTab = "Images/UI/Mission_Gameover_Tab";

    // Leaderboards
    static constexpr const char* _DotImg = "Images/UI/Dots";
    // Has the same text as _CountDown_Glow in the run's group, so one cache entry serves both, and
    // a new glow for the leaderboard alone needs a new path.
    static constexpr const char* _glowLB = "Images/UI/Glow";
    static constexpr const char* _BtnEnable_MC_LB = "Images/UI/Btn_EnableLB";
    static constexpr const char* _BtnDisable_MC_LB = "Images/UI/Btn_DisableLB";
    static constexpr const char* _Leaderboard_FB_Alert = "Images/UI/Leaderboard_FB_Alert";
    static constexpr const char* _Chs_FBLB_Tab = "Images/UI/Chs_Facebook_Tab";
    static constexpr const char* _Msn_Fb_FriendsTab = "Images/UI/Msn_Friends_Tab";
    static constexpr const char* _MC_FbLB_Tab_Bg = "Images/UI/MCTabLBBg";
    static constexpr const char* _MC_FbLB_Tab_Bg_grn = "Images/UI/MCTabLBBg_grn";
    static constexpr const char* _FacebookLB = "Images/UI/FacebookLB";
    static constexpr const char* _GoogleLB = "Images/UI/GoogleLB";
    static constexpr const char* _gpluse_Signin_Btn = "Images/UI/gplus_sign_btn";

    // Store, lucky wheel and daily challenges
    static constexpr const char* _Shop_Tab = "Images/UI/Shop_Tabs";
    static constexpr const char* _Shop_Back = "Images/UI/Shop_Back";
    static constexpr const char* _Shop_ScrollBar = "Images/UI/Shop_ScrollBar";
    static constexpr const char* _Shop_Boost = "Images/UI/Shop_Boost";
    static constexpr const char* _Shop_Combo = "Images/UI/Shop_Combo";
    static constexpr const char* _Shop_Free = "Images/UI/Shop_Free";
    static constexpr const char* _Shop_Store = "Images/UI/Shop_Store";
    static constexpr const char* _Shop_PriceBg = "Images/UI/Shop_PriceTag";
    static constexpr const char* _Store_Icon = "Images/UI/Store_icon";
    static constexpr const char* _Combo_Icon = "Images/UI/Combo_icon";
    static constexpr const char* _Boost_Icon = "Images/UI/Boost_icon";
    static constexpr const char* _Free_Icon = "Images/UI/Free_icon";
    // The suffix _Store is all that keeps this key and the next apart from coin_2x and coin_3x in
    // the powers group.
    static constexpr const char* _coin2X_Store = "Images/UI/coin_2x_Store";
    static constexpr const char* _coin3x_Store = "Images/UI/coin_3x_Store";
    static constexpr const char* _ScoreMultiplier = "Images/UI/ScoreMultiplier";
    static constexpr const char* _UpgradeON = "Images/UI/prgrs_on";
    static constexpr const char* _UpgradeOFF = "Images/UI/prgrs_off";
    // The path is luckywheel in small letters, while the three after it begin with LuckyWheel.
    static constexpr const char* _luckyWheel = "Images/UI/luckywheel";
    static constexpr const char* _luckyWheel_Bottom = "Images/UI/LuckyWheelBottom";
    static constexpr const char* _luckyWheel_SpinBtn = "Images/UI/LuckyWheel_Spin_btn";
    static constexpr const char* _luckyWheel_Home = "Images/UI/LuckyWheel_home";
    static constexpr const char* _BlueGift = "Images/UI/DC_Gift_Blue";
    static constexpr const char* _OrangeGift = "Images/UI/DC_Gift_Orange";
    static constexpr const char* _RoseGift = "Images/UI/DC_Gift_Rose";
    static constexpr const char* _DC_ScrollBar = "Images/UI/DailyChallengeBar";

    // The run's display and hints
    static constexpr const char* _Game_PauseBtn = "Images/UI/Pause_btn";
    static constexpr const char* _Game_MapDock = "Images/UI/Mapdock";
    static constexpr const char* _Game_ChaseHeader = "Images/UI/ChaseHeader";
    // The green bar is the file with no colour in its name; just the red one has a suffix. Adding
    // _Green to match the constant would name another file.
    static constexpr const char* _Game_LifeBar_Green = "Images/UI/LifeBar";
    static constexpr const char* _Game_LifeBar_Red = "Images/UI/LifeBar_Red";
    static constexpr const char* _countDown_Bg = "Images/UI/countdownBG";
    static constexpr const char* _CountDown_Glow = "Images/UI/Glow";
    static constexpr const char* _Mission_TagRound = "Images/UI/Tag_Maroon";
    static constexpr const char* _Arrow = "Images/UI/Arrow";
    static constexpr const char* _HandTap = "Images/UI/hand_Tap";
    static constexpr const char* _Swipe_Trail = "Images/UI/swipe_Trail";
    // The space is part of the path and so of the key. Trimming it or putting an underscore in its
    // place gives a different key.
    static constexpr const char* _TalkingCloud = "Images/UI/Talking Cloud";
    static constexpr const char* _BBHeader = "Images/UI/BringBackHeader";
    static constexpr const char* _MapPointer = "Images/UI/MapPointer";
    static constexpr const char* _wordDock = "Images/UI/worddock";
    static constexpr const char* _Bottle = "Images/UI/Bottle";
    static constexpr const char* _Ball = "Images/UI/Ball";
    static constexpr const char* _Jump = "Images/UI/jump";
    static constexpr const char* _Slide = "Images/UI/slide";

    // Powers
    static constexpr const char* _Magnet = "Images/UI/magnet";
    static constexpr const char* _MedPlus = "Images/UI/MedPlus";
    static constexpr const char* _MedKit = "Images/UI/MedKit";
    // This name ends in a capital X and the next in a small one, though both paths use a small x.
    // C++ tells the two apart, so _coin2x is not a member.
    static constexpr const char* _coin2X = "Images/UI/coin_2x";
    static constexpr const char* _coin3x = "Images/UI/coin_3x";
    static constexpr const char* _Invisble = "Images/UI/invisible";
    static constexpr const char* _SpdInc = "Images/UI/SpdInc";
    static constexpr const char* _SpdDec = "Images/UI/SpdDec";

    // Sharing, mail and rating
    static constexpr const char* _Whatsapp = "Images/UI/whatsapp";
    static constexpr const char* _Twitter = "Images/UI/Twitter";
    static constexpr const char* _EmailShare = "Images/UI/EMail";
    static constexpr const char* _Message = "Images/UI/Message";
    static constexpr const char* fbInvite = "Images/UI/F_Invite";
    static constexpr const char* mailCheckBox = "Images/UI/CheckBox";
    // Checkmark here, CheckBox above and TickMark among the general boards are three files with
    // three keys.
    static constexpr const char* mailCheckMarkBox = "Images/UI/Checkmark";
    static constexpr const char* _RateitBg = "Images/UI/Rateit_BG";
    static constexpr const char* _SmileGreen = "Images/UI/Smily_Green";
    static constexpr const char* _SmileRed = "Images/UI/Smily_Red";

    // Pictures with English words painted on them
    static constexpr const char* _Eng_Abort_Cancel = "Images/UI/Eng_Abort_Cancel";
    // Each path in this group is a plain picture's path with Eng_ before the file name:
    // Images/UI/Abort_Ok becomes Images/UI/Eng_Abort_Ok. The constants do not always pair so
    // neatly: _Eng_AskfriendsBtn belongs to _NoMoreLives_AskFriends and _Eng_BustedBadge to
    // _Busted. Match them by path, and rename both files of a pair together.
    static constexpr const char* _Eng_Abort_Ok = "Images/UI/Eng_Abort_Ok";
    static constexpr const char* _Eng_AskfriendsBtn = "Images/UI/Eng_AskfriendsBtn";
    static constexpr const char* _Eng_BustedBadge = "Images/UI/Eng_BustedBadge";
    static constexpr const char* _Eng_GetFreeBtn = "Images/UI/Eng_GetFreeBtn";
    static constexpr const char* _Eng_MenuBg = "Images/UI/Eng_MenuBg";
    static constexpr const char* _Eng_new = "Images/UI/Eng_new";
    static constexpr const char* _Eng_saveMeWatchvideo = "Images/UI/Eng_saveMeWatchvideo";
    // Pairs with _Shop_Tab, whose path also ends in the plural Shop_Tabs.
    static constexpr const char* _Eng_Shop_Tabs = "Images/UI/Eng_Shop_Tabs";
};
