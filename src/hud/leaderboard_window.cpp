#include "core/constants.h"
#include "hud/score_board.h"
#include "platform/gui.h"
#include "platform/text.h"
#include "ui/drawing.h"
#include "ui/game_view.h"
#include "ui/reference_space.h"
#include "ui/textures.h"

namespace {

using View = ZUQ_GameView;
using Constants = ZUQ_Constants;

void drawFrame() {
    drawGreyOverlay();
    drawPicture(Constants::_Leaderboard_FB_Alert, scaledRect(10, 55, 300, 370));
    View::pZuq_Textures->DrawTexture(Constants::_leaderBoard, scaledSquare(2, 45, 52), -20, {0.5f, 0.5f});
    const Rect title = scaledRect(50, 70, 220, 30);
    drawText(title, Constants::Leaderboard,
             {.size = View::CalculateFontSize(title, 0.6f, Constants::Leaderboard, 0, fontPixels(30), 0.02f),
              .color = colors::kYellow,
              .shadow = 2});
    View::But_FBLB_Alertclose.Draw();
}

void drawGameTypeTab(ZUQ_Button& button, const char* picture, const std::string& caption, float x,
                     bool selected) {
    const float width = selected ? 140 : 110;
    button.Draw();
    drawPicture(picture, scaledRect(x, 110, width, selected ? 40 : 35));
    const float pressScale = button.getCurrentDimension().width / button.getWidth();
    drawText(
        scaledRect(x, 109, width, selected ? 40 : 35), caption,
        {.size = static_cast<int>((selected ? fontPixels(18) : View::fontSize_HS_Chase_Mission) * pressScale),
         .shadow = 2});
}

void drawListTab(float x, const char* icon, const std::string& caption, bool selected) {
    drawIconAndText(scaledRect(x + 10, 156, 110, 30), icon, sx(selected ? 22 : 18), caption,
                    {.size = fontPixels(selected ? 15 : 13), .shadow = 2});
}

void drawListTabs(bool missions) {
    View::But_FBLB_Friends.Draw();
    View::But_FBLB_Global.Draw();
    const Rect strip = scaledRect(30, 150, 260, 50);
    if (View::bFBLBglobal)
        gui::drawTexture(strip, missions ? View::Mirror_Msn_FB : View::Mirror_Chs_FB);
    else
        drawPicture(missions ? Constants::_Msn_Fb_FriendsTab : Constants::_Chs_FBLB_Tab, strip);
    drawListTab(32, Constants::_FbIcon, Constants::Friends, !View::bFBLBglobal);
    drawListTab(158, Constants::_GlobeIcon, Constants::World, View::bFBLBglobal);
}

void drawContent(bool missions) {
    const ScoreBoard board = scoreBoard(missions ? Lists_Mission : Lists_Chase);
    if (board.state == LeaderBoardDisplayState::Success)
        return missions ? View::Alt_GFBleaderBoardData() : View::Alt_GFBleaderboardChase();

    board.checkTimeOut();
    const Rect message = scaledRect(70, 247.5f, 180, 60);
    const std::string status = board.statusText();
    if (!board.hasFailed()) return drawListStatus(message, status, fontPixels(missions ? 20 : 17));
    drawListStatus(message, status,
                   static_cast<int>(View::PurchaseScreen_fontSize(platform::textLength(status))));
    drawRetryButton(message.y + sy(50));
}

}  // namespace

void ZUQ_GameView::draw_Leaderboard_FBAlert() {
    const bool missions = bFB_MsnEnablebtnClick;
    drawFrame();
    drawGameTypeTab(But_FBLB_AlertChase, Constants::_BtnEnable_MC_LB, Constants::HomeScreen_ChaseLableName,
                    30, !missions);
    drawGameTypeTab(But_FBLB_AlertMission, Constants::_BtnDisable_MC_LB,
                    Constants::HomeScreen_MissionLableName, missions ? 150 : 180, missions);
    drawListTabs(missions);
    drawContent(missions);
}
