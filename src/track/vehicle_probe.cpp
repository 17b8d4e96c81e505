// The hero against a driving vehicle: four short segments from his middle against its box.

#include "core/constants.h"
#include "run/anim_states_cntrler.h"
#include "track/objects.h"

int ZUQ_Objects::CollisionCheckFrMovingObj(int ObjId, Vec3 playerPos) {
    const ZUQ_ObjInfo& vehicle = movingObj.at(ObjId);
    // Length runs along x and width along z, centred on ObjPos; the box is not rotated with the
    // vehicle.
    const Vec3 halfSize = Vec3(vehicle.fLength, vehicle.fHeight, vehicle.fWidth) / 2.0f;
    minBound = vehicle.ObjPos - halfSize;
    maxBound = vehicle.ObjPos + halfSize;

    const Vec3 middle = playerPos + ZUQ_Constants::HeroHeight / 2 * platform::kUp;
    const Vec3 forward = ZUQ_Constants::HeroWidth * platform::kForward;
    const Vec3 right = ZUQ_Constants::HeroWidth * platform::kRight;
    playerLines = {{{middle, middle + forward},
                    {middle, middle - forward},
                    {middle, middle + right},
                    {middle, middle - right}}};

    // Feet above fHeight1 clear the vehicle, whatever the segments would say. The bounds and lines
    // are stored before this, so they are current even then.
    if (vehicle.fHeight1 < ZUQ_AnimStatesCntrler::feetPos) return Collision_Type_Escape;
    Vec3 hit;
    for (const ZUQ_LineVector& line : playerLines)
        if (CheckLineBox(minBound, maxBound, line.strtLinePnts, line.endLinePnts, hit))
            return Collision_Type_Hit;
    return Collision_Type_Escape;
}

// B1 must be the lower corner and B2 the upper. A segment with both ends beyond the same face is
// rejected before any intersection is computed.
bool ZUQ_Objects::CheckLineBox(Vec3 B1, Vec3 B2, Vec3 L1, Vec3 L2, Vec3& Hit) {
    for (int axis = 0; axis < 3; ++axis)
        if ((L1[axis] < B1[axis] && L2[axis] < B1[axis]) || (L1[axis] > B2[axis] && L2[axis] > B2[axis]))
            return false;

    constexpr int kNoAxis = 0;
    // A segment lying wholly inside crosses no face, so its start is tested on its own.
    if (InBox(L1, B1, B2, kNoAxis)) {
        Hit = L1;
        return true;
    }
    for (const Vec3& corner : {B1, B2})
        for (int axis = 0; axis < 3; ++axis)
            if (GetIntersection(L1[axis] - corner[axis], L2[axis] - corner[axis], L1, L2, Hit) &&
                InBox(Hit, B1, B2, axis + 1))
                return true;
    return false;
}

bool ZUQ_Objects::GetIntersection(float fDst1, float fDst2, Vec3 P1, Vec3 P2, Vec3& Hit) {
    // Ends on the same side, or one on the plane, give no crossing; this also keeps the divisor
    // below from being zero. Distances -1 and 3 cross at a quarter of the way.
    if (fDst1 * fDst2 >= 0) return false;
    Hit = P1 + (P2 - P1) * (-fDst1 / (fDst2 - fDst1));
    return true;
}

// Axis counts from 1, and 0 skips none. A hit on a face lies on that axis's bound, where the
// strict comparison would refuse it.
bool ZUQ_Objects::InBox(Vec3 Hit, Vec3 B1, Vec3 B2, int Axis) {
    for (int axis = 0; axis < 3; ++axis)
        if (axis + 1 != Axis && (Hit[axis] <= B1[axis] || Hit[axis] >= B2[axis])) return false;
    return true;
}
