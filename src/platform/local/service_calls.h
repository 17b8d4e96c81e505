#pragma once

// How the stand-ins for online services answer, and how a test makes them fail.

#include <functional>

namespace platform::local {

enum class Call {
    LogIn,
    Permissions,
    Friends,
    LookUp,
    FetchRequests,
    SendRequest,
    DeleteRequest,
    Share,
    Story,
    Page,
    SignIn,
    ReportProgress,
    SubmitScore,
};

/// Makes that many of the coming calls of this kind fail.
void failNext(Call call, int times = 1);
/// Makes the social network list no friends for its account from now on.
void loseAllFriends();
/// Runs `answer` between two frames. A call does not get through while the network is unreachable.
void answerLater(Call call, std::function<void(bool gotThrough)> answer);

}  // namespace platform::local
