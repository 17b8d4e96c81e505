/*
 * Builds the street tables from the scene's waypoint paths and answers simple questions about
 * them. The constructor checks a path's name and size before it appends that path to the parallel
 * tables, so one index means the same street in each of them. The junction table is filled last,
 * because a street's exits may lie on paths that come later in the registry.
 */
#include "run/street_network.h"

#include "platform/errors.h"
#include "platform/random.h"
#include "platform/text.h"

namespace {

enum NamePart : int { Name_Word, Name_Number, Name_Width, Name_Location, Name_Shape };

constexpr std::size_t kFewestWaypoints = 3;

[[noreturn]] void reject(const platform::WaypointPath& path, const char* problem) {
    throw platform::FatalError("The scene's path \"" + path.name + "\" " + problem);
}

float numberInName(const platform::WaypointPath& path, NamePart part) {
    const std::optional<float> number =
        platform::parseFloat(StreetNetwork::getCurPathIdx_Width(path.name, part));
    if (!number) reject(path, "is not named word_number_width_location_shape");
    return *number;
}

}  // namespace

StreetNetwork::StreetNetwork(std::span<const platform::WaypointPath> registry) {
    for (const platform::WaypointPath& path : registry) {
        // pathCount() is the number of paths stored so far, since pointPos grows by one in each
        // round. The third path must therefore carry the number 2, which keeps path numbers and
        // table indexes the same.
        if (numberInName(path, Name_Number) != pathCount()) reject(path, "is out of order");
        if (path.points.size() < kFewestWaypoints) reject(path, "has fewer than three waypoints");
        pathWidth.push_back(numberInName(path, Name_Width));
        pathLocation.push_back(static_cast<int>(numberInName(path, Name_Location)));
        path_Shape_Type.push_back(static_cast<int>(numberInName(path, Name_Shape)));
        pointPos.push_back(path.points);
        pointCount.push_back(static_cast<int>(path.points.size()));
        pathLength.push_back(TotPathDistance(path.points, pointCount.back()));
    }
    store_AdjPaths_Det();
}

std::string StreetNetwork::getCurPathIdx_Width(std::string_view name, int part) {
    const std::vector<std::string> parts = platform::split(name, '_');
    return part < std::ssize(parts) ? parts.at(part) : "";
}

float StreetNetwork::TotPathDistance(std::span<const Vec3> waypoints, int count) {
    float length = 0;
    for (int i = 1; i < count; ++i) length += glm::distance(waypoints[i - 1], waypoints[i]);
    return length;
}

int StreetNetwork::selectRandom_StartPath(int curPath) const {
    // Draws again until the path is neither the intro's nor the current one, so the loop needs at
    // least one further path to end.
    int path = kIntroPath;
    while (path == kIntroPath || path == curPath) path = platform::randomInt(0, pathCount());
    return path;
}
