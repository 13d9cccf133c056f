// Shows the set of charm and sticker holders that fits the chosen hook and sets the bend angle
// that closes the woven cord into a ring for that hook.
#pragma once
#include <array>
#include <cstdint>
#include <optional>

#include "engine/behaviour.h"
#include "engine/ref.h"

class G3SelectChainHolder : public engine::Behaviour {
  public:
    static inline engine::Ref<G3SelectChainHolder> get;

    std::array<engine::Ref<engine::GameObject>, 12> AttachmentsBoxSet;

    void Awake() override { get = this; }
    // Hook indexes run 1 to 12; any other index changes nothing.
    void Select(std::int32_t hookIndex);

    // The bend target of hook 1 to 12, none for any other index.
    static std::optional<float> BendAngleFor(std::int32_t hookIndex);
};
