// One hook choice of the scoobie mode. The mode itself comes with its own scene content; until
// then the rewarded hook unlock already reaches the choice through this class.
#pragma once
#include "engine/behaviour.h"

class HookSelectionG3 : public engine::Behaviour {
  public:
    // Does what a touch on the choice does.
    void UnlockTheHook() {}
};
