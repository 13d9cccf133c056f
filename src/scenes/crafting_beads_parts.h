// The beads mode's directors and builders, one topic each.
//
// The beads mode's world, in world units, seen by the shared main camera from (0, -0.8, -40)
// looking along +Z: everything stands near the plane z -28 (kSetZ), where the finger's rays land.
// The thread stands upright at x 1.3 from y -2 to 2.6 with the scroll of twelve beads on its left.
// The thread hangs in BeadscombinedThreadParent, whose origin is where the centre of the bent ring
// will be, so the ring turns and is posed about its own centre.
#pragma once
#include <array>
#include <cstdint>

#include "engine/math.h"
#include "engine/prefab.h"
#include "scenes/shop_kit.h"

namespace engine {
class Camera;
class GameObject;
class Transform;
}  // namespace engine

class BendThread;
class DestroyBeads;
class G2LevelManager;
class G2SelectChainHolder;
class GamePlay2Manager;
class ScaleDownBeads;

namespace scenes::crafting {

struct Directors;

namespace beads {

inline constexpr float kSetZ = -28.0f;
inline constexpr int kSlots = 12;
inline constexpr int kHooks = 12;
// Physics layers of the beads mode's rays.
inline constexpr int kBeadLayer = 12;        // a bead before it has touched another (then 13)
inline constexpr int kTouchPlaneLayer = 14;  // where held beads and charms go
inline constexpr int kThreadLayer = 15;
inline constexpr int kRingLayer = 16;  // drags over it turn the ring
// The thread's mesh runs from -2.3 to 2.3 along its own Z, the bend's region.
inline constexpr float kThreadLength = 4.6f;
inline constexpr float kBeadSize = 0.30f;  // the stacking height of one bead
// The scroll's middle, and the place of slot k (1 to 12): two columns of six.
inline constexpr float kScrollX = -1.75f, kScrollY = -0.3f;
inline engine::Vec3 ScrollSlotAt(int k) {
    const int column = (k - 1) % 2, row = (k - 1) / 2;
    return {kScrollX + (column == 0 ? -0.42f : 0.42f),
            kScrollY + 1.8f - 0.72f * static_cast<float>(row), kSetZ};
}
// The ring's radius once bent by `degrees` over the thread's length.
inline float RingRadius(float degrees) {
    return kThreadLength / glm::radians(degrees);
}

}  // namespace beads

struct BeadsDirectors {
    engine::GameObject* root = nullptr;  // the play root, shown by the level manager
    GamePlay2Manager* manager = nullptr;
    G2LevelManager* levels = nullptr;
    DestroyBeads* destroy = nullptr;
    ScaleDownBeads* scaleDown = nullptr;
    G2SelectChainHolder* chainHolder = nullptr;
    BendThread* bend = nullptr;
};

// What the beads set hands to the builders after it.
struct BeadsSet {
    engine::GameObject* parent = nullptr;  // BeadscombinedThreadParent
    engine::GameObject* thread = nullptr;
    engine::GameObject* snap = nullptr;
    engine::GameObject* stop = nullptr;  // StopInstanciating's volume
    engine::GameObject* beadsStep = nullptr;
    engine::GameObject* hooksStep = nullptr;
    engine::GameObject* entryEffect = nullptr;
    engine::GameObject* dispenser = nullptr;  // PropInstanciate
    std::array<engine::GameObject*, beads::kSlots> scrollBeads{};
    engine::GameObject* scrollBeadGroup = nullptr;
    std::array<engine::GameObject*, beads::kHooks> hookTops{}, hookBottoms{};
    engine::GameObject* hookTopEffect = nullptr;
    engine::GameObject* hookBottomEffect = nullptr;
    engine::Camera* mainCamera = nullptr;
};

// crafting_beads_mode.cpp
void CreateBeadsDirectors(Directors& d);
void BuildBeadsMode(Directors& d);

// crafting_beads_set.cpp: the touch plane, the thread with its volumes, the beads' template, the
// scroll's beads, the dispenser and the backdrop.
BeadsSet BuildBeadsSet(const Directors& d);
// The set's patterns by their keys, for painting them before the scene is built.
kit::PatternList BeadsSetPatterns();
// A bead as the slots make it: tagged "Beads", a body locked to slide along the thread; the
// dispenser's falls from the start.
engine::Prefab BeadTemplate(bool falling = false);
// crafting_beads_ring.cpp: the hooks' halves, the fold and the charm boxes of each hook.
void BuildBeadsRing(const Directors& d, BeadsSet& set);
// crafting_beads_show_off.cpp: the hand, the show-off camera and the two picture cameras.
void BuildBeadsShowOff(const Directors& d, BeadsSet& set);
// crafting_beads_ui.cpp: the beads mode's interface (canvas2) and the scroll's slots.
void BuildBeadsInterface(const Directors& d, const BeadsSet& set);

}  // namespace scenes::crafting
