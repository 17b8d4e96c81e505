/*
 * Checks how numbers are written and read, how text is cut and counted, and how XML is parsed. Bad
 * numbers and broken XML show up as an empty result rather than an exception, so the tests look at
 * whether there is a value.
 */
#include "platform/text.h"

#include <gmock/gmock.h>

#include "platform/xml.h"

using namespace platform;
using testing::ElementsAre;

TEST(NumberText, HasSevenDigitsAndNoTrailingZeros) {
    // Seven digits are kept, so 323456789 rounds to 3.234568E+08. Plain notation holds down to
    // 0.0001 and gives way to an exponent at 0.00001, and minus zero loses its sign.
    const std::pair<float, const char*> kCases[] = {
        {12, "12"},      {27.06f, "27.06"},   {-0.0f, "0"},     {1234567, "1234567"},
        {1e8f, "1E+08"}, {0.0001f, "0.0001"}, {1e-5f, "1E-05"}, {323456789.0f, "3.234568E+08"},
    };
    for (auto [value, text] : kCases) EXPECT_EQ(floatText(value), text);
    EXPECT_EQ(doubleText(0.1 + 0.2), "0.3");
}

TEST(NumberText, ParsesOnlyWholeNumbers) {
    EXPECT_EQ(parseInt(" +12 "), 12);
    EXPECT_EQ(parseFloat("1E+08"), 1e8f);
    for (const char* bad : {"", "12a", "1.5", "99999999999", "+-1"}) EXPECT_FALSE(parseInt(bad)) << bad;
    for (const char* bad : {"1,5", "nan", "inf"}) EXPECT_FALSE(parseFloat(bad)) << bad;
}

TEST(Text, SplitsKeepEmptyPieces) {
    EXPECT_THAT(split("a~~b~", '~'), ElementsAre("a", "", "b", ""));
    // "\r\n" is one break and a lone "\r" another, which leaves an empty line between them. Unlike
    // `split`, a break at the end adds no empty piece.
    EXPECT_THAT(splitLines("a\r\n\rb \n"), ElementsAre("a", "", "b "));
}

TEST(Text, CountsCharactersNotBytes) {
    EXPECT_EQ(textLength("Größe 警察"), 8);
    EXPECT_EQ(firstCharacters("警察!", 1), "警");
    // 0xE8 opens a longer sequence that 0xFF can't continue, so each of the two bytes becomes its
    // own replacement character.
    EXPECT_EQ(decodeUtf8("a\xE8\xFF"), U"a\uFFFD\uFFFD");
}

TEST(Text, XmlResolvesEntitiesKeepsBlanksAndSaysWhereItBreaks) {
    const auto document = parseXml(
        "<Languages>\r\n<English><string name=\"a&amp;b\"> Tom &amp; &#x8B66;&lt;b&gt; </string>"
        "<string name=\"blank\"> </string></English></Languages>");
    ASSERT_TRUE(document);
    const XmlElement& strings = document->children.at(0);
    EXPECT_EQ(strings.children.at(0).attributes.at("name"), "a&b");
    EXPECT_EQ(strings.children.at(0).text, " Tom & 警<b> ");
    EXPECT_EQ(strings.children.at(1).text, " ");

    int line = 0;
    EXPECT_FALSE(parseXml("<Languages>\n<English>\n<string>a</strin>\n</English></Languages>", &line));
    EXPECT_EQ(line, 3);
}
