// Game services for one player: the records stay with the profile, and each screen is a plain list.

#include "platform/game_services.h"

#include <algorithm>
#include <memory>

#include "platform/local/service_calls.h"
#include "platform/local/system_screen.h"
#include "platform/preferences.h"
#include "platform/system.h"
#include "platform/task.h"
#include "platform/text.h"

namespace platform::game_services {
namespace {

using local::Call;

constexpr const char* kSignedInKey = "localServices.signedIn";
// The percentage from which an achievement counts as earned.
constexpr std::int64_t kEarned = 100;

/// A best score, or an achievement's percentage.
std::int64_t recordOf(const std::string& id) {
    // A record that is absent or cannot be parsed counts as 0.
    return parseLong(preferences::getString("localServices." + id)).value_or(0);
}

// Records do not fall: 40 after 70 leaves 70. Achievements and leaderboards share one key space,
// so an id used for both would share its record.
void raiseRecord(const std::string& id, std::int64_t value) {
    preferences::setString("localServices." + id, std::to_string(std::max(recordOf(id), value)));
}

class ListScreen : public local::SystemScreen {
public:
    struct Line {
        std::string title, value;
        bool lit;
    };

    ListScreen(std::string heading, std::vector<Line> lines)
        : heading_(std::move(heading)), lines_(std::move(lines)) {}

    // Returns false once the player closes the screen. Touches count y upwards, so dragging up
    // raises the scroll and brings later lines into view.
    bool update(float /*seconds*/, std::span<const Touch> touches, bool backKey) override {
        for (const Touch& touch : touches)
            if (touch.phase == Touch_Moved) scroll_ += touch.delta.y;
        const float hidden = lines_.size() * kPitch * unit() - view().height;
        // A list shorter than the view gives a negative `hidden`; the inner max then pins the
        // scroll to 0 and keeps the clamp's bounds in order.
        scroll_ = std::clamp(scroll_, 0.0f, std::max(hidden, 0.0f));
        return !isClosed(touches, backKey);
    }

    void draw() override {
        drawPage();
        write(inPixels(5, 5, 76, 10), heading_, colors::kWhite, TextAnchor::MiddleLeft);
        // From here on, places are relative to the view's corner, which is why the lines start at
        // y = 0.
        gui::beginClip(view(), {0, scroll_});
        float y = 0;
        for (const Line& line : lines_) {
            gui::fillRect(inPixels(4, y, 92, kPitch - 1), kPanel.withAlpha(line.lit ? 1 : 0.45f));
            write(inPixels(7, y + 2.5f, 66, 6), line.title, colors::kWhite.withAlpha(line.lit ? 1 : 0.55f),
                  TextAnchor::MiddleLeft);
            write(inPixels(75, y + 2.5f, 18, 6), line.value, kAccent, TextAnchor::MiddleRight);
            y += kPitch;
        }
        gui::endClip();
    }

private:
    static constexpr float kPitch = 12;
    // Leaves 20 units above for the heading and 3 below: on a screen 160 units high the view has
    // 137, room for 11 whole lines.
    static Rect view() { return inPixels(0, 20, 100, screenHeight() / unit() - 23); }

    std::string heading_;
    std::vector<Line> lines_;
    float scroll_ = 0;  ///< pixels
};

// The sign-in check and the records are read when the call runs between frames, not when the game
// asks. The lambda therefore copies its arguments, and `lineFor` is a plain function that captures
// nothing.
void showList(std::string heading, std::vector<Listing> listings,
              ListScreen::Line (*lineFor)(const Listing&)) {
    callBetweenFrames([=] {
        if (!isAuthenticated()) return;
        std::vector<ListScreen::Line> lines;
        for (const Listing& listing : listings) lines.push_back(lineFor(listing));
        // Lit lines move to the top, and both groups keep the order the game gave.
        std::ranges::stable_partition(lines, &ListScreen::Line::lit);
        engine::showOverlay(std::make_unique<ListScreen>(heading, std::move(lines)));
    });
}

}  // namespace

bool isAuthenticated() {
    return preferences::getInt(kSignedInKey) == 1;
}

void authenticate(Done done) {
    local::answerLater(Call::SignIn, [done](bool gotThrough) {
        // Stored before `done` runs, so that the callback already sees the player signed in. A
        // failed attempt leaves an earlier sign-in as it was.
        if (gotThrough) preferences::setInt(kSignedInKey, 1);
        done(gotThrough);
    });
}

void reportProgress(const std::string& achievementId, double percent, Done done) {
    local::answerLater(Call::ReportProgress, [=](bool gotThrough) {
        // Sign-in is checked when the answer arrives. `done` hears false if the call failed or
        // nobody is signed in.
        const bool recorded = gotThrough && isAuthenticated();
        // The fraction is cut off: 99.9 is kept as 99 and does not count as earned.
        if (recorded) raiseRecord(achievementId, static_cast<std::int64_t>(percent));
        done(recorded);
    });
}

void submitScore(const std::string& leaderboardId, std::int64_t score) {
    local::answerLater(Call::SubmitScore, [=](bool gotThrough) {
        // A score that does not get through is dropped without notice.
        if (gotThrough && isAuthenticated()) raiseRecord(leaderboardId, score);
    });
}

void showAchievements(std::string heading, std::vector<Listing> achievements) {
    showList(std::move(heading), std::move(achievements), [](const Listing& listing) {
        // Partial progress is stored, but the line shows no value until the achievement is earned.
        const bool earned = recordOf(listing.id) >= kEarned;
        return ListScreen::Line{listing.title, earned ? "100%" : "", earned};
    });
}

void showLeaderboards(std::string heading, std::vector<Listing> leaderboards) {
    showList(std::move(heading), std::move(leaderboards), [](const Listing& listing) {
        return ListScreen::Line{listing.title, std::to_string(recordOf(listing.id)), true};
    });
}

}  // namespace platform::game_services
