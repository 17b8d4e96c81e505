#pragma once

#include <array>
#include <string>

#include "core/types.h"
#include "platform/input.h"
#include "ui/animator.h"
#include "ui/button.h"

/// Asks the player for one to five stars, then sends him to the store page or asks for feedback.
class ZUQ_RateIt final : public ButtonClickListner {
public:
    enum ButtonType : int {
        BID_AlertClose,
        BID_RateNow,
        BID_Send,
        BID_Star_1,
        BID_Star_2,
        BID_Star_3,
        BID_Star_4,
        BID_Star_5
    };
    enum Window : int { Window_Ask, Window_RateNow, Window_Feedback, Window_None };

    static constexpr const char* PREF_RateIt_Finished = "juairunvm4tnbjaseb";
    static constexpr const char* PREF_LastShownTime = "vukodhvo84t94ubf";
    static constexpr const char* PREF_ShownCount = "gre9jg0asndkmokpo9jgr";
    static constexpr const char* PREF_On10thMissionFirstTime = "sdnfjcbpiw7ef737rjngl";

    ZUQ_RateIt();

    /// Shows the dialog if it is due after that level (counted from 1).
    void canShowRateItAlert(int missionIDx);
    /// Shows it unless the player has finished with it, and does not count the show.
    void ForceShowRateitAlert();
    void OnShowEvent();
    void InitAskRateit();
    /// Seconds since 2017-08-01 00:00 UTC.
    static float currentTimeInSeconds();

    void drawRateItAlert();
    /// The touch's y counts from the top.
    void ButtonBounceChecking(float _touchX, float _touchY, platform::TouchPhase _touchPhase);
    void OnButtonClick(ZUQ_Button& button) override;
    /// True for the close button and the back key; false hides the dialog at once.
    void setCloseButEvents(bool bcloseButton);
    void setRateitFinished();
    void RateitNow();
    void sendMail();

    bool bShowRateItAlert = false;
    int nRateAlertWindow = Window_None;
    int nRateItFinished = 0;  ///< 1 once he has rated or sent feedback
    int nRateItShownCount = 0;
    float lastRateItShowTime = 0;

    ZUQ_Button btnSend, btnClose, btnRateNow;
    std::array<ZUQ_Button, 5> btnStars;
    int nGivenStarCount = 3;
    bool bEnableStars = false;  ///< the chosen stars are on show and take no touches

    std::string bodyTxt;
    bool bDefaultBodytxtEnabled = false;  ///< the text area has had the focus

    bool bThankFeedBack = false;
    bool bThankFeedback_Close = false;  ///< the thanks have still to close the dialog
    float fThankFeedback_StrtTime = 0;

    ZUQ_Animator pAnimator_Ask;

private:
    static constexpr const char* gameName = "Brankvel";
    static inline const std::string subjTxt = gameName + std::string(" feedback ");
    static std::string toSupportMail();

    Texture starBtn, starGrayBtn;

    /// Shows the chosen stars for a moment, then answers them.
    Task timeDelay(int stars);
    void fillStars(int count);
    void hide();
    void slideOut();

    // rate_it_windows.cpp
    void DrawAskRateit();
    void DrawRateNow();
    void DrawfeedbackView();
    void drawFeedbackText();
};
