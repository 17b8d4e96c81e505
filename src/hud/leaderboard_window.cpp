/*
 * Draws the leaderboard window over a grey overlay: the frame, the tabs for the game types, the
 * tabs for friends and world, then the content, with later parts lying over earlier ones. Two
 * flags choose what is seen: bFB_MsnEnablebtnClick picks missions over chases, and bFBLBglobal
 * picks the world list over the friends. The score board of the chosen game type decides whether
 * the content is rows or a status text, with a retry button after a failure.
 */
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
    View::pZuq_Textures->DrawTexture(Constants::_leaderBoard, scaledRect(0, 45, 55, 60), -20, {0.5f, 0.5f});
    const Rect title = scaledRect(60, 75, 220, 30);
    drawText(title, Constants::Leaderboard,
             {.size = View::CalculateFontSize(title, 0.6f, Constants::Leaderboard, 0, fontPixels(30), 0.02f),
              .shadow = 2});
    View::But_FBLB_Alertclose.Draw();
}

// The selected tab is 140 units wide and its picture 40 high, against 110 and 35 for the other.
void drawGameTypeTab(ZUQ_Button& button, const char* picture, const std::string& caption, float x,
                     bool selected) {
    const float width = selected ? 140 : 110;
    button.Draw();
    drawPicture(picture, scaledRect(x, 110, width, selected ? 40 : 35));
    // The caption follows the button's size at the moment: a button at 90 per cent of its width
    // sets a caption of size 20 at 18.
    const float pressScale = button.getCurrentDimension().width / button.getWidth();
    drawText(scaledRect(x, 110, width, 35), caption,
             {.size = static_cast<int>(View::fontSize_HS_Chase_Mission * pressScale), .shadow = 2});
}

void drawListTab(const std::string& caption, Vec2 corner, const char* icon, float iconX, bool selected) {
    const Rect label = scaledRect(corner.x, corner.y, 130, 50);
    // The caption of the tab that is not selected is set two units smaller, and its icon below has
    // a side of 17 instead of 22.
    const float size = View::StringFontSize(platform::textLength(caption)) - (selected ? 0 : sx(2));
    drawText(label, caption, {.size = static_cast<int>(size), .shadow = 2});
    drawPicture(icon, View::adj_drawrect(label, scaledSquare(iconX, 0, selected ? 22 : 17), 0));
}

void drawListTabs(bool missions) {
    View::But_FBLB_Friends.Draw();
    View::But_FBLB_Global.Draw();
    // The strip shows both tabs with one of them selected, so it is chosen as a whole by list and
    // game type. The captions are drawn after it, or it would cover them.
    if (View::bFBLBglobal) {
        gui::drawTexture(scaledRect(30, missions ? 150 : 151, 260, 50),
                         missions ? View::Mirror_Msn_FB : View::Mirror_Chs_FB);
        drawListTab(Constants::Friends, {37, 146}, Constants::_FbIcon, 49, false);
        drawListTab(Constants::World, {166, 148}, Constants::_GlobeIcon, 173, true);
    } else {
        drawPicture(missions ? Constants::_Msn_Fb_FriendsTab : Constants::_Chs_FBLB_Tab,
                    scaledRect(30, 150, 260, 50));
        drawListTab(Constants::Friends, {46, 146}, Constants::_FbIcon, 49, true);
        drawListTab(Constants::World, {171, 146}, Constants::_GlobeIcon, 190, false);
    }
}

void drawContent(bool missions) {
    const ScoreBoard board = scoreBoard(missions ? Lists_Mission : Lists_Chase);
    // Loaded rows are drawn at once, before the time-out check, which matters only to a board that
    // has none to show.
    if (board.state == LeaderBoardDisplayState::Success)
        return missions ? View::Alt_GFBleaderBoardData() : View::Alt_GFBleaderboardChase();

    // The check comes before the status text is chosen, so that a loading that has just run out
    // can be reported as failed.
    board.checkTimeOut();
    const Rect message = scaledRect(70, 247.5f, 180, 60);
    const std::string status = board.statusText();
    // While loading there is a message and no retry button; a failure adds the button 50 units
    // below the message's top.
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
    // The wider tab moves the border between the two: the chase tab ends at 170 or 140 and this
    // one starts at 180 or 150. The gap stays 10 units and the right edge 290.
    drawGameTypeTab(But_FBLB_AlertMission, Constants::_BtnDisable_MC_LB,
                    Constants::HomeScreen_MissionLableName, missions ? 150 : 180, missions);
    drawListTabs(missions);
    drawContent(missions);
}
