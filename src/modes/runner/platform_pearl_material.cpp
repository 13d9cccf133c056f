/*
 * Gives the children of its object materials from one entry of level and passes the same list on
 * to the show-off. TransferMaterial reads pearlType and the saved pearl index when it is called,
 * so the type has to be set beforehand. It dresses the children one by one, then appends the list
 * to ShowOffPearlMaterials and has that dress its own pearls.
 */
#include "modes/runner/platform_pearl_material.h"

#include "engine/mesh_renderer.h"
#include "flow/saved_keys.h"
#include "modes/runner/show_off_pearl_materials.h"
#include "platform/services.h"

int PlatformPearlMaterial::SetOf(std::int32_t pearlIndex) {
    if (pearlIndex < 1) return 1;
    if (pearlIndex >= 2 * kFancySets) return kFancySets;
    // The second round repeats the sets: 7 becomes 7 - 5 = 2, while 5 itself stays 5.
    return pearlIndex > kFancySets ? pearlIndex - kFancySets : pearlIndex;
}

void PlatformPearlMaterial::TransferMaterial() {
    auto& prefs = platform::Prefs();
    currentLevel = prefs.GetInt(keys::CurrentLevel);
    childCount = transform().childCount();
    currnetPearlIndex = prefs.GetInt(keys::CurrentPearlIndex);
    const auto entry = static_cast<std::size_t>(pearlType == 0 ? 0 : SetOf(currnetPearlIndex));
    // With no such entry, the loose pearls and the show-off both keep their materials.
    if (entry >= level.size()) return;
    const std::vector<engine::MaterialPtr>& list = level[entry].materialList;
    for (int c = 0; c < childCount; ++c) DressChild(*transform().GetChild(c), list);
    if (ShowOffPearlMaterials::get) {
        auto& mat = ShowOffPearlMaterials::get->mat;
        mat.insert(mat.end(), list.begin(), list.end());
        ShowOffPearlMaterials::get->SetMaterialPearl();
    }
}

void PlatformPearlMaterial::DressChild(engine::Transform& child,
                                       const std::vector<engine::MaterialPtr>& list) {
    platform::Random& draw = *platform::Services::Get().random;
    randomX = draw.Range(-7.0f, 15.0f);
    randomY = draw.Range(-15.0f, 20.0f);
    randomZ = draw.Range(-45.0f, 45.0f);
    random = draw.Range(0, static_cast<int>(list.size()));
    if (!list.empty())
        if (auto* renderer = child.gameObject().GetComponent<engine::MeshRenderer>())
            renderer->setSharedMaterial(list[static_cast<std::size_t>(random)]);
    // The tilt does not depend on the list: a child without a renderer is turned too.
    child.setLocalEulerAngles(engine::Vec3(randomX, randomY, randomZ));
}
