#pragma once

#include <string_view>
#include <vector>

/// The numbers of a pattern's header line.
enum PatternDetails : int {
    PD_NumOfRows,
    PD_RecomendedDist,
    PD_MinDist,
    PD_MaxDist,             ///< how much street the rows cover
    PD_MinDistBtwPatterns,  ///< the clearance before and after
};

enum PatternColumn : int { Column_Left, Column_Centre, Column_Right };

/// The cells that keep a slot for an item.
enum PatternTrapIDx : int { PTI_Collection = 10, PTI_Special = 20 };

/// The hand-made obstacle patterns of "Info/Patterns", which explains its own format.
/// A malformed file throws platform::FatalError.
class ZUQ_PatternDataLoading {
public:
    static constexpr int kEmptyCell = -1;
    using Row = std::vector<int>;  ///< left, centre, right

    ZUQ_PatternDataLoading();
    explicit ZUQ_PatternDataLoading(std::string_view text);

    int nTotalPatternCount = 0;
    std::vector<std::vector<int>> nPatternParams;  ///< indexed [pattern][PatternDetails]
    std::vector<std::vector<Row>> nPatternDatas;
};
