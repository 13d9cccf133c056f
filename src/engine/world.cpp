/*
 * Owns the game objects and drives their behaviours from Awake to OnDestroy. An attached behaviour
 * gets a slot in behaviours_ and goes through Activate, which queues it for RunStarts; the update
 * walks then call it while it is started and enabled. Destroying empties the slot but leaves it in
 * place, so a running walk keeps its indices, and Compact closes the gaps later. Because lifecycle
 * calls can destroy nearly anything, lists that must outlive such calls hold Refs and are checked
 * again before use.
 */
#include "engine/world.h"

#include <algorithm>
#include <cassert>

#include "engine/behaviour.h"
#include "engine/engine.h"
#include "engine/game_object.h"
#include "engine/wires.h"

namespace engine {

World& CurrentWorld() {
    return Engine::Current().world();
}

World::World() = default;

World::~World() {
    DestroyAll();
}

GameObject* World::CreateObject(std::string name) {
    auto object = std::unique_ptr<GameObject>(new GameObject(std::move(name)));
    GameObject* raw = object.get();
    // worldIndex must match the object's place in objects_, since RemoveObject finds it by that
    // index.
    raw->worldIndex = objects_.size();
    objects_.push_back(std::move(object));
    raw->transform_ = raw->AddComponent<Transform>();
    return raw;
}

void World::RegisterBehaviour(Behaviour& behaviour) {
    behaviour.updateIndex = behaviours_.size();
    behaviours_.push_back(&behaviour);
}

void World::OnComponentAttached(GameObject& object, Component& component) {
    auto* behaviour = dynamic_cast<Behaviour*>(&component);
    // Added during its object's teardown: it goes with the object and never wakes.
    if (!behaviour || object.destroying) return;
    RegisterBehaviour(*behaviour);
    Activate(*behaviour);
}

void World::EndBuild() {
    assert(buildDepth_ > 0);
    // Build scopes nest; only the outermost one to close wakes the waiting behaviours.
    if (--buildDepth_ > 0) return;
    // Walked by index because an Awake may open a build scope of its own and append to this list.
    for (std::size_t i = 0; i < pendingActivation_.size(); ++i)
        if (Behaviour* b = pendingActivation_[i].get()) Activate(*b);
    pendingActivation_.clear();
}

void World::Activate(Behaviour& b) {
    if (buildDepth_ > 0) {
        pendingActivation_.emplace_back(&b);
        return;
    }
    if (b.destroyed || b.gameObject().destroying || !b.gameObject().activeInHierarchy()) return;
    const Ref<Behaviour> self(&b);  // Awake or OnEnable may destroy the object at once
    if (!b.awoken) {
        b.awoken = true;
        b.Awake();
        if (!self) return;
    }
    // Checked after Awake, which may have disabled the behaviour or deactivated its object. Awake
    // therefore runs on a disabled behaviour too, while OnEnable waits for a later Activate.
    if (!b.enabled() || b.enableCalled || !b.gameObject().activeInHierarchy()) return;
    b.enableCalled = true;
    b.OnEnable();
    if (!self) return;
    // Enabling again after a disable runs OnEnable again but does not queue a second Start.
    if (!b.started && !b.startQueued) {
        b.startQueued = true;
        pendingStart_.emplace_back(&b);
    }
}

void World::Deactivate(Behaviour& b) {
    if (!b.enableCalled) return;
    // Cleared before the call, so an OnDisable that leads back here does not run twice.
    b.enableCalled = false;
    b.OnDisable();
}

void World::RunStarts() {
    std::vector<Ref<Behaviour>> due;
    // Swapped out first: behaviours that a Start brings to life land in the fresh list and wait
    // for the next RunStarts.
    due.swap(pendingStart_);
    for (const Ref<Behaviour>& ref : due) {
        Behaviour* b = ref.get();
        if (!b || b->started) continue;
        if (!b->enableCalled) {
            pendingStart_.push_back(ref);  // inactive or disabled: starts when it wakes
            continue;
        }
        b->started = true;
        b->startQueued = false;
        ReportUnwired(*b);
        b->Start();
    }
}

namespace {
inline bool Ticks(const Behaviour* b) {
    return b && b->started && b->enableCalled;
}
}  // namespace

void World::RunUpdates() {
    // The count is taken once, so behaviours added during the walk are left for the next one.
    const std::size_t n = behaviours_.size();
    for (std::size_t i = 0; i < n; ++i)
        if (Behaviour* b = behaviours_[i]; Ticks(b)) b->Update();
}

void World::RunFixedUpdates() {
    const std::size_t n = behaviours_.size();
    for (std::size_t i = 0; i < n; ++i)
        if (Behaviour* b = behaviours_[i]; Ticks(b)) b->FixedUpdate();
}

void World::RunLateUpdates() {
    const std::size_t n = behaviours_.size();
    for (std::size_t i = 0; i < n; ++i)
        if (Behaviour* b = behaviours_[i]; Ticks(b)) b->LateUpdate();
}

void World::QueueDestroy(GameObject& object) {
    destroyObjects_.emplace_back(&object);
}

void World::QueueDestroy(Component& component) {
    if (dynamic_cast<Transform*>(&component)) return;  // a transform goes only with its object
    destroyComponents_.emplace_back(&component);
}

void World::ForgetBehaviour(Behaviour& b) {
    if (b.destroyed) return;  // a teardown call destroyed it again
    // Set before the teardown calls, so a destroy from inside them returns at once.
    b.destroyed = true;
    if (b.enableCalled) {
        b.enableCalled = false;
        b.OnDisable();
    }
    if (b.awoken) b.OnDestroy();
    // Stopped after OnDisable and OnDestroy, which also catches coroutines and invokes those calls
    // started.
    scheduler_.StopAllOf(b);
    scheduler_.CancelInvokes(b);
    // A behaviour added during its object's teardown was never registered, so the slot is cleared
    // only if it really holds this one.
    if (b.updateIndex < behaviours_.size() && behaviours_[b.updateIndex] == &b)
        behaviours_[b.updateIndex] = nullptr;
    compactNeeded_ = true;
}

void World::DestroyNow(GameObject& object) {
    if (object.destroying) return;
    // Guards against re-entry and tells OnComponentAttached not to wake late additions. Children
    // go before the object's own behaviours, so a parent's OnDestroy runs after theirs.
    object.destroying = true;
    DestroyChildren(object);
    ForgetBehavioursOf(object);
    DestroyChildren(object);  // those its own teardown calls created
    scheduler_.StopAllOnObject(object);
    // A child still mid-teardown (it destroyed this parent from its OnDestroy) ends as a root.
    while (!object.transform().children().empty())
        object.transform().children().back()->DetachFromParent();
    object.transform().DetachFromParent();
    RemoveObject(object);
}

void World::DestroyChildren(GameObject& object) {
    // A copy, because each DestroyNow detaches the child from the list being read.
    std::vector<Ref<GameObject>> children;
    for (Transform* child : object.transform().children())
        children.emplace_back(&child->gameObject());
    for (const Ref<GameObject>& child : children)
        if (child) DestroyNow(*child);
}

void World::ForgetBehavioursOf(GameObject& object) {
    // Teardown calls may add or destroy components of this object, so walk a copy.
    std::vector<Ref<Behaviour>> behaviours;
    for (const auto& component : object.components())
        if (auto* b = dynamic_cast<Behaviour*>(component.get())) behaviours.emplace_back(b);
    for (const Ref<Behaviour>& b : behaviours)
        if (b) ForgetBehaviour(*b);
}

void World::DestroyNow(Component& component) {
    if (dynamic_cast<Transform*>(&component)) return;
    GameObject& owner = component.gameObject();
    if (auto* b = dynamic_cast<Behaviour*>(&component)) ForgetBehaviour(*b);
    owner.DetachComponent(&component).reset();
}

void World::RemoveObject(GameObject& object) {
    const std::size_t index = object.worldIndex;
    assert(index < objects_.size() && objects_[index].get() == &object);
    std::unique_ptr<GameObject> owned = std::move(objects_[index]);
    // The last object fills the gap, so removal is quick but order is lost: removing index 1 of 4
    // moves the object at 3 to 1 and updates its worldIndex.
    if (index + 1 != objects_.size()) {
        objects_[index] = std::move(objects_.back());
        objects_[index]->worldIndex = index;
    }
    objects_.pop_back();
    // Freed last, when the list and the moved index agree again.
    owned.reset();
}

void World::FlushDestroys() {
    // Destroys may queue more destroys; run until none are left.
    while (!destroyComponents_.empty() || !destroyObjects_.empty()) {
        std::vector<Ref<Component>> components;
        components.swap(destroyComponents_);
        for (const Ref<Component>& c : components)
            if (c) DestroyNow(*c);
        std::vector<Ref<GameObject>> objects;
        objects.swap(destroyObjects_);
        for (const Ref<GameObject>& o : objects)
            if (o) DestroyNow(*o);
    }
    scheduler_.Sweep();  // once for the whole batch
}

void World::DestroySceneObjects() {
    std::vector<Ref<GameObject>> roots;
    // Persistence is asked of roots alone; children share the fate of their root.
    for (const auto& o : objects_)
        if (!o->transform().parent() && !o->IsPersistent()) roots.emplace_back(o.get());
    for (const Ref<GameObject>& root : roots)
        if (root) DestroyNow(*root);
    FlushDestroys();
}

void World::DestroyAll() {
    std::vector<Ref<GameObject>> roots;
    for (const auto& o : objects_)
        if (!o->transform().parent()) roots.emplace_back(o.get());
    for (const Ref<GameObject>& root : roots)
        if (root) DestroyNow(*root);
    // Whatever teardown queued is dropped here instead of flushed, unlike in DestroySceneObjects.
    destroyObjects_.clear();
    destroyComponents_.clear();
    scheduler_.Clear();
    Compact();
}

void World::Compact() {
    if (!compactNeeded_) return;
    compactNeeded_ = false;
    // Keeps creation order: slots A, null, C become A, C, and the updateIndex of C goes from 2 to
    // 1.
    std::size_t out = 0;
    for (std::size_t i = 0; i < behaviours_.size(); ++i) {
        if (!behaviours_[i]) continue;
        behaviours_[i]->updateIndex = out;
        behaviours_[out++] = behaviours_[i];
    }
    behaviours_.resize(out);
}

}  // namespace engine
