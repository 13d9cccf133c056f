/*
 * Paints the scroll model whose number PropData left in currentBeadIndex at the last slot touch.
 * PropData reads a slot's colour anew at each touch, which is how the paint reaches later beads.
 */
#include "modes/beads/prop_colour_selecter.h"

#include "engine/mesh_renderer.h"
#include "engine/ui/image.h"
#include "flow/haptic_feedback.h"
#include "modes/beads/stop_instanciating.h"
#include "modes/thread/thread_objects.h"

void PropColourSelecter::Awake() {
    vibrationStatus = feedback::ReadVibrations();
}

void PropColourSelecter::Update() {
    vibrationStatus = feedback::ReadVibrations();
}

void PropColourSelecter::OnPointerDown(engine::PointerEventData&) {
    feedback::PlayHaptic(vibrationStatus, platform::HapticType::Success);
    if (auto* swatch = gameObject().GetComponent<engine::Image>()) col = swatch->color;
    // On a full thread the touch is still felt, but no slot is repainted.
    if (StopInstanciating::get && StopInstanciating::get->stopInstantiate) return;
    // 0 means no slot has been touched yet; slot 12 maps to index 11.
    if (currentBeadIndex < 1 || currentBeadIndex > 12) return;
    const auto& model = scroll3dUImodels[static_cast<std::size_t>(currentBeadIndex - 1)];
    if (auto* r = model ? model->GetComponentInChildren<engine::MeshRenderer>(true) : nullptr)
        r->material()->setColor(col);
    thread_mode::Show(colourPallet, false);
}
