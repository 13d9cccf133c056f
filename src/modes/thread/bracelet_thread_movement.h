// The twisting drag: grabbing an outer thread holder carries it under the finger while the other
// outer holder mirrors it, so the two threads cross; the middle holder just follows the finger.
#pragma once
#include <string>

#include "engine/behaviour.h"
#include "engine/effects/particle_system.h"
#include "engine/math.h"
#include "engine/physics/physics.h"
#include "engine/ref.h"

class BraceletThreadMovement : public engine::Behaviour {
  public:
    static constexpr float kReach = 50.0f;
    static constexpr float kTabletHalfWidth = 13.2f;
    static constexpr float kPhoneHalfWidth = 9.4f;
    static constexpr float kLowestY = -14.1f, kHighestY = -11.4f;
    static constexpr float kSettleSeconds = 0.3f;
    static constexpr float kCollidersBackAfter = 0.25f;

    engine::Ref<engine::GameObject> threadBox1, threadBox2, threadBox3;
    engine::Ref<engine::GameObject> threadBoxInside1, threadBoxInside2, threadBoxInside3;
    std::uint32_t mask = engine::Physics::kAllLayers;
    bool buttonDown = false;
    bool alreadyHolding = false;
    bool thread1 = false, thread2 = false, thread3 = false;
    bool once = false;
    float xPos = 0.0f, yPos = 0.0f;
    engine::Vec3 pos{0.0f}, pos2{0.0f};
    float deltaTime = 0.0f;
    engine::Ref<engine::ParticleSystem> effect1, effect2;
    std::string identifier;
    bool startMeshChanging = false;

    void Start() override;

    engine::WireList ExpectedWires() const override;
    void Update() override;

    // How far the outer holders may go sideways on this device.
    static float HalfWidthFor(std::string_view deviceModel);

  private:
    void DragHolder();
    void GrabOuter(engine::GameObject* grabbed, engine::GameObject* mirror, const engine::Vec3& at,
                   float factor);
    void SettleAfterRelease();
    void PlaceOuterHolders(const engine::Vec3& grabbedAt, const engine::Vec3& mirrorAt);
    void SetOuterCollidersEnabled(bool enabled);
    void SetAllCollidersEnabled(bool enabled);
};
