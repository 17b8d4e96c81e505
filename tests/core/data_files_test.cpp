/*
 * Feeds literal text and small blobs to the parsers and stores of the game's data and checks what
 * comes back. The parser tests build a reader from a string and then look at what it left in
 * static members or gives from its lookups. Malformed text has to end in a fatal error that names
 * the line. The store tests write through one object or static call and read through another, so
 * they depend on the PlatformTest fixture for somewhere to write.
 */
#include <gmock/gmock.h>

#include "core/file_reading.h"
#include "core/level_blob_store.h"
#include "core/serializer_local_store.h"
#include "core/translator.h"
#include "platform/errors.h"
#include "platform/preferences.h"
#include "support/fixtures.h"

namespace {

using testing::ElementsAre;
using testing::HasSubstr;

// Matches a callable, not a value, which is why the tests wrap each faulty call in a lambda.
auto stopsTheGameSaying(const char* text) {
    return testing::ThrowsMessage<platform::FatalError>(HasSubstr(text));
}

TEST(ObjectDetails, SectionsSkipCommentsAndEmptyLinesOnly) {
    // The count " 2 " is read despite its blanks and carriage return, and comment lines do not use
    // it up. The second record is the line " \r": it loses the carriage return but still counts,
    // because a blank makes it not empty.
    const ZUQ_FileReading file("// objects\r\n 2 \n// first\na~b\n\n \r0\n1\nhero\n0\n0\n1\nfree");
    EXPECT_THAT(ZUQ_FileReading::data, ElementsAre("a~b", " "));
    EXPECT_EQ(ZUQ_FileReading::nAIPlayerCount, 0);
    EXPECT_THAT(ZUQ_FileReading::HeroDatas, ElementsAre("hero"));
    EXPECT_THAT(ZUQ_FileReading::purchaseItemsDatas_Free, ElementsAre("free"));
}

TEST(ObjectDetails, AFaultIsReportedWithItsLine) {
    EXPECT_THAT([] { ZUQ_FileReading("// one\n1\na\nb\n"); }, stopsTheGameSaying("Info/objDetails, line 4"));
    EXPECT_THAT([] { ZUQ_FileReading("3\na\nb\n"); }, stopsTheGameSaying("ends before"));

    const ZUQ_FileReading file("0\n0\n\n1\n0~Bram~fast\n0\n0\n0\n");
    const RecordFields hero(ZUQ_FileReading::HeroDatas.at(0));
    EXPECT_THAT([&] { hero.real(2); }, stopsTheGameSaying("line 5: field 2 is not a number"));
    EXPECT_THAT([&] { hero.text(3); }, stopsTheGameSaying("line 5: field 3 is missing"));
}

TEST(Translator, AMalformedTableIsReportedWithItsLine) {
    EXPECT_THAT([] { ZUQ_Translator("<texts>\n<English>\n</German>\n</texts>", "English", false); },
                testing::ThrowsMessage<platform::FatalError>(testing::HasSubstr("TranslationDATAS, line 3")));
}

TEST(Translator, AMissingLanguageIsEnglishButAMissingTextIsEmpty) {
    const std::string table = R"(<t><English><s name="Yes">Yes</s><s name="No">No</s></English>
                                    <French><s name="Yes">Oui &amp; oui</s></French></t>)";
    // The fallback works for a whole language, not for one text: French lacks "No" and gives an
    // empty string, while German has no table at all and gives the English "No".
    const ZUQ_Translator french(table, "French", false);
    EXPECT_EQ(french.getString("Yes"), "Oui & oui");
    EXPECT_EQ(french.getString("No"), "");
    EXPECT_EQ(ZUQ_Translator(table, "German", true).getString("No"), "No");
}

using SavedLevels = PlatformTest;

ByteArray scrambled(ByteArray bytes) {
    return ZUQ_EncodeDecode::encrypt(bytes);
}

TEST_F(SavedLevels, AnUpdatedBlobSurvivesReopening) {
    // Zeros inside and at the end show that the blob is stored by its length, and it is longer
    // than the blob it replaces.
    const ByteArray second = {9, 0, 8, 0, 255, 7, 0};
    {
        // This store is closed before the next one opens, so the values below come from storage
        // and not from this object.
        ZUQ_saveLevelData missions;
        missions.insertTableInfo(7, SDT_ObjPlacedInfo, scrambled({1, 2, 3}));
        missions.insertTableInfo(8, SDT_ObjPlacedInfo, {});
        missions.updateTableInfo(7, SDT_ObjPlacedInfo, scrambled(second));
    }
    ZUQ_saveLevelData missions;
    EXPECT_EQ(missions.getTableData(7, SDT_ObjPlacedInfo), second);
    // A stored empty blob and a missing row are different answers: empty bytes for 8, no value for
    // 9.
    EXPECT_EQ(missions.getTableData(8, SDT_ObjPlacedInfo), ByteArray{});
    EXPECT_EQ(missions.getTableData(9, SDT_ObjPlacedInfo), std::nullopt);
    EXPECT_EQ(missions.getTotalRowsCount(), 2);

    missions.dropTable();
    EXPECT_EQ(ZUQ_saveLevelData().getTotalRowsCount(), 0);
}

TEST_F(SavedLevels, AMissionNeverAnswersForTheDailyChallengeOfTheSameNumber) {
    ZUQ_saveLevelData missions;
    const ZUQ_SaveDailyChallengesDatas dailies;
    missions.insertTableInfo(3, SDT_ObjPlacedInfo, {1});
    // The level info of mission 3 is found through this preference, while its placed objects are
    // found through the table.
    platform::preferences::setString("3_1", "{}");
    for (int type : {SDT_ObjPlacedInfo, SDT_LevelInfo}) {
        EXPECT_TRUE(missions.isAlreadyPresent(3, type));
        EXPECT_FALSE(dailies.isAlreadyPresent(3, type));
    }
}

using ObjectFiles = PlatformTest;

TEST_F(ObjectFiles, LoadGivesWhatWasSavedAndOnlyAsItsOwnType) {
    using Store = zuq_SerializerLocalStore;
    const std::vector<int> numbers = {3, 1, 2};
    Store::Save("numbers.bin", numbers);
    EXPECT_EQ(Store::Load<std::vector<int>>("numbers.bin"), numbers);
    EXPECT_EQ(Store::Load<std::string>("numbers.bin"), std::nullopt);
    Store::deleteFile("numbers.bin");
    EXPECT_EQ(Store::Load<std::vector<int>>("numbers.bin"), std::nullopt);
}

}  // namespace
