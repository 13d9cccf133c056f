/*
 * Collider callbacks and the frame tick share one stop flag and one timer: a bead inside the
 * volume raises the flag, and a body leaving clears both and is counted. Update then checks that
 * count against the pearls still on the thread and latches completion.
 */
#include "modes/typing/stop_insatanciating_pearls.h"

#include "engine/physics/collider.h"
#include "engine/time.h"
#include "modes/beads/instantiated_prop_property.h"
#include "modes/thread/thread_objects.h"

void StopInsatanciatingPearls::OnTriggerStay(engine::Collider& other) {
    if (other.gameObject().CompareTag("Beads")) stopInstantiate = true;
}

void StopInsatanciatingPearls::OnTriggerExit(engine::Collider&) {
    stopInstantiate = false;
    deltaTime = 0.0f;
    ++beadsCounter;
}

std::int32_t StopInsatanciatingPearls::StrungPearls() const {
    if (!thread) return 0;
    std::int32_t strung = 0;
    for (const engine::Transform* child : thread->transform().children()) {
        const engine::GameObject& pearl = child->gameObject();
        const auto* props = pearl.GetComponent<InstantiatedPropProperty>();
        if (pearl.CompareTag("Beads") && props && props->hasHitThread) ++strung;
    }
    return strung;
}

void StopInsatanciatingPearls::Update() {
    // The children are walked only once four exits are counted, and no longer after the latch is
    // set.
    if (!complete_) complete_ = beadsCounter >= kPearls && StrungPearls() >= kPearls;
    if (!complete_) return;
    // Raised again each tick, because OnTriggerExit may have cleared it after completion.
    stopInstantiate = true;
    deltaTime += engine::Time::deltaTime();
    if (deltaTime > kButtonDelay && !once) {
        once = true;
        thread_mode::Show(G4GotoStep2Button, true);
    }
}

engine::WireList StopInsatanciatingPearls::ExpectedWires() const {
    return {LOOMIQUE_WIRE(G4GotoStep2Button), LOOMIQUE_WIRE(thread)};
}
