#pragma once

#include <algorithm>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

/// The name under which the player stands among his own friends.
inline constexpr const char* kOwnEntryName = "Me";

/// One friend, or one row of a leaderboard.
struct FBFriendInfoList {
    std::string userID;  ///< social id or install id; just a number for virtual players
    std::string userName;
    int userCurrentLevel = 0;
    int userScore = 0;
    std::string userProfilePicData;  ///< PNG bytes; empty without a picture
    bool isImageLoad = false;
    std::string userAskMsg;
    std::string userSendMsg;
    std::string gameType;  ///< "0" chase, "1" missions
    int rank = 0;          ///< 1 is the best
    bool isCheckBoxTicked = false;
    std::string picUrl;
};

/// Rows by `userID`, in the order they were added. Two maps may hold the same row.
class FriendMap {
public:
    using Row = std::shared_ptr<FBFriendInfoList>;

    /// Null when there is none.
    Row find(std::string_view id) const {
        const auto found = std::ranges::find_if(rows_, [&](const Row& row) { return row->userID == id; });
        return found == rows_.end() ? nullptr : *found;
    }
    bool contains(std::string_view id) const { return find(id) != nullptr; }

    /// Keeps the row it has for that id, if any. Gives the row that is in the map afterwards.
    Row add(Row row) {
        const Row known = find(row->userID);
        return known ? known : rows_.emplace_back(std::move(row));
    }
    Row add(FBFriendInfoList row) { return add(std::make_shared<FBFriendInfoList>(std::move(row))); }

    /// Best first; equal scores keep their order.
    std::vector<Row> byScore() const {
        std::vector<Row> sorted = rows_;
        std::ranges::stable_sort(sorted, std::greater{}, &FBFriendInfoList::userScore);
        return sorted;
    }

    void clear() { rows_.clear(); }
    bool empty() const { return rows_.empty(); }
    int size() const { return static_cast<int>(rows_.size()); }
    auto begin() const { return rows_.begin(); }
    auto end() const { return rows_.end(); }

private:
    std::vector<Row> rows_;
};
