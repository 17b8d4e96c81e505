/*
 * Answers the questions that screens ask before they act, and carries out the small steps of
 * sound, reporting and drawing they share. It keeps no state of its own: the answers come from the
 * hero and the view, and the animation helpers work on a tween, sprite or clock that the caller
 * owns. The functions named "require" also open the fitting window when they return false, so a
 * caller needs only to stop.
 */
#include "screens/screen_kit.h"

#include "social/face_book.h"
#include "social/rate_it.h"
#include "store/life_calc.h"

namespace screens {

int lifeCount() {
    return hero().pZUq_LifeCalc->nCurLifeCount;
}

// Indexes 0 to 9 are free; 10 is the first that needs a life.
bool isFreeLevel(int levelIndex) {
    constexpr int kFreeLevels = 10;
    return levelIndex < kFreeLevels;
}

bool isFreeChase() {
    constexpr int kFreeChases = 5;
    return hero().nChaseTotAttemps < kFreeChases;
}

bool requireLife(bool isFree) {
    if (isFree || View::canPlayGameUsingLife()) return true;
    View::NoMoLiveAlertScreen();
    return false;
}

bool isLoggedIn() {
    return View::pFacebook->isFBLoginSucess();
}

bool isRateItShown() {
    return View::pRateit->bShowRateItAlert;
}

bool isSaveMeVideoOffered() {
    // The countdown is compared as text, so its finished form has to stay exactly "00:00" or the
    // offer disappears.
    return View::bSuriviveRewardedVideoAvailable && View::getRewardedVideoTimeIntervel() == "00:00";
}

bool hasFriends() {
    // The list always holds the player too.
    return isLoggedIn() && View::isFbFriendListCompleted && View::fbList->size() > 1;
}

bool requireInternet() {
    if (hero().isConnectedInternet()) return true;
    View::setNoInternetAlert();
    return false;
}

void skipAdOnReturn() {
    hero().bCanShowAdOnForeGround = false;
}

void reportButton(const std::string& screen, const std::string& button) {
    hero().post_Analytics_Screen_Button_Datas(screen, button, !button.empty());
}

void playClick() {
    hero().playSound(Sound_ButtonClick, 1, false);
}

void fadeMusicOut() {
    hero().startMusicFade(MusicFade::StopMusicWithFade);
}

void changeMusic() {
    hero().MusicAudioSelector();
    hero().startMusicFade(MusicFade::StopMusicWithFadeAndPlayAnother);
}

float slideAcross(ZUQ_Animator& tween, Rect board, float entrySeconds) {
    if (tween.isReverse) return tween.easeFunctions(sx(kReferenceWidth), 0, 1, Back_easeIn);
    // Starts the board a quarter of its width beyond the left edge: with x 100 and width 400 the
    // offset is -600, which puts its right side at -100.
    return tween.easeFunctions(-board.x - 1.25f * board.width, 0, entrySeconds, Back_easeOut);
}

void drawTappingHand(ZUQ_Sprites& hand, Rect glow) {
    constexpr int kFingerDownFrame = 2;
    hand.draw();
    if (hand.getFramNumber() == kFingerDownFrame) drawPicture(Pictures::_CountDown_Glow, glow);
}

// Within a cycle the hand shows only between seconds 2 and 3. The caller keeps cycleStart, one for
// each hint; if it is long out of date, the next call merely starts a new cycle with its
// two-second wait.
void drawHandHint(ZUQ_Sprites& hand, float& cycleStart) {
    const float elapsed = now() - cycleStart;
    if (elapsed > 2 && elapsed <= 3)
        drawTappingHand(hand, {hand.imgX - sx(20), hand.imgY - sy(3), sx(60), sy(60)});
    else if (elapsed > 4)
        cycleStart = now();
}

void drawPlusSign(const ZUQ_Button& counter) {
    const Rect on = counter.CurrentButtonDimensions;
    const Vec2 size = View::MenuPlusDimension;
    // Uses size.x for both sides, so the sign is square whatever size.y holds.
    drawPicture(Pictures::_Plus_Icon, {on.xMax() - size.x / 2, on.y - sy(3), size.x, size.x});
}

std::string shopPicture(const char* name) {
    return Constants::Path_purchaseItemsImages + std::string(name);
}

}  // namespace screens
