// The offer to run on after a crash, and the screen for a player who lacks the keys for it.

#include <algorithm>

#include "screens/drawers.h"
#include "screens/screen_kit.h"

namespace screens {
namespace {

// The counter is placed from its original y plus dy, not from its current y, so drawing it every
// frame of the slide never adds one offset to the next. Its hit area is read only after that move,
// which keeps the number on the counter.
void drawKeyBalance(Rect board, float dy) {
    drawPicture(Pictures::_SaveMeCorn, {board.xMax() - sx(63), board.y + sy(11), sx(50), sy(20)});
    drawPicture(Pictures::_KeyImg, {board.xMax() - sx(72), board.y + sy(11), sx(20), sy(20)});
    ZUQ_Button& counter = View::But_Survive_TotKey;
    counter.setY(counter.OriginalDimensions.y + dy);
    drawText(counter.hitArea(), std::to_string(Constants::nTotKeysCount),
             {.size = fontPixels(10), .stroke = 1.5f, .shadow = 0.5f});
}

/// The offer's clock starts when the window has arrived.
void drawOfferTimer(float dy) {
    // The words take one of two paths: English has them painted on a picture that can drain, while
    // other languages get plain text, drawn at full strength in both phases.
    const Rect title = movedBy(View::pSaveMeText.getContainerDimensions(), 0, dy);
    if (!View::bIsEnglishLanguage)
        drawText(movedBy(title, 0, sy(5)), Texts::SaveMe,
                 {.size = fontPixels(15), .color = colors::kGreen, .stroke = 1.5f, .shadow = 0.5f});

    if (!View::pAnim_HS_menuBG.isAnimFinished()) {
        if (View::bIsEnglishLanguage) drawPicture(Pictures::_SaveMeGreen, title);
        drawPicture(Pictures::_SmileGreen, movedBy(View::pSmile.getContainerDimensions(), 0, dy));
        // Rewritten on every frame of the entrance, so the slide costs the player none of the
        // offer's time.
        Constants::useKeyLifeStartTime = now();
        return;
    }
    View::fSaveMeTextFillingCurTime = now() - Constants::useKeyLifeStartTime;
    // The share still unused, which both pictures are filled by: 1 at the start, 0.25 when three
    // quarters of the total time have gone.
    const float left = 1 - View::fSaveMeTextFillingCurTime / Constants::useKeyTotLifeTime;
    if (View::bIsEnglishLanguage) View::pSaveMeText.draw(left);
    View::pSmile.draw(left);
}

void drawVideoCaption(const ZUQ_Button& button) {
    const Rect face = button.CurrentButtonDimensions;
    // The caption follows the button's current position, but takes its width from the original
    // size so that the wrapping does not change while the button swells. The icon covers units 8
    // to 28, the text starts at 28, and a width less 36 leaves 8 units free on the right.
    const Rect full = button.OriginalDimensions;
    drawPicture(shopPicture("WatchVideo"), centredVertically({face.x + sx(8), 0, sx(20), sx(20)}, face));
    drawText({face.x + sx(28), face.y, full.width - sx(36), full.height}, Texts::WatchVideo,
             {.size = sizeByLength(Texts::WatchVideo), .color = colors::kBlack, .wrap = true});
}

// Key picture and number both shift right by one unit per digit, while the font shrinks by two:
// one digit gives 19, three give 15, and from five digits on the floor of 12 holds. The number is
// anchored on its right, so longer prices grow away from the key. It reads button.X, so the button
// must have been placed first.
void drawRevivePrice(const ZUQ_Button& button) {
    const int digits = digitCount(Constants::nNoOfKeysToRevive);
    const Rect key{button.X + sx(39.5f + digits), 0, sx(20), sx(20)};
    View::pZuq_Textures->DrawTexture(
        Pictures::_KeyImg, centredVertically(key, button.CurrentButtonDimensions), 75, {0.5f, 0.5f});
    drawText(movedBy(button.hitArea(), sx(digits - 43), 0), std::to_string(Constants::nNoOfKeysToRevive),
             {.size = sizeOnButton(button, sx(std::max(12, 21 - 2 * digits))),
              .color = colors::kBlack,
              .anchor = Anchor::MiddleRight,
              .stroke = 3,
              .strokeColor = colors::kWhite});
}

void drawReviveButtons(Rect board) {
    const float middle = board.center().x;
    const float y = board.y + sy(95);
    ZUQ_Button& useKey = View::But_Survive_UseKey;
    // With a video on offer the two buttons stand 10 units either side of the middle; without one
    // the key button is centred alone.
    if (isSaveMeVideoOffered()) {
        ZUQ_Button& video = View::But_Survive_Watchvideo;
        video.setX(middle - sx(10) - video.Width);
        video.setY(y);
        video.Draw();
        if (!View::bIsEnglishLanguage) drawVideoCaption(video);
        useKey.setX(middle + sx(10));
    } else {
        useKey.setX(middle - useKey.Width / 2);
    }
    // Position, then button, then price: the price is laid over the button's face and follows its
    // place for this frame.
    useKey.setY(y);
    useKey.Draw();
    drawRevivePrice(useKey);
}

void drawKeyOffer(Rect board) {
    // The pouch runs from 50 to 10 units left of the centre and the text from 5 left to 55 right,
    // so the pair looks centred as a whole.
    const Rect keys{board.center().x - sx(50), board.y + sy(50), sx(40), sx(40)};
    drawPicture(shopPicture("PouchOfkeys"), keys);
    drawText({keys.xMax() + sx(5), keys.y, sx(60), keys.height}, "+" + std::to_string(View::kKeysPerVideo),
             {.size = fontPixels(22), .anchor = Anchor::MiddleLeft, .stroke = 2});
    View::But_NotEnoughKeys_Offer.Draw();
    drawVideoCaption(View::But_NotEnoughKeys_Offer);
}

}  // namespace

void drawSaveMeScreen() {
    View::draw_GameScreen();
    // One offset moves the whole window, from 400 units away to its resting place. Each part has
    // to take it, through the moved board or through dy itself, or it would stay behind during the
    // slide.
    const float dy = View::pAnim_HS_menuBG.easeFunctions(sy(400), 0, 1, Back_easeOut);
    const Rect board = movedBy(View::rect_SurviveWindowBG, 0, dy);
    drawPicture(Pictures::_SaveMeBG, board);
    drawKeyBalance(board, dy);
    drawOfferTimer(dy);
    drawReviveButtons(board);
}

void drawNotEnoughKeysScreen() {
    // This window has no slide of its own, so everything is laid out from the resting rectangle.
    const Rect board = View::rect_NotEnoughKeysBG;
    drawPicture(Pictures::_NotEnoughKeys_BG, board);
    drawPictureInRatio(Pictures::_KeyImg, {board.x - sx(37) / 3, board.y - sy(30) / 3, sx(50), sy(50)});
    View::But_NotEnoughKeys_Close.Draw();
    drawText({board.center().x - sx(25), board.y + sy(18), sx(50), sy(40)}, Texts::NotEnoughKeys,
             {.size = titleSizeByLength(Texts::NotEnoughKeys, 3), .color = colors::kYellow, .shadow = 4});
    drawKeyOffer(board);
}

}  // namespace screens
