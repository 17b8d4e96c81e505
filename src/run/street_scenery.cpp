// Shows only the streets and junctions that can be seen from where the hero is.

#include <fmt/format.h>

#include "platform/errors.h"
#include "run/path_info.h"

namespace {

/// The junctions at the two ends of each street. A junction is named after the streets that meet there.
constexpr std::array<const char*, 2> kJunctionsOfStreet[] = {
    {"Joint_00_06_07_22", "Joint_00_01_07"},     // 0
    {"Joint_00_01_07", "Joint_01_03_20"},        // 1
    {"Joint_02_13_15_29", "Joint_02_03_14_29"},  // 2
    {"Joint_02_03_14_29", "Joint_01_03_20"},     // 3
    {"Joint_04_17_19", "Joint_04_09_21_27"},     // 4
    {"Joint_05_08_21_26", "Joint_05_18_20"},     // 5
    {"Joint_06_16_24", "Joint_00_06_07_22"},     // 6
    {"Joint_00_01_07", "Joint_00_06_07_22"},     // 7
    {"Joint_05_08_21_26", "Joint_08_09_23_25"},  // 8
    {"Joint_04_09_21_27", "Joint_08_09_23_25"},  // 9
    {"Joint_10_11_17", "Joint_10_11_12"},        // 10
    {"Joint_10_11_12", "Joint_10_11_17"},        // 11
    {"Joint_12_18_24", "Joint_10_11_12"},        // 12
    {"Joint_13_14_22", "Joint_02_13_15_29"},     // 13
    {"Joint_02_03_14_29", "Joint_13_14_22"},     // 14
    {"Joint_15_16_19", "Joint_02_13_15_29"},     // 15
    {"Joint_15_16_19", "Joint_06_16_24"},        // 16
    {"Joint_04_17_19", "Joint_10_11_17"},        // 17
    {"Joint_05_18_20", "Joint_12_18_24"},        // 18
    {"Joint_04_17_19", "Joint_15_16_19"},        // 19
    {"Joint_01_03_20", "Joint_05_18_20"},        // 20
    {"Joint_05_08_21_26", "Joint_04_09_21_27"},  // 21
    {"Joint_00_06_07_22", "Joint_13_14_22"},     // 22
    {"Joint_08_09_23_25", "Joint_10_11_12"},     // 23
    {"Joint_06_16_24", "Joint_12_18_24"},        // 24
    {"Joint_08_09_23_25", "Joint_25_26_27"},     // 25
    {"Joint_05_08_21_26", "Joint_25_26_27"},     // 26
    {"Joint_04_09_21_27", "Joint_25_26_27"},     // 27
    {"Joint_25_26_27", "Joint_08_09_23_25"},     // 28
    {"Joint_02_13_15_29", "Joint_02_03_14_29"},  // 29
};

// A missing model stops the game while the scenery loads, with its name in the message, and not
// later when a street is to be shown.
SceneObject findScenery(const std::string& name) {
    const SceneObject scenery = platform::findObject("Terrian/" + name);
    if (!scenery) throw platform::FatalError("The game scene has no Terrian/" + name);
    return scenery;
}

}  // namespace

void ZUQ_PathInfo::Load_StreetReferences() {
    // The loop below indexes kJunctionsOfStreet by path number, so the table and the network must
    // have the same length.
    if (pathCount() != std::ssize(kJunctionsOfStreet))
        throw platform::FatalError("The game scene must have 30 paths");
    // Emptied first because the loop appends; after a second load the old entries would otherwise
    // keep the low indexes.
    pStreets.clear();
    pStreetJoints.clear();
    for (int path = 0; path < pathCount(); ++path) {
        const std::string name = fmt::format("street_{:02}", path);
        // The intro path's model is created here and not looked up. It still takes its place in
        // the list, so that pStreets stays indexed by path number.
        pStreets.push_back(path == kIntroPath ? platform::createObject(name) : findScenery(name));
        pStreetJoints.push_back(
            {findScenery(kJunctionsOfStreet[path][0]), findScenery(kJunctionsOfStreet[path][1])});
    }
    // The starting view adds to what is visible, so everything is hidden before it.
    Disable_Enable_All_Streets(false);
    CameraStart_StreetSetup();
}

void ZUQ_PathInfo::Disable_Enable_All_Streets(bool show) {
    for (SceneObject street : pStreets) street.setActive(show);
    // A junction is listed under several streets and gets switched several times here, which does
    // no harm as the value is the same.
    for (const auto& junctions : pStreetJoints) {
        for (SceneObject junction : junctions) junction.setActive(show);
    }
}

void ZUQ_PathInfo::CameraStart_StreetSetup() {
    for (int path : {25, 26, 27}) pStreets.at(path).setActive(true);
    // Entry 1 of street 25 is Joint_25_26_27, where the three streets shown here meet.
    pStreetJoints.at(25)[1].setActive(true);
}

void ZUQ_PathInfo::ShowGiven_Streets(int path, bool reverse, bool straightNeeded) {
    // Hiding comes first: junctions are shared between streets, so hiding others afterwards could
    // remove one that this street needs.
    Disable_Enable_All_Streets(false);
    pStreets.at(path).setActive(true);
    for (SceneObject junction : pStreetJoints.at(path)) junction.setActive(true);

    // Streets 22 and 23 are so short that what lies beyond them is in sight.
    const bool facesStreet22 = reverse ? path == 6 || path == 7 : path == 0;
    // Streets 6 and 7 in reverse, and street 0 forwards, lead to Joint_00_06_07_22, where street
    // 22 begins. Its entry 1 is the far junction, Joint_13_14_22.
    if (facesStreet22) pStreetJoints.at(22)[1].setActive(true);

    const int next = getAdjPathID(path, reverse, Swipe_Straight);
    if (!straightNeeded || next == kNoPath) return;
    pStreets.at(next).setActive(true);
    // Street 23 joins 25 to 10. Coming from 25, street 10 and Joint_10_11_12 (entry 1) are shown
    // beyond it; coming from 10, street 25 and Joint_08_09_23_25 (entry 0).
    if (next == 23 && (path == 25 || path == 10)) {
        pStreets.at(path == 25 ? 10 : 25).setActive(true);
        pStreetJoints.at(23)[path == 25 ? 1 : 0].setActive(true);
    }
}

// Adds the side streets to what is visible and hides nothing. It has to run after
// ShowGiven_Streets, which would hide them again.
void ZUQ_PathInfo::Show_AdjStreets(int path, bool reverse) {
    for (int side : {Swipe_Left, Swipe_Right}) {
        if (const int exit = getAdjPathID(path, reverse, side); exit != kNoPath)
            pStreets.at(exit).setActive(true);
    }
}
