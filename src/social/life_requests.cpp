// Trading lives with friends: the mailbox's rows, accepting them, and what comes of each request.

#include "core/constants.h"
#include "core/preference.h"
#include "social/face_book.h"
#include "social/social_prompts.h"
#include "store/wallet.h"
#include "ui/game_view.h"
#include "ui/scroll_list.h"

namespace {

using C = ZUQ_Constants;
using View = ZUQ_GameView;
using UserIds = lib_FaceBook::UserIds;

// The message text also serves as the row's kind: tickedSenders compares it with the same constant
// to tell gifts from requests for a life.
void addMailRows(const lib_FaceBook::RequestMap& requests, const LifeRequestText& kind,
                 const std::string& caption) {
    for (const auto& [sender, request] : requests)
        View::listAskSend.push_back({sender, kind.message, caption});
}

UserIds tickedSenders(const LifeRequestText& kind) {
    UserIds senders;
    for (const MailBoxAskSendInfo& row : View::listAskSend)
        if (row.bCheckbox && row.msg == kind.message) senders.push_back(row.userID);
    return senders;
}

// The flag goes up only when something is being deleted, since otherwise no report would come to
// lower it. Raising it after the call is in time, because reports come between frames. While it is
// up, fetching and unforced rebuilding of the mailbox hold back.
void deleteRequests(const UserIds& senders, LifeRequestKind kind) {
    if (View::pFacebook->processDeleteAppReq(senders, kind, View::processDeleteAppReqSucess,
                                             View::processDeleteAppReqFailed))
        View::bProcessDeleteAppReqCall = true;
}

/// Each gift gives its life once its request is deleted. Those beyond the limit stay in the mailbox.
void acceptGifts(UserIds senders) {
    // With a limit of 5 and 3 lives there is room for 2, so of four gifts the first two are
    // accepted. A balance above the limit would give a negative number, which resize would take as
    // a huge size; hence the 0.
    const int room = std::max(View::nReqLimitLifeCount - balanceOf(Currency_Lives), 0);
    if (std::ssize(senders) > room) {
        senders.resize(room);
        View::Start_Toast(C::Tst_FreeLives);
    }
    deleteRequests(senders, Request_Gift);
}

void endDeletion() {
    // Has to fall before the fetch, which does nothing while the flag is up.
    View::bProcessDeleteAppReqCall = false;
    View::fetchLifeRequests();
}

// Makes a list ready for another try after a failed sending. The buttons are reset in any case,
// the scroll position only if the list is open.
void offerAgain(const std::string& toast, bool isOpen, ListId list, ZUQ_Button& accept,
                ZUQ_Button& checkAll) {
    View::Start_Toast(toast);
    accept.setEnable(false);
    checkAll.setEnable(true);
    if (isOpen) scrollList(list).offset = 0;
}

}  // namespace

void ZUQ_GameView::fetchLifeRequests() {
    if (!bProcessDeleteAppReqCall) pFacebook->ProcessAppRequest(ProcessAppRequestComplete);
}

void ZUQ_GameView::ProcessAppRequestComplete() {
    processAppReqDataHandling(false);
}

// `bForce` rebuilds the rows even during a deletion. Without it the rebuild is skipped then, as it
// could bring back rows whose requests are just being deleted. When logged out, the old rows stay
// and a forced call only lowers the flag.
void ZUQ_GameView::processAppReqDataHandling(bool bForce) {
    if (!pFacebook->isFBLoginSucess()) {
        if (bForce) bProcessDeleteAppReqCall = false;
        return;
    }
    if (bProcessDeleteAppReqCall && !bForce) return;

    listAskSend.clear();
    addMailRows(pFacebook->dictAskReqID, kAskLifeRequest, C::AskedLife);
    addMailRows(pFacebook->dictSendReqID, kSendLifeRequest, C::SentLife);
    dMailBoxisLoading = false;
}

void ZUQ_GameView::MailBoxAcceptEvent() {
    // Gifts are taken at once, while askers are first sent a life. With askers ticked the mailbox
    // stays open until that sending is answered; with gifts alone it closes right away, and with
    // nothing ticked it stays open.
    const UserIds givers = tickedSenders(kSendLifeRequest);
    const UserIds askers = tickedSenders(kAskLifeRequest);
    acceptGifts(givers);

    if (!askers.empty())
        pFacebook->AppRequestPassToList(kSendLifeRequest.title, kSendLifeRequest.message, askers,
                                        kSendLifeRequest.data, sendLifeMailSucess, sendLifeMailFailed);
    else if (!givers.empty())
        mailBoxCloseBtnEvent();
}

void ZUQ_GameView::processDeleteAppReqSucess(int kind) {
    // The balance is checked again because it may have grown since acceptGifts worked out the
    // room. At the limit the gift's request is gone but no life is added.
    if (kind == Request_Gift && balanceOf(Currency_Lives) < nReqLimitLifeCount) deposit(Currency_Lives, 1);
    endDeletion();
}

void ZUQ_GameView::processDeleteAppReqFailed(int /*kind*/) {
    endDeletion();
}

void ZUQ_GameView::sendLifeMailSucess(const std::vector<std::string>& ids) {
    // The askers' requests are deleted only now that their lives are sent, so a failed sending
    // leaves them in the mailbox.
    deleteRequests(ids, Request_Ask);
    mailBoxCloseBtnEvent();
}

void ZUQ_GameView::sendLifeMailFailed(int /*count*/) {
    offerAgain(C::Tst_SendFailed, bHS_mailbox, ListId::MailBox, But_Mail_Accept, But_Mail_CheckAll);
    // Unticks the rows to match the buttons that were just reset.
    for (MailBoxAskSendInfo& row : listAskSend) row.bCheckbox = false;
    if (listAskSend.empty()) mailBoxCloseBtnEvent();
}

void ZUQ_GameView::sendSucess(const std::vector<std::string>& /*ids*/) {
    Start_Toast(C::Tst_SendSuccess);
    mailBoxCloseBtnEvent();
}

void ZUQ_GameView::sendFailed(int /*count*/) {
    offerAgain(C::Tst_SendFailed, bHS_sendlife, ListId::SendLife, But_SendLife_Accept, But_SendLife_CheckAll);
}

void ZUQ_GameView::askSucess(const std::vector<std::string>& /*ids*/) {
    Start_Toast(C::Tst_RequestSent);
    mailBoxCloseBtnEvent();
}

void ZUQ_GameView::askFailed(int /*count*/) {
    offerAgain(C::Tst_RequestFailed, bHS_asklife, ListId::AskLife, But_AskLife_Accept, But_AskLife_CheckAll);
}

void ZUQ_GameView::AppInviteSucess(const std::string& /*result*/) {
    if (isInviteRewardDue()) {
        // Written only along with a reward, in whole minutes; an invitation that earns nothing
        // leaves the stored time alone.
        ZUQ_Preference::getInstance()->_Set(kFBInviteLastUpdateTime, std::trunc(currentTimeMins()));
        deposit(Currency_Lives, C::nFBInviteLife);
    }
    mailBoxCloseBtnEvent();
}
