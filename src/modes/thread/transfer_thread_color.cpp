/*
 * Carries the colour and texture of the threads on nails 1 and 3 over to the outer ropes, their
 * knots and the two-thread model. Transfer finds each thread as the first child of its nail, so
 * the threads must be parented there before it runs. The middle rope and knot are hidden, as only
 * two colours go into the model.
 */
#include "modes/thread/transfer_thread_color.h"

#include "engine/mesh_renderer.h"
#include "modes/thread/g1_level_manager.h"
#include "modes/thread/gameplay1_manager.h"
#include "modes/thread/thread_objects.h"

namespace {
// The material of the thread tied to a nail: its first child is that thread's free end.
engine::MaterialPtr TiedThreadMaterial(const engine::Ref<engine::GameObject>& nail) {
    // A missing or empty nail gives null, which Transfer takes as a sign to keep the colour it
    // already holds.
    if (!nail || nail->transform().childCount() == 0) return nullptr;
    auto* r =
        nail->transform().GetChild(0)->gameObject().GetComponentInChildren<engine::MeshRenderer>(
            true);
    return r ? r->sharedMaterial() : nullptr;
}

void Paint(const engine::Ref<engine::GameObject>& object, engine::Vec4 colour,
           const engine::TexturePtr& texture) {
    if (auto* r = thread_mode::RendererOf(object)) {
        r->material()->setColor(colour);
        r->material()->setMainTexture(texture);
    }
}

void PaintMaterial(engine::MeshRenderer& r, std::size_t i, engine::Vec4 colour,
                   const engine::TexturePtr& texture) {
    const auto& materials = r.materials();
    // A model with fewer slots is painted as far as it goes: with one material, index 1 meets 1 >=
    // 1 and returns.
    if (i >= materials.size() || !materials[i]) return;
    materials[i]->setColor(colour);
    materials[i]->setMainTexture(texture);
}
}  // namespace

void TransferThreadColor::Transfer() {
    is2Thread = G1LevelManager::get && G1LevelManager::get->mix2Knots;
    thread_mode::Show(roap2, false);
    thread_mode::Show(knot2, false);
    thread_mode::Show(twoThreadMix, true);
    // The manager gets the very object painted below, so its twisted model is the one that carries
    // the player's colours.
    if (Gameplay1Manager::get) Gameplay1Manager::get->twistedthreadRopeModel = twoThreadMix;
    // If no material is found, col1 and tex keep their last values, which are white and no texture
    // before a first transfer.
    if (const auto m = TiedThreadMaterial(nail1)) col1 = m->color(), tex = m->mainTexture();
    Paint(roap1, col1, tex);
    Paint(knot1, col1, tex);
    if (const auto m = TiedThreadMaterial(nail3)) col3 = m->color(), tex2 = m->mainTexture();
    Paint(roap3, col3, tex2);
    Paint(knot3, col3, tex2);
    // Slot 0 takes the thread of nail 1 and slot 1 that of nail 3, so the model's materials must
    // be in that order.
    if (auto* r = thread_mode::RendererOf(twoThreadMix)) {
        PaintMaterial(*r, 0, col1, tex);
        PaintMaterial(*r, 1, col3, tex2);
    }
}

engine::WireList TransferThreadColor::ExpectedWires() const {
    return {LOOMIQUE_WIRE(nail1),        LOOMIQUE_WIRE(nail2),         LOOMIQUE_WIRE(nail3),
            LOOMIQUE_WIRE(roap1),        LOOMIQUE_WIRE(roap2),         LOOMIQUE_WIRE(roap3),
            LOOMIQUE_WIRE(knot1),        LOOMIQUE_WIRE(knot2),         LOOMIQUE_WIRE(knot3),
            LOOMIQUE_WIRE(twoThreadMix), LOOMIQUE_WIRE(threethreadMix)};
}
