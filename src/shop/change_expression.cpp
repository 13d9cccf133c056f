/*
 * Puts randomly drawn faces into one material slot of a child's mesh renderer, in an endless
 * coroutine launched by Start.
 */
#include "shop/change_expression.h"

#include "engine/mesh_renderer.h"
#include "platform/services.h"

void ChangeExpression::Start() {
    StartCoroutine(ChangeFaces());
}

void ChangeExpression::ShowFace(std::int32_t face) {
    auto* renderer = gameObject().GetComponentInChildren<engine::MeshRenderer>();
    if (!renderer || face < 0 || face >= static_cast<std::int32_t>(expressions.size())) return;
    auto& slots = renderer->sharedMaterials;
    // A negative index becomes a huge size_t and fails the size test below, so it changes nothing.
    const auto slot = static_cast<std::size_t>(materialIndexToChange);
    if (slot < slots.size()) slots[slot] = expressions[static_cast<std::size_t>(face)];
}

engine::Routine ChangeExpression::ChangeFaces() {
    auto& rng = *platform::Services::Get().random;
    for (;;) {
        const int faces = static_cast<int>(expressions.size());
        random = rng.Range(0, faces);
        // If 4 faces are equally likely, the redraw cuts the chance of a repeat from 1 in 4 to 1
        // in 16.
        if (random == lastRandom) random = rng.Range(0, faces);  // one redraw; it may repeat
        ShowFace(random);
        co_await engine::WaitForSeconds{random == 2 ? 0.3f : 1.5f};
        lastRandom = random;
    }
}
