// Builds the four tabs of the store in the current language.

#include "core/constants.h"
#include "core/file_reading.h"
#include "core/hero.h"
#include "core/preference.h"
#include "core/translator.h"
#include "platform/text.h"
#include "store/purchase_items_data.h"

namespace {

using C = ZUQ_Constants;

// Also the length of both arrays in `Boost`, so values and prices cannot differ in number.
constexpr int kUpgradeSteps = 5;

struct Boost {
    // A reference, so the table follows the string when its text changes. `boostItem` copies the
    // text, however, so items already built keep the old language until the catalogue is built
    // again.
    const std::string& title;
    const char* picture;
    const char* currency;  ///< the picture of what it is paid in
    const std::string& description;
    // Matched to `prices` by index: the third bottle step shows 90 and costs 150.
    std::array<int, kUpgradeSteps> values;  ///< for the description
    std::array<int, kUpgradeSteps> prices;
};

// clang-format off
const Boost kBoosts[] = {
    {C::BottleAvailability, C::_Bottle, C::_KeyImg, C::IncreasesByPercent,
     {20, 50, 90, 300, 500}, {20, 75, 150, 300, 500}},
    {C::BallAvailability, C::_Ball, C::_CoinImg, C::IncreasesByPercent,
     {20, 50, 90, 300, 500}, {50'000, 150'000, 500'000, 1'000'000, 2'000'000}},
    {C::HealthBooster, C::_MedPlus, C::_Life, C::HealthIncreases,
     {7, 9, 11, 14, 18}, {25, 100, 200, 350, 500}},
    {C::MegaHealthBooster, C::_MedKit, C::_Life, C::HealthIncreases,
     {13, 15, 18, 20, 25}, {15, 50, 100, 200, 300}},
    {C::ScoreMultiplier, C::_ScoreMultiplier, C::_CoinImg, C::ScoreMultiply,
     {2, 3, 4, 5, 6}, {75'000, 250'000, 1'000'000, 2'000'000, 5'000'000}},
    {C::Coin2XDuration, C::_coin2X_Store, C::_CoinImg, C::Coins2X_Duration,
     {50, 100, 300, 450, 600}, {40'000, 100'000, 500'000, 1'000'000, 2'000'000}},
    {C::Coin3XDuration, C::_coin3x_Store, C::_CoinImg, C::Coins3X_Duration,
     {50, 100, 300, 450, 600}, {25'000, 75'000, 250'000, 500'000, 1'000'000}},
    {C::MagnetDuration, C::_Magnet, C::_CoinImg, C::MagnetDurationIncreases,
     {100, 300, 450, 600, 900}, {30'000, 100'000, 300'000, 1'000'000, 2'000'000}},
    {C::ShieldDuration, C::_Invisble, C::_KeyImg, C::ShieldDurationIncreases,
     {50, 100, 250, 300, 400}, {10, 25, 50, 100, 200}},
};
// clang-format on

enum class Price { AsWritten, Translated };

// Turns each line into one offer by field position, 0 to 7. The translator is used without a test,
// so the language must have been chosen first.
std::vector<ZUQ_PurchaseItemsData> parseOffers(const ZUQ_FileReading::Section& lines, Price price) {
    const ZUQ_Translator& translator = *ZUQ_Hero::pZuqTranslator;
    std::vector<ZUQ_PurchaseItemsData> offers;
    for (const std::string& line : lines) {
        const RecordFields fields(line);
        // This reference holds only until the next `emplace_back`, which may move the offers; it
        // is taken afresh for each line.
        ZUQ_PurchaseItemsData& offer = offers.emplace_back();
        offer.ProductID_GooglePlayStore = fields.text(0);
        offer.ProductID_IOSAppStore = fields.text(1);
        offer.ProductTitle = translator.getString(fields.text(2));
        offer.ProductDescription = translator.getString(fields.text(3));
        // On the free tab the price field is itself a key for the translator; on the other tabs it
        // is shown as it stands.
        offer.DefaultPrice =
            price == Price::Translated ? translator.getString(fields.text(4)) : fields.text(4);
        offer.ImageName = fields.text(5);
        offer.ProductType = fields.integer(6);
        offer.PurchaseType = fields.integer(7);
    }
    return offers;
}

ZUQ_PurchaseItemsData boostItem(const Boost& boost, int level) {
    ZUQ_PurchaseItemsData item;
    item.ProductTitle = boost.title;
    item.ImageName = boost.picture;
    item.priceNotationImg = boost.currency;
    // The level only marks how far the player has come: all five steps are added below, whatever
    // it is.
    item.nCurUpgradeState = level;
    for (int step = 0; step < kUpgradeSteps; ++step) {
        // "99" is the placeholder in the description, so every translation has to contain it. For
        // the first bottle step it becomes "20".
        item.pZUQ_UpgradeData.push_back(
            {platform::replaced(boost.description, "99", std::to_string(boost.values[step])),
             std::to_string(boost.prices[step])});
    }
    return item;
}

int loadUpgradeLevel(const char* key) {
    ZUQ_Preference* settings = ZUQ_Preference::getInstance();
    // A boost never upgraded gets an explicit 0, so the key exists from the first visit on.
    if (!settings->_isKey_AlreadyPresent(key)) settings->_Set(key, 0);
    // There are six levels for five steps, 0 to 5, because 0 means that nothing has been bought.
    return settings->getIndex(key, kUpgradeSteps + 1);
}

}  // namespace

void ZUQ_Hero::PurchaseItemsDataSelectionFromFile() {
    pPurchaseItemsData_Store = parseOffers(ZUQ_FileReading::purchaseItemsDatas_store, Price::AsWritten);
    pPurchaseItemsData_Deals = parseOffers(ZUQ_FileReading::purchaseItemsDatas_Deals, Price::AsWritten);
    pPurchaseItemsData_Free = parseOffers(ZUQ_FileReading::purchaseItemsDatas_Free, Price::Translated);

    // The other tabs are assigned whole, but this one grows by `push_back`; without the clearing,
    // a second call would list each boost twice.
    pPurchaseItemsData_Boost.clear();
    for (std::size_t i = 0; i < std::size(kBoosts); ++i) {
        // The boost table, the saved keys and the levels share one index. Reordering `kBoosts`
        // alone would hand a player's level to another boost, and a tenth boost without a tenth
        // key would throw from `at`.
        C::nUpgrade_CurState.at(i) = loadUpgradeLevel(C::playerPref_Upgrade_CurStateKey.at(i));
        pPurchaseItemsData_Boost.push_back(boostItem(kBoosts[i], C::nUpgrade_CurState[i]));
    }
    // Runs last, when all the levels have been loaded.
    update_UpgradeInfo();
}
