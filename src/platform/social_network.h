#pragma once

// The social network. Every call returns at once and is answered later, between two frames.

#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace platform::social {

using Done = std::function<void(bool succeeded)>;
/// Gets nothing when the call failed.
template <class T>
using Answer = std::function<void(std::optional<T>)>;
using Ids = std::vector<std::string>;

struct Friend {
    std::string id;
    std::string firstName;
};

struct FriendList {
    std::string playerId;
    std::vector<Friend> friends;
};

/// What a friend sent from inside the game.
struct Request {
    std::string id;
    std::string senderId;
    std::string data;
};

struct Link {
    std::string title, message, url, photoUrl;
};

/// `gameShown` hears when the network's own screens cover the game and uncover it.
void start(std::function<void()> activated, std::function<void(bool shown)> gameShown);

void logIn(const std::vector<std::string>& permissions, Done done);
void logOut(std::function<void()> done);
void requestPermissions(const std::vector<std::string>& permissions, Done done);

void queryFriends(const std::string& query, Answer<FriendList> answer);
void lookUpFirstName(const std::string& userId, Answer<std::string> answer);

/// The requests that wait for the player, oldest first, until they are deleted.
void fetchRequests(Answer<std::vector<Request>> answer);
void sendRequest(const std::string& title, const std::string& message, const Ids& recipients,
                 const std::string& data, Done done);
void deleteRequest(const std::string& requestId, Done done);

void shareLink(const Link& link, Done done);
void postStory(const std::string& url, const Ids& tagged, Done done);
void openPage(const std::string& pageId, const std::string& pageName, Done done);

}  // namespace platform::social
