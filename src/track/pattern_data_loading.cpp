/*
 * Reads the obstacle patterns into two parallel tables, with one entry per pattern in each: the
 * header's numbers and the rows of cells. The constructor drives a reader that only moves
 * forwards: first a line with the number of patterns, then for each pattern a header split at '~',
 * whose first number says how many tab-separated rows follow. The reads must therefore keep the
 * order of the lines.
 */
#include "track/pattern_data_loading.h"

#include <string>

#include "platform/assets.h"
#include "platform/errors.h"
#include "platform/text.h"

namespace {

constexpr const char* kPatternsPath = "Info/Patterns";

/// Hands out the lines that are neither empty nor comments.
class PatternReader {
public:
    explicit PatternReader(std::string_view text) : lines(platform::splitLines(text)) {}

    std::vector<int> readNumbers(char separator) {
        std::vector<int> numbers;
        for (const std::string& piece : platform::split(GetLinesDatas(), separator)) {
            const std::optional<int> number = platform::parseInt(piece);
            if (!number) reject("\"" + piece + "\" is not a whole number");
            numbers.push_back(*number);
        }
        return numbers;
    }

    std::vector<ZUQ_PatternDataLoading::Row> readLinesBasedGivenCount(int count) {
        std::vector<ZUQ_PatternDataLoading::Row> rows;
        for (int row = 0; row < count; ++row) rows.push_back(readNumbers('\t'));
        return rows;
    }

    [[noreturn]] void reject(const std::string& problem) const {
        // The inner parentheses build a std::string first; without them two plain character
        // pointers would be added, which does not compile. linesRead also counts skipped lines and
        // has already moved on, so it is the one-based number of the line last read.
        throw platform::FatalError(kPatternsPath + (", line " + std::to_string(linesRead) + ": " + problem));
    }

private:
    const std::string& GetLinesDatas() {
        while (linesRead < lines.size()) {
            const std::string& line = lines[linesRead++];
            if (!line.empty() && !line.starts_with("//")) return line;
        }
        reject("the file ends too early");
    }

    std::vector<std::string> lines;
    std::size_t linesRead = 0;
};

}  // namespace

ZUQ_PatternDataLoading::ZUQ_PatternDataLoading()
    : ZUQ_PatternDataLoading(platform::loadText(kPatternsPath)) {}

ZUQ_PatternDataLoading::ZUQ_PatternDataLoading(std::string_view text) {
    PatternReader reader(text);
    const std::vector<int> count = reader.readNumbers('~');
    if (count.size() != 1) reader.reject("the file starts with the number of patterns");
    nTotalPatternCount = count.front();

    for (int pattern = 0; pattern < nTotalPatternCount; ++pattern) {
        const std::vector<int>& header = nPatternParams.emplace_back(reader.readNumbers('~'));
        // PD_MinDistBtwPatterns is 4, the last index needed, so four numbers are refused and a
        // sixth is let through.
        if (header.size() <= PD_MinDistBtwPatterns) reader.reject("a header has five numbers");
        nPatternDatas.push_back(reader.readLinesBasedGivenCount(header[PD_NumOfRows]));
    }
}
