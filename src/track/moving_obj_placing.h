#pragma once

#include <vector>

#include "track/obj_info.h"

/// The scene objects of driving vehicles. The placement schedule puts none on the streets: the
/// vehicles of a run stand still, and come from the pools of ZUQ_ObjPlacing.
class ZUQ_MovingObjPlacing {
public:
    static void MovingObjInstantiating();
    /// Takes vehicle records only, and expects `MovObjList` to be empty.
    static void MovObjPlaceAtRuntime(const ObjInfoList& records);
    static void MovObjDestruction();

    static inline SceneObject Car_Taxi, Car_Cop, Car_FoodVan, Car_IceVan;
    static inline std::vector<SceneObject> MovObjList;  ///< one for each record last placed
};
