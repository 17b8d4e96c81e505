#pragma once

#include <deque>
#include <map>
#include <string>
#include <vector>

#include "platform/random.h"
#include "playtest/game_driver.h"

class ZUQ_Button;

namespace playtest {

/// Does whatever a player and a phone can do, in no sensible order. Blind touches alone would seldom
/// get far, so it also learns which buttons each place has, and now and then plays properly.
class Monkey {
public:
    explicit Monkey(GameDriver& game);
    Monkey(const Monkey&) = delete;
    ~Monkey();

    /// One deed, from a frame to a minute or so long. Throws if the game gets stuck.
    void act();
    void startSomeRun();
    void goShopping();
    /// Throws if there is no way back to a bare home screen.
    void returnHome();

    /// The latest deeds, oldest first.
    const std::deque<std::string>& trail() const { return trail_; }

private:
    struct KnownButton {
        const ZUQ_Button* button;
        int presses = 0;
    };
    struct Deed;
    static const Deed kDeeds[];
    static void learn(const ZUQ_Button& button);
    /// There is a button here that it has hardly tried.
    bool isCurious();
    const Deed& chooseDeed();

    void pressButton();
    void tapAnywhere();
    void dragAnywhere();
    void swipe();
    void useTwoFingers();
    void pressBack();
    void typeNonsense();
    void idle();
    void leaveTheApp();
    void flipNetwork();
    void jumpClock();
    void playWell();
    void playUntilTheWorstMoment();
    void visitMenu();

    void note(const std::string& deed);
    bool chance(float probability) { return random_.range(0.0f, 1.0f) < probability; }
    platform::Vec2 anywhere();
    template <class Choices>
    auto& oneOf(Choices& choices) {
        return choices[random_.range(0, static_cast<int>(std::size(choices)))];
    }

    GameDriver& game_;
    platform::Random random_;
    std::map<std::string, std::vector<KnownButton>> buttonsByPlace_;
    std::deque<std::string> trail_;
};

}  // namespace playtest
