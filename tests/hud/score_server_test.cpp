// The real client against servers on real sockets.

#include <fmt/format.h>
#include <gmock/gmock.h>
#include <httplib.h>

#include <fstream>
#include <mutex>
#include <thread>

#include "core/hero.h"
#include "core/preference.h"
#include "core/virtual_players.h"
#include "platform/engine/loop.h"
#include "platform/local/score_keeper.h"
#include "platform/score_service.h"
#include "playtest/navigation.h"
#include "social/achivements.h"
#include "support/fixtures.h"
#include "support/score_server_program.h"
#include "ui/game_view.h"

namespace {

using View = ZUQ_GameView;
using State = LeaderBoardDisplayState;
using playtest::GameDriver;

/// The leaderboards on a server that a test can make misbehave.
class ServedScores : public testing::Test {
protected:
    // The keeper and the config written for each profile share this one salt.
    static constexpr const char* kSalt = "saltOfThisTestAlone0123";

    // Stopping the server makes listen_after_bind return, so the join can finish before the
    // members are destroyed. A test that never called listen() has no thread to join.
    ~ServedScores() override {
        http.stop();
        if (listener.joinable()) listener.join();
    }

    // Binds before the thread starts, so the port is known when profile() writes it into a config,
    // and returns only once the server is running.
    void listen() {
        http.Post(platform::kScoreServicePath, [this](const httplib::Request& request,
                                                      httplib::Response& response) {
            // The server answers requests on several threads, and the keeper is used by one at a
            // time.
            const std::scoped_lock lock(keeping);
            response.set_content(keeper.answer({request.params.begin(), request.params.end()}), "text/plain");
        });
        port = http.bind_to_any_port("127.0.0.1");
        listener = std::thread([this] { http.listen_after_bind(); });
        while (!http.is_running()) std::this_thread::yield();
    }

    // Needs the port to be set already. Calling it again for the same name rewrites the config but
    // leaves the rest of the folder, so a returning player finds his saved data.
    playtest::Options profile(const std::string& name) const {
        std::filesystem::create_directory(folder.path / name);
        std::ofstream(folder.path / name / "config.json")
            << fmt::format(R"({{"scoreHost": "http://127.0.0.1:{}", "scoreSalt": "{}"}})", port, kSalt);
        return {.dataFolder = folder.path / name};
    }

    // Declared before the keeper, so that the folder exists when the database is opened and
    // outlives it.
    TemporaryFolder folder;
    platform::local::ScoreKeeper keeper{folder.path / "served.db", kSalt,
                                        VirtualPlayers::CHASE_GLOBAL_VIRTUAL_NAMES,
                                        VirtualPlayers::MISSION_GLOBAL_VIRTUAL_NAMES};
    std::mutex keeping;
    httplib::Server http;
    std::thread listener;
    int port = 0;
};

/// The game's clock is virtual, so the sockets have to be given real time.
bool waitForNetwork(GameDriver& game, const std::function<bool()>& condition) {
    return game.waitUntil(
        [&] {
            // Each check costs 10 ms of real time, while the limit of 20 below counts seconds of
            // the game's clock.
            std::this_thread::sleep_for(std::chrono::milliseconds(10));
            return condition();
        },
        20);
}

bool listsArrive(GameDriver& game) {
    return waitForNetwork(game, [] { return View::nLeaderBoard_Chase_DispState == State::Success; });
}

void finishChase(int best) {
    hero().nHigh_Score_Chase = best;
    View::pMissionLevelComplitedInfo(0, 0, best, Lists_Chase);
}

std::vector<std::string> twoLeaders() {
    const auto& rows = View::pZUQ_ScrollData_GameOver_Topchase;
    return {rows.at(0).Name + " " + rows.at(0).Score, rows.at(1).Name + " " + rows.at(1).Score};
}

// Each play starts the server program anew on the same database and port, and runs the game in a
// process of its own, so only what was stored can carry over. The last play reports 10 for Al&Bo
// and still expects 8000000: a lower score does not replace a better one. The names also carry an
// ampersand and a non-ASCII letter through the request and back.
TEST_F(ServedScores, TwoProfilesSeeEachOtherAcrossRestartsOfTheServerProgram) {
    port = freePort();
    const auto play = [&](const std::string& name, int score, bool seesBoth) {
        const playtest::Options player = profile(name);
        const ServerProgram program(folder.path / "program.db", player.dataFolder / "config.json", port);
        ASSERT_TRUE(program.takesConnections());
        inOwnProcess(player, [&](GameDriver& game) {
            bootToHome(game);
            View::strNickName = name;
            finishChase(score);
            ASSERT_TRUE(listsArrive(game));
            if (seesBoth) {
                EXPECT_THAT(twoLeaders(), testing::ElementsAre("Zoë 9000000", "Al&Bo 8000000"));
            }
        });
    };
    play("Al&Bo", 8'000'000, false);
    play("Zoë", 9'000'000, true);
    play("Al&Bo", 10, true);
}

// The order must match kNames in troubleName, which is indexed by these values.
enum class Trouble { Refused, Empty, CutOff, Dropped, Oversized, Garbled, Silent, Offline };

class TroubledScores : public ServedScores, public testing::WithParamInterface<Trouble> {
protected:
    void SetUp() override {
        // Runs ahead of the route set in listen(): until mended is true the keeper never sees a
        // request, and afterwards requests pass through to it.
        http.set_pre_routing_handler([this](const httplib::Request&, httplib::Response& response) {
            if (mended) return httplib::Server::HandlerResponse::Unhandled;
            misbehave(response);
            return httplib::Server::HandlerResponse::Handled;
        });
        listen();
    }
    // Frees a handler still looping in the Silent case, even when an assertion ended the test
    // early; otherwise the base destructor would wait for it forever.
    void TearDown() override { mended = true; }

