#include "modes/typing/destroy_pearl.h"

#include "engine/input.h"
#include "modes/beads/instantiated_prop_property.h"
#include "modes/thread/thread_objects.h"
#include "modes/typing/stop_insatanciating_pearls.h"

namespace {
engine::GameObject* PearlAtPointer(std::uint32_t mask) {
    const auto hit =
        thread_mode::CastFromCamera(engine::Input::mousePosition(), mask, DestroyPearl::kReach);
    if (!hit || !thread_mode::HitTagged(*hit, "Beads")) return nullptr;
    return &hit->collider->gameObject();
}

bool StringClosed() {
    return StopInsatanciatingPearls::get && StopInsatanciatingPearls::get->Complete();
}
}  // namespace

// Every press forgets the pearl of the one before, so a press on nothing removes nothing later.
void DestroyPearl::Update() {
    if (engine::Input::GetMouseButtonDown(0)) temp = PearlAtPointer(mask);
    if (engine::Input::GetMouseButtonUp(0)) RemoveReleasedPearl();
}

// Once four pearls are strung the typing step reads them back, so none may go.
void DestroyPearl::RemoveReleasedPearl() {
    engine::GameObject* pearl = PearlAtPointer(mask);
    if (!pearl || !(temp == pearl) || StringClosed()) return;
    const auto* props = pearl->GetComponent<InstantiatedPropProperty>();
    if (!props || !props->hasHitThread) return;
    engine::Destroy(pearl);
    temp.reset();
    if (StopInsatanciatingPearls::get) StopInsatanciatingPearls::get->stopInstantiate = false;
}
