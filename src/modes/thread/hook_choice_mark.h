// The frame round the hook choice whose hook is on the bracelet, so the panel shows which one
// was picked; it follows the fitted parts, so a new level starts with none marked.
#pragma once
#include "engine/behaviour.h"
#include "engine/ref.h"

class HookSelection;

class HookChoiceMark : public engine::Behaviour {
  public:
    engine::Ref<HookSelection> choice;
    engine::Ref<engine::GameObject> frame;

    void Update() override;
};
