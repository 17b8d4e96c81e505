/*
 * Lays out the mailbox, send-life and ask-life windows, the share window and the social alerts,
 * all as static members of View. The three lives windows are kept identical by chained assignments
 * and shared rectangles, so a change to one of those values moves all three. Buttons are described
 * in tables handed to build, and the share channels get one more adjustment afterwards. The four
 * builders write separate members and do not read each other's.
 */
#include "ui/catalogue.h"

namespace catalogue {
namespace {

void buildLifeLists() {
    // Each list has its own scroller object, though all three are assigned from a single
    // verticalScroller result.
    View::pScroller_MailBoxScroll = View::pScroller_SendLifeScroll = View::pScroller_AskLifeScroll =
        verticalScroller();
    View::ScrollViewRect_MailBoxScroll = View::ScrollViewRect_SendLifeScroll =
        View::ScrollViewRect_AskLifeScroll = at(32, 88.5f, 256, 242);
    View::MailBoxScroll_BarWid = View::SendLifeScroll_BarWid = View::AskLifeScroll_BarWid = sx(220);
    View::MailBoxScroll_BarHeight = View::SendLifeScroll_BarHeight = View::AskLifeScroll_BarHeight = sy(50);
    View::MailBoxScroll_BarGap = View::SendLifeScroll_BarGap = View::AskLifeScroll_BarGap = sy(0.6f);
    View::MailBoxScroll_BarStrtPosX = View::AskLifeScroll_BarStrtPosX = sx(17);
    // Send-life rows start 3 units further right than those of the other two lists, so this value
    // stays out of the chain above.
    View::SendLifeScroll_BarStrtPosX = sx(20);
    View::MailBoxScroll_BarStrtPosY = View::SendLifeScroll_BarStrtPosY = View::AskLifeScroll_BarStrtPosY =
        sy(10);
    // The y of 10 is the same start as the sy(10) above, left unscaled because the offset is kept
    // in reference units.
    View::MailBoxScroll_CurPos = View::SendLifeScroll_CurPos = View::AskLifeScroll_CurPos = {10, 10, 0};
    View::rect_MailBoxNamePos = at(40, 10, 150, 10);
    View::rect_SendLifeNamePos = View::rect_AskLifeNamePos = at(40, 10, 150, 30);
    View::fontSz_fbName = fontPixels(16);
}

void buildLifeWindows() {
    View::rect_MailBoxWin = at(32, 50, 256, 320);
    View::rect_MailBoxName = at(80, 58, 150, 30);
    // Both rectangles serve all three windows. They sit symmetrically in rect_MailBoxWin, which
    // spans x 32 to 288: accept starts 13 from the left edge and checkAll ends at 275, 13 from the
    // right.
    const Rect accept = at(45, 340, 80, 40);
    const Rect checkAll = at(195, 340, 80, 40);
    // The connect and invite rectangles overlap between y 240 and 273, so if both were drawn at
    // once one would cover part of the other.
    build({
        {View::But_MailBox_Close, BID_MailBox_Close, square(253, 53, 32), Pictures::_CloseRect, SameRatio,
         kPlainSlow, kStill},
        {View::But_MailBox_FBConnect, BID_MailBox_FBConnect, at(88, 225, 140, 48), Pictures::_SettingsBar,
         SameRatio, kPlainSlow, kStill},
        {View::But_MailBox_FBInvite, BID_FBInvite, at(88, 240, 140, 48), Pictures::_SettingsBar, SameRatio,
         kPlainSlow, kStill},
        {View::But_Mail_Accept, BID_MailBox_Accept, accept, Pictures::_AcceptYellow, SameRatio, kPlainSlow,
         kStill},
        {View::But_Mail_CheckAll, BID_MailBox_Checkall, checkAll, Pictures::_AcceptYellow, SameRatio,
         kPlainSlow, kStill},
        {View::But_SendLife_Accept, BID_SendLife_Accept, accept, Pictures::_AcceptYellow, SameRatio,
         kPlainSlow, kStill},
        {View::But_SendLife_CheckAll, BID_SendLife_Checkall, checkAll, Pictures::_AcceptYellow, SameRatio,
         kPlainSlow, kStill},
        {View::But_AskLife_Accept, BID_AskLife_Accept, accept, Pictures::_AcceptYellow, SameRatio, kPlainSlow,
         kStill},
        {View::But_AskLife_CheckAll, BID_AskLife_Checkall, checkAll, Pictures::_AcceptYellow, SameRatio,
         kPlainSlow, kStill},
    });
}

// The icons are placed around x 160, the middle of the background: the login icon is centred
// there, and the outer columns are centred 80 to either side, at 80 and 240.
void buildShareWindow() {
    View::rect_AllShareBg = at(20, 120, 280, 220);
    build({
        {View::btn_fbLog, BID_FBLogin, square(140, 210, 40), Pictures::_FbIcon, SameRatio, kPlainSlow,
         kStill},
        {View::btn_Whatsapp, BID_Whatsapp, square(60, 170, 40), Pictures::_Whatsapp, SameRatio, kPlainSlow,
         kStill},
        {View::btn_Twitter, BID_Twitter, square(220, 170, 40), Pictures::_Twitter, SameRatio, kPlainSlow,
         kStill},
        {View::btn_MailShare, BID_Mail, square(60, 260, 40), Pictures::_EmailShare, SameRatio, kPlainSlow,
         kStill},
        {View::btn_SMSShare, BID_SMS, square(220, 260, 40), Pictures::_Message, SameRatio, kPlainSlow,
         kStill},
        {View::But_AllShare_Close, BID_AllShare_Close, at(262, 121.8f, 30, 30), Pictures::_CloseRect,
         SameRatio, kPlainSlow, kStill},
    });
    // Runs after build because it changes the buttons that build has been given. The list holds
    // addresses so that the View members themselves are adjusted, not copies. A new share channel
    // has to be added here as well as in the table; the close button is left out.
    for (ZUQ_Button* channel : {&View::btn_fbLog, &View::btn_Whatsapp, &View::btn_Twitter,
                                &View::btn_MailShare, &View::btn_SMSShare})
        channel->setSameRatioBasedOnHeight();
}

void buildSocialAlerts() {
    // The sign-in and post alerts share one rectangle, ending at y 300. Moving it means moving the
    // buttons of both, since their positions are absolute and not relative to the background.
    View::rectGpluseSigninalert = View::rect_postonFB = at(20, 180, 280, 120);
    View::rect_permission = at(20, 170, 280, 140);
    View::rect_feedInvBG = at(20, 30, 280, 400);
    // In the yes/no alerts, No is on the left and Yes on the right, each 25 in from the edge of
    // the background. The tag-friends buttons form one row from x 25 to 295: previous, check all,
    // submit, next.
    build({
        {View::btnGpluseSignin, BID_gpluseSignin, at(118, 262, 90, 30), Pictures::_gpluse_Signin_Btn},
        {View::btnGplusealertClose, BID_gplusealertClose, at(268, 182, 25, 25), Pictures::_CloseRect,
         SameRatio},
        {View::But_postFB_Yes, BID_postFB_Yes, at(211, 253, 64, 32), Pictures::_Button_Green},
        {View::But_postFB_No, BID_PostFB_No, at(45, 253, 64, 32), Pictures::_Button_Red},
        {View::But_permission_Yes, BID_permission_Yes, at(211, 260, 64, 32), Pictures::_Button_Green},
        {View::But_permission_No, BID_permission_No, at(45, 260, 64, 32), Pictures::_Button_Red},
        {View::But_feedInvite_Next, BID_feedInvite_Next, at(245, 388, 50, 32), Pictures::_Mission_TagRound},
        {View::But_feedInvite_Prev, BID_feedInvite_Prev, at(25, 388, 50, 32), Pictures::_Mission_TagRound},
        {View::But_feedInvite_Submit, BID_feedInvite_Submit, at(163, 387, 60, 30), Pictures::_Button_Blue},
        {View::But_feedInvite_Close, BID_feedInvite_Close, at(269, 35, 25, 25), Pictures::_CloseRect},
        {View::But_feedInvite_Checkall, BID_feedInvite_Checkall, at(95, 387, 60, 30), Pictures::_Pause_Bg},
    });
}

}  // namespace

void buildSocialWidgets() {
    buildLifeLists();
    buildLifeWindows();
    buildShareWindow();
    buildSocialAlerts();
}

}  // namespace catalogue
