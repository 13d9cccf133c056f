/*
 * Gathers the mesh filters under a target, sorts their sub-meshes by material name and builds one
 * mesh from the groups. The target's own pose is cleared first, so that the sources' world
 * matrices are taken without it, and is put back at the end. Slots ties the two halves of the
 * result together: its materials go to the renderer and its groups to the mesh in the same order.
 * The sources are disposed of only once the new mesh has been built from them.
 */
#include "shared/material_safe_mesh_combine.h"

#include <algorithm>
#include <memory>
#include <string>
#include <unordered_set>

#include "engine/mesh_renderer.h"

using engine::GameObject;
using engine::Mesh;
using engine::MeshFilter;
using engine::MeshRenderer;

namespace Utility {
namespace {

struct Pose {
    engine::Vec3 position;
    engine::Quat rotation;
    engine::Vec3 localScale;
};

// The two vectors grow together in SlotFor, so an index is valid in both and means the same slot.
// Sub-meshes with the materials Gold, Red, Gold land in slots 0, 1, 0.
struct Slots {
    std::vector<engine::MaterialPtr> materials;  // first met wins a name
    std::vector<std::vector<Mesh::CombineInstance>> groups;

    static const std::string& NameOf(const engine::MaterialPtr& m) {
        static const std::string kNone;
        return m ? m->name : kNone;
    }

    // Compares names, not pointers, so separate instances of a material share a slot, and null
    // materials are all looked up as kNone. Returns an index because a reference into groups could
    // dangle after the next growth.
    std::size_t SlotFor(const engine::MaterialPtr& m) {
        const std::string& name = NameOf(m);
        for (std::size_t i = 0; i < materials.size(); ++i)
            if (NameOf(materials[i]) == name) return i;
        materials.push_back(m);
        groups.emplace_back();
        return materials.size() - 1;
    }
};

Pose MoveToOrigin(engine::Transform& t) {
    Pose saved{t.position(), t.rotation(), t.localScale()};
    t.setPosition(engine::Vec3(0.0f));
    t.setRotation(engine::Identity());
    t.setLocalScale(engine::Vec3(1.0f));
    return saved;
}

void Restore(engine::Transform& t, const Pose& pose) {
    t.setPosition(pose.position);
    t.setRotation(pose.rotation);
    t.setLocalScale(pose.localScale);
}

// Walks from the object up to the target, both included, so an ignored object also rules out
// everything below it. The list is checked before the target test, so ignoring the target itself
// leaves no sources.
bool IsIgnored(const GameObject& object, const GameObject& target,
               const std::vector<GameObject*>& ignore) {
    if (ignore.empty()) return false;
    for (const engine::Transform* t = &object.transform(); t; t = t->parent()) {
        if (std::find(ignore.begin(), ignore.end(), &t->gameObject()) != ignore.end()) return true;
        if (&t->gameObject() == &target) return false;
    }
    return false;
}

std::vector<MeshFilter*> CollectSources(GameObject& target,
                                        const std::vector<GameObject*>& ignore) {
    std::vector<MeshFilter*> sources;
    for (MeshFilter* f : target.GetComponentsInChildren<MeshFilter>())
        if (!IsIgnored(f->gameObject(), target, ignore)) sources.push_back(f);
    return sources;
}

void AddEntries(MeshFilter& source, Slots& slots) {
    auto* renderer = source.gameObject().GetComponent<MeshRenderer>();
    if (!renderer || !source.sharedMesh) return;
    const auto& materials = renderer->sharedMaterials;
    // The counts must match because material s is paired with sub-mesh s in the loop below.
    if (source.sharedMesh->subMeshCount() != static_cast<int>(materials.size())) return;
    const engine::Mat4 matrix = renderer->localToWorldMatrix();
    for (int s = 0; s < source.sharedMesh->subMeshCount(); ++s) {
        const std::size_t slot = slots.SlotFor(materials[static_cast<std::size_t>(s)]);
        slots.groups[slot].push_back({source.sharedMesh, s, matrix, true});
    }
}

template <typename T>
T* Ensure(GameObject& object) {
    if (T* existing = object.GetComponent<T>()) return existing;
    return object.AddComponent<T>();
}

// One sub-mesh per material slot, in slot order, each the slot's entries merged.
engine::MeshPtr BuildFinalMesh(const Slots& slots) {
    auto final = std::make_shared<Mesh>();
    final->name = "Combined";
    final->CombineGroups(slots.groups);
    return final;
}

using ObjectSet = std::unordered_set<const GameObject*>;

// Looked up once per child of every source, so a set rather than a scan of the sources.
ObjectSet SourceObjects(const std::vector<MeshFilter*>& sources) {
    ObjectSet objects;
    for (const MeshFilter* f : sources) objects.insert(&f->gameObject());
    return objects;
}

void DisposeSources(GameObject& target, const std::vector<MeshFilter*>& sources,
                    bool destroyObjects) {
    const ObjectSet sourceObjects = destroyObjects ? SourceObjects(sources) : ObjectSet();
    // Refs rather than raw pointers, so that an object already gone when its turn comes reads as
    // null and is skipped.
    std::vector<engine::Ref<GameObject>> objects;
    for (MeshFilter* f : sources)
        if (&f->gameObject() != &target) objects.emplace_back(&f->gameObject());
    for (const auto& ref : objects) {
        GameObject* object = ref.get();
        if (!object) continue;
        if (!destroyObjects) {
            engine::Destroy(object->GetComponent<MeshRenderer>());
            engine::Destroy(object->GetComponent<MeshFilter>());
            continue;
        }
        // A copy, because SetParent changes the child list while the loop walks it.
        const std::vector<engine::Transform*> children = object->transform().children();
        // Loose children move out before the destroy that would take them along. Children that are
        // sources stay, as they have their own turn in the outer loop.
        for (engine::Transform* child : children)
            if (!sourceObjects.contains(&child->gameObject()))
                child->SetParent(&target.transform(), true);
        engine::Destroy(object);
    }
}

}  // namespace

MeshFilter* MaterialSafeMeshCombine::MeshCombine(GameObject* target, bool destroyObjects,
                                                 const std::vector<GameObject*>& ignore) {
    if (!target) return nullptr;
    const Pose saved = MoveToOrigin(target->transform());
    const std::vector<MeshFilter*> sources = CollectSources(*target, ignore);
    Slots slots;
    for (MeshFilter* source : sources) AddEntries(*source, slots);
    // Comes after AddEntries: the target may itself be a source, and its old mesh must be recorded
    // before the assignment below replaces it.
    MeshFilter* filter = Ensure<MeshFilter>(*target);
    MeshRenderer* renderer = Ensure<MeshRenderer>(*target);
    filter->sharedMesh = BuildFinalMesh(slots);
    renderer->setMaterials(slots.materials);
    DisposeSources(*target, sources, destroyObjects);
    // Comes last, so that children moved to the target while it sat at the origin are carried back
    // with it.
    Restore(target->transform(), saved);
    return filter;
}

}  // namespace Utility
