/*
 * Creates, finds, switches and destroys scene objects by working through the current world, which
 * holds the object list. Each object owns its components, and its transform links it to parent and
 * children. An object's own flag and its parent's state combine into activeInHierarchy_, and a
 * change to that runs down the tree. Lookups and updates read this stored result instead of
 * walking up the parents.
 */
#include "engine/game_object.h"

#include <algorithm>

#include "engine/behaviour.h"
#include "engine/engine.h"
#include "engine/world.h"

namespace engine {

Transform& Component::transform() const {
    return owner_->transform();
}

GameObject::GameObject(std::string objectName) : name(std::move(objectName)) {}

// A vector leaves the order in which it destroys its elements unspecified, hence the explicit
// loop.
GameObject::~GameObject() {
    // Components go in reverse order so the transform (first) is last.
    while (!components_.empty()) components_.pop_back();
}

GameObject* GameObject::Create(std::string name, Transform* parent) {
    GameObject* object = CurrentWorld().CreateObject(std::move(name));
    if (parent) object->transform().SetParent(parent, false);
    return object;
}

GameObject* GameObject::Find(std::string_view name) {
    for (const auto& o : CurrentWorld().objects())
        if (o->activeInHierarchy_ && !o->destroying && o->name == name) return o.get();
    return nullptr;
}

GameObject* GameObject::FindWithTag(std::string_view tag) {
    for (const auto& o : CurrentWorld().objects())
        if (o->activeInHierarchy_ && !o->destroying && o->tag == tag) return o.get();
    return nullptr;
}

std::vector<GameObject*> GameObject::FindGameObjectsWithTag(std::string_view tag) {
    std::vector<GameObject*> out;
    for (const auto& o : CurrentWorld().objects())
        if (o->activeInHierarchy_ && !o->destroying && o->tag == tag) out.push_back(o.get());
    return out;
}

void GameObject::setLayer(int layer) {
    // Out-of-range layers are pulled to the nearest end: 40 becomes 31 and -1 becomes 0.
    layer_ = std::clamp(layer, 0, 31);
}

void GameObject::Attach(std::unique_ptr<Component> component) {
    Component* raw = component.get();
    raw->owner_ = this;
    components_.push_back(std::move(component));
    // While transform_ is still null, the world is not told of the component being attached.
    if (transform_) CurrentWorld().OnComponentAttached(*this, *raw);
}

std::unique_ptr<Component> GameObject::DetachComponent(Component* component) {
    auto it = std::find_if(components_.begin(), components_.end(),
                           [&](const auto& c) { return c.get() == component; });
    if (it == components_.end()) return nullptr;
    // Ownership moves out before the erase, so removing the slot does not destroy the component;
    // it lives as long as the caller keeps the result.
    std::unique_ptr<Component> owned = std::move(*it);
    components_.erase(it);
    return owned;
}

void GameObject::SetActive(bool active) {
    if (activeSelf_ == active) return;
    activeSelf_ = active;
    // Under an inactive parent only activeSelf_ changes here; the object follows it once the
    // parent is switched on.
    RefreshActiveInHierarchy();
}

void GameObject::RefreshActiveInHierarchy() {
    const Transform* parent = transform_->parent();
    const bool parentActive = !parent || parent->gameObject().activeInHierarchy_;
    ApplyActivation(parentActive && activeSelf_);
}

void GameObject::ApplyActivation(bool nowActive) {
    // An unchanged state ends the walk, so a child that is itself switched off stays off, along
    // with its subtree, when its parent comes on.
    if (activeInHierarchy_ == nowActive || destroying) return;
    activeInHierarchy_ = nowActive;
    World& world = CurrentWorld();
    // Switching a behaviour may change components_ or destroy objects, so the loop runs over a
    // separate list of references and tests each one first.
    std::vector<Ref<Behaviour>> behaviours;
    for (const auto& c : components_)
        if (auto* b = dynamic_cast<Behaviour*>(c.get())) behaviours.emplace_back(b);
    for (const Ref<Behaviour>& b : behaviours) {
        if (!b) continue;
        if (nowActive)
            world.Activate(*b);
        else
            world.Deactivate(*b);
    }
    if (!nowActive) world.scheduler().StopAllOnObject(*this);
    std::vector<Ref<GameObject>> children;
    for (Transform* child : transform_->children()) children.emplace_back(&child->gameObject());
    // Reads the member, not nowActive, so children follow the latest state if a callback has
    // switched this object again.
    for (const Ref<GameObject>& child : children)
        if (child) child->ApplyActivation(activeInHierarchy_ && child->activeSelf_);
}

void Destroy(GameObject* object) {
    if (object) CurrentWorld().QueueDestroy(*object);
}

void Destroy(Component* component) {
    if (component) CurrentWorld().QueueDestroy(*component);
}

void DestroyImmediate(GameObject* object) {
    if (object) CurrentWorld().DestroyNow(*object);
}

void DestroyImmediate(Component* component) {
    if (component) CurrentWorld().DestroyNow(*component);
}

void DontDestroyOnLoad(GameObject* object) {
    if (!object) return;
    // Only the root is marked, so the flag must be looked up there and not on the object passed
    // in.
    Transform* root = &object->transform();
    while (root->parent()) root = root->parent();
    root->gameObject().MarkPersistent();
}

void Show(const Ref<GameObject>& object, bool visible) {
    if (object) object->SetActive(visible);
}

}  // namespace engine
