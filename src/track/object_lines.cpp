/*
 * Turns the text of the object section into a table of ObjectLine records once, and hands out
 * read-only views of it. parseLines checks the number and order of the lines while it builds the
 * table, allLines keeps the result until the program ends, and the group functions cut it into
 * neighbouring spans. The borders are counted back from the last line, except the end of the
 * fixtures, which is counted from the records. ZUQ_FileReading::data must hold the object section
 * at the first call; later changes to it are not seen.
 */
#include "track/object_lines.h"

#include <algorithm>

#include "core/constants.h"
#include "core/file_reading.h"
#include "platform/errors.h"

namespace {

// Line_SpeedDown is the last position, 76, so the section has 77 lines.
constexpr int kLineCount = Line_SpeedDown + 1;
constexpr int kFirstPowerLine = kLineCount - ZUQ_Constants::nNoOfSplPowers;
constexpr int kFirstVehicleLine = kFirstPowerLine - ZUQ_Constants::nNoOfMovingObj;
constexpr int kFirstEnergyLine = kFirstVehicleLine - ZUQ_Constants::nNoOfEnergyItems;

ZUQ_ObjInfo readKind(const RecordFields& fields) {
    return {.objPlaceType = fields.integer(0),
            .objID = fields.integer(1),
            .objType = fields.integer(2),
            .objName = fields.text(3),
            .fLength = fields.real(4),
            .fWidth = fields.real(5),
            .fHeight = fields.real(6),
            .fHeight1 = fields.real(7),
            .fMinDstBwObj = fields.real(8)};
}

void readFixture(const RecordFields& fields, ObjectLine& line) {
    line.record.nPathId = fields.integer(9);
    line.record.fDistFrmStrtPnt = fields.real(10);
    line.record.fOffset = fields.real(11);
    line.baseWeight = fields.integer(12);
    line.difficultyWeight = fields.integer(13);
    line.record.fLifeTime = fields.real(14);
}

void readMovable(const RecordFields& fields, ObjectLine& line) {
    line.record.fLifeTime = fields.real(9);
    line.baseWeight = fields.integer(10);
    line.difficultyWeight = fields.integer(11);
    // Vehicles and powers stop here with no location set; obstacles and energy items go on to
    // their flags.
    if (line.position >= kFirstVehicleLine) return;

    const std::string& flags = fields.text(12);
    // A short text leaves the remaining locations false, and characters after the fourth are
    // ignored: "101" allows locations 0 and 2.
    for (std::size_t location = 0; location < std::min(flags.size(), line.locations.size()); ++location)
        line.locations[location] = flags[location] == '1';
}

std::vector<ObjectLine> parseLines() {
    if (std::ssize(ZUQ_FileReading::data) != kLineCount)
        throw platform::FatalError("Info/objDetails needs " + std::to_string(kLineCount) + " track objects");

    std::vector<ObjectLine> lines;
    for (const std::string& text : ZUQ_FileReading::data) {
        const RecordFields fields(text);
        ObjectLine line;
        line.position = static_cast<int>(lines.size());
        line.record = readKind(fields);
        if (line.record.objPlaceType == OPT_Static) {
            // A fixture may only open the section or follow another fixture, so that fixtureCount
            // can serve as the end of the first group. Positions 0 to 41 are open to fixtures.
            const bool followsFixture = lines.empty() || lines.back().record.objPlaceType == OPT_Static;
            if (!followsFixture || line.position >= Line_TutorialHurdle)
                ZUQ_FileReading::rejectRecord(text, "fixtures come first, and number at most 42");
            readFixture(fields, line);
        } else {
            readMovable(fields, line);
        }
        // Code and position must rise together, because powers are looked up both ways: position
        // 70 has to carry Code_Magnet + 3.
        if (line.position >= kFirstPowerLine &&
            line.record.objID != Code_Magnet + line.position - Line_Magnet)
            ZUQ_FileReading::rejectRecord(text,
                                          "the last ten lines are the powers, in the order of their codes");
        lines.push_back(std::move(line));
    }
    return lines;
}

const std::vector<ObjectLine>& allLines() {
    // If parsing throws, the static stays uninitialised and the next call parses again.
    static const std::vector<ObjectLine> lines = parseLines();
    return lines;
}

std::span<const ObjectLine> linesBetween(int first, int end) {
    return std::span(allLines()).subspan(first, end - first);
}

int fixtureCount() {
    return static_cast<int>(std::ranges::count_if(
        allLines(), [](const ObjectLine& line) { return line.record.objPlaceType == OPT_Static; }));
}

}  // namespace

const ObjectLine& objectLine(int position) {
    return allLines().at(position);
}

std::span<const ObjectLine> fixtureLines() {
    return linesBetween(0, fixtureCount());
}

std::span<const ObjectLine> obstacleLines() {
    return linesBetween(fixtureCount(), kFirstEnergyLine);
}

std::span<const ObjectLine> energyLines() {
    return linesBetween(kFirstEnergyLine, kFirstVehicleLine);
}

std::span<const ObjectLine> vehicleLines() {
    return linesBetween(kFirstVehicleLine, kFirstPowerLine);
}

std::span<const ObjectLine> powerLines() {
    return linesBetween(kFirstPowerLine, kLineCount);
}
