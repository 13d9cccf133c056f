// One hook choice of the scoobie mode's hook panel: puts every hook away, fits this one to the
// woven cord and shows the holder set and bend angle that suit it.
#pragma once
#include <cstdint>
#include <vector>

#include "engine/behaviour.h"
#include "engine/effects/particle_system.h"
#include "engine/ref.h"
#include "engine/ui/pointer_event_data.h"

class HookSelectionG3 : public engine::Behaviour, public engine::PointerHandler {
  public:
    static inline engine::Ref<HookSelectionG3> get;
    static inline std::int32_t attachmentHolderIndex = 0;
    // The cord being made; handed in by ScoobieLevelManager.
    static inline engine::Ref<engine::GameObject> scoobie;

    std::int32_t attachmentIndex = 0;
    engine::Ref<engine::GameObject> enableHookTop, enableHookBottom;
    std::vector<engine::Ref<engine::GameObject>> disableHooks;
    engine::Ref<engine::GameObject> HookList;
    engine::Ref<engine::ParticleSystem> effect1Top, effect1Bottom;
    engine::Ref<engine::GameObject> gotoStep3NextButton;
    engine::Ref<engine::GameObject> attachmentHolder;
    std::int32_t vibrationStatus = 0;

    void Awake() override;
    void Update() override;
    void OnPointerDown(engine::PointerEventData&) override { SelectHook(); }

    // A hook opened by a rewarded video is fitted as if it had been touched, but only while the
    // hook panel is up: outside the hook step the reward only unlocks it.
    void UnlockTheHook();
    engine::WireList ExpectedWires() const override;

  private:
    void SelectHook();
    void PutAwayEveryHook();
    void FitThisHook();
};
