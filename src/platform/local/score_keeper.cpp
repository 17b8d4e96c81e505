/*
 * Answers score requests, which arrive as form fields, from a database table with one row for each
 * player and game type. answer() picks the work by the "mode" field: two modes list rankings and
 * one posts a score. Fields checks the values as they are read, and a failed require() throws
 * Refusal, which answer() turns into the reply "1"; accepted replies begin with "0". Replies are
 * lines of words divided by blanks, so names are cut to one word before they are stored. The
 * constructor fills the table with virtual players through the same record() that posts use.
 */
#include "platform/local/score_keeper.h"

#include <fmt/format.h>

#include <algorithm>
#include <cmath>
#include <set>

#include "platform/score_service.h"
#include "platform/text.h"

namespace platform::local {
namespace {

constexpr const char* kAccepted = "0";
constexpr const char* kRefused = "1";
constexpr std::size_t kLongestId = 19;
constexpr std::size_t kMostFriends = 101;
constexpr int kLongestName = 12;
constexpr int kVirtualIdCount = 100;
constexpr int kRowsListed = 5;
constexpr int kLeadersListed = 3;

/// Leaves the request from wherever its fault is found.
struct Refusal {};

// Works at any depth below answer(), which catches the Refusal. Code that runs outside answer()
// must not call it.
void require(bool condition) {
    if (!condition) throw Refusal{};
}

// Digits alone, so an id holds no sign, and no blank or comma that would break up a reply or a
// list of ids.
bool isId(std::string_view text) {
    return !text.empty() && text.size() <= kLongestId &&
           text.find_first_not_of("0123456789") == std::string_view::npos;
}

/// The fields of a request, each checked as it is read.
struct Fields {
    const http::Form& form;

