/*
 * Turns a text into six static lists of record lines and lets RecordFields take single records
 * apart. Constructing a reader does all the reading: the text is split into lines, then each
 * section is taken from where the last one stopped. Lines and sections are shared, so a new reader
 * replaces what an earlier one read. Errors in either class end in reject, which throws.
 */
#include "core/file_reading.h"

#include <fmt/format.h>

#include <algorithm>

#include "platform/assets.h"
#include "platform/errors.h"
#include "platform/text.h"

namespace {

constexpr const char* kObjectDetails = "Info/objDetails";

}  // namespace

ZUQ_FileReading::ZUQ_FileReading() {
    FileRead();
    readSections();
}

ZUQ_FileReading::ZUQ_FileReading(std::string_view text) {
    open(text);
    readSections();
}

void ZUQ_FileReading::FileRead() {
    open(platform::loadText(kObjectDetails));
}

void ZUQ_FileReading::open(std::string_view text) {
    objData = platform::splitLines(text);
    StrRdr = 0;
}

void ZUQ_FileReading::readSections() {
    const auto read = [this](Section& section, int& count) {
        section = LoadDatafrmFile();
        count = static_cast<int>(section.size());
    };
    // The calls follow the order of the sections in the file. Swapping two would put records into
    // the wrong lists without an error.
    read(data, nobjLen);
    read(AIPlayerData, nAIPlayerCount);
    read(HeroDatas, nHeroTotCount);
    read(purchaseItemsDatas_store, nPurchaseItemsCount_store);
    read(purchaseItemsDatas_Deals, nPurchaseItemsCount_Deals);
    read(purchaseItemsDatas_Free, nPurchaseItemsCount_Free);
}

std::optional<std::string> ZUQ_FileReading::GetLineCnt() {
    while (StrRdr < objData.size()) {
        // The position moves on before the test, so it equals the line number, counted from 1, of
        // the line returned. LoadDatafrmFile relies on this when it rejects a count.
        const std::string& line = objData[StrRdr++];
        if (!line.empty() && !line.starts_with("//")) return line;
    }
    return std::nullopt;
}

ZUQ_FileReading::Section ZUQ_FileReading::LoadDatafrmFile() {
    const auto nextLine = [this] {
        std::optional<std::string> line = GetLineCnt();
        if (!line) reject(StrRdr, "the file ends before its six sections are complete");
        return *line;
    };
    const std::optional<int> count = platform::parseInt(nextLine());
    if (!count || *count < 0) reject(StrRdr, "expected the number of records in a section");

    Section records;
    // Comments and empty lines between records are not counted: after a count of 2, two records
    // with a comment between them are both read.
    for (int i = 0; i < *count; ++i) records.push_back(nextLine());
    return records;
}

void ZUQ_FileReading::rejectRecord(std::string_view record, std::string_view problem) {
    reject(std::ranges::find(objData, record) - objData.begin() + 1, problem);
}

void ZUQ_FileReading::reject(std::size_t lineNumber, std::string_view problem) {
    throw platform::FatalError(fmt::format("{}, line {}: {}", kObjectDetails, lineNumber, problem));
}

// The member record is declared before fields, so it already holds the line when it is split.
RecordFields::RecordFields(std::string line)
    : record(std::move(line)), fields(platform::split(record, '~')) {}

const std::string& RecordFields::text(std::size_t field) const {
    // Fields count from 0: "a~b" has fields 0 and 1, and asking for 2 stops the game.
    if (field >= fields.size())
        ZUQ_FileReading::rejectRecord(record, fmt::format("field {} is missing", field));
    return fields[field];
}

int RecordFields::integer(std::size_t field) const {
    const std::optional<int> value = platform::parseInt(text(field));
    if (!value) ZUQ_FileReading::rejectRecord(record, fmt::format("field {} is not a whole number", field));
    return *value;
}

float RecordFields::real(std::size_t field) const {
    const std::optional<float> value = platform::parseFloat(text(field));
    if (!value) ZUQ_FileReading::rejectRecord(record, fmt::format("field {} is not a number", field));
    return *value;
}
