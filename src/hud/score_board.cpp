/*
 * Gathers the static fields that belong to one game type into a ScoreBoard of references, so that
 * the drawing, request and row code can be written once for chase and missions. Writing through a
 * ScoreBoard changes the view's own state, and the board's methods work on that same state. The
 * player's id for finding himself in the lists comes from here too, as do two small drawing
 * helpers.
 */
#include "hud/score_board.h"

#include "core/constants.h"
#include "core/hero.h"
#include "platform/clock.h"
#include "platform/text.h"
#include "social/face_book.h"
#include "ui/drawing.h"
#include "ui/game_view.h"

using View = ZUQ_GameView;

// Any value but Lists_Chase gives the mission board. ownBest is a copy taken now, so fetch a new
// board after the best score changes. pFacebook and pHero must be set.
ScoreBoard scoreBoard(int gameType) {
    lib_FaceBook& client = *View::pFacebook;
    if (gameType == Lists_Chase)
        return {View::nLeaderBoard_Chase_DispState,
                View::fLeaderBoard_Chase_LastUpdatedTime,
                client.Chase_Friends,
                client.Chase_Global,
                client.bGlobalTop5inChase,
                View::pZUQ_ScrollData_GameOver_Fb,
                View::pZUQ_ScrollData_GameOver_Topchase,
                View::bDrawInvite_Chase,
                View::pHero->nHigh_Score_Chase,
                ZUQ_Constants::CHASE_GLOBAL_VIRTUAL_NAMES};
    return {View::nLeaderBoard_Mission_DispState,
            View::fLeaderBoard_Mission_LastUpdatedTime,
            client.Mission_Friends,
            client.Mission_Global,
            client.bGlobalTop5inMission,
            View::pZUQ_ScrollData_MC_FbFriends,
            View::pZUQ_ScrollData_MC_FbGlobal,
            View::bDrawInvite_Mission,
            View::pHero->nTotScore_Mission,
            ZUQ_Constants::MISSION_GLOBAL_VIRTUAL_NAMES};
}

void ScoreBoard::checkTimeOut() const {
    // The method is const yet can assign, because state is a reference to the view's field. Both
    // game types share one start time.
    if (state == LeaderBoardDisplayState::Loading &&
        platform::gameTime() - View::fLoadingStrtTime > View::fLoadingTotTime)
        state = LeaderBoardDisplayState::ConnectionFailed;
}

std::string ScoreBoard::statusText() const {
    switch (state) {
        case LeaderBoardDisplayState::Loading: return ZUQ_Constants::Loading;
        case LeaderBoardDisplayState::NoInternet: return ZUQ_Constants::NoInternet;
        case LeaderBoardDisplayState::ConnectionFailed: return ZUQ_Constants::ConnectionFailed;
        default: return {};
    }
}

// Can be empty while logged in, if the user id is not there yet; callers test for that.
std::string ownScoreId() {
    return View::pFacebook->isFBLoginSucess() ? View::pFacebook->getMEUserID() : View::strDeviceID;
}

void drawListStatus(Rect rect, const std::string& text, int fontSize) {
    drawText(rect, text, {.size = fontSize, .color = colors::kYellow, .stroke = 1});
}

void drawRetryButton(float y) {
    ZUQ_Button& button = View::But_GetScoreRetry;
    button.setY(y);
    button.Draw_Button();
    const std::string& caption = ZUQ_Constants::Retry;
    drawText(button.hitArea(), caption,
             {.size = sizeByLength(caption), .shadow = 2});
}
