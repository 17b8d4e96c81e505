#pragma once

#include <array>
#include <ostream>

#include "support/fixtures.h"

/// A phone's screen, in pixels.
struct ScreenSize {
    int width, height;
};
inline void PrintTo(const ScreenSize& size, std::ostream* out) {
    *out << size.width << 'x' << size.height;
}
inline constexpr std::array kPhoneScreens = {ScreenSize{720, 1280}, ScreenSize{1080, 1920}};

/// The booted game on a phone's screen, where a test may go through the languages.
class GameOnPhone : public BootedGame, public testing::WithParamInterface<ScreenSize> {
protected:
    GameOnPhone() : BootedGame({.width = GetParam().width, .height = GetParam().height}) {}

    static int languageCount();
    /// Switches to that language as the language window does: the texts, and the store's records
    /// that are made of them.
    static void speak(int language);
};
