// The rolling step's two spool sets. Holding a spool slides its lace end down and turns the spool;
// once the end has arrived the lace grows to full length, scissors fly in and cut it, and that
// spool's colour becomes one of the cord's two colours. RollingRope runs spools 1 to 3 and gives
// the first colour, then shows the second set; RollingRope2 runs spools 4 to 6, gives the second
// colour and shows the next button. The twins share their steps, differing in slot names, the
// haptic rhythm, the scissors' switch and what the finish does.
#pragma once
#include <array>
#include <cstdint>

#include "engine/behaviour.h"
#include "engine/effects/particle_system.h"
#include "engine/math.h"
#include "engine/physics/physics.h"
#include "engine/ref.h"
#include "engine/routine.h"

namespace scoobie_mode {
// The fields of one spool slot, whatever the set calls them.
struct SpoolSlot {
    engine::Ref<engine::GameObject>*destination, *move, *roll, *button, *fakeThread;
    engine::Ref<engine::ParticleSystem>* effect;
    bool* doScissorsAnimtion;
    float* deltaTime;
    int spool;  // 1 to 6
};
}  // namespace scoobie_mode

class RollingRope : public engine::Behaviour {
  public:
    static constexpr int kHapticEvery = 25;
    static constexpr float kFinishAfter = 2.5f;

    engine::Ref<engine::GameObject> destination1, destination2, destination3;
    engine::Ref<engine::GameObject> move1, move2, move3;
    engine::Ref<engine::GameObject> roll1, roll2, roll3;
    engine::Ref<engine::GameObject> button1, button2, button3;
    engine::Ref<engine::GameObject> fakeThread1, fakeThread2, fakeThread3;
    engine::Ref<engine::ParticleSystem> effect1, effect2, effect3;
    bool doScissorsAnimtion1 = false, doScissorsAnimtion2 = false, doScissorsAnimtion3 = false;
    float deltaTime1 = 0.0f, deltaTime2 = 0.0f, deltaTime3 = 0.0f;

    engine::Ref<engine::GameObject> scissors, scissorsStartPos;
    float deltaTimeScissorAnim = 0.0f;
    std::uint32_t mask = engine::Physics::kAllLayers;
    bool buttonDown = false;
    engine::Vec3 toScale{0.0f}, fromScale{0.0f};
    bool once = false, once2 = false;
    engine::Ref<engine::GameObject> coverToAvoidTouch;
    int fakeThreadIndex = 0;
    engine::Ref<engine::GameObject> parentThread;
    engine::Ref<engine::GameObject> scoobie;
    engine::Ref<engine::GameObject> colourPaletteButton, colourPaletteMenu;
    int vibrateCounter = 0;
    std::int32_t vibrationStatus = 0;
    bool once3 = false;
    engine::Ref<engine::GameObject> rollingRopeSet2;

    void Start() override;
    void Update() override;

    std::array<scoobie_mode::SpoolSlot, 3> Slots();
    // The scissors' cutting animation starts once, the first time they arrive.
    void SwitchOnScissorsAnimation();
    engine::Routine Finish();
    engine::WireList ExpectedWires() const override;
};

class RollingRope2 : public engine::Behaviour {
  public:
    static constexpr int kHapticEvery = 20;
    static constexpr float kFinishAfter = 2.2f;

    engine::Ref<engine::GameObject> destination4, destination5, destination6;
    engine::Ref<engine::GameObject> move4, move5, move6;
    engine::Ref<engine::GameObject> roll4, roll5, roll6;
    engine::Ref<engine::GameObject> button4, button5, button6;
    engine::Ref<engine::GameObject> fakeThread4, fakeThread5, fakeThread6;
    engine::Ref<engine::ParticleSystem> effect1, effect2, effect3;
    bool doScissorsAnimtion1 = false, doScissorsAnimtion2 = false, doScissorsAnimtion3 = false;
    float deltaTime1 = 0.0f, deltaTime2 = 0.0f, deltaTime3 = 0.0f;

    engine::Ref<engine::GameObject> scissors, scissorsStartPos;
    float deltaTimeScissorAnim = 0.0f;
    std::uint32_t mask = engine::Physics::kAllLayers;
    bool buttonDown = false;
    engine::Vec3 toScale{0.0f}, fromScale{0.0f};
    bool once = false, once2 = false;
    engine::Ref<engine::GameObject> coverToAvoidTouch;
    int fakeThreadIndex = 0;
    engine::Ref<engine::GameObject> parentThread;
    engine::Ref<engine::GameObject> scoobie;
    engine::Ref<engine::GameObject> colourPaletteButton, colourPaletteMenu;
    int vibrateCounter = 0;
    std::int32_t vibrationStatus = 0;
    engine::Ref<engine::GameObject> nextG3S1toS2;

    void Start() override;
    void Update() override;

    std::array<scoobie_mode::SpoolSlot, 3> Slots();
    // Switched on at every tick the scissors spend at the cut.
    void SwitchOnScissorsAnimation();
    engine::Routine Finish();
    engine::WireList ExpectedWires() const override;
};
