/*
 * Puts pattern text, stored object records and the hit test for moving objects through their edge
 * cases. Patterns are parsed straight from string literals, a record goes out to JSON and back,
 * and the hit test is probed from points just within and just out of reach.
 */
#include <gmock/gmock.h>

#include "platform/errors.h"
#include "platform/json.h"
#include "track/objects.h"
#include "track/pattern_data_loading.h"

using testing::ElementsAre;

TEST(PatternFile, SkipsCommentsAndEmptyLinesAnywhere) {
    // A line may end in LF, CRLF or a lone CR. The first number of a parameter line tells how many
    // rows follow it: 2 takes two rows, past the comment between them, and 1 takes the row of 401.
    const ZUQ_PatternDataLoading patterns(
        "// two\r\n2\r\n2~0~0~10~1\n\n-1\t+100\t100\n// row\n10\t007\t20\n1~0~0~0~2~9\r401\t-1\t-1");
    ASSERT_EQ(patterns.nTotalPatternCount, 2);
    EXPECT_THAT(patterns.nPatternDatas[0], ElementsAre(ElementsAre(-1, 100, 100), ElementsAre(10, 7, 20)));
    EXPECT_THAT(patterns.nPatternParams[1], ElementsAre(1, 0, 0, 0, 2, 9));
}

TEST(PatternFile, StopsTheGameWhenMalformed) {
    // In turn: no count, no pattern, one row where two are promised, four parameters, an empty
    // last cell, and a row holding one space.
    for (const char* text : {"", "1\n", "1\n2~0~0~4~1\n100\n", "1\n1~0~0~4\n100\n", "1\n1~0~0~4~1\n100\t\n",
                             "1\n1~0~0~4~1\n \n"})
        EXPECT_THROW(ZUQ_PatternDataLoading{text}, platform::FatalError) << text;
}

TEST(PlacedRecord, SurvivesItsStoredForm) {
    const ZUQ_ObjInfo record{.objPlaceType = OPT_Dynamic,
                             .nPathId = 7,
                             .fDistFrmStrtPnt = 10.1f,
                             .ObjPos = {0.1f, -2, 3},
                             .objID = -1,
                             .objName = "null",
                             .VehicleDestPos = {4, 5, 6},
                             .bDisabled = true};
    const std::string text = objInfoToJson(record);
    EXPECT_EQ(objInfoFromJson(text), record);
    EXPECT_EQ(platform::Json::parse(text).size(), 35u);
    EXPECT_TRUE(text.starts_with(R"({"objPlaceType":1,"nPathId":7,)"));
    EXPECT_TRUE(text.ends_with(R"("bDisabled":true})"));

    for (const char* damaged : {"", "[]", R"({"objPlaceType":"one"})"})
        EXPECT_EQ(objInfoFromJson(damaged), std::nullopt);
}

TEST(VehicleProbe, HitsOnlyWithinAHerosWidthOfTheBox) {
    ZUQ_Objects objects;
    // The box reaches 0.5 from its centre in z and 0.3 in x. Points 0.1 outside an edge still hit,
    // while 0.2 outside in z or 0.15 in x is a miss.
    objects.movingObj.push_back(
        {.ObjPos = {0, 0.25f, 5}, .fLength = 0.6f, .fWidth = 1, .fHeight = 0.5f, .fHeight1 = 0.5f});
    EXPECT_EQ(objects.CollisionCheckFrMovingObj(0, {0, 0, 5}), Collision_Type_Hit);
    EXPECT_EQ(objects.CollisionCheckFrMovingObj(0, {0, 0, 4.4f}), Collision_Type_Hit);
    EXPECT_EQ(objects.CollisionCheckFrMovingObj(0, {0.4f, 0, 5}), Collision_Type_Hit);
    EXPECT_EQ(objects.CollisionCheckFrMovingObj(0, {0, 0, 4.3f}), Collision_Type_Escape);
    EXPECT_EQ(objects.CollisionCheckFrMovingObj(0, {0.45f, 0, 5}), Collision_Type_Escape);
}
