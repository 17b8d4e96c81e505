/*
 * Builds the level buttons of the map and dresses them with a number, a face and stars. A button
 * is made once by create, hidden and with its three stars attached, and is then switched by show
 * and hide as often as needed. Its state lives in the scene: the object's name carries the level
 * number, which levelOf reads back, and the digits' names tell show whether the number has to be
 * laid out again.
 */
#include "missions/level_button.h"

#include <array>
#include <string>

#include "missions/mission_types.h"
#include "platform/assets.h"
#include "platform/system.h"
#include "platform/text.h"

namespace level_button {
namespace {

// The values are indexes into the mesh's material list, so their order must match the model.
enum MaterialSlot { Slot_Face, Slot_Base };

// Must begin with the underscore at which sepName cuts: "12_mbtn" gives "12".
constexpr const char* kNameSuffix = "_mbtn";
constexpr const char* kDigitHolder = "LevelID";
constexpr std::array<const char*, 3> kStarNames = {"star1", "star2", "star3"};

// Materials under "Objects/Map/"
constexpr const char* BtnMaterial = "base_mbtn";
// Goes into the base slot, so it can be combined with any face.
constexpr const char* BtnAnimMaterial = "base_mbtn_Glow";
// Goes into the face slot, in place of the icon.
constexpr const char* BtnLockMaterial = "locked_mbtn";

/// The button is modelled with z up, in hundredths of a unit. This stands its parts upright again.
const Vec3 kUpright{90, 0, 0};

/// How each digit's model is spaced: lead-in, then width.
constexpr std::array<float, 10> charFrontSpace = {0.03f, 0.02f,  0.03f, 0.03f, 0.03f,
                                                  0.04f, 0.035f, 0.03f, 0.04f, 0.035f};
constexpr std::array<float, 10> charSize = {0.0812f, 0.0547f, 0.0745f, 0.078f,  0.0773f,
                                            0.0703f, 0.0755f, 0.0615f, 0.0812f, 0.0758f};

void setMaterial(SceneObject button, MaterialSlot slot, const std::string& name) {
    button.get<platform::MeshRenderer>()->materials.at(slot) = platform::loadMaterial("Objects/Map/" + name);
}

// An icon without a case of its own gets the default face.
const char* faceOf(int icon) {
    switch (icon) {
        case Icon_Collection: return "collection_mbtn";
        case Icon_BringBack: return "bringback_mbtn";
        case Icon_WordFinding: return "word_mbtn";
        case Icon_Chase: return "chase_mbtn";
        case Icon_Ball: return "ball_mbtn";
        case Icon_Bottle: return "challenge_bottle_mbtn";
        case Icon_JumpSlide: return "challenge_jumpingslide_mbtn";
        default: return "default_mbtn";
    }
}

// Places are in the button's own space, where z is up. Two stars stand side by side; of three, the
// middle one stands higher. Any other count gives no places, which makes showStars hide all three.
std::vector<Vec3> starPlaces(int stars) {
    switch (stars) {
        case 1: return {{0, 0, 0.0047f}};
        case 2: return {{0.00052f, 0, 0.00471f}, {-0.00052f, 0, 0.00471f}};
        case 3: return {{0, 0, 0.0047f}, {-0.00091f, 0, 0.004388f}, {0.00091f, 0, 0.004388f}};
        default: return {};
    }
}

// Goes through all three stars whatever the count, so those left from an earlier, higher count are
// switched off.
void showStars(SceneObject button, int stars) {
    const std::vector<Vec3> places = starPlaces(stars);
    for (std::size_t i = 0; i < kStarNames.size(); ++i) {
        const SceneObject star = button.findChild(kStarNames[i]);
        star.setActive(i < places.size());
        if (i >= places.size()) continue;
        star.getInChildren<platform::MeshRenderer>()->material() =
            platform::loadMaterial("Objects/Num/Materials/Star");
        star.setLocalEulerAngles(kUpright);
        star.setLocalPosition(places[i]);
    }
}

std::string mapPointGen(int levelNumber) {
    return std::to_string(levelNumber);
}

/// The text before the first "_".
std::string sepName(const std::string& name) {
    return name.substr(0, name.find('_'));
}

// The whole number is part of the name, so digits of different levels cannot be confused: 12 has
// "12_0" and "12_1", while 1 has "1_0".
std::string digitName(int levelNumber, std::size_t position) {
    return std::to_string(levelNumber) + "_" + std::to_string(position);
}

// Looking for the first digit is enough, because layOutNumber makes the digits of a number
// together.
bool hasDigitsOf(SceneObject button, int levelNumber) {
    const SceneObject holder = button.findChild(kDigitHolder);
    return holder && holder.findChild(digitName(levelNumber, 0));
}

/// Where the digits of a number stand in their holder. They run towards -x.
std::vector<Vec3> digitPlaces(const std::string& digits) {
    // start is the first digit's x before its lead-in is taken off, gap the space between
    // neighbours, and shrink a divisor for the spacing.
    struct Line {
        float start, gap, shrink, y;
    };
    constexpr float kDepth = -0.04f;
    constexpr Line kTwoDigits{.start = 0.082f, .gap = 0.02f, .shrink = 1, .y = -0.038f};
    constexpr Line kThreeDigits{.start = 0.125f, .gap = 0.02f, .shrink = 1, .y = -0.038f};
    constexpr Line kFourDigits{.start = 0.14f, .gap = 0.005f, .shrink = 1.235f, .y = -0.03f};
    // A single digit stands in the middle and needs no spacing.
    if (digits.size() == 1) return {{0, kTwoDigits.y, kDepth}};

    const Line& line = digits.size() == 2 ? kTwoDigits : digits.size() == 3 ? kThreeDigits : kFourDigits;
    // For 12 this is 0.082 - 0.02 = 0.062, using the lead-in of the digit 1.
    float x = line.start - charFrontSpace.at(digits[0] - '0') / line.shrink;
    // A longer number grows to both sides.
    if (digits.size() > 4) x += (digits.size() - 4) * charSize[0] / 2;

    std::vector<Vec3> places{{x, line.y, kDepth}};
    for (std::size_t i = 1; i < digits.size(); ++i) {
        // Steps from centre to centre: the gap and half of both widths. For 12 that is 0.02 +
        // 0.02735 + 0.03725 = 0.0846, which puts the 2 at -0.0226.
        x -= line.gap + charSize.at(digits[i - 1] - '0') / (2 * line.shrink) +
             charSize.at(digits[i] - '0') / 2;
        places.emplace_back(x, line.y, kDepth);
    }
    return places;
}

}  // namespace

// The stars get their names here because showStars finds them by name; their places and material
// come later from there.
SceneObject create(Vec3 position, float heading) {
    const SceneObject button =
        platform::instantiate(platform::loadTemplate("Objects/Map/map_level_btn"), position);
    button.setEulerAngles({0, heading, 0});
    button.setActive(false);
    for (const char* name : kStarNames) {
        const SceneObject star = platform::instantiate(platform::loadTemplate("Objects/Num/Star"), {});
        star.setName(name);
        star.setActive(false);
        star.setParent(button);
    }
    return button;
}

// Can be called again on a button in use: the tilt is set outright, not added, and the heading is
// kept. Resetting the base material also ends a glow.
void show(SceneObject button, int levelNumber, int icon, int stars) {
    const Vec3 angles = button.eulerAngles();
    button.setActive(true);
    button.setEulerAngles({-kUpright.x, angles.y, angles.z});
    // Spares destroying and rebuilding the digits when the button already shows this number.
    if (!hasDigitsOf(button, levelNumber)) layOutNumber(button, levelNumber);
    button.setName(std::to_string(levelNumber) + kNameSuffix);
    setMaterial(button, Slot_Base, BtnMaterial);
    setMaterial(button, Slot_Face, faceOf(icon));
    showStars(button, stars);
}

// The digits stay in place, so showing the same level again need not rebuild them. The name is
// still written, so levelOf works for a hidden button too.
void hide(SceneObject button, int levelNumber) {
    showStars(button, 0);
    setMaterial(button, Slot_Face, BtnLockMaterial);
    button.setActive(false);
    button.setName(std::to_string(levelNumber) + kNameSuffix);
}

// The old holder goes first, so a number of 0 or less leaves the button without digits.
void layOutNumber(SceneObject button, int levelNumber) {
    constexpr float kSmallDigitScale = 62;
    const Vec3 kHolderPlace{0, -0.00127f, 0.000704f};
    platform::destroy(button.findChild(kDigitHolder));
    if (levelNumber <= 0) return;

    const SceneObject holder = platform::createObject(kDigitHolder);
    // Parenting comes before the local angles and position, since those are measured from the
    // parent.
    holder.setParent(button);
    holder.setLocalEulerAngles(kUpright);
    holder.setLocalPosition(kHolderPlace);

    const std::string digits = mapPointGen(levelNumber);
    const std::vector<Vec3> places = digitPlaces(digits);
    for (std::size_t i = 0; i < digits.size(); ++i) {
        const SceneObject digit =
            platform::instantiate(platform::loadTemplate(std::string("Objects/Num/") + digits[i]));
        // This is the name that hasDigitsOf looks for.
        digit.setName(digitName(levelNumber, i));
        digit.setParent(holder);
        digit.setLocalRotation({});
        digit.setLocalPosition(places[i]);
        // The limit of four digits matches the choice of kFourDigits in digitPlaces; change both
        // together, or size and spacing no longer fit.
        if (digits.size() >= 4) digit.setLocalScale(Vec3(kSmallDigitScale));
    }
}

// Lasts until the next show, which puts the plain base back; hide leaves the base slot alone.
void glow(SceneObject button) {
    setMaterial(button, Slot_Base, BtnAnimMaterial);
}

// Other objects give no level and no message. A name with the suffix but no number before it, such
// as "x_mbtn", is logged as well. The object is tested before its name is read.
std::optional<int> levelOf(SceneObject object) {
    if (!object || !object.name().ends_with(kNameSuffix)) return std::nullopt;
    const std::optional<int> level = platform::parseInt(sepName(object.name()));
    if (!level) platform::log("Map button without a level number: " + object.name());
    return level;
}

}  // namespace level_button