    const std::string& text(std::string_view name) const {
        const auto key = &http::Form::value_type::first;
        // A field that is missing or given twice refuses the request.
        require(std::ranges::count(form, name, key) == 1);
        return std::ranges::find(form, name, key)->second;
    }
    const std::string& id(std::string_view name) const {
        require(isId(text(name)));
        return text(name);
    }
    int number(std::string_view name, int most = std::numeric_limits<int>::max()) const {
        // id() has already ruled out a sign, so -1 can stand for a number that parseInt() does not
        // accept.
        const int value = parseInt(id(name)).value_or(-1);
        require(value >= 0 && value <= most);
        return value;
    }
    int gameType() const { return number("gametype", 1); }
};

/// The first word, since blanks and line ends divide the reply, and without markup.
std::string listedName(std::string_view name) {
    std::u32string word;
    // "<b>Ann Lee" becomes "bAnn": the brackets go, and the blank ends the word. The limit counts
    // characters, not bytes. The result may be empty, and rankedRows() then writes "Player".
    for (const char32_t character : decodeUtf8(trimmed(name))) {
        if (character <= U' ' || std::ssize(word) == kLongestName) break;
        if (character != U'<' && character != U'>') word += character;
    }
    return encodeUtf8(word);
}

std::vector<Database::Row> select(Database& database, std::string_view sql,
                                  const std::vector<Database::Value>& values) {
    auto rows = database.query(sql, values);
    // A failed query refuses the whole request.
    require(rows.has_value());
    return std::move(*rows);
}

/// 0 for an unknown player. Of equal scores, the player who came first is ahead.
std::int64_t rankOf(Database& database, const std::string& player, int gameType) {
    // Counts the rows at or ahead of the player's own, itself included, so the best has rank 1. Of
    // the scores 500, 300 and 300, the later 300 has rank 3. An unknown player has no row to join,
    // hence 0.
    return select(database,
                  "SELECT count(*) FROM scores other JOIN scores own USING (game_type) "
                  "WHERE own.player = ? AND game_type = ? AND (other.score > own.score "
                  "OR (other.score = own.score AND other.rowid <= own.rowid))",
                  {player, gameType})
        .at(0)
        .integer(0);
}

// `rank` counts from 1 and is the first row's place. The sort order has to agree with rankOf(), or
// the ranks written here would contradict it.
std::string rankedRows(Database& database, int gameType, std::int64_t rank, int count) {
    std::string text;
    for (const Database::Row& row :
         select(database,
                "SELECT player, score, level, name FROM scores WHERE game_type = ? "
                "ORDER BY score DESC, rowid LIMIT ? OFFSET ?",
                {gameType, count, rank - 1})) {
        const std::string name = row.bytes(3);
        text += fmt::format("\n{} {} {} {} {}", row.bytes(0), row.integer(1), row.integer(2), rank++,
                            name.empty() ? "Player" : name);
    }
    return text;
}

std::string globalList(Database& database, const std::string& player, int gameType) {
    const std::int64_t rank = rankOf(database, player, gameType);
    // The second line is 1 if the player is among the first five, else 0. An unknown player, with
    // rank 0, gets 0 and the plain top five.
    const std::string head = fmt::format("{}\n{:d}", kAccepted, rank >= 1 && rank <= kRowsListed);
    if (rank <= kRowsListed) return head + rankedRows(database, gameType, 1, kRowsListed);
    // Further down, the list is the top three, the player just ahead and the player: ranks 1, 2,
    // 3, 8 and 9 for rank 9.
    return head + rankedRows(database, gameType, 1, kLeadersListed) +
           rankedRows(database, gameType, rank - 1, 2);
}

std::string friendRows(Database& database, const std::string& friendIds, int gameType) {
    const std::vector<std::string> ids = split(friendIds, ',');
    require(ids.size() <= kMostFriends && std::ranges::all_of(ids, isId));
    std::string text;
    // The set drops repeated ids and sorts the rest as text. Friends without a score in this game
    // type get no line.
    for (const std::string& id : std::set(ids.begin(), ids.end()))
        for (const Database::Row& row :
             select(database, "SELECT score, level FROM scores WHERE player = ? AND game_type = ?",
                    {id, gameType}))
            text += fmt::format("\n{} {} {} 0", id, row.integer(0), row.integer(1));
    return text;
}

void post(ScoreKeeper& keeper, const Fields& fields, const std::string& salt) {
    const std::string& installId = fields.id("installid");
    // A uid of "0" means no account, and the score then goes to the installation's id.
    const std::string& player = fields.id("uid") == "0" ? installId : fields.id("uid");
    // Ids up to 100 belong to the virtual players and cannot post. One that parseInt() does not
    // accept counts as 101, so it passes.
    const bool virtualId = parseInt(player).value_or(kVirtualIdCount + 1) <= kVirtualIdCount;
    const int score = fields.number("score"), level = fields.number("complevels");
    // The numbers are signed as parsed, without leading zeros: player 1234567 with score 500 and
    // level 3 gives "12345675003" and then the salt.
    const std::u16string signedText = toUtf16(fmt::format("{}{}{}{}", player, score, level, salt));
    require(!virtualId && fields.text("crc") == std::to_string(adler32(signedText)));
    require(keeper.record(player, fields.gameType(), score, level, fields.text("name")));
}

/// Their scores fall evenly in proportion, so that a player passes one every few runs.
bool addVirtualPlayers(ScoreKeeper& keeper, int gameType, ScoreKeeper::Names names, double best,
                       double worst) {
    // The ids run from 1, so more than kVirtualIdCount names would reach ids that post() accepts
    // from real players.
    for (std::size_t i = 0; i < names.size(); ++i) {
        // Each score is the same fraction of the one before. With 100 names from 2,873,400 down to
        // 3,000, each is about 6.6% lower, and the last stays a little above 3,000.
        const double score = best * std::pow(worst / best, static_cast<double>(i) / names.size());
        if (!keeper.record(std::to_string(i + 1), gameType, static_cast<int>(score), 0, names[i]))
            return false;
    }
    return true;
}

}  // namespace

ScoreKeeper::ScoreKeeper(const std::filesystem::path& file, std::string salt, Names chasePlayers,
                         Names missionPlayers)
    : database_(file), salt_(std::move(salt)) {
    // Runs at each start. The tables are created if absent, and the virtual players are written
    // over their own rows, so they do not pile up. The first step that fails skips the rest and
    // makes the result false.
    working_ = database_.transaction([&] {
        return database_.execute(
                   "CREATE TABLE IF NOT EXISTS scores (player TEXT NOT NULL, game_type INTEGER NOT NULL, "
                   "score INTEGER NOT NULL, level INTEGER NOT NULL, name TEXT NOT NULL, PRIMARY KEY (player, "
                   "game_type))") &&
               database_.execute("CREATE INDEX IF NOT EXISTS ranking ON scores (game_type, score DESC)") &&
               addVirtualPlayers(*this, 0, chasePlayers, 2'873'400, 3'000) &&
               addVirtualPlayers(*this, 1, missionPlayers, 4'146'800, 120'000);
    });
}

bool ScoreKeeper::record(const std::string& player, int gameType, int score, int level,
                         const std::string& name) {
    // The name is always the latest, but the level changes only with a score at least as high.
    // With 500 at level 4 stored, 300 at level 6 changes neither; 500 at level 6 sets the level to
    // 6. Updating keeps the rowid, and so the player's place among equal scores.
    return database_.execute(
        "INSERT INTO scores VALUES (?, ?, ?, ?, ?) ON CONFLICT DO UPDATE SET name = excluded.name, "
        "level = iif(excluded.score >= score, excluded.level, level), score = max(score, excluded.score)",
        {player, gameType, score, level, listedName(name)});
}

std::string ScoreKeeper::answer(const http::Form& request) {
    const Fields fields{request};
    try {
        const std::string& mode = fields.text("mode");
        if (mode == "4") {
            // This mode lists for an installation without an account, the next one for an account
            // and its friends. The id that does not apply must be "0".
            require(fields.text("uid") == "0");
            return globalList(database_, fields.id("installid"), fields.gameType());
        }
        if (mode == "6") {
            require(fields.text("installid") == "0" && fields.text("lb") == "0,1");
            return globalList(database_, fields.id("uid"), fields.gameType()) +
                   friendRows(database_, fields.text("friendsid"), fields.gameType());
        }
        require(mode == "2");
        // Throws unless the score was recorded, so the reply below stands for a stored score.
        post(*this, fields, salt_);
        return kAccepted;
    } catch (const Refusal&) {
        return kRefused;
    }
}

}  // namespace platform::local
