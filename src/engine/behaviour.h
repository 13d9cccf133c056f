// A scripted component. The engine calls, in this order: Awake when created (or first activated),
// OnEnable, Start before its first update, Update each tick, LateUpdate, physics and pointer
// callbacks as they happen, OnDisable and OnDestroy. A disabled behaviour gets no updates.
#pragma once
#include <functional>
#include <string_view>

#include "engine/component.h"
#include "engine/game_object.h"
#include "engine/routine.h"
#include "engine/wires.h"

namespace engine {

class Collider;
struct Collision;
struct PointerEventData;

class Behaviour : public Component {
  public:
    ~Behaviour() override;

    bool enabled() const { return enabled_; }
    void setEnabled(bool enabled);
    bool isActiveAndEnabled() const;

    virtual void Awake() {}
    virtual void OnEnable() {}
    virtual void Start() {}
    virtual void Update() {}
    virtual void FixedUpdate() {}
    virtual void LateUpdate() {}
    virtual void OnTriggerEnter(Collider&) {}
    virtual void OnTriggerStay(Collider&) {}
    virtual void OnTriggerExit(Collider&) {}
    virtual void OnCollisionEnter(Collision&) {}
    virtual void OnPointerDown(PointerEventData&) {}
    virtual void OnDrag(PointerEventData&) {}
    virtual void OnEndDrag(PointerEventData&) {}
    virtual void OnPointerUp(PointerEventData&) {}
    virtual void OnPostRender() {}
    virtual void OnApplicationPause(bool) {}
    virtual void OnDisable() {}
    virtual void OnDestroy() {}

    // The references the scene must wire for this behaviour to do its work; the empty ones are
    // logged once, just before Start.
    virtual WireList ExpectedWires() const { return {}; }

    // Runs the routine at once up to its first wait; it stops when this object is destroyed or
    // deactivated.
    RoutineHandle StartCoroutine(Routine routine);
    void StopCoroutine(RoutineHandle handle);
    void StopAllCoroutines();
    // Calls fn once after delay seconds of scaled time, unless this behaviour is destroyed first.
    void Invoke(std::function<void()> fn, float delaySeconds);
    template <typename T>
    void Invoke(void (T::*method)(), float delaySeconds) {
        T* self = static_cast<T*>(this);
        Invoke([self, method] { (self->*method)(); }, delaySeconds);
    }
    void CancelInvoke();

    // Engine bookkeeping.
    bool awoken = false;
    bool started = false;
    bool enableCalled = false;  // OnEnable ran and OnDisable has not yet
    bool startQueued = false;
    bool destroyed = false;  // OnDestroy ran; nothing may wake it again
    std::size_t updateIndex = 0;

  protected:
    Behaviour() = default;

  private:
    bool enabled_ = true;
};

}  // namespace engine
