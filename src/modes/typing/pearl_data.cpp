/*
 * Carries one pearl from the scroll to the thread: a press creates it in the scroll pearl's look,
 * a drag moves it to where the finger's ray hits, and contact with the thread or a release ends
 * the hold. The held pearl is kept in prop, and drags and releases leave pearls alone while it is
 * null. Update watches for the contact as well, so a pearl can be strung while the finger is still
 * down.
 */
#include "modes/typing/pearl_data.h"

#include <string>

#include "engine/camera.h"
#include "engine/mesh_renderer.h"
#include "flow/haptic_feedback.h"
#include "modes/beads/instantiated_prop_property.h"
#include "modes/beads/prop_colour_selecter.h"
#include "modes/thread/thread_objects.h"
#include "modes/typing/stop_insatanciating_pearls.h"

namespace {
// With no StopInsatanciatingPearls set, this and StringClosed are both false, so pearls can still
// be taken.
bool NoPearlMayBeTaken() {
    return StopInsatanciatingPearls::get && StopInsatanciatingPearls::get->stopInstantiate;
}

bool StringClosed() {
    return StopInsatanciatingPearls::get && StopInsatanciatingPearls::get->Complete();
}

engine::MeshRenderer* RendererBelow(const engine::Ref<engine::GameObject>& object) {
    return object ? object->GetComponentInChildren<engine::MeshRenderer>(true) : nullptr;
}
}  // namespace

// A pearl still held when the fourth one closes the string would hang in the air: it goes.
void PearlData::Update() {
    vibrationStatus = feedback::ReadVibrations();
    if (prop && StringClosed()) {
        DropHeldPearl();
        thread_mode::Show(avoidMultipleBeadsInstanciate, false);
        return;
    }
    // LetGoOnThread clears prop, so this runs once per pearl, and later drags and the release find
    // nothing held.
    if (prop && PearlReachedThread() && !once) LetGoOnThread();
}

// Fills castPoint and hit as a side effect; callers read hit.point only after a true result.
bool PearlData::CastThrough(engine::Vec2 screen) {
    engine::Camera* camera = engine::Camera::main();
    if (!camera) return false;
    castPoint = camera->ScreenPointToRay(engine::Vec3(screen, 0.0f));
    return engine::Physics::Raycast(castPoint, hit, engine::Physics::kInfinity, mask);
}

void PearlData::OnPointerDown(engine::PointerEventData& data) {
    once = false;
    ++counter;
    if (NoPearlMayBeTaken()) return;
    // Set after the check, so a refused press leaves the chosen pearl as it was.
    PropColourSelecter::currentBeadIndex = propIndex;
    // If no renderer is found, tex and col keep their earlier values.
    if (auto* display = RendererBelow(child3dDisplay)) {
        tex = display->material()->mainTexture();
        col = display->material()->color();
    }
    pointerDownMousePosition = engine::Vec3(data.position, 0.0f);
    TakePearl(data.position);
}

void PearlData::TakePearl(engine::Vec2 screen) {
    // With no prefab, or nothing under the finger, no pearl is made and the scroll models stay
    // visible.
    if (!prefab || !CastThrough(screen)) return;
    engine::Transform* thread = parentThread ? &parentThread->transform() : nullptr;
    engine::GameObject* pearl = engine::Instantiate(prefab, hit.point, prefab.rotation, thread);
    pearl->transform().setPosition(hit.point);
    pearl->transform().setLocalScale(prefab.scale);
    DressPearl(*pearl);
    prop = pearl;
    thread_mode::Show(avoidMultipleBeadsInstanciate, true);
    ShowScrollModels(false);
}

// Each pearl keeps a material name of its own, so merging the bracelet keeps its texture.
void PearlData::DressPearl(engine::GameObject& pearl) const {
    auto* renderer = pearl.GetComponentInChildren<engine::MeshRenderer>(true);
    if (!renderer) return;
    const engine::MaterialPtr material = renderer->material();
    material->setMainTexture(tex);
    material->setColor(col);
    // A counter of 3 gives "New3"; refused presses raise the counter too, so numbers can be
    // skipped.
    material->name = "New" + std::to_string(counter);
}

void PearlData::OnDrag(engine::PointerEventData& data) {
    movingBeads = true;
    if (!prop) return;
    // A pearl touching the thread stops following the finger, so the drag cannot pull it off
    // again.
    if (PearlReachedThread()) {
        if (effect) effect->Play();
        return;
    }
    // When the ray hits nothing, the pearl waits at its last position.
    if (!CastThrough(data.position)) return;
    prop->transform().setPosition(hit.point);
    thread_mode::Show(avoidMultipleBeadsInstanciate, true);
}

void PearlData::OnPointerUp(engine::PointerEventData&) {
    thread_mode::Show(avoidMultipleBeadsInstanciate, false);
    movingBeads = false;
    ShowScrollModels(true);
    if (!prop) return;
    // Tested before the contact, so once taking is stopped even a pearl touching the thread is
    // dropped.
    if (NoPearlMayBeTaken()) {
        DropHeldPearl();  // rather than left hanging where the finger let go
        return;
    }
    if (PearlReachedThread()) {
        // This leaves prop set; the next Update finds the contact with once still false and
        // finishes through LetGoOnThread.
        PutOnThread();
        feedback::PlayHaptic(vibrationStatus, platform::HapticType::HeavyImpact);
    } else {
        DropHeldPearl();
    }
    hitSnapPosition = false;
}

// A pearl without InstantiatedPropProperty never counts as having reached the thread, so a release
// destroys it.
bool PearlData::PearlReachedThread() const {
    const auto* props = prop ? prop->GetComponent<InstantiatedPropProperty>() : nullptr;
    return props && props->hasHitThread;
}

// Needs a held pearl: both callers check PearlReachedThread first, which is false for a null prop.
void PearlData::PutOnThread() {
    if (snapPosition) prop->transform().setPosition(snapPosition->transform().position());
    if (auto* body = prop->GetComponent<engine::Rigidbody>()) body->setUseGravity(true);
    if (parentThread) prop->transform().SetParent(&parentThread->transform(), true);
}

void PearlData::LetGoOnThread() {
    PutOnThread();
    thread_mode::Show(avoidMultipleBeadsInstanciate, false);
    once = true;
    prop.reset();
}

void PearlData::DropHeldPearl() {
    engine::Destroy(prop.get());
    prop.reset();
}

// Switches only the renderers, so the scroll objects themselves stay active.
void PearlData::ShowScrollModels(bool shown) {
    for (const auto& model : scrollModel)
        if (model)
            for (auto* r : model->GetComponentsInChildren<engine::MeshRenderer>(true))
                r->setEnabled(shown);
}

engine::WireList PearlData::ExpectedWires() const {
    return {LOOMIQUE_WIRE(child3dDisplay), LOOMIQUE_WIRE(parentThread),
            LOOMIQUE_WIRE(snapPosition),   LOOMIQUE_WIRE(avoidMultipleBeadsInstanciate),
            LOOMIQUE_WIRE(effect),         {"prefab", static_cast<bool>(prefab)}};
}
