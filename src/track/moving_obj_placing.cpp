/*
 * Parks one template per vehicle model and copies it for each record placed. The copies are held
 * in MovObjList until MovObjDestruction destroys them and empties the list. The templates must
 * exist before anything is placed.
 */
#include "track/moving_obj_placing.h"

#include "core/constants.h"
#include "core/hero.h"
#include "track/object_pools.h"
#include "track/placement_rules.h"

namespace {

int soundOf(int code) {
    if (code == Code_PoliceCar) return Sound_PoliceVehicle;
    return code == Code_IceCreamVan ? Sound_IceCreamTruck : Sound_CarIdle;
}

}  // namespace

void ZUQ_MovingObjPlacing::MovingObjInstantiating() {
    Car_Taxi = parkedInstance("Objects/Car_Taxi");
    Car_Cop = parkedInstance("Objects/Car_Cop");
    Car_FoodVan = parkedInstance("Objects/Car_FoodVan");
    Car_IceVan = parkedInstance("Objects/Car_IceVan");
}

void ZUQ_MovingObjPlacing::MovObjPlaceAtRuntime(const ObjInfoList& records) {
    constexpr float kVolume = 0.6f;
    const ZUQ_Hero& hero = placingHero();
    // The order must follow the vehicle codes from Code_PoliceCar upwards, because the index is
    // the record's code minus that one. A code outside these four makes `at` throw.
    const std::array templates{Car_Cop, Car_FoodVan, Car_Taxi, Car_IceVan};
    for (const ZUQ_ObjInfo& record : records) {
        const SceneObject vehicle = platform::instantiate(templates.at(record.objID - Code_PoliceCar),
                                                          record.VehicleAnimPoint, headingOf(record.objRot));
        if (hero.nSound == Toggle_On)
            addVehicleSound(vehicle, hero._AudioClips.at(soundOf(record.objID)), kVolume)->play();
        // The name carries the code, which the contact handling parses back to choose the hero's
        // fall and the sound.
        vehicle.setName(std::to_string(record.objID));
        makeTouchable(vehicle, ZUQ_Constants::Tag_DynamicObj);
        MovObjList.push_back(vehicle);
    }
}

void ZUQ_MovingObjPlacing::MovObjDestruction() {
    for (const SceneObject vehicle : MovObjList) platform::destroy(vehicle);
    MovObjList.clear();
}
