/*
 * Draws a material from mat for each child of thread from kFirstPearl on. PlatformPearlMaterial
 * appends to mat before it calls in; without a thread, pearls or materials, no pearl is changed.
 */
#include "modes/runner/show_off_pearl_materials.h"

#include "engine/mesh_renderer.h"
#include "flow/saved_keys.h"
#include "platform/services.h"

void ShowOffPearlMaterials::SetMaterialPearl() {
    currentLevel = platform::Prefs().GetInt(keys::CurrentLevel);
    if (!thread) return;
    childCount = thread->transform().childCount();
    if (childCount <= kFirstPearl || mat.empty()) return;
    platform::Random& draw = *platform::Services::Get().random;
    for (int c = kFirstPearl; c < childCount; ++c) {
        // Each pearl draws for itself, so materials can repeat.
        random = draw.Range(0, static_cast<int>(mat.size()));
        engine::GameObject& pearl = thread->transform().GetChild(c)->gameObject();
        if (auto* renderer = pearl.GetComponent<engine::MeshRenderer>())
            renderer->setSharedMaterial(mat[static_cast<std::size_t>(random)]);
    }
}
