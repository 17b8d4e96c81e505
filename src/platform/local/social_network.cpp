// A social network of one account and its sample friends, who give a life whenever they are asked.
// Posts go to the log.

#include "platform/social_network.h"

#include <algorithm>

#include "platform/local/sample_friends.h"
#include "platform/local/service_calls.h"
#include "platform/preferences.h"
#include "platform/system.h"
#include "platform/task.h"
#include "platform/text.h"

namespace platform::social {
namespace {

using local::answerLater;
using local::Call;
using local::kSampleFriends;

// Neither text may hold a space or a line break: an inbox line is split at spaces and read back
// only if it has exactly three fields.
constexpr const char* kAskData = "life~Ask~1";
constexpr const char* kGiftData = "life~Send~1";

// Kept among the preferences, a request is deleted in the same write that saves the life it gave.
constexpr const char* kInboxKey = "localSocial.inbox";  // a line a request: id, sender and data
// Holds the last id handed out. Its mere presence also marks the account as greeted, and deleting
// requests does not lower it.
constexpr const char* kRequestCountKey = "localSocial.requestCount";

// Only queryFriends looks at this. First names can still be looked up, and friends still answer
// requests.
bool isFriendless = false;

// Lines without exactly three fields are skipped, so the next writeInbox drops them from the store
// as well.
std::vector<Request> readInbox() {
    std::vector<Request> inbox;
    for (const std::string& line : splitLines(preferences::getString(kInboxKey))) {
        const std::vector<std::string> fields = split(line, ' ');
        if (fields.size() == 3) inbox.push_back({fields[0], fields[1], fields[2]});
    }
    return inbox;
}

// Replaces the whole list, so a caller starts from a fresh readInbox and changes that.
void writeInbox(const std::vector<Request>& inbox) {
    std::string text;
    for (const Request& request : inbox)
        text += request.id + ' ' + request.senderId + ' ' + request.data + '\n';
    preferences::setString(kInboxKey, text);
}

/// A friend has at most one request of each kind waiting.
void receive(const std::string& senderId, const std::string& data) {
    std::vector<Request> inbox = readInbox();
    const auto isSame = [&](const Request& waiting) {
        return waiting.senderId == senderId && waiting.data == data;
    };
    // Leaving before the count is raised means a duplicate uses up no id and writes nothing.
    if (std::ranges::any_of(inbox, isSame)) return;

    const int number = preferences::getInt(kRequestCountKey) + 1;
    preferences::setInt(kRequestCountKey, number);
    inbox.push_back({std::to_string(number), senderId, data});
    writeInbox(inbox);
}

// Runs at every login but acts only on the first, because receive sets the count key. That login
// leaves request 1, a gift from the first sample friend, and request 2, a plea from the second;
// emptying the inbox does not bring them back.
void greetNewAccount() {
    if (preferences::has(kRequestCountKey)) return;
    receive(kSampleFriends[0].id, kGiftData);
    receive(kSampleFriends[1].id, kAskData);
}

void post(Call call, std::string what, Done done) {
    answerLater(call, [what = std::move(what), done = std::move(done)](bool gotThrough) {
        if (gotThrough) log("Social network: " + what);
        done(gotThrough);
    });
}

}  // namespace

void start(std::function<void()> activated, std::function<void(bool)> /*gameShown*/) {
    callBetweenFrames(std::move(activated));
}

// The greeting is stored before `done` runs, so requests fetched from there on include it.
void logIn(const std::vector<std::string>& /*permissions*/, Done done) {
    answerLater(Call::LogIn, [done](bool gotThrough) {
        if (gotThrough) greetNewAccount();
        done(gotThrough);
    });
}

void logOut(std::function<void()> done) {
    callBetweenFrames(std::move(done));
}

void requestPermissions(const std::vector<std::string>& /*permissions*/, Done done) {
    answerLater(Call::Permissions, std::move(done));
}

// The flag is read when the answer runs, so losing the friends also affects a query already
// waiting. An empty list means success without friends; nullopt means the call failed.
void queryFriends(const std::string& /*query*/, Answer<FriendList> answer) {
    answerLater(Call::Friends, [answer](bool gotThrough) {
        FriendList list{local::kLocalAccountId, {}};
        for (const auto& sample : kSampleFriends) list.friends.push_back({sample.id, sample.firstName});
        if (isFriendless) list.friends.clear();
        answer(gotThrough ? std::optional(list) : std::nullopt);
    });
}

// An unknown id and a failed call look the same to the caller: both give nullopt.
void lookUpFirstName(const std::string& userId, Answer<std::string> answer) {
    answerLater(Call::LookUp, [userId, answer](bool gotThrough) {
        const auto found = std::ranges::find(kSampleFriends, userId, &local::SampleFriend::id);
        if (!gotThrough || found == kSampleFriends.end()) return answer(std::nullopt);
        answer(found->firstName);
    });
}

// Reads the inbox when the answer runs, so it includes what arrived after the call was made.
void fetchRequests(Answer<std::vector<Request>> answer) {
    answerLater(Call::FetchRequests, [answer](bool gotThrough) {
        answer(gotThrough ? std::optional(readInbox()) : std::nullopt);
    });
}

// Asking two friends for a life puts one gift from each in the inbox before `done` runs, except
// from a friend whose earlier gift still waits there. Any other data is only logged.
void sendRequest(const std::string& title, const std::string& /*message*/, const Ids& recipients,
                 const std::string& data, Done done) {
    post(Call::SendRequest, title, [recipients, data, done](bool sent) {
        if (sent && data == kAskData)
            for (const std::string& id : recipients) receive(id, kGiftData);
        done(sent);
    });
}

// Reports true only if the request was there, so deleting the same id twice gives true, then
// false.
void deleteRequest(const std::string& requestId, Done done) {
    answerLater(Call::DeleteRequest, [requestId, done](bool gotThrough) {
        if (!gotThrough) return done(false);
        std::vector<Request> inbox = readInbox();
        const auto deleted =
            std::erase_if(inbox, [&](const Request& request) { return request.id == requestId; });
        writeInbox(inbox);
        done(deleted > 0);
    });
}

void shareLink(const Link& link, Done done) {
    post(Call::Share, "shared " + link.url, std::move(done));
}

void postStory(const std::string& url, const Ids& /*tagged*/, Done done) {
    post(Call::Story, "posted " + url, std::move(done));
}

void openPage(const std::string& /*pageId*/, const std::string& pageName, Done done) {
    post(Call::Page, "opened the page " + pageName, std::move(done));
}

}  // namespace platform::social

// It is defined in this file because the flag sits in an unnamed namespace and cannot be reached
// from another one.
void platform::local::loseAllFriends() {
    social::isFriendless = true;
}
