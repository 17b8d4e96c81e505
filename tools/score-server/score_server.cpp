#include "score-server/score_server.h"

#include "core/virtual_players.h"
#include "platform/score_service.h"

ScoreServer::ScoreServer(const std::filesystem::path& database, std::string salt)
    : keeper_(std::filesystem::absolute(database), std::move(salt),
              VirtualPlayers::CHASE_GLOBAL_VIRTUAL_NAMES, VirtualPlayers::MISSION_GLOBAL_VIRTUAL_NAMES) {
    constexpr std::size_t kLargestRequest = 8192;
    http.set_payload_max_length(kLargestRequest);
    http.Post(platform::kScoreServicePath, [this](const httplib::Request& request,
                                                  httplib::Response& response) {
        const std::scoped_lock lock(mutex_);
        response.set_content(keeper_.answer({request.params.begin(), request.params.end()}), "text/plain");
    });
}
