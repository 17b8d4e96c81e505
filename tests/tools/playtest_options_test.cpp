// What the play-test tool takes from its command line.

#include <gtest/gtest.h>

#include "playtest/game_driver.h"
#include "screens/screen_state.h"

// Names count as the settings screen spells them: a language code, a lower-case name and a
// language's own name for itself are refused.
TEST(PlaytestOptions, OnlyTheGamesOwnLanguagesAreTaken) {
    for (const char* language : SettingsState::sLanguages)
        EXPECT_NO_THROW(playtest::expectGameLanguage(language));
    for (const char* unknown : {"zh", "english", "Deutsch", ""}) {
        try {
            playtest::expectGameLanguage(unknown);
            ADD_FAILURE() << unknown << " was taken";
        } catch (const std::invalid_argument& error) {
            // The message is compared whole, so a change to its wording or its languages has to be
            // made here too.
            EXPECT_STREQ(error.what(),
                         (std::string("unknown language \"") + unknown +
                          "\"; the game speaks English, Chinese, Spanish, Portuguese, French, German")
                             .c_str());
        }
    }
}
