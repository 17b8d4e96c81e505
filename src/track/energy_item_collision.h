#pragma once

#include "core/types.h"
#include "platform/behaviour.h"

class ZUQ_Hero;

/// Sits on the bones that carry the hero's trigger boxes, and hands their contacts to him.
class ZUQ_EnergyItemCollision : public platform::Behaviour {
public:
    void start() override;
    void onTriggerEnter(SceneObject other) override;

private:
    Ref<ZUQ_Hero> pHero;
};
