#pragma once

#include <string>
#include <vector>

/// The shop's tabs.
enum PurchasesTypes : int { PT_Store, PT_Deals, PT_Boost, PT_FreeItems };

/// The rows of the boost tab, and the indexes of `ZUQ_Constants::nUpgrade_CurState`.
enum BoostItem : int {
    Boost_Bottle,
    Boost_Ball,
    Boost_MedPlus,
    Boost_MedKit,
    Boost_Score,
    Boost_Coin2x,
    Boost_Coin3x,
    Boost_Magnet,
    Boost_Shield,
};
inline constexpr int kTopBoostLevel = 5;

/// The step from one level of a boost to the next.
struct ZUQ_UpgradeData {
    std::string Description;
    std::string Amount;  ///< the price; may hold "," separators
};

/// One row of the shop, with its texts already translated.
struct ZUQ_PurchaseItemsData {
    std::string ProductID_GooglePlayStore, ProductID_IOSAppStore;
    std::string ProductTitle, ProductDescription, DefaultPrice;
    /// A picture in the shop's folder, which also says what the row grants. A boost's is a whole path.
    std::string ImageName;
    std::string priceNotationImg;  ///< the picture of the currency that a boost is paid in
    int ProductType = 0, PurchaseType = 0;
    std::vector<ZUQ_UpgradeData> pZUQ_UpgradeData;  ///< step n is bought at level n
    int nCurUpgradeState = 0;
};
