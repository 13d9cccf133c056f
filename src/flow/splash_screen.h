// The splash screen. Its scene's animation invokes LevelStart when the splash is over.
#pragma once
#include "engine/behaviour.h"

class SplashScreen : public engine::Behaviour {
  public:
    // Loads the shop scene.
    void LevelStart();
};
