// Offering to post a milestone or a new best score on the player's feed, with or without his friends
// tagged.

#include <fmt/format.h>

#include "core/constants.h"
#include "core/hero.h"
#include "core/preference.h"
#include "platform/system.h"
#include "platform/text.h"
#include "social/face_book.h"
#include "social/links.h"
#include "social/social_drawing.h"
#include "ui/drawing.h"
#include "ui/game_view.h"
#include "ui/list_rows.h"

namespace {

using C = ZUQ_Constants;
using View = ZUQ_GameView;

constexpr int kLevelsPerMilestone = 5;

/// Draws a panel that slides in from the right and gives its offset. Once it has slid out again
/// there is none, and `isShown` is lowered.
std::optional<float> drawSlidingPanel(bool& isShown, ZUQ_Animator& tween, Rect panel) {
    // The overlay is drawn before the tween is asked whether it has closed, so the closing frame
    // still shows it, without the panel.
    drawGreyOverlay();
    const float slide = tween.easeFunctions(platform::screenWidth() - sx(10), 0, 1, Back_easeOut);
    // The empty result tells the caller to draw nothing more, or to do what had to wait until the
    // panel was gone, as PermissionAlertWindow does.
    if (tween.hasClosed()) {
        isShown = false;
        return std::nullopt;
    }
    drawPicture(C::_NotEnoughKeys_BG, movedBy(panel, slide, 0));
    // The icon overhangs the panel's corner by 5 scaled units and slides along with it.
    drawPicture(C::_FbIcon, movedBy(scaledSquare(-5, -5, 33), panel.x + slide, panel.y));
    return slide;
}

void drawCaptioned(ZUQ_Button& button, const std::string& caption, float slide, float size = 15) {
    drawShifted(button, slide);
    drawText(button.hitArea(), caption, {.size = fontPixels(size), .wrap = true, .stroke = 2, .shadow = 1});
}

void drawQuestion(Rect panel, float slide, const std::string& question, ZUQ_Button& yes, ZUQ_Button& no) {
    drawText({panel.x + slide, panel.y + sy(35), panel.width, sy(15)}, question,
             {.size = fontPixels(16), .wrap = true, .shadow = 2});
    drawCaptioned(yes, C::Yes, slide);
    drawCaptioned(no, C::No, slide);
}

// The field is read back from the preference instead of being set directly, so it holds the same
// value that a later read would give, rounding to float included.
void stampFeedTime() {
    ZUQ_Preference* settings = ZUQ_Preference::getInstance();
    settings->_Set(C::playerPref_feedLastShareTime, static_cast<float>(View::currentTimeSecs()));
    View::feedShareTime = static_cast<std::int64_t>(settings->_Get(C::playerPref_feedLastShareTime, 0.0f));
}

/// Pages count from 1.
std::vector<FriendMap::Row> friendsOnPage(int page) {
    std::vector<FriendMap::Row> rows;
    // Counts friends only: the player's own row is skipped before the index moves on, so it takes
    // no place on a page. If a page held 3, indexes 0 to 2 would be page 1 and 3 to 5 page 2. A
    // page past the end comes back empty.
    int index = 0;
    for (const FriendMap::Row& row : *View::fbList)
        if (row->userName != kOwnEntryName && index++ / View::kFriendsPerTagPage + 1 == page)
            rows.push_back(row);
    return rows;
}

}  // namespace

// Posts nothing yet: it notes the story and raises the question. feedStoryLink reads the noted
// values when the story is sent, so another call before then replaces the story. Without a login
// or a connection the call has no effect.
void ZUQ_GameView::postFeedStory(int type, const std::string& levelId, const std::string& chaseScore) {
    if (!pFacebook->isFBLoginSucess() || !ZUQ_Hero::isConnectedInternet()) return;
    feedType = type;
    feedLeveld = levelId;
    feedChaseScore = chaseScore;
    bnormalFeedShare = true;
    bPostFBAlert = true;
    pAnim_postalert.resetAllValues();
    pHero->post_Analytics_Popup("FeedStory");
}

// The escaped value is followed by the language number, so level 15 in language 2 ends in "15/2".
// Other story types have no link.
std::string ZUQ_GameView::feedStoryLink() {
    const std::string language = "/" + std::to_string(selectedLanguage);
    if (feedType == ChaseScore) return C::feedChaseUrl + escapedForLink(feedChaseScore) + language;
    if (feedType == MissionCompleted) return C::feedMissionUrl + escapedForLink(feedLeveld) + language;
    return "";
}

