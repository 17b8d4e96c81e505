/*
 * Compares the translations with the English texts and checks that the fonts can show them. Both
 * tests work on the table from loadLanguages, which maps a language to its texts and a text's id
 * to its wording.
 */
#include <gtest/gtest.h>

#include <regex>
#include <set>

#include "platform/assets.h"
#include "platform/engine/typeface.h"
#include "platform/text.h"
#include "platform/xml.h"

namespace {

using Texts = std::map<std::string, std::string>;

std::map<std::string, Texts> loadLanguages() {
    const platform::XmlElement table =
        platform::parseXml(platform::loadText("Info/TranslationDATAS")).value();
    std::map<std::string, Texts> languages;
    // The element name is the language and the name attribute is the id. A text without that
    // attribute throws, and a repeated id keeps the last wording.
    for (const platform::XmlElement& language : table.children)
        for (const platform::XmlElement& text : language.children)
            languages[language.name][text.attributes.at("name")] = text.text;
    return languages;
}

/// The runs of nines that the game replaces with numbers.
std::multiset<std::string> placeholdersIn(const std::string& text) {
    // Matches two or more nines, so a single 9 is ordinary text. "99 of 999" gives 99 and 999; the
    // multiset ignores their order, which translation may change, but keeps their number.
    static const std::regex kNines("99+");
    return {std::sregex_token_iterator(text.begin(), text.end(), kNines), {}};
}

}  // namespace

TEST(Texts, EveryLanguageHasEveryTextWithItsPlaceholders) {
    auto languages = loadLanguages();
    const Texts english = languages.at("English");
    ASSERT_GT(english.size(), 200u);
    for (const char* name : {"Chinese", "Spanish", "Portuguese", "French", "German"}) {
        // Must come before the loop, because the lookups there add an empty entry for a missing id
        // and would even out the sizes.
        EXPECT_EQ(languages[name].size(), english.size()) << name;
        for (const auto& [id, original] : english) {
            const std::string& text = languages[name][id];
            EXPECT_FALSE(text.empty()) << name << ' ' << id;
            EXPECT_EQ(placeholdersIn(text), placeholdersIn(original)) << name << ' ' << id;
        }
    }
}

TEST(Texts, TheFontsHaveEveryCharacter) {
    // A private-use character that must have no glyph. It proves that hasGlyph can answer no,
    // without which the loop below would mean little.
    EXPECT_FALSE(platform::engine::hasGlyph(U'\U0010FFFD'));
    for (const auto& [name, texts] : loadLanguages())
        for (const auto& [id, text] : texts)
            for (char32_t character : platform::decodeUtf8(text))
                EXPECT_TRUE(character == U'\n' || platform::engine::hasGlyph(character)) << name << ' ' << id;
}
