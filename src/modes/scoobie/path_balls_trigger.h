// Moves with a lace end and pops the path balls it passes; the path's final ball tells the weaving
// that the lace has arrived.
#pragma once
#include <cstdint>

#include "engine/audio_source.h"
#include "engine/behaviour.h"
#include "engine/mesh_renderer.h"
#include "engine/ref.h"

class PathBallsTrigger : public engine::Behaviour {
  public:
    engine::Ref<engine::MeshRenderer> mesh;
    engine::Ref<engine::AudioSource> ballPop;
    std::int32_t vibrationStatus = 0;

    void Awake() override;
    void Update() override;
    void OnTriggerEnter(engine::Collider& other) override;
    engine::WireList ExpectedWires() const override;

  private:
    void PopBall(engine::GameObject& ball);
    void PopFinalBall(engine::GameObject& ball);
};
