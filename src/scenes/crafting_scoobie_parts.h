// The scoobie mode's directors, its set and the builders that make them.
//
// The scoobie mode's world, in world units. The rolling step sits where the shared main camera
// looks at first (two rows of spools round (0, 6, 0)); the weaving happens on a table far to the
// left, round kWeaveOrigin, where the camera's animation takes it at the loop step. The cord is
// a column standing along its own Y axis, 0.27 units long at a scale of kCordScale, so that the
// bend closes it into a ring a wrist fits through.
#pragma once
#include <array>
#include <vector>

#include "engine/math.h"

class ColorPalette2;
class ColourPallet;
class BendScoobie;
class G3LevelManager;
class G3SelectChainHolder;
class Gameplay3Manager;
class RollingRope;
class RollingRope2;
class ScoobieLevelManager;
class ThreadColor;
class ThreadMovement2;
class ThreadMovment;

namespace engine {
class GameObject;
class Transform;
}  // namespace engine

namespace scenes::crafting {

struct Directors;

namespace scoobie_set {
// Physics layers of the mode's rays.
inline constexpr int kSpoolLayer = 12;          // the spools and the cover that blocks them
inline constexpr int kWeavePlaneLayer = 13;     // the four lace planes
inline constexpr int kDecoratePlaneLayer = 14;  // where dragged charms and stickers go
inline const engine::Vec3 kWeaveOrigin{-60.0f, 0.0f, 0.0f};
inline constexpr float kCordLength = 0.27f;  // in the cord's own units
inline constexpr float kCordWidth = 0.03f;
inline constexpr float kCordScale = 25.0f;
// The cord's turn when a lace is woven; the weaving leaves it there each time.
inline const engine::Vec3 kWeaveEuler{90.0f, -210.0f, 90.0f};
}  // namespace scoobie_set

// The mode's directors; they wake with its play root, so another mode never runs them. They
// are created in this order, so the layout is handed out before the weaving starts with it.
struct ScoobieDirectors {
    engine::GameObject* root = nullptr;  // the play root, shown by the level manager
    G3LevelManager* levels = nullptr;
    ScoobieLevelManager* layouts = nullptr;
    Gameplay3Manager* manager = nullptr;
    ThreadColor* colours = nullptr;
    ThreadMovment* swipe = nullptr;  // keeps the two lace colours and paints the segments
    G3SelectChainHolder* chainHolder = nullptr;
    BendScoobie* bend = nullptr;
    ThreadMovement2* weaving = nullptr;
};

// What the set hands to the interface and the show-off.
struct ScoobieSet {
    RollingRope* set1 = nullptr;
    RollingRope2* set2 = nullptr;
    engine::GameObject* cord = nullptr;
    engine::GameObject* cordPose = nullptr;  // the cord's frame where the weaving leaves it
    engine::GameObject* turnParent = nullptr;
    engine::GameObject* hookList = nullptr;
    std::array<engine::GameObject*, 12> hookTops{}, hookBottoms{};
    engine::GameObject* hookTopEffect = nullptr;
    engine::GameObject* hookBottomEffect = nullptr;
    engine::Vec3 ringCentre{0.0f};  // of the bent cord, in the world
    engine::Vec3 ringAxis{1.0f, 0.0f, 0.0f};
};

// crafting_scoobie_mode.cpp
void CreateScoobieDirectors(Directors& d);
void BuildScoobieMode(Directors& d);

// crafting_scoobie_set.cpp: spools, scissors, the cord, its layout and the weaving.
ScoobieSet BuildScoobieSet(const Directors& d);
// Swatch n (1 to 12) of palette 1 or 2 gives spool `spool` (0 to 2) of its set this colour.
engine::Vec4 ScoobieSwatchColour(int palette, int swatch, int spool);
// crafting_scoobie_ui.cpp: the mode's interface (canvas3): top bar, palettes, next buttons, the
// stretch meter, the hook, charm and sticker panels.
void BuildScoobieInterface(const Directors& d, ScoobieSet& set);
// crafting_scoobie_show_off.cpp: the hand, its camera and light, the two picture cameras.
void BuildScoobieShowOff(const Directors& d, const ScoobieSet& set);

}  // namespace scenes::crafting
