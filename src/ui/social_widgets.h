#pragma once

#include "core/types.h"
#include "ui/button.h"
#include "ui/scroller.h"

// Rectangles and font sizes are pixels, worked out once when the view starts.
// A list's CurPos.y is its scroll offset in reference units; its MinY and MaxY bound that offset
// in pixels, MaxY being the offset that shows the first row.

/// The three lives windows, which share one frame.
struct MailBoxWidgets {
    static inline Rect rect_MailBoxWin, rect_MailBoxName;
    static inline int fontSz_fbName = 0;
    static inline ZUQ_Button But_MailBox_Close, But_MailBox_FBConnect, But_MailBox_FBInvite;

    static inline ZUQ_Button But_Mail_Accept, But_Mail_CheckAll;
    static inline ZUQ_Scroller pScroller_MailBoxScroll;
    static inline Rect ScrollViewRect_MailBoxScroll, rect_MailBoxNamePos;
    static inline float MailBoxScroll_BarWid = 0, MailBoxScroll_BarHeight = 0, MailBoxScroll_BarGap = 0,
                        MailBoxScroll_BarStrtPosX = 0, MailBoxScroll_BarStrtPosY = 0;
    static inline Vec3 MailBoxScroll_CurPos;
    static inline float MailBoxScroll_ScrollviewRectMinY = 0, MailBoxScroll_ScrollviwRectMaxY = 0;

    static inline ZUQ_Button But_SendLife_Accept, But_SendLife_CheckAll;
    static inline ZUQ_Scroller pScroller_SendLifeScroll;
    static inline Rect ScrollViewRect_SendLifeScroll, rect_SendLifeNamePos;
    static inline float SendLifeScroll_BarWid = 0, SendLifeScroll_BarHeight = 0, SendLifeScroll_BarGap = 0,
                        SendLifeScroll_BarStrtPosX = 0, SendLifeScroll_BarStrtPosY = 0;
    static inline Vec3 SendLifeScroll_CurPos;
    static inline float SendLifeScroll_ScrollviewRectMinY = 0, SendLifeScroll_ScrollviwRectMaxY = 0;

    static inline ZUQ_Button But_AskLife_Accept, But_AskLife_CheckAll;
    static inline ZUQ_Scroller pScroller_AskLifeScroll;
    static inline Rect ScrollViewRect_AskLifeScroll, rect_AskLifeNamePos;
    static inline float AskLifeScroll_BarWid = 0, AskLifeScroll_BarHeight = 0, AskLifeScroll_BarGap = 0,
                        AskLifeScroll_BarStrtPosX = 0, AskLifeScroll_BarStrtPosY = 0;
    static inline Vec3 AskLifeScroll_CurPos;
    static inline float AskLifeScroll_ScrollviewRectMinY = 0, AskLifeScroll_ScrollviwRectMaxY = 0;
};

/// The share window and the social alerts.
struct ShareWidgets {
    static inline Rect rect_AllShareBg;
    static inline ZUQ_Button btn_fbLog, btn_Whatsapp, btn_Twitter, btn_MailShare, btn_SMSShare,
        But_AllShare_Close;
    static inline Rect rectGpluseSigninalert;
    static inline ZUQ_Button btnGpluseSignin, btnGplusealertClose;
    static inline Rect rect_postonFB;
    static inline ZUQ_Button But_postFB_Yes, But_postFB_No;
    static inline Rect rect_permission;
    static inline ZUQ_Button But_permission_Yes, But_permission_No;
    static inline Rect rect_feedInvBG;  ///< the tag-friends window
    static inline ZUQ_Button But_feedInvite_Next, But_feedInvite_Prev, But_feedInvite_Submit,
        But_feedInvite_Close, But_feedInvite_Checkall;
};
