// Shows the group of charm boxes that fits the chosen hook and sets how far the beaded thread
// bends to close the ring for it.
#pragma once
#include <array>
#include <cstdint>
#include <optional>

#include "engine/behaviour.h"
#include "engine/ref.h"

class G2SelectChainHolder : public engine::Behaviour {
  public:
    static inline engine::Ref<G2SelectChainHolder> get;

    std::array<engine::Ref<engine::GameObject>, 12> AttachmentsBoxSet;

    void Awake() override { get = this; }
    // Applies HookSelectionG2::attachmentHolderIndex; outside 1 to 12 nothing changes.
    void Select();

    // The bend target of attachment set 1 to 12, none for any other set.
    static std::optional<float> BendAngleFor(std::int32_t attachmentSet);
};
