/*
 * Ties a thread end to the first nail it touches and shows the knot after a delay. OnTriggerEnter
 * hands the nail to TieTo, which records which nail it was and sets rotateNail; that starts the
 * timer in Update, and ShowKnot runs once when it passes kKnotDelay.
 */
#include "modes/thread/fixed_point.h"

#include "engine/mesh_renderer.h"
#include "engine/physics/collider.h"
#include "engine/time.h"
#include "flow/haptic_feedback.h"
#include "modes/thread/check_roap_nailed.h"
#include "modes/thread/nails_data.h"

void FixedPoint::Awake() {
    vibrationStatus = feedback::ReadVibrations();
}

void FixedPoint::OnTriggerEnter(engine::Collider& other) {
    if (once || !other.gameObject().CompareTag("Nails")) return;
    TieTo(other.gameObject());
}

void FixedPoint::TieTo(engine::GameObject& nailObject) {
    feedback::PlayHaptic(vibrationStatus, platform::HapticType::HeavyImpact);
    nailHit = true;
    // A nail without NailsData still counts as hit, but leaves the three nail flags unchanged.
    if (const auto* data = nailObject.GetComponentInParent<NailsData>()) {
        nail1 = data->isNail1;
        nail2 = data->isNail2;
        nail3 = data->isNail3;
    }
    nailObject.tag = "Untagged";  // no other rope can take this nail
    if (CheckRoapNailed::get) ++CheckRoapNailed::get->counter;
    nail = &nailObject;
    rotateNail = true;
    once = true;
}

void FixedPoint::Update() {
    vibrationStatus = feedback::ReadVibrations();
    if (!rotateNail) return;
    delay += engine::Time::deltaTime();
    if (delay > kKnotDelay && !once2) {
        once2 = true;
        ShowKnot();
    }
}

void FixedPoint::ShowKnot() {
    if (!knotRope) return;
    if (auto* r = knotRope->GetComponent<engine::MeshRenderer>(); r && r->sharedMaterial()) {
        particleColor = r->sharedMaterial()->color();
        // Alpha is forced to 1 so that a see-through rope material still gives solid particles.
        particleColor.a = 1.0f;
    }
    for (const auto& e : {effect2, effect3})
        if (e) e->startColor = particleColor;
    if (effect2) effect2->Play();
    knotRope->SetActive(true);
}
