/*
 * Stores the language's index as a preference first, then has the hero choose the texts and the
 * store's records again.
 */
#include "support/languages.h"

#include <string>

#include "core/constants.h"
#include "core/hero.h"
#include "core/preference.h"
#include "ui/game_view.h"

int GameOnPhone::languageCount() {
    return static_cast<int>(ZUQ_GameView::sLanguages.size());
}

void GameOnPhone::speak(int language) {
    ZUQ_Preference::getInstance()->_Set(ZUQ_Constants::playerPref_Language_Idx, std::to_string(language));
    hero().MultiLanguageDataSel();
    hero().PurchaseItemsDataSelectionFromFile();
}
