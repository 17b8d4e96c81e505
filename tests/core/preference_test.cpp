/*
 * Stores values through the shared ZUQ_Preference and reads them back, and also looks below it at
 * the raw strings that the platform preferences hold. One group of tests checks the round trip,
 * another the exact stored text, and the rest what is read when the entry is absent, altered or of
 * another kind.
 */
#include "core/preference.h"

#include <climits>

#include "platform/preferences.h"
#include "support/fixtures.h"

namespace {

class Settings : public PlatformTest {
protected:
    // The default passed to the read is T{}, so a rejected value shows up only when the stored one
    // differs from zero or the empty string.
    template <class T>
    auto storedAndRead(const T& value) {
        store._Set("key", value);
        return store._Get("key", T{});
    }

    ZUQ_Preference& store = *ZUQ_Preference::getInstance();
};

TEST_F(Settings, NumbersReadBack) {
    // The middle values lie around powers of 29: 29 × 29 is 841 and 29 × 841 is 24389.
    for (int value : {0, 1, 28, 29, 30, 841, 869, 870, 24389, -100, INT_MAX, INT_MIN})
        EXPECT_EQ(storedAndRead(value), value);
    for (float value : {0.0f, 5.0f, 29.0f, 842.0f, -0.5f, 1e-5f, 2.5e-6f, 123.456f, 9'999'999.0f, 1e7f, 3e8f})
        EXPECT_EQ(storedAndRead(value), value);
    EXPECT_EQ(storedAndRead(12'345'678.0f), 12'345'680.0f) << "a float keeps seven digits";
    EXPECT_EQ(storedAndRead(300'123'456.789), 300'123'456.789);
}

TEST_F(Settings, AnyTextReadsBack) {
    for (std::string text :
         {"", "a", "abc", "abcd", "Null", "1~0~0~0~0", "me@example.org", "@@", "版本 2", "Süß"})
        EXPECT_EQ(storedAndRead(text), text);
}

TEST_F(Settings, StoredFormNeverChanges) {
    // Cuts off the last "@" and what follows it, leaving the encoded value. The last one counts,
    // since text may itself contain that sign.
    const auto code = [](const char* key) {
        const std::string stored = platform::preferences::getString(key);
        return stored.substr(0, stored.rfind('@'));
    };
    store._Set("int", -100);
    store._Set("square", 29 * 29);
    store._Set("float", 30.25f);
    store._Set("text", "abcdefg");
    // Literal strings are compared because a changed encoding could still round-trip here and yet
    // fail to read values stored earlier.
    EXPECT_EQ(platform::preferences::getString("int"), "-v3@2844592798");
    EXPECT_EQ(code("square"), "0p");
    EXPECT_EQ(code("float"), "11.25");
    EXPECT_EQ(code("text"), "dcbafeg");
}

TEST_F(Settings, AnAbsentOrEditedValueReadsAsTheDefault) {
    EXPECT_EQ(store._Get("key", 7), 7);
    EXPECT_EQ(store._Get("key", "none"), "none");

    store._Set("key", 123456);
    const std::string genuine = platform::preferences::getString("key");
    for (std::size_t i = 0; i < genuine.size(); ++i) {
        std::string edited = genuine;
        // The replacement differs from the character it replaces, so no pass of the loop leaves
        // the entry as it was. The "@" and the digits after it are altered in their turn too.
        edited[i] = edited[i] == '1' ? '2' : '1';
        platform::preferences::setString("key", edited);
        EXPECT_EQ(store._Get("key", 7), 7) << edited;
    }
}

TEST_F(Settings, AValueCopiedFromAnotherKindOfKeyIsHarmless) {
    store._Set("key", "a long text that is certainly not a number");
    EXPECT_EQ(store._Get("key", 2.5), 2.5);
    EXPECT_EQ(store.getIndex("key", 6), 0);
    store._Set("key", 6);
    // With a count of 6 the valid indexes are 0 to 5, so a stored 6 reads as 0, as does text.
    EXPECT_EQ(store.getIndex("key", 6), 0);
}

}  // namespace
