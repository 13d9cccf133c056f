/*
 * Removes a bead when press and release both land on it. The press stores the bead under the
 * pointer in temp, and the release casts again and compares.
 */
#include "modes/beads/destroy_beads.h"

#include "engine/input.h"
#include "modes/beads/instantiated_prop_property.h"
#include "modes/thread/thread_objects.h"

namespace {
engine::GameObject* BeadAtPointer(std::uint32_t mask) {
    const auto hit =
        thread_mode::CastFromCamera(engine::Input::mousePosition(), mask, DestroyBeads::kReach);
    if (!hit || !thread_mode::HitTagged(*hit, "Beads")) return nullptr;
    return &hit->collider->gameObject();
}
}  // namespace

void DestroyBeads::Update() {
    // The press is handled first, so a tap that begins and ends within one frame still works.
    if (engine::Input::GetMouseButtonDown(0)) RememberPressedBead();
    if (engine::Input::GetMouseButtonUp(0)) RemoveReleasedBead();
}

// Every press forgets the bead of the one before, so a press on nothing removes nothing later.
void DestroyBeads::RememberPressedBead() {
    temp = BeadAtPointer(mask);
}

void DestroyBeads::RemoveReleasedBead() {
    engine::GameObject* bead = BeadAtPointer(mask);
    if (!bead || !(temp == bead)) return;
    const auto* props = bead->GetComponent<InstantiatedPropProperty>();
    // A bead that has not touched the thread stays.
    if (props && props->hasHitThread) engine::Destroy(bead);
}
