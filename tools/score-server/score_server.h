#pragma once

#include <httplib.h>

#include <mutex>

#include "platform/local/score_keeper.h"

/// The leaderboards over HTTP. Bind and listen through `http`.
class ScoreServer {
public:
    ScoreServer(const std::filesystem::path& database, std::string salt);

    bool isWorking() const { return keeper_.isWorking(); }

    httplib::Server http;

private:
    std::mutex mutex_;
    platform::local::ScoreKeeper keeper_;
};
