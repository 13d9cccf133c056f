// Every live game object and behaviour, their lifecycle calls and the queued destroys.
// Lists are walked by index and only appended to during a walk; removals wait for the frame's end.
#pragma once
#include <memory>
#include <vector>

#include "engine/scheduler.h"

namespace engine {

class Behaviour;
class Component;
class GameObject;

class World {
public:
    World();
    ~World();

    GameObject* CreateObject(std::string name);
    void RegisterBehaviour(Behaviour& behaviour);
    void OnComponentAttached(GameObject& object, Component& component);

    // While a build scope is open, Awake and OnEnable of new behaviours wait until it closes, so
    // a scene builder or a prefab can wire every field first.
    void BeginBuild() { ++buildDepth_; }
    void EndBuild();

    void Activate(Behaviour& behaviour);    // Awake (once) and OnEnable as the state asks
    void Deactivate(Behaviour& behaviour);  // OnDisable if OnEnable ran

    void QueueDestroy(GameObject& object);
    void QueueDestroy(Component& component);
    void DestroyNow(GameObject& object);
    void DestroyNow(Component& component);
    void FlushDestroys();
    // Destroys every object that is not persistent (a scene unload).
    void DestroySceneObjects();
    void DestroyAll();

    void RunStarts();
    void RunUpdates();
    void RunFixedUpdates();
    void RunLateUpdates();
    void Compact();

    template <typename Fn>
    void ForEachBehaviour(Fn&& fn) {
        for (std::size_t i = 0; i < behaviours_.size(); ++i)
            if (Behaviour* b = behaviours_[i]) fn(*b);
    }
    const std::vector<std::unique_ptr<GameObject>>& objects() const { return objects_; }
    Scheduler& scheduler() { return scheduler_; }
    std::size_t behaviourCount() const { return behaviours_.size(); }

private:
    void ForgetBehaviour(Behaviour& behaviour);
    void ForgetBehavioursOf(GameObject& object);
    void DestroyChildren(GameObject& object);
    void RemoveObject(GameObject& object);

    std::vector<std::unique_ptr<GameObject>> objects_;
    std::vector<Behaviour*> behaviours_;  // creation order; nullptr once destroyed
    std::vector<Ref<Behaviour>> pendingStart_;
    std::vector<Ref<Behaviour>> pendingActivation_;
    std::vector<Ref<GameObject>> destroyObjects_;
    std::vector<Ref<Component>> destroyComponents_;
    Scheduler scheduler_;
    int buildDepth_ = 0;
    bool compactNeeded_ = false;
};

// Objects of the current engine.
World& CurrentWorld();

}  // namespace engine
