/*
 * Answers web requests from code: fixed texts for the maker's pages, and portraits drawn on
 * request for the pictures. A picture's address gives the user's id, the id's place among the
 * sample friends picks a row of looks, and discs painted over each other make the face.
 */
#include "platform/local/web_pages.h"

#include <algorithm>
#include <array>

#include "platform/http.h"
#include "platform/local/sample_friends.h"
#include "platform/texture.h"

namespace platform::local {
namespace {

constexpr std::string_view kMakersServer = "https://brankvel.example/";
constexpr std::string_view kPictureServer = "local://pictures/";
constexpr int kPortraitSide = 100;

struct Looks {
    Color backdrop, shirt, skin, hair;
    bool longHair;
};

// Takes 0xRRGGBB: 0xFFD166 gives 255, 209 and 102. The shift binds tighter than the mask.
constexpr Color rgb(int hex) {
    return Color::fromBytes(hex >> 16, hex >> 8 & 0xFF, hex & 0xFF);
}

// The sample friends in their order, then the player
constexpr std::array<Looks, kSampleFriends.size() + 1> kLooks = {{
    {rgb(0xFFD166), rgb(0xEF476F), rgb(0xC98B5E), rgb(0x2B1B17), true},
    {rgb(0x8ECAE6), rgb(0x2A9D8F), rgb(0xF6CFAE), rgb(0xD9A441), false},
    {rgb(0xB8E0A0), rgb(0x7B4FC9), rgb(0xE8B48C), rgb(0x7A3418), true},
    {rgb(0xFFB4A2), rgb(0x264653), rgb(0xF0C8A0), rgb(0x1C1C24), false},
    {rgb(0xCDB4DB), rgb(0xF4A261), rgb(0x8A5636), rgb(0x1A1210), true},
    {rgb(0x9BE3D8), rgb(0xD62828), rgb(0xF3C6A5), rgb(0x6B4A2F), false},
    {rgb(0xA8C7FF), rgb(0x1D3F8F), rgb(0xEDBB92), rgb(0x3A2A20), false},
}};

// The rim blends over one pixel: with radius 25, a pixel 24 or less from the centre is fully
// painted, one at 24.5 is half mixed, and one beyond 25 keeps its colour.
void paintDisc(Texture& picture, Vec2 centre, float radius, Color paint) {
    for (int y = static_cast<int>(centre.y - radius); y <= centre.y + radius; ++y) {
        for (int x = static_cast<int>(centre.x - radius); x <= centre.x + radius; ++x) {
            const float cover = radius - glm::distance(Vec2(x, y), centre);
            const Color under = picture.pixel(x, y);
            picture.setPixel(x, y,
                             {lerpClamped(under.r, paint.r, cover), lerpClamped(under.g, paint.g, cover),
                              lerpClamped(under.b, paint.b, cover)});
        }
    }
}

std::string portrait(const Looks& looks) {
    constexpr Color kInk = rgb(0x3A2422);
    Texture picture(kPortraitSide, kPortraitSide);
    // The corners lie about 71 from the centre, so radius 73 fills the whole square. Later discs
    // cover earlier ones, which makes the order of these calls matter.
    paintDisc(picture, {50, 50}, 73, looks.backdrop);
    if (looks.longHair) paintDisc(picture, {50, 48}, 35, looks.hair);
    // Centred below the picture, so only its cap shows, up to y = 28.
    paintDisc(picture, {50, -14}, 42, looks.shirt);
    paintDisc(picture, {50, 61}, 29, looks.hair);
    paintDisc(picture, {50, 50}, 25, looks.skin);
    // The smile is what a second disc leaves of the first.
    paintDisc(picture, {50, 44}, 11, kInk);
    // At x = 50 the ink spans y 33 to 55 and this disc 37 to 65, leaving a crescent from 33 to 37.
    // The eyes come after it because it would cover them.
    paintDisc(picture, {50, 51}, 14, looks.skin);
    paintDisc(picture, {40, 54}, 4, kInk);
    paintDisc(picture, {60, 54}, 4, kInk);
    return picture.encodePng();
}

http::Response picturePage(const std::string& url, const http::Form&) {
    const auto asksFor = [&](const char* id) {
        return url.starts_with(std::string(kPictureServer) + id + "/picture?");
    };
    const auto sample = std::ranges::find_if(kSampleFriends, asksFor, &SampleFriend::id);
    if (sample == kSampleFriends.end() && !asksFor(kLocalAccountId)) return {"no such user", ""};
    // For the player the search ends at end(), whose index is the last row of kLooks; the rows
    // must therefore keep the friends' order.
    return {"", portrait(kLooks.at(sample - kSampleFriends.begin()))};
}

// The handler keeps its own copy of the body, since it is called after this function has returned.
void servePage(std::string_view path, std::string body) {
    http::serveLocally(std::string(kMakersServer) + std::string(path),
                       [body](const std::string&, const http::Form&) {
                           return http::Response{"", body};
                       });
}

}  // namespace

void serveWebPages() {
    servePage("mobileads/", "1 3 3");
    servePage("version.php", "0");
    http::serveLocally(std::string(kPictureServer), picturePage);
}

}  // namespace platform::local
