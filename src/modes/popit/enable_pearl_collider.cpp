/*
 * Entering the trigger makes a matching pearl's sphere collider solid; an object with another tag,
 * or without a sphere collider, is left as it was.
 */
#include "modes/popit/enable_pearl_collider.h"

#include "engine/game_object.h"
#include "engine/physics/sphere_collider.h"
#include "modes/popit/popit_tags.h"

void EnablePearlCollider::OnTriggerEnter(engine::Collider& other) {
    engine::GameObject& pearl = other.gameObject();
    if (pearl.tag != popit_tags::kPearlPopGame) return;
    if (auto* sphere = pearl.GetComponent<engine::SphereCollider>()) sphere->setIsTrigger(false);
}
