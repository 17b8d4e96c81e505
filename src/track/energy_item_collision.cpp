/*
 * Looks up the hero once at the start and passes him each trigger contact; without a hero,
 * contacts are dropped.
 */
#include "track/energy_item_collision.h"

#include "core/constants.h"
#include "core/hero.h"

void ZUQ_EnergyItemCollision::start() {
    if (const SceneObject owner = platform::findWithTag(ZUQ_Constants::Tag_Player))
        pHero = owner.get<ZUQ_Hero>();
}

void ZUQ_EnergyItemCollision::onTriggerEnter(SceneObject other) {
    if (pHero) pHero->_OnHeroContact(other);
}
