// What stands round the HUD's result boards: titles, the score, stars, robbers and buttons.

#include <algorithm>

#include "missions/missions.h"
#include "platform/audio.h"
#include "platform/rendering.h"
#include "run/path_info.h"
#include "screens/drawers.h"
#include "screens/screen_kit.h"
#include "social/rate_it.h"

namespace screens {
namespace {

// Builds the result screens in layers: the stage first, then the board with its buttons and
// figures, and last either the rating alert or the decision about an ad. One tween,
// pAnim_HS_menuBG, paces the rising score, its sound and, after a won mission, the ad. The star
// tweens serve two purposes: after a chase the first pops in the robbers' faces and the second
// stamps the badges, while after a won mission they land the stars. Progress through the faces and
// badges is kept in View between frames.
constexpr float kChaseTilt = -10;

/// The sound loops for as long as the score counts up.
void soundCountUp(bool silenced) {
    if (hero().nSound != Toggle_On) return;
    platform::AudioSource& source = *hero()._AudioSource2;
    // The end of the count also ends the loop, so this must be called on every frame while the
    // score is shown.
    if (View::pAnim_HS_menuBG.isAnimFinished()) {
        // Doubled coins count up later with the same loop, which their board stops itself.
        if (source.isPlaying() && !View::bCoinWatchVideo_Sound) source.stop();
    } else if (!source.isPlaying() && !silenced) {
        // Reached only while the source is idle, so the clip is not started afresh on each frame.
        // Being silenced keeps the loop from starting but does not stop one that is already
        // playing.
        source.setClip(hero()._AudioClips.at(Sound_ScoreUp));
        source.loop = true;
        source.play();
        source.object().setPosition(hero().player.position());
    }
}

void drawCountUp(Rect rect, int smallestSize, float angle) {
    const int score = hero().nScore_Current;
    const float counted = View::pAnim_HS_menuBG.easeFunctions(0, score, 1, Linear);
    // The finished count shows the integer itself, since a float cannot hold every large score:
    // 16777217 would come out as 16777216.
    const int shown = View::pAnim_HS_menuBG.isAnimFinished() ? score : static_cast<int>(counted);
    // The size follows the digits of the final score, not of the number shown, so the text does
    // not change size while counting. With a smallest size of 30, a score of 12345 gets 33, and
    // eight digits or more get 30.
    drawText(
        rect, std::to_string(shown),
        {.size = fontPixels(smallestSize + std::max(0, 8 - digitCount(score))), .shadow = 2, .angle = angle});
}

/// The hero goes in right after the background: drawn over the figures, his cap would hide the
/// start of the chase's "Distance".
void drawStage() {
    drawPicture(Pictures::_GameOver_BG, View::rect_GameoverBg);
    // The camera renders only on the repaint pass, so other GUI events do not draw the hero again.
    if (gui::isRepaint() && View::is3dObjNeeded) View::resultCamera.get<platform::Camera>()->render();
}

void settleAd() {
    // This can only withdraw an ad that was allowed earlier; it never allows one.
    if (View::bCanShowAdd && View::CanIgnoreAdOnFirstInstall()) View::bCanShowAdd = false;
}

void drawHomeAndRestart() {
    View::But_GameoverscreenHome.Draw();
    View::But_GameoverscreenRestart.Draw();
}

void drawNextRetryAndHome() {
    View::But_MissonCompleted_Next.Draw();
    View::But_MissonCompleted_Retry.Draw();
    View::But_MissonCompleted_Home.Draw();
}

// ---- A failed mission

void drawSkipButton() {
    View::But_MissionFailedSkip.Draw_Button();
    // Caption, price and coin are all placed from the button's current face, so they move and
    // scale with it.
    const Rect face = View::But_MissionFailedSkip.CurrentButtonDimensions;
    drawText({face.x, face.y + sy(2), face.width, face.height / 2}, Texts::Skip + ">>",
             {.size = sizeByLength(Texts::Skip, 5), .color = colors::kYellow});

    const Rect price{face.x + sx(27), face.center().y + sy(2), face.width, face.height / 2 - sy(8)};
    // The font size comes from the face's width: at a scale of 1, a face 80 wide gives 23, and the
    // coin beside it is 24 wide.
    drawText(price, std::to_string(kSkipLevelPrice),
             {.size = static_cast<int>(face.width - sx(57)), .anchor = Anchor::MiddleLeft});
    const float side = face.width - sx(56);
    drawPicture(Pictures::_CoinImg, centredVertically({face.x + sx(10), 0, side, side}, price));
}

void drawMissionFailed() {
    drawText(scaledRect(97, 240, 80, 40),
             View::bIsEnglishLanguage ? "Mission\n\tFailed" : Texts::MissionFailed,
             {.size = fontPixels(19), .color = colors::kYellow, .wrap = true, .shadow = 2, .angle = -15});
    View::draw_MissionGameOverScreen();
    View::draw_KeyCoinLife_Datas();

    // A level completed before already has its successor open, so it offers Next and no paid skip.
    const bool wonBefore = hero().pMissionData.nLevelStarCount != kNeverCompleted;
    if (wonBefore) return drawNextRetryAndHome();
    drawHomeAndRestart();
    if (View::bSkipButNeeded && View::bSkipButEnable) drawSkipButton();
}

// ---- The end of a chase

void drawTilted(Rect rect, const std::string& text, int size, Color color) {
    drawText(rect, text, {.size = size, .color = color, .shadow = 2, .angle = kChaseTilt});
}

void drawChaseScore() {
    if (View::bIsEnglishLanguage)
        drawTilted(scaledRect(105, 215, 80, 40), Texts::Score, sizeByLength(Texts::Score), colors::kYellow);
    else
        drawTilted(scaledRect(110, 215, 80, 40), Texts::Score, fontPixels(14), colors::kYellow);
    drawCountUp(scaledRect(90, 240, 125, 40), 30, kChaseTilt);
    soundCountUp(platform::timeScale() == 0);
}

void drawChaseDistance() {
    // The cast drops the fraction, so 999.9 shows as 999.
    const int metres = static_cast<int>(hero().PlayerObj->fTotDistTraveled);
    drawTilted(scaledRect(183, 290, 80, 40), Texts::Distance, sizeByLength(Texts::Distance), colors::kYellow);
    drawTilted(scaledRect(191, 310, 70, 30), std::to_string(metres), fontPixels(11), colors::kWhite);
    drawTilted(scaledRect(189, 314, 80, 40), Texts::Meters, fontPixels(9), colors::kWhite);
}

void drawStandingFaces() {
    constexpr Color kNeverMet{0, 0.352f, 0.552f, 0.75f};
    // nCurBustedFaceIdx is both the number of faces that have landed and the index of the one now
    // popping in.
    for (int robber = 0; robber < View::nCurBustedFaceIdx; ++robber) {
        const gui::SavedState saved;
        // The robber at nAIPlayerIndex keeps his full colour: with index 2, faces 0 to 2 are plain
        // and those from 3 on are tinted. The saved state ends with each pass, so the tint does
        // not reach the next face.
        if (robber > hero().nAIPlayerIndex) gui::setColor(kNeverMet);
        drawPictureInRatio(Constants::AIPlayer_FacePicx.at(robber),
                           View::rect_Gameover_Busted_Face.at(robber));
    }
}

void popInNextFace() {
    const int robber = View::nCurBustedFaceIdx;
    ZUQ_Animator& tween = View::pAnim_MissionCompleted_star1;
    // Faces before the current robber's take longer to land, 0.35 against 0.15 for the rest.
    const float scale =
        tween.easeFunctions(4, 1, robber < hero().nAIPlayerIndex ? 0.35f : 0.15f, Back_easeOut);
    drawPicture(Constants::AIPlayer_FacePicx.at(robber),
                scaledAboutCentre(View::rect_Gameover_Busted_Face.at(robber), scale));
    if (!tween.isAnimFinished()) return;

    tween.resetAllValues();
    // One tween serves all faces in turn, so it is reset before the index moves on. The last face
    // falls through to start the badges.
    if (++View::nCurBustedFaceIdx < kRobberCount) return;
    View::pAnim_MissionCompleted_star2.resetAllValues();
    View::nCurBustedBadgeIdx = 0;
}

void drawBadge(int robber, float scale) {
    const Rect badge = scaledAboutCentre(View::rect_Gameover_Busted_Badge.at(robber), scale);
    // The English badge keeps its own 40 by 14 shape, so the scale has to be applied to that size
    // as well.
    if (View::bIsEnglishLanguage)
        drawPicture(Pictures::_Eng_BustedBadge, {badge.x, badge.y, scale * sx(40), scale * sy(14)});
    else
        drawPicture(Pictures::_Busted, badge);
}

void stampBadges() {
    // Counting by ones stops at nAIPlayerIndex and leaves that robber without a badge. Pairs pass
    // an odd index: with 5, the count goes 2, 4, 6 and the loop below draws six badges.
    if (View::nCurBustedBadgeIdx < hero().nAIPlayerIndex) {
        ZUQ_Animator& tween = View::pAnim_MissionCompleted_star2;
        drawBadge(View::nCurBustedBadgeIdx, tween.easeFunctions(5, 1, 0.25f, Back_easeIn));
        if (tween.isAnimFinished()) {
            tween.resetAllValues();
            // In pairs, the count runs past the last robber's index and so includes him.
            View::nCurBustedBadgeIdx += hasCaughtEveryRobber() ? 2 : 1;
        }
    }
    for (int robber = 0; robber < View::nCurBustedBadgeIdx; ++robber) drawBadge(robber, 1);
}

void drawChaseOver() {
    View::draw_ChaseGameOverScreen();
    drawHomeAndRestart();
    drawChaseScore();
    View::draw_KeyCoinLife_Datas();
    drawChaseDistance();

    drawStandingFaces();
    if (View::nCurBustedFaceIdx < kRobberCount) popInNextFace();
    // A separate test, not an else, so the badges begin in the same frame in which the last face
    // lands. The test above also keeps popInNextFace() from looking up a face past the end.
    if (View::nCurBustedFaceIdx == kRobberCount) stampBadges();
}

// ---- A won mission

/// Each star starts the next one's tween as it lands.
void drawStars() {
    const std::array tweens = {&View::pAnim_MissionCompleted_star1, &View::pAnim_MissionCompleted_star2,
                               &View::pAnim_MissionCompleted_star3};
    for (const Rect& place : View::rect_starPos) drawPicture(Pictures::_Star_Empty, place);

    // The clamp comes before the conversion to an unsigned type, where a negative count would turn
    // into a huge one. A count of -1 gives no stars and 5 gives three.
    const std::size_t earned = std::clamp(hero().nStar_Current, 0, 3);
    for (std::size_t star = 0; star < earned; ++star) {
        ZUQ_Animator& tween = *tweens[star];
        // Read before easing, to tell a star that landed earlier from one landing now. Only the
        // latter may reset the next tween; otherwise that tween would restart on every frame.
        const bool hadLanded = tween.isAnimFinished();
        drawPicture(Pictures::_StarImg, scaledAboutCentre(View::rect_starPos[star],
                                                          tween.easeFunctions(3, 1, 0.5f, Bounce_easeOut)));
        if (hadLanded) continue;
        if (tween.isAnimFinished() && star + 1 < tweens.size()) tweens[star + 1]->resetAllValues();
        // Stars after the one in flight are not drawn yet: with the first landed and the second
        // moving, the third place stays empty.
        break;
    }
}

}  // namespace

void drawGameOverScreen() {
    drawStage();
    isChase() ? drawChaseOver() : drawMissionFailed();
    // While the rating alert is up, the ad's flag is left as it is.
    isRateItShown() ? View::pRateit->drawRateItAlert() : settleAd();
}

void drawMissionCompletedScreen() {
    drawStage();
    View::draw_MissionGameOverScreen();
    drawNextRetryAndHome();
    drawStars();
    drawCountUp(scaledRect(100, 240, 125, 40), 22, 0);
    soundCountUp(false);
    View::draw_KeyCoinLife_Datas();

    if (isRateItShown())
        View::pRateit->drawRateItAlert();
    else if (View::pAnim_HS_menuBG.isAnimFinished())
        settleAd();
}

}  // namespace screens