void ZUQ_GameView::PostonFB_AlertWindow() {
    if (const auto slide = drawSlidingPanel(bPostFBAlert, pAnim_postalert, rect_postonFB))
        drawQuestion(rect_postonFB, *slide, C::ShareOnFB, But_postFB_Yes, But_postFB_No);
}

void ZUQ_GameView::feedshareSuccess() {
    stampFeedTime();
    if (feedType != MissionCompleted) return;
    // Integer division counts full milestones: levels 10 and 13 both give 2. Text that is not a
    // number counts as 0.
    const int milestones = platform::parseInt(feedLeveld).value_or(0) / kLevelsPerMilestone;
    ZUQ_Preference::getInstance()->_Set(C::playerPref_feedShareCount, milestones);
}

// A failed post moves the last share time just as a successful one does.
void ZUQ_GameView::feedshareFailed() {
    stampFeedTime();
}

// A yes opens the list of friends to tag, a no the permission question. The matching tween is
// reset so that the panel slides in from its start.
void ZUQ_GameView::givenPermission(bool given) {
    (given ? bFeedInviteFriendAlert : bpermissionAlert) = true;
    (given ? pAnim_feedinvite : pAnim_permission).resetAllValues();
    currentPage = 1;
}

// The request waits until the panel has slid out. Reading bpermissionYes also lowers it, so one
// yes sends one request.
void ZUQ_GameView::PermissionAlertWindow() {
    if (const auto slide = drawSlidingPanel(bpermissionAlert, pAnim_permission, rect_permission))
        drawQuestion(rect_permission, *slide, C::AcceptNextScreen, But_permission_Yes, But_permission_No);
    else if (std::exchange(bpermissionYes, false))
        pFacebook->requestPublishPermission(givenPermission);
}

void ZUQ_GameView::drawfeedInvite_Alert() {
    const std::optional<float> slide =
        drawSlidingPanel(bFeedInviteFriendAlert, pAnim_feedinvite, rect_feedInvBG);
    if (!slide) return;

    // The clip slides with the panel and keeps the rows inside it. It ends before the buttons are
    // drawn, so it cannot cut them.
    gui::beginClip(movedBy(rect_feedInvBG, *slide, 0));
    int index = 0;
    for (const FriendMap::Row& person : friendsOnPage(currentPage)) {
        // Rows start at 45, 103, 161 and so on, before scaling.
        drawFriendRow({index, sy(45 + 58 * index)}, sx(30), person->userID, person->isCheckBoxTicked);
        ++index;
    }
    gui::endClip();

    drawShifted(But_feedInvite_Close, *slide);
    drawCaptioned(But_feedInvite_Prev, "‹", *slide);
    drawCaptioned(But_feedInvite_Next, "›", *slide);
    drawCaptioned(But_feedInvite_Checkall, C::CheckAll, *slide, 10);
    drawCaptioned(But_feedInvite_Submit, C::Share, *slide, 10);
}

void ZUQ_GameView::feedTagListNext() {
    // Looks one page ahead, so the list cannot be turned to an empty page.
    if (!friendsOnPage(currentPage + 1).empty()) ++currentPage;
}

void ZUQ_GameView::feedTagListPrev() {
    if (currentPage > 1) --currentPage;
}

// Ticks the page on show only; ticks on other pages stay as they are.
void ZUQ_GameView::feedCheckAll() {
    for (const FriendMap::Row& person : friendsOnPage(currentPage)) person->isCheckBoxTicked = true;
}

void ZUQ_GameView::feedTagListSubmit() {
    taggableFriendsString.clear();
    // Collects from all pages, not just the one on show. Each tick is cleared as it is read,
    // because the rows live on and would otherwise come up ticked the next time.
    for (const FriendMap::Row& person : *fbList)
        if (std::exchange(person->isCheckBoxTicked, false)) taggableFriendsString.push_back(person->userID);
    pAnim_feedinvite.restartReversed();
    // The ids are joined as FBFeedShare expects them, such as "12,7". With nobody ticked the text
    // is empty and the story goes out without tags.
    pFacebook->FBFeedShare(feedStoryLink(), feedshareSuccess, feedshareFailed,
                           fmt::format("{}", fmt::join(taggableFriendsString, ",")));
}