    void misbehave(httplib::Response& response) const {
        switch (GetParam()) {
            case Trouble::Refused: return response.set_content("1", "text/plain");
            case Trouble::CutOff: return response.set_content("0\n0\n1 500 0 1 Ada\n2 40", "text/plain");
            case Trouble::Dropped:
                // Promises 100 bytes, sends three and then breaks off by returning false.
                return response.set_content_provider(100, "text/plain",
                                                     [](std::size_t, std::size_t, httplib::DataSink& sink) {
                                                         sink.write("0\n0", 3);
                                                         return false;
                                                     });
            case Trouble::Oversized:
                // The name alone is 3 << 20, or 3145728, characters long.
                return response.set_content("0\n0\n1 500 0 1 " + std::string(3 << 20, 'A'), "text/plain");
            // The bytes ff and fe never occur in valid UTF-8.
            case Trouble::Garbled: return response.set_content("0\n0\n\xff\xfe <b> %s \x01 x", "text/plain");
            case Trouble::Silent:
                while (!mended) std::this_thread::sleep_for(std::chrono::milliseconds(5));
                return;
            // Empty ends here with a reply that has no body.
            default: return;
        }
    }

    // Atomic because the test's thread sets it while server threads read it.
    std::atomic<bool> mended = false;
};

TEST_P(TroubledScores, EndInAMessageFromWhichRetryRecovers) {
    GameDriver game(profile("player"));
    bootToHome(game);
    const bool offline = GetParam() == Trouble::Offline;
    platform::http::setReachable(!offline);

    finishChase(4321);
    View::setScreenMode(Screen_GameOverScreen);
    // The flag rising and falling again shows that a request went out and was dealt with. Offline
    // and Silent have no reply to wait for, so they rely on the loading time below.
    if (!offline && GetParam() != Trouble::Silent) {
        ASSERT_TRUE(waitForNetwork(game, [] { return View::bCanGetScoreFrmInternet; }));
        ASSERT_TRUE(waitForNetwork(game, [] { return !View::bCanGetScoreFrmInternet; }));
    }
    game.wait(View::fLoadingTotTime + 1);
    EXPECT_EQ(View::nLeaderBoard_Chase_DispState, offline ? State::NoInternet : State::ConnectionFailed);
    EXPECT_THAT(View::pZUQ_ScrollData_GameOver_Topchase, testing::IsEmpty());
    // The best score is kept locally although the server did not take it.
    EXPECT_EQ(ZUQ_Preference::getInstance()->_Get(Android_GPGSIds::leaderboard_chase_leaders, 0), 4321);

    // The server must be mended and reachable before the press, since Retry sends its request to
    // the same address.
    mended = true;
    platform::http::setReachable(true);
    playtest::press(game, View::But_GetScoreRetry);
    EXPECT_NE(View::nLeaderBoard_Chase_DispState, State::ConnectionFailed);
    ASSERT_TRUE(listsArrive(game));
    EXPECT_THAT(View::pZUQ_ScrollData_GameOver_Topchase, testing::SizeIs(5));
    EXPECT_THAT(platform::engine::faults(), testing::IsEmpty());
}

std::string troubleName(const testing::TestParamInfo<Trouble>& info) {
    constexpr const char* kNames[] = {"Refused",   "Empty",   "CutOff", "Dropped",
                                      "Oversized", "Garbled", "Silent", "Offline"};
    return kNames[static_cast<int>(info.param)];
}

using enum Trouble;
// A new kind of trouble has to be added here as well as to the enum and kNames, or it is never
// run.
INSTANTIATE_TEST_SUITE_P(Replies, TroubledScores,
                         testing::Values(Refused, Empty, CutOff, Dropped, Oversized, Garbled, Silent,
                                         Offline),
                         troubleName);

}  // namespace
