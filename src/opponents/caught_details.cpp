/*
 * Turns the robbers' records into one string and back, matching records to robbers by position
 * alone, so a change in the robbers' order would give one robber's counts to another.
 */
#include "opponents/caught_details.h"

#include <optional>

#include "opponents/ai_player_data.h"
#include "platform/json.h"
#include "platform/text.h"

namespace {

constexpr char kRecordEnd = '~';

std::optional<ZUQ_CaughtDetails> parseRecord(const std::string& text) {
    try {
        // A missing key or a value of the wrong type throws just as malformed text does, so a
        // record is read whole or not at all.
        const auto json = platform::Json::parse(text);
        return ZUQ_CaughtDetails(json.at("Name").get<std::string>(), json.at("nCaughtCount").get<int>(),
                                 json.at("nAttempts").get<int>());
    } catch (const platform::Json::exception&) {
        return std::nullopt;
    }
}

}  // namespace

std::string caughtListToText(std::span<const ZUQ_CaughtDetails> list) {
    std::string text;
    for (const ZUQ_CaughtDetails& record : list) {
        const platform::Json json{
            {"nCaughtCount", record.nCaughtCount}, {"nAttempts", record.nAttempts}, {"Name", record.Name}};
        text += json.dump() + kRecordEnd;
    }
    return text;
}

std::vector<ZUQ_CaughtDetails> caughtListFromText(std::string_view text,
                                                  std::span<const ZUQ_AIPlayerData> robbers) {
    std::vector<std::string> pieces = platform::split(text, kRecordEnd);
    // Gives each robber a piece: surplus ones are cut and gaps are filled with empty strings, so
    // pieces[i] below stays in range.
    pieces.resize(robbers.size());

    std::vector<ZUQ_CaughtDetails> list;
    for (std::size_t i = 0; i < robbers.size(); ++i)
        list.push_back(parseRecord(pieces[i]).value_or(ZUQ_CaughtDetails(robbers[i].Name, 0, 0)));
    return list;
}
