/*
 * Keeps a renderer's list of materials, which starts out as shared and is swapped for private
 * copies the first time material() or materials() is called; assigning through a setter makes the
 * list count as shared again.
 */
#include "engine/mesh_renderer.h"

#include "engine/game_object.h"

namespace engine {

MaterialPtr MeshRenderer::sharedMaterial() const {
    return sharedMaterials.empty() ? nullptr : sharedMaterials.front();
}

void MeshRenderer::setSharedMaterial(MaterialPtr m) {
    if (sharedMaterials.empty()) sharedMaterials.push_back(std::move(m));
    else sharedMaterials.front() = std::move(m);
    ownsMaterials_ = false;
}

const std::vector<MaterialPtr>& MeshRenderer::materials() {
    if (!ownsMaterials_) {
        for (MaterialPtr& m : sharedMaterials)
            if (m) m = std::make_shared<Material>(*m);
        ownsMaterials_ = true;
    }
    return sharedMaterials;
}

MaterialPtr MeshRenderer::material() {
    // An empty list gets a default material first, so front() below has an element.
    if (sharedMaterials.empty()) sharedMaterials.push_back(std::make_shared<Material>());
    const auto& own = materials();
    return own.front();
}

void MeshRenderer::setMaterials(std::vector<MaterialPtr> m) {
    sharedMaterials = std::move(m);
    ownsMaterials_ = false;
}

Mat4 MeshRenderer::localToWorldMatrix() const { return transform().localToWorldMatrix(); }

}  // namespace engine
