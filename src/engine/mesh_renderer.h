// Draws the object's mesh filter, sub-mesh i with material i.
#pragma once
#include <vector>

#include "engine/behaviour.h"
#include "engine/material.h"

namespace engine {

class MeshRenderer : public Behaviour {
public:
    std::vector<MaterialPtr> sharedMaterials;

    MaterialPtr sharedMaterial() const;
    void setSharedMaterial(MaterialPtr m);
    // The renderer's own copy of its first material, made on first use.
    MaterialPtr material();
    // Own copies of every material, made on first use.
    const std::vector<MaterialPtr>& materials();
    void setMaterials(std::vector<MaterialPtr> m);

    Mat4 localToWorldMatrix() const;

private:
    bool ownsMaterials_ = false;
};

}  // namespace engine
