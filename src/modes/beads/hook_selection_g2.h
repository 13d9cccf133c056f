// One hook choice of the beads mode's hook panel: puts every hook half on the thread away, shows
// this hook's two halves, and picks the charm box group and bend that suit it.
#pragma once
#include <cstdint>
#include <vector>

#include "engine/behaviour.h"
#include "engine/effects/particle_system.h"
#include "engine/ref.h"
#include "engine/ui/pointer_event_data.h"

class HookSelectionG2 : public engine::Behaviour, public engine::PointerHandler {
  public:
    static inline engine::Ref<HookSelectionG2> get;
    // The attachment set of the last hook picked; kept from one visit to the next.
    static inline std::int32_t attachmentHolderIndex = 0;

    std::int32_t attachmentIndex = 0;
    std::vector<engine::Ref<engine::GameObject>> disableHooks;
    engine::Ref<engine::GameObject> enableHookTop, enableHookBottom;
    engine::Ref<engine::ParticleSystem> effect1Top, effect1Bottom;
    engine::Ref<engine::GameObject> gotoStep3NextButton;
    engine::Ref<engine::GameObject> attachmentHolder;
    std::int32_t vibrationStatus = 0;

    void Awake() override;
    void Update() override;
    void OnPointerDown(engine::PointerEventData&) override { SelectHook(); }

    // A hook opened by a rewarded video is fitted as if it had been touched.
    void UnlockTheHook() { SelectHook(); }

  private:
    void SelectHook();
};
