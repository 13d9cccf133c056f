// The ambient light of the scene that holds it: set while it is enabled, back to the engine's
// default when it goes, so one scene's warm fill never carries into the next.
#pragma once
#include "engine/behaviour.h"
#include "engine/math.h"

class SceneAmbient : public engine::Behaviour {
  public:
    engine::Vec4 color{0.36f, 0.37f, 0.42f, 1.0f};

    void OnEnable() override;
    void OnDisable() override;
};
