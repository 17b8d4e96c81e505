// The offer to run on after a crash, and the screen for a player who lacks the keys for it.

#include "screens/drawers.h"
#include "screens/screen_kit.h"

namespace screens {
namespace {

void drawKeyBalance(Rect board, float dy) {
    drawPicture(Pictures::_SaveMeCorn, {board.xMax() - sx(63), board.y + sy(11), sx(50), sy(20)});
    drawPicture(Pictures::_KeyImg, {board.xMax() - sx(72), board.y + sy(11), sx(20), sy(20)});
    ZUQ_Button& counter = View::But_Survive_TotKey;
    counter.setY(counter.OriginalDimensions.y + dy);
    drawText(movedBy(counter.hitArea(), sx(2), -sy(0.5f)), std::to_string(Constants::nTotKeysCount),
             {.size = fontPixels(12), .stroke = 1.5f, .shadow = 0.5f});
}

/// The offer's clock starts when the window has arrived.
void drawOfferTimer(float dy) {
    const Rect title = movedBy(View::pSaveMeText.getContainerDimensions(), 0, dy);
    if (!View::bIsEnglishLanguage)
        drawText(movedBy(narrowedBy(title, sx(7)), 0, -sy(3)), Texts::SaveMe,
                 {.size = fontPixels(21), .color = colors::kYellow, .fit = true, .shadow = 2});

    if (!View::pAnim_HS_menuBG.isAnimFinished()) {
        if (View::bIsEnglishLanguage) drawPicture(Pictures::_SaveMeGreen, title);
        drawPicture(Pictures::_SmileGreen, movedBy(View::pSmile.getContainerDimensions(), 0, dy));
        Constants::useKeyLifeStartTime = now();
        return;
    }
    View::fSaveMeTextFillingCurTime = now() - Constants::useKeyLifeStartTime;
    const float left = 1 - View::fSaveMeTextFillingCurTime / Constants::useKeyTotLifeTime;
    if (View::bIsEnglishLanguage) View::pSaveMeText.draw(left);
    View::pSmile.draw(left);
}

void drawVideoCaption(const ZUQ_Button& button) {
    drawButtonOffer(button, shopPicture("WatchVideo"), Texts::WatchVideo);
}

void drawRevivePrice(const ZUQ_Button& button) {
    drawIconAndText(movedBy(narrowedBy(button.CurrentButtonDimensions, sx(8)), 0, -sy(1)), Pictures::_KeyImg,
                    sx(28), std::to_string(Constants::nNoOfKeysToRevive),
                    {.size = sizeOnButton(button, sx(22)), .color = colors::kBlack});
}

void drawReviveButtons(Rect board) {
    const float middle = board.center().x;
    const float y = board.y + sy(91);
    ZUQ_Button& useKey = View::But_Survive_UseKey;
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
    useKey.setY(y);
    useKey.Draw();
    drawRevivePrice(useKey);
}

void drawKeyOffer(Rect board) {
    drawIconAndText({board.x, board.y + sy(44), board.width, sy(44)}, shopPicture("PouchOfkeys"), sx(56),
                    "+" + std::to_string(View::kKeysPerVideo), {.size = fontPixels(26), .stroke = 2});
    View::But_NotEnoughKeys_Offer.Draw();
    drawVideoCaption(View::But_NotEnoughKeys_Offer);
}

}  // namespace

void drawSaveMeScreen() {
    View::draw_GameScreen();
    const float dy = View::pAnim_HS_menuBG.easeFunctions(sy(400), 0, 1, Back_easeOut);
    const Rect board = movedBy(View::rect_SurviveWindowBG, 0, dy);
    drawPicture(Pictures::_SaveMeBG, board);
    drawKeyBalance(board, dy);
    drawOfferTimer(dy);
    drawReviveButtons(board);
}

void drawNotEnoughKeysScreen() {
    const Rect board = View::rect_NotEnoughKeysBG;
    drawPicture(Pictures::_NotEnoughKeys_BG, board);
    drawPictureInRatio(Pictures::_KeyImg, {board.x - sx(37) / 3, board.y - sy(30) / 3, sx(50), sy(50)});
    View::But_NotEnoughKeys_Close.Draw();
    drawText({board.x + sx(38), board.y + sy(8), board.width - sx(76), sy(36)}, Texts::NotEnoughKeys,
             {.size = fontPixels(20), .color = colors::kYellow, .fit = true, .shadow = 2});
    drawKeyOffer(board);
}

}  // namespace screens
