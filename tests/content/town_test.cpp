// What the levels, the cameras and the start-up count on in the shipped town.

#include <fmt/format.h>
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <set>
#include <sstream>

#include "platform/assets.h"
#include "platform/engine/asset_files.h"
#include "platform/engine/json_asset.h"
#include "platform/json.h"
#include "support/fixtures.h"

namespace {

using platform::angleBetween;
using platform::Json;
using platform::Vec3;
using testing::ElementsAre;
using testing::UnorderedElementsAreArray;

// The intro path is a camera flight and not a street, so it is kept out of the checks on streets.
// kNone marks a direction without an exit.
constexpr int kIntroPath = 28, kNone = -1;
constexpr float kJunctionRadius = 5;
// The direction of travel along a path's points. These are not platform::kForward, which is a
// vector and is used with its namespace below.
constexpr bool kForward = false, kReverse = true;

// Empty parts in the middle are kept, but one after a final separator is not: "a~~b" gives three
// parts, while "a~" gives one. An empty text gives none.
std::vector<std::string> split(const std::string& text, char separator) {
    std::vector<std::string> parts;
    std::istringstream stream(text);
    for (std::string part; std::getline(stream, part, separator);) parts.push_back(part);
    return parts;
}

struct Path {
    int number = 0;
    std::vector<std::string> nameParts;
    std::vector<Vec3> points;

    Vec3 exitPoint(bool reverse) const { return reverse ? points.front() : points.back(); }
    // The direction of the last step before leaving, not brought to unit length. Travelling in
    // reverse, that is the step from points[1] to points[0], so a path needs at least two points.
    Vec3 exitDirection(bool reverse) const {
        return exitPoint(reverse) - points[reverse ? 1 : points.size() - 2];
    }
    float length() const {
        float sum = 0;
        for (std::size_t i = 1; i < points.size(); ++i) sum += glm::distance(points[i - 1], points[i]);
        return sum;
    }
    // Walks along the segments, using up distance, then steps sideways by offset. With points one
    // unit apart, 2.5 uses up two segments and lands halfway between points[2] and points[3]. The
    // loop stops at the last segment, so a distance beyond the end continues in a straight line.
    // Positive offsets lie towards +x when the path runs towards +z and up is +y.
    Vec3 pointAt(float distance, float offset) const {
        std::size_t i = 1;
        for (; i + 1 < points.size() && distance > glm::distance(points[i - 1], points[i]); ++i)
            distance -= glm::distance(points[i - 1], points[i]);
        const Vec3 forward = glm::normalize(points[i] - points[i - 1]);
        return points[i - 1] + forward * distance + glm::cross(platform::kUp, forward) * offset;
    }
};

class Town : public PlatformTest {
protected:
    Town() {
        for (const Json& entry : scene["paths"]) {
            Path path{.number = static_cast<int>(paths.size()), .nameParts = split(entry["name"], '_')};
            for (const Json& point : entry["points"]) path.points.push_back(platform::engine::toVec3(point));
            paths.push_back(path);
            if (path.number != kIntroPath) streets.push_back(path);
        }
    }

    static Json readJson(std::string_view path, std::string_view extension) {
        return Json::parse(platform::engine::readFile(platform::engine::assetFile(path, extension)));
    }

    // Returns a copy of the first match. A missing name is recorded as a failure and gives an
    // empty object, so calling at() on the result throws.
    static Json named(const Json& objects, const std::string& name) {
        for (const Json& object : objects)
            if (object["name"] == name) return object;
        ADD_FAILURE() << "no object " << name;
        return Json::object();
    }

    /// The street ends within reach of a point, as (street, place).
    std::vector<std::pair<int, Vec3>> endsNear(Vec3 point) const {
        std::vector<std::pair<int, Vec3>> ends;
        for (const Path& street : streets)
            for (Vec3 end : {street.points.front(), street.points.back()})
                if (glm::distance(end, point) < kJunctionRadius) ends.emplace_back(street.number, end);
        return ends;
    }

    // The numbers come out in ascending order because streets is filled in that order. The tests
    // rely on this when they compare the result with plain lists.
    std::vector<int> streetsNear(Vec3 point) const {
        std::vector<int> numbers;
        for (const auto& [number, end] : endsNear(point)) numbers.push_back(number);
        return numbers;
    }

