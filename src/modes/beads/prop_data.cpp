/*
 * Carries a bead from press to thread through one shared reference, prop, which the pointer
 * handlers and Update all read. OnPointerDown fills it and records the finger, OnDrag moves it,
 * and either Update or OnPointerUp ends the hold. Contact is not detected here:
 * InstantiatedPropProperty on the bead holds the flag, and BeadReachedThread polls it. Update can
 * therefore let go while the finger is still down, and the later release then only restores the
 * scroll models, the blocker and the palette.
 */
#include "modes/beads/prop_data.h"

#include <string>

#include "engine/camera.h"
#include "engine/mesh_renderer.h"
#include "flow/haptic_feedback.h"
#include "modes/beads/instantiated_prop_property.h"
#include "modes/beads/prop_colour_selecter.h"
#include "modes/beads/stop_instanciating.h"
#include "modes/thread/thread_objects.h"

namespace {
bool ThreadIsFull() {
    // With no StopInstanciating in the scene the thread never counts as full.
    return StopInstanciating::get && StopInstanciating::get->stopInstantiate;
}

engine::MeshRenderer* RendererBelow(const engine::Ref<engine::GameObject>& object) {
    return object ? object->GetComponentInChildren<engine::MeshRenderer>(true) : nullptr;
}
}  // namespace

void PropData::Update() {
    vibrationStatus = feedback::ReadVibrations();
    if (prop && BeadReachedThread() && !once) LetGoOnThread();
}

// Overwrites castPoint and hit, so callers read hit.point only after a true result; without a main
// camera it fails before casting.
bool PropData::CastThrough(engine::Vec2 screen) {
    engine::Camera* camera = engine::Camera::main();
    if (!camera) return false;
    castPoint = camera->ScreenPointToRay(engine::Vec3(screen, 0.0f));
    return engine::Physics::Raycast(castPoint, hit, engine::Physics::kInfinity, mask);
}

void PropData::OnPointerDown(engine::PointerEventData& data) {
    // LetGoOnThread leaves this true. Were it not cleared on a new press, Update would ignore the
    // next bead when it reaches the thread.
    once = false;
    ++counter;
    if (ThreadIsFull()) return;
    thread_mode::Show(colorPallet, false);
    PropColourSelecter::currentBeadIndex = propIndex;
    if (auto* display = RendererBelow(child3dDisplay)) col = display->material()->color();
    pointerDownMousePosition = engine::Vec3(data.position, 0.0f);
    TakeBead(data);
}

void PropData::TakeBead(const engine::PointerEventData& data) {
    if (!prefab || !CastThrough(data.position)) return;
    engine::Transform* thread = parentThread ? &parentThread->transform() : nullptr;
    engine::GameObject* bead = engine::Instantiate(prefab, hit.point, prefab.rotation, thread);
    bead->transform().setPosition(hit.point);
    bead->transform().setLocalScale(prefab.scale);
    PaintBead(*bead);
    prop = bead;
    heldBy = data.pointerId;
    thread_mode::Show(avoidMultipleBeadsInstanciate, true);
    ShowScrollModels(false);
}

// Each bead keeps a material name of its own, so merging with the thread keeps its colour.
void PropData::PaintBead(engine::GameObject& bead) const {
    auto* renderer = bead.GetComponentInChildren<engine::MeshRenderer>(true);
    if (!renderer) return;
    const engine::MaterialPtr material = renderer->material();
    material->setColor(col);
    // The press has already raised counter, so the first touch gives "New1". A press that takes no
    // bead uses up a number too, leaving gaps in the names.
    material->name = "New" + std::to_string(counter);
}

// A second finger on this slot, once the first finger's bead is on the thread, takes a bead of its
// own; the first finger's later moves and release leave that bead alone.
bool PropData::HeldByAnother(const engine::PointerEventData& data) const {
    // An empty prop lets every pointer pass, so the release that follows LetGoOnThread still
    // brings the scroll and palette back.
    return prop && data.pointerId != heldBy;
}

void PropData::OnDrag(engine::PointerEventData& data) {
    movingBeads = true;
    if (!prop || HeldByAnother(data)) return;
    // True only between the bead's contact and the next Update, which clears prop; further drags
    // then stop at the check above. The bead no longer follows the finger here, so it is not
    // pulled off the entry.
    if (BeadReachedThread()) {
        if (effect) effect->Play();
        return;
    }
    if (!CastThrough(data.position)) return;
    prop->transform().setPosition(hit.point);
    thread_mode::Show(avoidMultipleBeadsInstanciate, true);
}

void PropData::OnPointerUp(engine::PointerEventData& data) {
    if (HeldByAnother(data)) return;
    thread_mode::Show(avoidMultipleBeadsInstanciate, false);
    movingBeads = false;
    ShowScrollModels(true);
    if (ThreadIsFull()) {
        ReleaseWhenFull();
        return;
    }
    if (colorPallet) {
        colorPallet->SetActive(true);
        // A slot at (1, 2, 0) opens the palette at (0.85, 1.9, 0).
        colorPallet->transform().setPosition(transform().position() + kPaletteOffset);
    }
    if (prop) {
        // Handles a release that comes before Update has seen the contact. PutOnThread keeps prop
        // set, so the next Update still runs LetGoOnThread, which snaps the bead again and clears
        // prop.
        if (BeadReachedThread()) {
            PutOnThread();
            feedback::PlayHaptic(vibrationStatus, platform::HapticType::HeavyImpact);
        } else {
            DropHeldBead();
        }
    }
    hitSnapPosition = false;
}

// A bead still held when the thread fills would hang in the air and be merged into the ring:
// one at the thread goes on, any other goes. The palette stays hidden.
void PropData::ReleaseWhenFull() {
    if (prop) {
        if (BeadReachedThread())
            LetGoOnThread();
        else
            DropHeldBead();
    }
    hitSnapPosition = false;
}

bool PropData::BeadReachedThread() const {
    const auto* props = prop ? prop->GetComponent<InstantiatedPropProperty>() : nullptr;
    return props && props->hasHitThread;
}

void PropData::PutOnThread() {
    if (snapPosition) prop->transform().setPosition(snapPosition->transform().position());
    if (auto* body = prop->GetComponent<engine::Rigidbody>()) body->setUseGravity(true);
    if (parentThread) prop->transform().SetParent(&parentThread->transform(), true);
}

void PropData::LetGoOnThread() {
    PutOnThread();
    thread_mode::Show(avoidMultipleBeadsInstanciate, false);
    once = true;
    prop.reset();
}

void PropData::DropHeldBead() {
    engine::Destroy(prop.get());
    prop.reset();
}

void PropData::ShowScrollModels(bool shown) {
    // Switches renderers, not objects, so the models stay active while hidden; empty entries are
    // skipped.
    for (const auto& model : scrollModel)
        if (model)
            for (auto* r : model->GetComponentsInChildren<engine::MeshRenderer>(true))
                r->setEnabled(shown);
}
