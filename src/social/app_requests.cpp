// Fetching, sending and deleting the requests in which lives travel between friends.

#include "platform/social_network.h"
#include "social/face_book.h"
#include "social/social_state.h"

namespace {

namespace network = platform::social;
using RequestMap = lib_FaceBook::RequestMap;

// Searches the pairs from front to back by sender; an unknown sender gives end().
RequestMap::iterator requestFrom(RequestMap& requests, const std::string& sender) {
    return std::ranges::find(requests, sender, &RequestMap::value_type::first);
}

RequestMap bySender(const std::vector<network::Request>& waiting, const LifeRequestText& kind) {
    RequestMap requests;
    for (const network::Request& request : waiting) {
        // The first request of a sender wins: if a friend asks twice, only the first id is kept,
        // and the friend appears once.
        if (request.data == kind.data && requestFrom(requests, request.senderId) == requests.end())
            requests.emplace_back(request.senderId, request.id);
    }
    return requests;
}

}  // namespace

RequestMap& lib_FaceBook::requestsOfKind(int kind) {
    // Any kind but Request_Gift gets the ask map, so other kinds must be ruled out beforehand.
    return kind == Request_Gift ? dictSendReqID : dictAskReqID;
}

void lib_FaceBook::ProcessAppRequest(Action ProcessAppRequestComplete) {
    // Signed out, the completion is not called at all.
    if (!isFBLoginSucess()) return;
    network::fetchRequests([=, this](std::optional<std::vector<network::Request>> waiting) {
        // A failed fetch leaves both maps as they were, while an empty answer empties them. The
        // completion runs either way.
        if (waiting) {
            dictAskReqID = bySender(*waiting, kAskLifeRequest);
            dictSendReqID = bySender(*waiting, kSendLifeRequest);
        }
        if (ProcessAppRequestComplete) ProcessAppRequestComplete();
    });
}

void lib_FaceBook::AppRequestPassToList(const std::string& title, const std::string& msg,
                                        const UserIds& toRecipientsList, const std::string& data,
                                        std::function<void(const UserIds&)> success, IntAction failure) {
    isFBLoginSucess();
    network::sendRequest(title, msg, toRecipientsList, data, [=](bool sent) {
        if (sent && success) success(toRecipientsList);
        if (!sent && failure) failure(static_cast<int>(toRecipientsList.size()));
    });
}

bool lib_FaceBook::processDeleteAppReq(const UserIds& _ReqUserIDs, int _ActionType,
                                       IntAction _processDeleteAppReqSucess,
                                       IntAction _processDeleteAppReqFailed) {
    // An empty callback leaves the earlier one in place. The pair belongs to the object, not to
    // this call, so deletions still under way report to the newest one.
    if (_processDeleteAppReqSucess) processDeleteAppReqSucess = std::move(_processDeleteAppReqSucess);
    if (_processDeleteAppReqFailed) processDeleteAppReqFailed = std::move(_processDeleteAppReqFailed);
    if (_ActionType != Request_Gift && _ActionType != Request_Ask) return false;

    // The kind travels with each deletion: by the time of its answer the maps may have been emptied.
    const auto deleted = [this, _ActionType](const std::string& request, const std::string& sender) {
        appReqDeleteSucess(request, sender, _ActionType);
    };
    const auto failed = [this, _ActionType](const std::string& request, const std::string& sender) {
        appReqDeleteFailed(request, sender, _ActionType);
    };

    RequestMap& requests = requestsOfKind(_ActionType);
    bool started = false;
    for (const std::string& sender : _ReqUserIDs) {
        // Looked up afresh for each sender, since an answer that came at once would have changed
        // the map and made an older iterator invalid.
        const auto request = requestFrom(requests, sender);
        if (request == requests.end()) break;
        deleteAppReq(request->second, sender, _ActionType, deleted, failed);
        started = true;
    }
    // True means that at least one deletion was started, not that it succeeded.
    return started;
}

void lib_FaceBook::deleteAppReq(const std::string& _appReqID, const std::string& _reqID, int /*_actionType*/,
                                RequestAction appReqDeleteSucess, RequestAction appReqDeleteFailed) {
    // The callback keeps copies of the ids, because _appReqID may refer to a string inside the
    // very map entry that the success handler erases.
    network::deleteRequest(_appReqID, [=](bool deleted) {
        if (const RequestAction& report = deleted ? appReqDeleteSucess : appReqDeleteFailed)
            report(_appReqID, _reqID);
    });
}

void lib_FaceBook::appReqDeleteSucess(const std::string& appReqID, const std::string& reqUserID, int kind) {
    // Sender and id must both match, so a newer request from the same sender survives a late
    // answer.
    std::erase(requestsOfKind(kind), std::pair(reqUserID, appReqID));
    if (processDeleteAppReqSucess) processDeleteAppReqSucess(kind);
}

void lib_FaceBook::appReqDeleteFailed(const std::string& /*appReqID*/, const std::string& /*reqUserID*/,
                                      int kind) {
    // One failure of either kind empties both maps, so further deletions find nothing until
    // ProcessAppRequest has filled them again.
    dictAskReqID.clear();
    dictSendReqID.clear();
    if (processDeleteAppReqFailed) processDeleteAppReqFailed(kind);
}