    /// The streets straight on, to the left and to the right.
    std::array<int, 3> exits(int street, bool reverse) const {
        const Vec3 from = paths[street].exitPoint(reverse), ahead = paths[street].exitDirection(reverse);
        const Vec3 left = glm::cross(ahead, platform::kUp);
        std::array<int, 3> found{kNone, kNone, kNone};
        for (const auto& [number, end] : endsNear(from)) {
            if (number == street) continue;
            if (angleBetween(ahead, end - from) <= 10) found[0] = number;
            if (angleBetween(left, end - from) <= 80) found[1] = number;
            if (angleBetween(-left, end - from) <= 80) found[2] = number;
        }
        return found;
    }

    const Json scene = readJson("Scenes/game", ".scene.json");
    // paths is indexed by path number. streets lacks the intro path, so its positions shift after
    // that one: go by the number member there, not by the index.
    std::vector<Path> paths, streets;
};

TEST_F(Town, PathNamesCarryNumberWidthDistrictAndShape) {
    ASSERT_EQ(paths.size(), 30u);
    std::set<std::string> districts;
    for (const Path& path : paths) {
        SCOPED_TRACE(path.number);
        // Has to stop the test on failure, because the lines below index parts up to 4.
        ASSERT_EQ(path.nameParts.size(), 5u);
        EXPECT_EQ(path.nameParts[1], std::to_string(path.number));
        EXPECT_EQ(path.nameParts[2], "2");
        districts.insert(path.nameParts[3]);
        // Vehicles drive on the straight ones.
        if (path.nameParts[4] == "1") {
            // The direct distance between the ends equals the length walked only if the path has
            // no bends.
            EXPECT_NEAR(glm::distance(path.points.front(), path.points.back()), path.length(), 0.01);
        }
    }
    EXPECT_THAT(districts, ElementsAre("0", "1", "2", "3"));
    for (int windy : {16, 20, 24}) EXPECT_EQ(paths[windy].nameParts[3], "3");
}

TEST_F(Town, EveryStreetCanHoldAStartAndAnEndGate) {
    for (const Path& street : streets) {
        SCOPED_TRACE(street.number);
        EXPECT_GE(street.points.size(), 16u);
        EXPECT_LE(street.points.size(), 100u);
        // Stricter than the count of points: with steps of at most 1.1, sixteen points reach no
        // further than 16.5 units.
        EXPECT_GT(street.length(), street.nameParts[3] == "0" ? 18 : 20);
        for (std::size_t i = 1; i < street.points.size(); ++i) {
            EXPECT_NEAR(glm::distance(street.points[i - 1], street.points[i]), 1, 0.1);
            EXPECT_FLOAT_EQ(street.points[i].y, 0.04f);
        }
    }
    EXPECT_GE(paths[25].length(), 34);
}

// Collects the junctions twice, once from the numbers in the names of the Joint models and once
// from street ends lying close together. As sets, the same junction seen from each of its streets
// counts once.
TEST_F(Town, StreetsMeetWhereTheJunctionModelsSay) {
    std::set<std::vector<int>> byName, byGeometry;
    const Json terrain = named(scene["objects"], "Terrian");
    for (const Json& object : terrain["children"]) {
        const auto parts = split(object["name"], '_');
        if (parts[0] != "Joint") continue;
        std::vector<int> numbers;
        for (std::size_t i = 1; i < parts.size(); ++i) numbers.push_back(std::stoi(parts[i]));
        // This model's name lacks street 23, which also ends there. Appending it keeps the list in
        // ascending order, as streetsNear returns it.
        if (object["name"] == "Joint_10_11_12") numbers.push_back(23);
        byName.insert(numbers);
    }
    for (const Path& street : streets)
        for (bool reverse : {kForward, kReverse}) byGeometry.insert(streetsNear(street.exitPoint(reverse)));
    EXPECT_EQ(byName.size(), 17u);
    EXPECT_EQ(byGeometry, byName);
}

// exits has one slot for each direction. Two streets in the same direction would lose one of them,
// and a street in two directions would be listed twice; either way the list differs from the
// streets that really end here.
TEST_F(Town, EveryArmOfAJunctionHasASwipeOfItsOwn) {
    for (const Path& street : streets) {
        for (bool reverse : {kForward, kReverse}) {
            std::vector<int> reached{street.number};
            for (int exit : exits(street.number, reverse))
                if (exit != kNone) reached.push_back(exit);
            // The street itself plus two exits, so the player has a choice at both ends of a
            // street.
            EXPECT_GE(reached.size(), 3u) << street.number;
            EXPECT_THAT(reached, UnorderedElementsAreArray(streetsNear(street.exitPoint(reverse))));
        }
    }
}

TEST_F(Town, ScriptedLevelsFindTheirRoutesAndBarriers) {
    // Leaving a street at the given end, going straight on must lead to straightOn. The first
    // three rows form a chain: 25 leads to 23, 23 in reverse leads to 10, and 10 leads to 17.
    const struct {
        int street;
        bool reverse;
        int straightOn;
    } routes[] = {{25, kForward, 23}, {23, kReverse, 10}, {10, kForward, 17},
                  {10, kReverse, 23}, {29, kForward, 13}, {22, kForward, 7}};
    for (const auto& route : routes)
        EXPECT_EQ(exits(route.street, route.reverse)[0], route.straightOn) << route.street;
    EXPECT_THAT(exits(11, kReverse), testing::Contains(17));

    // Each street is paired with the streets that meet at its first point, itself included and in
    // ascending order, since the lists are compared element by element.
    const std::pair<int, std::vector<int>> firstWaypoints[] = {
        {0, {0, 1, 7}},      {1, {1, 3, 20}},     {6, {0, 6, 7, 22}},     {7, {0, 6, 7, 22}},
        {8, {5, 8, 21, 26}}, {9, {8, 9, 23, 25}}, {12, {10, 11, 12, 23}}, {17, {10, 11, 17}},
        {22, {13, 14, 22}},  {25, {25, 26, 27}}};
    for (const auto& [street, junction] : firstWaypoints)
        EXPECT_EQ(streetsNear(paths[street].points.front()), junction) << street;
}

TEST_F(Town, StreetsKeepClearOfEachOther) {
    constexpr float kTwoRowsOfScenery = 7.5f;
    for (const Path& street : streets) {
        for (const Path& other : streets) {
            if (other.number == street.number) continue;
            float nearest = 1000;
            // Leaves out seven points at each end, where streets come together at junctions. The
            // shortest permitted street, with sixteen points, still has points 7 and 8 compared.
            // Only this street is trimmed and the other is taken whole, which is why each pair is
            // checked both ways round.
            for (std::size_t i = 7; i + 7 < street.points.size(); ++i)
                for (Vec3 point : other.points)
                    nearest = std::min(nearest, glm::distance(point, street.points[i]));
            EXPECT_GT(nearest, kTwoRowsOfScenery) << street.number << " and " << other.number;
        }
    }
}

TEST_F(Town, IntroCirclesTheRobbingPlaceAndEndsAtTheHomeCamera) {
    const Path& highStreet = paths[25];
    EXPECT_LT(glm::distance(highStreet.points[0], Vec3(0.72, 0.04, -69.7)), 0.001);
    for (Vec3 point : highStreet.points) EXPECT_FLOAT_EQ(point.x, 0.72f);
    EXPECT_NEAR(highStreet.points[1].z, -68.7, 0.001);

    const Path& intro = paths[kIntroPath];
    EXPECT_LT(glm::distance(intro.points.back(), Vec3(0.475, 0.04, -70.146)), 0.001);
    // The loading picture hides the first seven units of the flight.
    EXPECT_NEAR(intro.length(), 15, 2);
    // Looks one unit behind each point of the flight, along platform::kForward, and requires that
    // place to keep more than 1.2 units away from the second point of the high street.
    for (Vec3 target : intro.points)
        EXPECT_GT(glm::distance(target - platform::kForward, highStreet.points[1]), 1.2);
}

TEST_F(Town, MapLoopClosesAtTheLapLengthAndStaysOnTheRoad) {
    const auto lines = split(platform::loadText("Info/MapPoint"), '\n');
    ASSERT_EQ(lines.size(), 804u);
    Path loop;
    // Four lines make one point, so 804 lines give 201 points. The first three are x, y and z; the
    // fourth is skipped.
    for (std::size_t i = 0; i < lines.size(); i += 4)
        loop.points.emplace_back(std::stof(lines[i]), std::stof(lines[i + 1]), std::stof(lines[i + 2]));
    // The last point must repeat the first exactly, so that length() includes the closing stretch
    // of the lap.
    EXPECT_EQ(loop.points.front(), loop.points.back());
    EXPECT_NEAR(loop.length(), 284.76171875, 0.001);
    for (Vec3 point : loop.points) {
        // Measures to the nearest waypoint and not to the line between two of them.
        float nearest = 1000;
        for (const Path& street : streets)
            for (Vec3 waypoint : street.points) nearest = std::min(nearest, glm::distance(point, waypoint));
        EXPECT_LE(nearest, 1.51);
    }
}

TEST_F(Town, FixedObstaclesStandWhereTheirDataLinesSay) {
    const Json objects = named(scene["objects"], "StaticObjects")["children"];
    std::size_t count = 0;
    for (const std::string& line : split(platform::loadText("Info/objDetails"), '\n')) {
        const auto fields = split(line, '~');
        // Only lines with fifteen fields and a leading 0 describe the obstacles checked here.
        if (fields.size() != 15 || fields[0] != "0") continue;
        SCOPED_TRACE(line);
        ++count;
        // Field 9 is the path, 10 the distance along it and 11 the sideways offset. at() makes a
        // path number out of range throw.
        const Vec3 place =
            paths.at(std::stoi(fields[9])).pointAt(std::stof(fields[10]), std::stof(fields[11]));
        // Whole-number division, so the kinds 300 to 399 take this branch.
        if (std::stoi(fields[1]) / 100 == 3) {
            const std::string lid = named(objects, fields[3] + "Cap").at("model");
            // The model is created without a position, so the centre of its lid shows where the
            // model itself places it. That is compared with the spot from the data line.
            const auto mesh = platform::instantiate(platform::loadTemplate(lid)).findChild("lid");
            EXPECT_LT(glm::distance(mesh.get<platform::MeshRenderer>()->worldBounds().center, place), 0.1);
        } else {
            const Json works = named(objects, fields[3]);
            EXPECT_LT(glm::distance(platform::engine::toVec3(works.at("position")), place), 0.05);
            EXPECT_EQ(works.at("tag"), "Obj");
            EXPECT_TRUE(works.contains("box"));
        }
    }
    // The lookups above show that the lines have their objects. The equal count guards the other
    // direction, an object that no line describes.
    EXPECT_EQ(count, objects.size());
}

TEST_F(Town, ScenesHoldWhatTheStartUpLooksFor) {
    const Json index = readJson("Scenes/index", ".json");
    EXPECT_EQ(index["3"], "Scenes/game");
    const Json loading = readJson(index["2"].get<std::string>(), ".scene.json");
    EXPECT_EQ(named(loading["objects"], "Loading Camera")["behaviours"], Json::array({"LoadingScreen"}));

    // Takes the first object with the tag; objects without a tag read as empty text. If there is
    // none, the null result fails the comparison. Comparing whole arrays also rules out a second
    // behaviour on the object.
    const auto behavioursOfTag = [&](const char* tag) {
        for (const Json& object : scene["objects"])
            if (object.value("tag", "") == tag) return object["behaviours"];
        return Json();
    };
    EXPECT_EQ(behavioursOfTag("Player"), Json::array({"ZUQ_Hero"}));
    EXPECT_EQ(behavioursOfTag("MainCamera"), Json::array({"ZUQ_CamControl"}));
    EXPECT_EQ(named(scene["objects"], "Luckywheel")["template"], "Objects/Luckywheel");

    const Json terrain = named(scene["objects"], "Terrian")["children"];
    // Called only for the failure that named records when a model is missing. Numbers are padded
    // to two digits, so street 7 is looked up as street_07.
    for (const Path& street : streets) named(terrain, fmt::format("street_{:02}", street.number));
    for (const Json& object : terrain)
        EXPECT_TRUE(platform::loadTemplate(object["model"].get<std::string>()));
}

}  // namespace
