/*
 * Draws a button slid sideways and a friend's row for the social windows. The row looks up picture
 * and name separately by user ID, so either can fall back to its default while the other is found.
 */
#include "social/social_drawing.h"

#include "core/constants.h"
#include "social/face_book.h"
#include "ui/drawing.h"
#include "ui/game_view.h"
#include "ui/list_rows.h"
#include "ui/textures.h"

using C = ZUQ_Constants;
using View = ZUQ_GameView;

void drawShifted(ZUQ_Button& button, float slide) {
    // Counted from the original place each time, so repeated draws don't add up the shift.
    button.setX(button.getOriginalDimension().x + slide);
    button.Draw_Button();
}

void drawFriendRow(const ListRow& row, float x, const std::string& userID, bool ticked,
                   const std::string& caption) {
    const Rect bar = movedBy(row.at(0, 0, 220, 50), x, 0);
    drawPicture(C::_SettingsBar, bar);

    const Rect portrait = View::adj_drawrect(bar, row.square(40, 0, 32), 0);
    const auto picture = View::userProfilePicDict.find(userID);
    if (picture != View::userProfilePicDict.end())
        gui::drawTexture(portrait, picture->second);
    else
        drawPicture(C::defaultFB, portrait);
    View::pZuq_Textures->drawBorder(portrait, 2, View::Border_White);

    const FriendMap::Row person = View::pFacebook->UserFrndsInfo.find(userID);
    // With a caption the name's box shrinks from 30 to 10 high, ending at 22, which leaves room
    // for the caption at 28.
    drawText(caption.empty() ? row.at(60, 8, 150, 30) : row.at(60, 12, 150, 10),
             person ? person->userName : C::playerString,
             {.size = View::fontSz_fbName, .color = colors::kYellow});
    if (!caption.empty()) {
        drawText(row.at(60, 28, 150, 20), caption, {.size = sizeByLength(caption)});
    }
    drawPicture(ticked ? C::mailCheckMarkBox : C::mailCheckBox,
                View::adj_drawrect(bar, row.square(195, 0, 25), 0));
}
