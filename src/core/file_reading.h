#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

/// Reads "Info/objDetails" into its six sections of raw record lines. A file that ends early or
/// has a bad count stops the game with a message that names the line.
class ZUQ_FileReading {
public:
    using Section = std::vector<std::string>;

    ZUQ_FileReading();
    /// Reads this text in place of the shipped file.
    explicit ZUQ_FileReading(std::string_view text);

    void FileRead();
    /// The next line that is neither empty nor a comment.
    std::optional<std::string> GetLineCnt();
    /// A count line and that many records.
    Section LoadDatafrmFile();

    /// Stops the game over a record of any section, naming the file and the record's line.
    [[noreturn]] static void rejectRecord(std::string_view record, std::string_view problem);

    static inline Section data;  ///< the track objects
    static inline Section AIPlayerData, HeroDatas;
    static inline Section purchaseItemsDatas_store, purchaseItemsDatas_Deals, purchaseItemsDatas_Free;
    static inline int nobjLen = 0, nAIPlayerCount = 0, nHeroTotCount = 0;
    static inline int nPurchaseItemsCount_store = 0, nPurchaseItemsCount_Deals = 0,
                      nPurchaseItemsCount_Free = 0;

private:
    void open(std::string_view text);
    void readSections();
    [[noreturn]] static void reject(std::size_t lineNumber, std::string_view problem);

    static inline std::vector<std::string> objData;  ///< the file, line by line
    std::size_t StrRdr = 0;                          ///< how many of them have been read
};

/// The "~"-separated fields of one record of "Info/objDetails". A field that is missing, or is not
/// the number asked for, stops the game with a message that names the line.
class RecordFields {
public:
    explicit RecordFields(std::string line);

    const std::string& text(std::size_t field) const;
    int integer(std::size_t field) const;
    float real(std::size_t field) const;

private:
    std::string record;
    std::vector<std::string> fields;
};
